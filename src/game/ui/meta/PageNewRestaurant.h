// The page that celebrates a newly opened restaurant and grants its reward (unlimited energy, a
// power-up, diamonds) as soon as it is shown; Awesome only closes it.
//
//   Modules::mRestaurantUnlocked = Restaurant::BBQ;
//   ui->FShowPage(PagesMenu::NewRestaurant);
#pragma once

#include "game/ui/framework/Page.h"

class Image;
class Text;

class PageNewRestaurant : public Page {
public:
    enum class ButtonsNewRestaurant : int { Awesome = 0 };
    static SceneObject* Build(SceneObject* canvas);
    void FPageData() override;
    void FButtons(int button) override;
    void FBackButton() override { FButtons(int(ButtonsNewRestaurant::Awesome)); }

    Image *mIconRestaurant = nullptr, *mIconPowerUp = nullptr, *mBanner = nullptr;
    Text *mName = nullptr, *mRewardEnergy = nullptr, *mRewardPowerUp = nullptr, *mRewardDiamonds = nullptr;
    int mRestaurantIndex = 0;
};
