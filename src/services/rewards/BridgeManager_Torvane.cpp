/*
 * Handles the end of a rewarded video. When one finishes, a frozen time scale is set back to 1,
 * PluginManager is asked for the next video, and the placement stored there decides the payment.
 * Energy and diamonds go straight into Modules with a toast, while the daily bonus is paid through
 * mAddRewardDB. OnRewardVideoMiddleClosed pays nothing and just requests another video.
 */
#include "services/rewards/BridgeManager_Torvane.h"

#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "game/data/Modules.h"
#include "game/presentation/LanguageHandler.h"
#include "game/ui/widgets/ToastController.h"
#include "services/bridge/PluginManager.h"

void BridgeManager_Torvane::OnCreate() {
    Singleton<BridgeManager_Torvane>::OnCreate();
    if (IsDestroyed()) return;
    if (Object()) SceneManager::DontDestroyOnLoad(Object());
}

void BridgeManager_Torvane::MainThreadOnRewardedFinished() {
    if (Time::TimeScale() == 0.0f) Time::SetTimeScale(1.0f);
    PluginManager* p = PluginManager::Instance();
    if (!p) return;
    p->RequestRewardedVideoAd();
    switch (p->RewardPlacement) {
        case RewardType_Torvane::Energy:
            Modules::FTotalEnergy(Modules::FTotalEnergy() + 1);
            if (auto* t = ToastController::Instance()) t->FShowToast(LanguageHandler::GetCurrentLanguageText("Energy Added Successfully"));
            break;
        case RewardType_Torvane::Diamonds:
            Modules::FAddDiamonds(2);
            if (auto* t = ToastController::Instance()) t->FShowToast("2 Diamonds Added Successfully");
            break;
        case RewardType_Torvane::DailyBonusDoubleReward:
            // The callback is copied before it runs, so it stays valid even if the call replaces
            // mAddRewardDB. When none is installed, nothing is paid.
            if (auto add = mAddRewardDB) add(1);
            break;
        default: break;
    }
}

void BridgeManager_Torvane::OnRewardVideoMiddleClosed() {
    if (auto* p = PluginManager::Instance()) p->RequestRewardedVideoAd();
}
