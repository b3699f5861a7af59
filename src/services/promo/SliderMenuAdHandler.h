// The more-games icon and slider of the menu. They show only a set whose pictures are all on disk (the
// version recorded in the service flags), and only games that are not installed.
//
//   SliderMenuAdHandler::Build(menuCanvas);          // the menu scene's builder
//   if (auto* s = SliderMenuAdHandler::Instance()) s->ShowMenuAdIcon();
#pragma once

#include <string>
#include <vector>

#include "engine/Singleton.h"

class Image;

class SliderMenuAdHandler : public Singleton<SliderMenuAdHandler> {
public:
    SceneObject* SliderMenuAd = nullptr;
    Image* SliderMenuAdIcon = nullptr;  // its parent is the icon's frame
    int iconIndex = 0;
    std::vector<std::string> pkgs;

    // The icon (top left of `parent`) and the slider page over it, both hidden; returns the handler.
    static SliderMenuAdHandler* Build(SceneObject* parent);

    // The more-games set may be shown (the icon's and the slider's condition).
    static bool SetAvailable();
    // The games of the recorded set that are not installed, in set order, without repeats.
    static std::vector<std::string> PromotedGames();

    void ShowMenuAdIcon();
    void ShowMenuAdSlider();
    void OnIconClick();
    void OnSliderAdClose();
    void ShowMoreGamesSideOff();

private:
    void ShowRandomIcon();
    void FillSlider();
    int mIconRequest = 0;  // the icon picture awaited; a later choice or a side-off outdates it
};
