// The star-rating popup: five stars; fewer than four thank the player in the game, four or five send
// them to the store. Its answers are remembered in the service flags and reported to analytics.
//
//   RatePopUp_Torvane::Build(ServiceCanvas::Get());   // the page, hidden
#pragma once

#include <vector>

#include "engine/Singleton.h"

class SceneObject;
class Image;
class Text;

class RatePopUp_Torvane : public Singleton<RatePopUp_Torvane> {
public:
    int selectedStars = 0;
    std::vector<SceneObject*> Stars;    // in order; each keeps its filled picture in mFilled
    std::vector<SceneObject*> mFilled;  // the filled picture of each star
    SceneObject* RateButton = nullptr;
    SceneObject* ThankYouButton = nullptr;
    SceneObject* LaterButton = nullptr;
    Text* mMessage = nullptr;

    // Makes the page (hidden) on `canvas` and returns its root, which carries this component.
    static SceneObject* Build(SceneObject* canvas);

    void OnShown() override;
    void OnHidden() override;

    // A tap on the star named "0" to "4".
    void OnClickRate(SceneObject* star);
    void RateButtonClicked(SceneObject* obj);
    void ThankYouButtonClicked(SceneObject* obj);
    void CloseButton(SceneObject* obj);

private:
    void Hide(SceneObject* obj);
    bool mBackRegistered = false;
};
