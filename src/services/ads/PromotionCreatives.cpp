#include "services/ads/PromotionCreatives.h"

#include <filesystem>

#include "engine/Log.h"
#include "services/bridge/TorvaneLibHandler_Torvane.h"
#include "services/config/ServerDataHandler.h"
#include "services/promo/GifAdLoadingHandler.h"
#include "services/promo/PromoFiles.h"
#include "services/promo/PromoPictures.h"
#include "services/rewards/GameDataHandler.h"

namespace PromotionCreatives {

namespace {
// A level start asks for an ad every time: a picture not yet decoded starts its decode on the worker and
// leaves its creative out this time (the packaged ads stand in); a file that has not changed is not
// decoded again.
std::shared_ptr<const PixelBuffer> Picture(const std::string& name) { return PromoPictures::Get(PromoFiles::PathOf(name)); }

bool Promotable(const std::string& package) {
    if (!PromoFiles::ValidPackage(package)) return false;
    TorvaneLibHandler_Torvane* lib = TorvaneLibHandler_Torvane::Instance();
    // Without the library handler nothing counts as installed, so a valid package id is enough.
    return !(lib && lib->IsGameAlreadyInstalled(package));
}
}  // namespace

std::vector<HouseAdCreative> OnDisk() {
    std::vector<HouseAdCreative> out;
    const ServerDataHandler* s = ServerDataHandler::Instance();
    if (!s) return out;
    const CommonData& c = s->CommonData;
    // The clip: the loader keeps a file only once it opened as a video; the player checks it again.
    const GifAdLoadingHandler* gif = GifAdLoadingHandler::Instance();
    std::error_code ec;
    if (c.GifAd && gif && gif->isDownloaded && Promotable(c.GifAd->gamePackage) &&
        std::filesystem::is_regular_file(PromoFiles::PathOf(GifAdLoadingHandler::kFile), ec)) {
        HouseAdCreative v;
        v.mName = c.GifAd->gameName;
        v.mPackage = c.GifAd->gamePackage;
        v.mVideo = PromoFiles::PathOf(GifAdLoadingHandler::kFile);
        out.push_back(std::move(v));
    }
    if (c.MenuAd && c.MenuAd->TorvaneAd && Promotable(c.MenuAd->TorvaneAd->PackageName)) {
        if (auto picture = Picture(PromoFiles::kMenuAd)) {
            HouseAdCreative m;
            m.mPackage = c.MenuAd->TorvaneAd->PackageName;
            m.mPicture = picture;
            out.push_back(std::move(m));
        }
    }
    // The set is recorded only once every picture of it arrived; each must still decode.
    const GameDataHandler* g = GameDataHandler::Instance();
    if (g && g->GameData && g->GameData->miniMoregames) {
        const auto& set = *g->GameData->miniMoregames;
        for (size_t i = 0; i < set.size(); ++i) {
            if (!Promotable(set[i])) continue;
            auto banner = Picture(PromoFiles::Banner(static_cast<int>(i)));
            // Asked for with its banner, not after it: the card that first shows the banner has the icon too.
            auto icon = Picture(PromoFiles::Icon(static_cast<int>(i)));
            if (!banner) continue;
            HouseAdCreative b;
            b.mPackage = set[i];
            b.mPicture = banner;
            b.mIconPicture = icon;
            out.push_back(std::move(b));
        }
    }
    return out;
}

void ForgetPictures() { PromoPictures::Forget(); }

}  // namespace PromotionCreatives
