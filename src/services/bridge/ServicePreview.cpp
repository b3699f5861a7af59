#include "services/bridge/ServicePreview.h"

#include <memory>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "services/ads/HouseAds.h"
#include "services/ads/IronSourceHandler.h"
#include "services/bridge/PluginManager.h"
#include "services/bridge/TorvaneLibHandler_Torvane.h"

namespace ServicePreview {

void Arm(const std::string& page) {
    auto shown = std::make_shared<bool>(false);
    Engine::FrameEnded().Subscribe([page, shown] {
        if (*shown || Time::RealTime() < 1.0f) return;
        *shown = true;
        auto* lib = TorvaneLibHandler_Torvane::Instance();
        auto* iron = IronSourceHandler::Instance();
        if (page == "dialog" && lib) lib->ShowAlertDialog("Do you want to exit?", "Yes", "No", NativeDialogType::EXITPAGE);
        else if (page == "promo" && lib) lib->ShowAlertPromoCode("Enter your promo code", "Apply", "Cancel", NativeDialogType::PROMOPAGE);
        else if (page == "loading" && lib) lib->ShowLoading();
        else if (page == "toast") PluginManager::ShowToast("Energy Added Successfully");
        else if (iron && iron->mMediation && (page == "interstitial" || page == "rewarded")) {
            auto* house = dynamic_cast<HouseAds*>(iron->mMediation.get());
            if (!house) return;
            if (page == "interstitial") {
                house->SetInterstitialReady(true);
                house->ShowInterstitial();
            } else {
                house->ShowRewardedVideo();
            }
        } else Log::Error("service preview: no page %s", page.c_str());
    });
}

}  // namespace ServicePreview
