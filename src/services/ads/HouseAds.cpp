/*
 * Serves the maker's own ads through the AdMediation interface. Creatives come from two lists: the
 * packaged one, settled in the constructor, and the promotion's, asked for anew by Offered, which
 * wins when it is not empty. An interstitial has to be loaded before it is shown, since the load
 * sets a ready flag and the show spends it; a rewarded video needs no load. One HouseAdPlayer
 * plays both kinds, is made on the first show, and is not given a new ad while another is showing.
 */
#include "services/ads/HouseAds.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "platform/FileStore.h"
#include "services/ads/HouseAdPlayer.h"
#include "services/ads/PromotionCreatives.h"
#include "services/bridge/ServiceCanvas.h"
#include "services/config/ServerDataHandler.h"

std::vector<HouseAdCreative> LoadHouseAdCreatives(const std::string& path) {
    std::vector<HouseAdCreative> out;
    std::string error;
    auto bytes = FileStore::ReadAll(path, &error);
    if (!bytes) {
        Log::Error("house ads: %s", error.c_str());
        return out;
    }
    // With exceptions off, malformed JSON comes back as a discarded value, which is not an object,
    // so the next check catches it too.
    auto j = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
    if (!j.is_object() || !j.contains("mCreatives") || !j["mCreatives"].is_array()) {
        Log::Error("house ads: %s is not a creatives file", path.c_str());
        return out;
    }
    for (const auto& e : j["mCreatives"]) {
        if (!e.is_object()) continue;
        HouseAdCreative c;
        c.mName = e.value("mName", "");
        c.mTagline = e.value("mTagline", "");
        c.mPackage = e.value("mPackage", "");
        c.mIcon = e.value("mIcon", "");
        if (e.contains("mPictures") && e["mPictures"].is_array())
            for (const auto& p : e["mPictures"])
                if (p.is_string()) c.mPictures.push_back(p.get<std::string>());
        if (e.contains("mColor") && e["mColor"].is_array() && e["mColor"].size() == 3) {
            // A channel that is not a number counts as 0 and the rest are clamped: [300, -5, 40]
            // becomes 255, 0, 40.
            auto ch = [&](int i) { return static_cast<uint8_t>(std::clamp(e["mColor"][i].is_number() ? e["mColor"][i].get<int>() : 0, 0, 255)); };
            c.mColor = {ch(0), ch(1), ch(2), 255};
        }
        if (!c.mName.empty() && !c.mIcon.empty()) out.push_back(std::move(c));
    }
    return out;
}

HouseAds::HouseAds(std::vector<HouseAdCreative> creatives) : mCreatives(std::move(creatives)) {
    if (mCreatives.empty()) {
        const ServerDataHandler* s = ServerDataHandler::Instance();
        const std::string dir = s && !s->mContentDir.empty() ? s->mContentDir : std::string(SIZZLE_CONTENT_DIR);
        mCreatives = LoadHouseAdCreatives(dir + "/house_ads.json");
    }
}

HouseAds::~HouseAds() {
    // The player points back at this object, so that link is cleared before its scene object is
    // destroyed.
    if (SceneObject* o = mPlayerObject.Get()) {
        if (auto* p = o->GetComponent<HouseAdPlayer>()) p->mAds = nullptr;
        o->Destroy();
    }
}

void HouseAds::Init(const std::string&, const std::vector<std::string>&) {}

HouseAdPlayer* HouseAds::Player() const {
    SceneObject* o = mPlayerObject.Get();
    return o ? o->GetComponent<HouseAdPlayer>() : nullptr;
}

HouseAdPlayer* HouseAds::EnsurePlayer() {
    if (HouseAdPlayer* p = Player()) return p;
    SceneObject* o = SceneObject::Create("HouseAds", ServiceCanvas::Get());
    auto* p = o->AddComponent<HouseAdPlayer>();
    p->mAds = this;
    mPlayerObject = o;
    return p;
}

// Every call refills mOffered, so the returned reference is good only until the next call replaces
// the contents.
const std::vector<HouseAdCreative>& HouseAds::Offered() {
    mOffered = mPromotion ? mPromotion() : PromotionCreatives::OnDisk();
    return mOffered.empty() ? mCreatives : mOffered;
}

void HouseAds::LoadInterstitial() {
    // Creatives on disk are there at once; the answer still comes as an event, as a network's would.
    if (Offered().empty()) {
        if (mListener.mInterstitialLoadFailed) mListener.mInterstitialLoadFailed("no house ad creatives");
        return;
    }
    mInterstitialReady = true;
    if (mListener.mInterstitialReady) mListener.mInterstitialReady();
}

void HouseAds::ShowInterstitial() {
    const auto& offered = Offered();
    if (!mInterstitialReady || offered.empty()) return;
    HouseAdPlayer* p = EnsurePlayer();
    if (p->mShowing != HouseAdPlayer::Showing::Nothing) return;
    mInterstitialReady = false;
    // Steps to the next creative and wraps round. The modulus also copes with a list that shrank
    // since the last ad: index 4 with 2 creatives left gives 5 % 2 = 1.
    p->mCreativeIndex = (p->mCreativeIndex + 1) % static_cast<int>(offered.size());
    p->PlayInterstitial(offered[static_cast<size_t>(p->mCreativeIndex)]);
}

bool HouseAds::IsRewardedVideoAvailable() {
    const HouseAdPlayer* p = Player();
    // The packaged creatives are always there, so the answer never hangs on a download.
    return (!mCreatives.empty() || !Offered().empty()) && (!p || p->mShowing == HouseAdPlayer::Showing::Nothing);
}

void HouseAds::ShowRewardedVideo() {
    if (!IsRewardedVideoAvailable()) return;
    const auto& offered = Offered();
    HouseAdPlayer* p = EnsurePlayer();
    // Shares its index with the interstitials, so the two kinds take turns through one rotation.
    p->mCreativeIndex = (p->mCreativeIndex + 1) % static_cast<int>(offered.size());
    p->PlayRewarded(offered[static_cast<size_t>(p->mCreativeIndex)]);
}
