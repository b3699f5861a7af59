/*
 * Waits until the run is a second old, then opens one named page by driving the same service
 * objects the game uses. Arm only subscribes to the end of each frame; the work happens later in
 * the callback, once. Pages that need downloaded pictures get posters drawn by SamplePoster, and
 * the ad pages work through HouseAds when that is the active mediation. A page whose service is
 * missing falls through the chain, mostly to the error log at its end.
 */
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
#include "engine/render/ShapeRaster.h"
#include "game/ui/widgets/PageBuilder.h"
#include "services/promo/ExitGamePage.h"
#include "services/promo/GifAdLoadingHandler.h"
#include "services/promo/GifAdShowingHandler.h"
#include "services/promo/MenuAdHandler_Torvane.h"
#include "services/promo/PromoFiles.h"
#include "services/promo/RatePopUp_Torvane.h"
#include "services/promo/SliderMenuAdHandler.h"
#include "services/promo/SliderView_Torvane.h"

namespace ServicePreview {

namespace {
// Stands in for a downloaded poster: warm stripes, a sun and a ground, so the frame around it can be judged.
std::shared_ptr<const PixelBuffer> SamplePoster(int w, int h) {
    auto p = std::make_shared<PixelBuffer>();
    p->mWidth = w;
    p->mHeight = h;
    // Each factor is widened before multiplying, so the product is not computed in int.
    p->mPixels.resize(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Diagonal bands 40 pixels wide: in the top row x 0 to 39 gives band 0 and the first
            // colour, 40 to 79 gives band 1 and the second.
            const bool stripe = ((x + y) / 40) % 2 == 0;
            Rgba8 c = stripe ? Rgba8{255, 196, 92, 255} : Rgba8{255, 172, 64, 255};
            // Distance from the sun's centre. On a 600 by 310 poster the centre is (420, 124) and
            // the radius 310 / 4 = 77; comparing squares below avoids a root.
            const int dx = x - w * 7 / 10, dy = y - h * 2 / 5;
            if (dx * dx + dy * dy < (h / 4) * (h / 4)) c = {255, 244, 180, 255};
            // Painted last, so the ground covers stripes and sun alike. With a height of 310 it
            // starts below row 232.
            if (y > h * 3 / 4) c = {120, 190, 80, 255};
            p->mPixels[size_t(y) * size_t(w) + size_t(x)] = c;
        }
    return p;
}
}  // namespace

void Arm(const std::string& page) {
    // Shared because the callback outlives this function and cannot change a plain captured bool;
    // copies of the callback see the same flag.
    auto shown = std::make_shared<bool>(false);
    Engine::FrameEnded().Subscribe([page, shown] {
        // The subscription stays for the whole run, so this test keeps later frames idle. The flag
        // is set before the page is tried, so a page that fails to open is not tried again.
        if (*shown || Time::RealTime() < 1.0f) return;
        *shown = true;
        auto* lib = TorvaneLibHandler_Torvane::Instance();
        auto* iron = IronSourceHandler::Instance();
        // The dialogs carry their real types, so an answer acts as it would in the game: yes here
        // quits. Without lib the test fails and the chain runs on to the error log.
        if (page == "dialog" && lib) lib->ShowAlertDialog("Do you want to exit?", "Yes", "No", NativeDialogType::EXITPAGE);
        else if (page == "promo" && lib) lib->ShowAlertPromoCode("Enter your promo code", "Apply", "Cancel", NativeDialogType::PROMOPAGE);
        else if (page == "loading" && lib) lib->ShowLoading();
        else if (page == "menu-ad") {
            if (auto* m = MenuAdHandler_Torvane::Instance()) m->ShowPicture(SamplePoster(600, 372));
        } else if (page == "exit") {
            if (auto* p = PluginManager::Instance()) {
                // The picture is put in place before Show, so the page has it when it opens.
                p->gameExitTexture = SamplePoster(600, 310);
                ExitGamePage::Show();
            }
        } else if (page == "more-games") {
            if (auto* slider = SliderMenuAdHandler::Build(ServiceCanvas::Get())) {
                auto* view = slider->SliderMenuAd->GetComponentInChildren<SliderView_Torvane>(true);
                // Trims the dots to the three sample pages. The minimum keeps resize from growing
                // the list with empty entries: five dots become three, two stay two.
                view->Dots.resize(std::min<size_t>(view->Dots.size(), 3));
                view->FillPages({{0, "com.maker.a"}, {1, "com.maker.b"}, {2, "com.maker.c"}},
                                {SamplePoster(600, 310), SamplePoster(600, 310), SamplePoster(600, 310)}, 3);
                // Activated only after its pages are filled, so it does not appear empty.
                slider->SliderMenuAd->SetActive(true);
                ServiceCanvas::Raise(slider->SliderMenuAd);
            }
        } else if (page == "video-ad") {
            // Plays the clip in the data folder on the title page's panel (there is one panel a run:
            // a second would give way to it), or on a panel of its own over another first scene.
            if (auto* gif = GifAdLoadingHandler::Instance()) gif->isDownloaded = true;
            if (auto* panel = GifAdShowingHandler::Instance()) {
                panel->showAd();
            } else {
                // Inside this branch page is the scene object and hides the string of the same
                // name.
                SceneObject* page = PageBuilder::Node(ServiceCanvas::Get(), "VideoPreview");
                ServiceCanvas::Raise(page);
                // Kept inactive while the panel is built, then switched on as a whole two lines
                // later.
                page->SetActive(false);
                GifAdShowingHandler::Build(page, {0, 0});
                page->SetActive(true);
            }
        } else if (page == "rate") {
            if (SceneObject* rate = RatePopUp_Torvane::Build(ServiceCanvas::Get())) rate->SetActive(true);
        } else if (page == "rate-stars") {
            if (SceneObject* rate = RatePopUp_Torvane::Build(ServiceCanvas::Get())) {
                rate->SetActive(true);
                auto* popup = rate->GetComponent<RatePopUp_Torvane>();
                // Indexes count from zero, so this presses the fourth star and needs a popup with
                // at least four.
                popup->OnClickRate(popup->Stars[3]);
            }
        } else if (page == "update" && lib) {
            lib->ShowAlertDialog("Please Update The Game To Latest Version!!!", "Update", "Cancel", NativeDialogType::UPDATEPOPUP);
        } else if (page == "share" && lib) {
            lib->ShowAlertDialog("Cook with me in Sizzle Street!", "Share", "Cancel", NativeDialogType::SHAREPOPUP);
        } else if (page == "toast") PluginManager::ShowToast("Energy Added Successfully");
        else if (iron && iron->mMediation && (page == "interstitial" || page == "rewarded" ||
                                              page == "promo-interstitial" || page == "promo-rewarded")) {
            // With another mediation the cast gives null and the request ends here, without an
            // error in the log.
            auto* house = dynamic_cast<HouseAds*>(iron->mMediation.get());
            if (!house) return;
            if (page.starts_with("promo-")) {
                // The promotion's creatives as house ads: a sample banner, or the clip in the data folder.
                house->mPromotion = [video = page == "promo-rewarded"] {
                    HouseAdCreative c;
                    c.mPackage = "com.maker.a";
                    c.mName = video ? "Pizza Party" : "";
                    if (video) c.mVideo = PromoFiles::PathOf(GifAdLoadingHandler::kFile);
                    c.mPicture = SamplePoster(600, 310);
                    c.mIconPicture = SamplePoster(100, 100);
                    return std::vector<HouseAdCreative>{c};
                };
            }
            if (page == "interstitial" || page == "promo-interstitial") {
                // The interstitial is marked ready before it is shown, standing in for a finished
                // load; the rewarded branch has no such step.
                house->SetInterstitialReady(true);
                house->ShowInterstitial();
            } else {
                house->ShowRewardedVideo();
            }
        } else Log::Error("service preview: no page %s", page.c_str());
    });
}

}  // namespace ServicePreview
