/*
 * Serves as an ad network that needs no server: it reads creatives from a JSON file, chooses the
 * next one and hands it to a player object on the service canvas. Parsing is strict and throws;
 * the loader turns that into a log line and an empty list, while the start-up check turns it into
 * an error text. Each request asks again for the promotion's creatives and falls back to the
 * packaged list when there are none. An interstitial must be loaded before it is shown, whereas a
 * rewarded ad needs no load. The player reports closes and rewards through the listener kept here.
 */
#include "services/ads/HouseAds.h"

#include <algorithm>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "game/data/ContentError.h"
#include "game/data/JsonNumbers.h"
#include "platform/AppInfo.h"
#include "platform/FileStore.h"
#include "services/ads/HouseAdPlayer.h"
#include "services/ads/PromotionCreatives.h"
#include "services/bridge/ServiceCanvas.h"
#include "services/config/ServerDataHandler.h"

namespace {

using nlohmann::json;

std::string KindOf(const json& v) {
    // The JSON library's type name is "number" for whole and fractional values alike, which would
    // not explain why a fraction was refused.
    if (v.is_number_float()) return "a fractional number";
    return v.type_name();
}

[[noreturn]] void Bad(const std::string& file, const std::string& entry, const std::string& field, const std::string& problem) {
    throw ContentError(file, entry, field, problem);
}

// A missing field gives empty text, but a field that is present must be a string: an explicit null
// is an error, not an absence.
std::string TextField(const json& o, const char* name, const std::string& file, const std::string& entry) {
    auto it = o.find(name);
    if (it == o.end()) return {};
    if (!it->is_string()) Bad(file, entry, name, "expected text, found " + KindOf(*it));
    return it->get<std::string>();
}

}  // namespace

std::vector<HouseAdCreative> ParseHouseAdCreatives(const std::string& text, const std::string& file) {
    // Parsing runs with exceptions off, so a syntax error comes back as a discarded value and is
    // reported as a ContentError like the other problems.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) Bad(file, "(whole file)", "", "not valid JSON");
    if (!doc.is_object()) Bad(file, "(top level)", "", "expected an object, found " + KindOf(doc));
    // Keys starting with an underscore are let through unread, here and inside each entry, so a
    // file can carry notes. An empty key is refused; testing for it first keeps [0] off an empty
    // string.
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "mCreatives" && (it.key().empty() || it.key()[0] != '_')) Bad(file, "(top level)", it.key(), "unknown field");
    auto list = doc.find("mCreatives");
    if (list == doc.end()) Bad(file, "(top level)", "mCreatives", "missing");
    if (!list->is_array()) Bad(file, "(top level)", "mCreatives", "expected a list, found " + KindOf(*list));
    std::vector<HouseAdCreative> out;
    for (size_t i = 0; i < list->size(); ++i) {
        const json& e = (*list)[i];
        const std::string entry = "mCreatives[" + std::to_string(i) + "]";
        if (!e.is_object()) Bad(file, entry, "", "expected an object, found " + KindOf(e));
        static const char* const kFields[] = {"mName", "mPackage", "mTagline", "mIcon", "mPictures", "mColor"};
        for (auto it = e.begin(); it != e.end(); ++it) {
            const std::string& k = it.key();
            if (!k.empty() && k[0] == '_') continue;
            if (std::find(std::begin(kFields), std::end(kFields), k) == std::end(kFields)) Bad(file, entry, k, "unknown field");
        }
        HouseAdCreative c;
        c.mName = TextField(e, "mName", file, entry);
        c.mTagline = TextField(e, "mTagline", file, entry);
        c.mPackage = TextField(e, "mPackage", file, entry);
        c.mIcon = TextField(e, "mIcon", file, entry);
        if (auto p = e.find("mPictures"); p != e.end()) {
            if (!p->is_array()) Bad(file, entry, "mPictures", "expected a list, found " + KindOf(*p));
            for (size_t k = 0; k < p->size(); ++k) {
                const json& picture = (*p)[k];
                if (!picture.is_string())
                    Bad(file, entry, "mPictures[" + std::to_string(k) + "]", "expected text, found " + KindOf(picture));
                c.mPictures.push_back(picture.get<std::string>());
            }
        }
        // Without this field the creative keeps the default colour of its struct, 255, 160, 50.
        if (auto col = e.find("mColor"); col != e.end()) {
            if (!col->is_array() || col->size() != 3)
                Bad(file, entry, "mColor", "expected a list of 3 channels (red, green, blue), found " +
                                               (col->is_array() ? std::to_string(col->size()) + " entries" : KindOf(*col)));
            uint8_t ch[3];
            for (size_t k = 0; k < 3; ++k) {
                // Whole numbers only: converting 1e30 to a channel would be undefined, not a colour.
                const std::optional<int> v = JsonInt((*col)[k]);
                // The range is checked before the cast to a byte, since 256 would otherwise wrap
                // to 0 unnoticed.
                if (!v || *v < 0 || *v > 255)
                    Bad(file, entry, "mColor[" + std::to_string(k) + "]", "expected a whole number 0..255, found " +
                                                                          ((*col)[k].is_number() ? (*col)[k].dump() : KindOf((*col)[k])));
                ch[k] = static_cast<uint8_t>(*v);
            }
            c.mColor = {ch[0], ch[1], ch[2], 255};
        }
        // Tested only after the whole entry has been checked, so a wrong field still throws in an
        // entry that would have been left out.
        if (!c.mName.empty() && !c.mIcon.empty()) out.push_back(std::move(c));
    }
    return out;
}

std::vector<HouseAdCreative> LoadHouseAdCreatives(const std::string& path) {
    std::string error;
    // The packaged file is a few hundred bytes; a far larger one is not it.
    auto bytes = FileStore::ReadAll(path, &error, 1024 * 1024);
    if (!bytes) {
        Log::Error("house ads: %s", error.c_str());
        return {};
    }
    try {
        return ParseHouseAdCreatives(std::string(bytes->begin(), bytes->end()), path);
    } catch (const ContentError& e) {
        Log::Error("house ads: %s", e.what());
        return {};
    }
}

// Uses the same parser and size limit as LoadHouseAdCreatives, so a file that passes here also
// loads there. The parsed list is thrown away; only whether it threw matters.
bool CheckHouseAdsFile(const std::string& contentDir, std::string& error) {
    const std::string path = contentDir + "/" + kHouseAdsFile;
    std::string readError;
    auto bytes = FileStore::ReadAll(path, &readError, 1024 * 1024);
    if (!bytes) {
        error = readError;
        return false;
    }
    try {
        ParseHouseAdCreatives(std::string(bytes->begin(), bytes->end()), path);
    } catch (const ContentError& e) {
        error = e.what();
        return false;
    }
    return true;
}

// An empty list means "read the file", not "no ads". The server data's content folder is used when
// it is set, otherwise the app's own.
HouseAds::HouseAds(std::vector<HouseAdCreative> creatives) : mCreatives(std::move(creatives)) {
    if (mCreatives.empty()) {
        const ServerDataHandler* s = ServerDataHandler::Instance();
        const std::string dir = s && !s->mContentDir.empty() ? s->mContentDir : AppInfo::ContentDir();
        mCreatives = LoadHouseAdCreatives(dir + "/" + kHouseAdsFile);
    }
}

HouseAds::~HouseAds() {
    if (SceneObject* o = mPlayerObject.Get()) {
        // Cut before the object is destroyed, so the player can no longer reach this object's
        // listener through a dead pointer.
        if (auto* p = o->GetComponent<HouseAdPlayer>()) p->mAds = nullptr;
        o->Destroy();
    }
}

void HouseAds::Init(const std::string&, const std::vector<std::string>&) {}

HouseAdPlayer* HouseAds::Player() const {
    SceneObject* o = mPlayerObject.Get();
    return o ? o->GetComponent<HouseAdPlayer>() : nullptr;
}

// Makes the player for the first ad and reuses it afterwards, which is also what keeps
// mCreativeIndex going from one ad to the next.
HouseAdPlayer* HouseAds::EnsurePlayer() {
    if (HouseAdPlayer* p = Player()) return p;
    SceneObject* o = SceneObject::Create("HouseAds", ServiceCanvas::Get());
    auto* p = o->AddComponent<HouseAdPlayer>();
    p->mAds = this;
    mPlayerObject = o;
    return p;
}

const std::vector<HouseAdCreative>& HouseAds::Offered() {
    // Refreshed on each call, so the returned reference may change its contents at the next call;
    // finish with one result before asking again.
    mOffered = mPromotion ? mPromotion() : PromotionCreatives::OnDisk();
    return mOffered.empty() ? mCreatives : mOffered;
}

void HouseAds::LoadInterstitial() {
    // Creatives on disk are there at once; the answer still comes as an event, as a network's would.
    if (Offered().empty()) {
        if (mListener.mInterstitialLoadFailed) mListener.mInterstitialLoadFailed("no house ad creatives");
        return;
    }
    // Set before the event, so a listener may call ShowInterstitial straight from it.
    mInterstitialReady = true;
    if (mListener.mInterstitialReady) mListener.mInterstitialReady();
}

void HouseAds::ShowInterstitial() {
    const auto& offered = Offered();
    if (!mInterstitialReady || offered.empty()) return;
    HouseAdPlayer* p = EnsurePlayer();
    // Leaves before the ready flag is cleared, so an interstitial asked for while another ad is up
    // stays loaded for later.
    if (p->mShowing != HouseAdPlayer::Showing::Nothing) return;
    mInterstitialReady = false;
    // Moves on before picking: with three creatives the first ads show 1, 2, 0. Rewarded ads
    // advance the same counter, and the remainder keeps it in range when the list has become
    // shorter.
    p->mCreativeIndex = (p->mCreativeIndex + 1) % static_cast<int>(offered.size());
    p->PlayInterstitial(offered[static_cast<size_t>(p->mCreativeIndex)]);
}

bool HouseAds::IsRewardedVideoAvailable() {
    // Asks for the player without creating one; no player yet counts as free. Offered runs only
    // when the packaged list is empty, so this check normally skips the look at the promotion's
    // files.
    const HouseAdPlayer* p = Player();
    // The packaged creatives are always there, so the answer never hangs on a download.
    return (!mCreatives.empty() || !Offered().empty()) && (!p || p->mShowing == HouseAdPlayer::Showing::Nothing);
}

void HouseAds::ShowRewardedVideo() {
    if (!IsRewardedVideoAvailable()) return;
    const auto& offered = Offered();
    HouseAdPlayer* p = EnsurePlayer();
    p->mCreativeIndex = (p->mCreativeIndex + 1) % static_cast<int>(offered.size());
    // The player copies the creative while filling its page, so the ad does not depend on this
    // list once the call returns.
    p->PlayRewarded(offered[static_cast<size_t>(p->mCreativeIndex)]);
}
