// The two energy pages: RefillEnergy (energy below the top: the time to the next point and a full
// refill for diamonds) and FullEnergy (nothing to refill).
#pragma once

#include <functional>

#include "game/ui/framework/Page.h"

class Text;
class UIManagerMenu;

class PageRefillEnergy : public Page {
public:
    enum class Buttons : int { Buy = 0, FreeEnergy = 1, SendEnergy = 3, Close = 4 };
    // Starts the rewarded video that pays one point (the ad layer sets it). Unset, the video button is
    // not built: the page then offers the diamond refill alone.
    static inline std::function<void()> sShowEnergyVideo;
    static SceneObject* Build(SceneObject* canvas, UIManagerMenu* manager);
    void FPageData() override;
    void FButtons(int button) override;
    void FBackButton() override { FButtons(int(Buttons::Close)); }
    void OnFrame(float dt) override;
    UIManagerMenu* mManager = nullptr;
    Text *mTextCostRefill = nullptr, *mTextTimer = nullptr, *mTextEnergy = nullptr;
};

class PageFullEnergy : public Page {
public:
    enum class Buttons : int { Start = 0, SendEnergy = 1, Close = 2 };
    static SceneObject* Build(SceneObject* canvas, UIManagerMenu* manager);
    void FPageData() override;
    void FButtons(int button) override;
    void FBackButton() override { FButtons(int(Buttons::Start)); }
    UIManagerMenu* mManager = nullptr;
};
