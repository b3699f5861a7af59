// Offers the star-rating popup at the configured levels until the player rated, and opens it whenever
// the player asks.
//
//   if (auto* r = RatePopHandler::Instance()) r->ShowRatePopUp(levelNumber);
#pragma once

#include "engine/Ref.h"
#include "engine/Singleton.h"

class RatePopHandler : public Singleton<RatePopHandler> {
public:
    Ref<SceneObject> RatePopObj;

    void OnCreate() override;
    // True when the popup opened.
    bool ShowRatePopUp(int levelNumber);
    // The popup whatever the level: the player asked for it (the settings page's rate button).
    void Open();
};
