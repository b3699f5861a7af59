#include "services/bridge/ServicePreview.h"

#include <memory>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "services/ads/HouseAds.h"
#include "services/ads/IronSourceHandler.h"
#include "services/bridge/PluginManager.h"
#include "engine/SceneObject.h"
#include "services/bridge/ServiceCanvas.h"
#include "services/bridge/TorvaneLibHandler_Torvane.h"
#include "services/promo/RatePopUp_Torvane.h"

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
        else if (page == "rate") {
            if (SceneObject* rate = RatePopUp_Torvane::Build(ServiceCanvas::Get())) rate->SetActive(true);
        } else if (page == "rate-stars") {
            if (SceneObject* rate = RatePopUp_Torvane::Build(ServiceCanvas::Get())) {
                rate->SetActive(true);
                auto* popup = rate->GetComponent<RatePopUp_Torvane>();
                popup->OnClickRate(popup->Stars[3]);
            }
        } else if (page == "update" && lib) {
            lib->ShowAlertDialog("Please Update The Game To Latest Version!!!", "Update", "Cancel", NativeDialogType::UPDATEPOPUP);
        } else if (page == "share" && lib) {
            lib->ShowAlertDialog("Cook with me in Sizzle Street!", "Share", "Cancel", NativeDialogType::SHAREPOPUP);
        } else if (page == "toast") PluginManager::ShowToast("Energy Added Successfully");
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
