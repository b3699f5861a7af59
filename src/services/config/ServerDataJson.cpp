/*
 * Turns the two service records into JSON text and back. Reading parses the text into a tree, then
 * a Read overload chosen by the field's type checks and copies each member, while ReadRecord does
 * the same for nested optional records. Errors are thrown with the member's full path, and since
 * each reader fills a local record, a failed read hands out nothing half filled. Writing goes
 * through ordered_json, which keeps insertion order; an empty optional becomes null, which reading
 * treats as missing. A new field needs a line in both the reader and the writer.
 */
#include "services/config/ServerDataJson.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

using ordered_json = nlohmann::ordered_json;
using json = nlohmann::json;

namespace {

// Reading: one helper per kind; `path` names the member in errors.
[[noreturn]] void Bad(const std::string& path, const char* want) {
    throw std::runtime_error("member " + path + ": expected " + want);
}

// A null member counts as missing, so the callers keep their default for both. The pointer leads
// into the parsed tree and is valid only while that tree lives.
const json* Get(const json& obj, const char* name) {
    auto it = obj.find(name);
    return it == obj.end() || it->is_null() ? nullptr : &*it;
}

// This overload and those below share one pattern: a missing member leaves `out` as it was, a
// wrong kind throws. `at` is the path of the enclosing record, either empty or ending in a dot.
void Read(const json& o, const char* n, const std::string& at, bool& out) {
    if (const json* v = Get(o, n)) {
        if (!v->is_boolean()) Bad(at + n, "true or false");
        out = v->get<bool>();
    }
}
void Read(const json& o, const char* n, const std::string& at, int& out) {
    if (const json* v = Get(o, n)) {
        // A number written with a fraction is refused even when it is whole: 5 passes, 5.0 does
        // not.
        if (!v->is_number_integer()) Bad(at + n, "a whole number");
        // Taken as 64 bits first so that the range can be tested before narrowing: 3000000000 is
        // refused instead of wrapping to a negative int.
        const auto i = v->get<int64_t>();
        if (i < INT32_MIN || i > INT32_MAX) Bad(at + n, "a 32-bit whole number");
        out = static_cast<int>(i);
    }
}
void Read(const json& o, const char* n, const std::string& at, float& out) {
    if (const json* v = Get(o, n)) {
        // Whole numbers pass as well, so a delay may be written as 30 or 30.0.
        if (!v->is_number()) Bad(at + n, "a number");
        out = v->get<float>();
    }
}
void Read(const json& o, const char* n, const std::string& at, std::string& out) {
    if (const json* v = Get(o, n)) {
        // An empty text is a value and replaces the default; only null or a missing member keeps
        // it.
        if (!v->is_string()) Bad(at + n, "text");
        out = v->get<std::string>();
    }
}
void Read(const json& o, const char* n, const std::string& at, std::vector<std::string>& out) {
    if (const json* v = Get(o, n)) {
        if (!v->is_array()) Bad(at + n, "a list of texts");
        // The file's list replaces the default entries instead of adding to them, and [] gives an
        // empty list. A wrong entry further on throws with the list half filled, which is harmless
        // because the whole record is then dropped.
        out.clear();
        for (const json& e : *v) {
            if (!e.is_string()) Bad(at + n, "a list of texts");
            out.push_back(e.get<std::string>());
        }
    }
}
// Same rules as the list of texts: one entry of the wrong kind, such as the text "3", fails the
// whole list.
void Read(const json& o, const char* n, const std::string& at, std::vector<int>& out) {
    if (const json* v = Get(o, n)) {
        if (!v->is_array()) Bad(at + n, "a list of whole numbers");
        out.clear();
        for (const json& e : *v) {
            if (!e.is_number_integer()) Bad(at + n, "a list of whole numbers");
            out.push_back(e.get<int>());
        }
    }
}
// Reads the plain integers first, then converts them, so the kind checks of the integer list apply
// here too.
void Read(const json& o, const char* n, const std::string& at, std::vector<ADS>& out) {
    std::vector<int> raw;
    // An empty `raw` could mean a missing member or []. Only the second may clear `out`, so
    // presence is noted separately.
    bool present = Get(o, n) != nullptr;
    Read(o, n, at, raw);
    if (!present) return;
    out.clear();
    for (int v : raw) {
        // NEWREQUEST is the last enumerator; one added after it needs this bound and the message
        // changed. As an example, 11 throws here.
        if (v < 0 || v > static_cast<int>(ADS::NEWREQUEST)) Bad(at + n, "ad source values 0..10");
        out.push_back(static_cast<ADS>(v));
    }
}
void Read(const json& o, const char* n, const std::string& at, ADSHOWINGTYPE& out) {
    // Starting from the current value lets a missing member pass the range check below and be
    // written back unchanged.
    int v = static_cast<int>(out);
    Read(o, n, at, v);
    if (v < 0 || v > 2) Bad(at + n, "a selection mode 0..2");
    out = static_cast<ADSHOWINGTYPE>(v);
}

// Fills an optional nested record through `fill`, which gets the object, the path prefix for its
// members and the record. Missing or null leaves `out` alone, while {} gives a present record with
// all defaults.
template <typename T, typename F>
void ReadRecord(const json& o, const char* n, const std::string& at, std::optional<T>& out, F fill) {
    if (const json* v = Get(o, n)) {
        if (!v->is_object()) Bad(at + n, "an object");
        // A new record, so members missing from the object get the type's defaults and not values
        // from an earlier `out`.
        T record;
        // The prefix grows with each level: a wrong PackageName inside TorvaneAd inside MenuAd is
        // reported as "MenuAd.TorvaneAd.PackageName".
        fill(*v, at + n + ".", record);
        out = std::move(record);
    }
}

json Parse(const std::string& text, const char* what) {
    json j;
    try {
        j = json::parse(text);
    } catch (const json::exception& e) {
        // The library's exceptions do not derive from std::runtime_error, so they are turned into
        // the one type that callers are promised.
        throw std::runtime_error(std::string(what) + " is not JSON: " + e.what());
    }
    // A list or a bare number is valid JSON too. Without this test each member would look missing
    // and the result would be a record of defaults.
    if (!j.is_object()) throw std::runtime_error(std::string(what) + " is not a JSON object");
    return j;
}

// Writing.
ordered_json Ads(const std::vector<ADS>& list) {
    // A default ordered_json is null, so an empty list has to start as an array to be written as
    // [].
    ordered_json a = ordered_json::array();
    for (ADS v : list) a.push_back(static_cast<int>(v));
    return a;
}
// Writes null for an empty optional, so the member still appears in the text and reads back as
// empty.
template <typename T, typename F>
ordered_json Opt(const std::optional<T>& v, F f) {
    return v ? f(*v) : ordered_json(nullptr);
}

}  // namespace

namespace ServerDataJson {

CommonData ReadCommonData(const std::string& text) {
    const json j = Parse(text, "CommonData");
    CommonData d;
    // Top-level members pass an empty path, so errors start with the member's own name.
    ReadRecord(j, "MenuAd", "", d.MenuAd, [](const json& o, const std::string& at, MenuAd& r) {
        Read(o, "excludeMenuAds", at, r.excludeMenuAds);
        // `at2` already holds "MenuAd.TorvaneAd."; passing the outer `at` would name the wrong
        // member in errors.
        ReadRecord(o, "TorvaneAd", at, r.TorvaneAd, [](const json& t, const std::string& at2, Torvane& a) {
            Read(t, "Landscape_Link", at2, a.Landscape_Link);
            Read(t, "Portrait_Link", at2, a.Portrait_Link);
            Read(t, "PackageName", at2, a.PackageName);
        });
    });
    ReadRecord(j, "ExitPage", "", d.ExitPage, [](const json& o, const std::string& at, ExitPage& r) {
        Read(o, "Landscape_Link", at, r.Landscape_Link);
        Read(o, "Portrait_Link", at, r.Portrait_Link);
    });
    Read(j, "MoreGames", "", d.MoreGames);
    ReadRecord(j, "MiniMoreGames", "", d.MiniMoreGames, [](const json& o, const std::string& at, MiniMoreGames& r) {
        Read(o, "isEnabled", at, r.isEnabled);
        Read(o, "folderLocation", at, r.folderLocation);
        Read(o, "miniGamesPkg", at, r.miniGamesPkg);
        Read(o, "version", at, r.version);
    });
    ReadRecord(j, "GifAd", "", d.GifAd, [](const json& o, const std::string& at, GifAd& r) {
        Read(o, "gameGifLink", at, r.gameGifLink);
        Read(o, "gamePackage", at, r.gamePackage);
        Read(o, "gameName", at, r.gameName);
    });
    return d;
}

// Field types pick the overload, so changing a field's type in BaseData also changes which JSON
// kind is accepted here.
BaseData ReadBaseData(const std::string& text) {
    const json j = Parse(text, "BaseData");
    BaseData d;
    Read(j, "InterstitialAdsShowingType", "", d.InterstitialAdsShowingType);
    Read(j, "RewardedAdsShowingType", "", d.RewardedAdsShowingType);
    Read(j, "BackupRotationalInterstitialAdsCount", "", d.BackupRotationalInterstitialAdsCount);
    Read(j, "BackupRotationalRewardedAdsCount", "", d.BackupRotationalRewardedAdsCount);
    Read(j, "MenuAds", "", d.MenuAds);
    Read(j, "VideoAds", "", d.VideoAds);
    Read(j, "RewardVideoAds", "", d.RewardVideoAds);
    Read(j, "InterstitialAds", "", d.InterstitialAds);
    ReadRecord(j, "Promo", "", d.Promo, [](const json& o, const std::string& at, Promo& r) {
        Read(o, "isEnabled", at, r.isEnabled);
        Read(o, "PromoCoins", at, r.PromoCoins);
        Read(o, "PromoCode", at, r.PromoCode);
    });
    ReadRecord(j, "Share", "", d.Share, [](const json& o, const std::string& at, Share& r) {
        Read(o, "FacebookShare", at, r.FacebookShare);
        Read(o, "WhatsAppShare", at, r.WhatsAppShare);
        Read(o, "TwitterShare", at, r.TwitterShare);
    });
    ReadRecord(j, "RatePopUp", "", d.RatePopUp, [](const json& o, const std::string& at, RatePopUp& r) {
        Read(o, "isEnabled", at, r.isEnabled);
        Read(o, "levelNumbers", at, r.levelNumbers);
        Read(o, "message", at, r.message);
        Read(o, "Coins", at, r.Coins);
        Read(o, "isNotNowButton", at, r.isNotNowButton);
    });
    ReadRecord(j, "SharePopUp", "", d.SharePopUp, [](const json& o, const std::string& at, SharePopUp& r) {
        Read(o, "levelNumbers", at, r.levelNumbers);
        Read(o, "message", at, r.message);
        Read(o, "Coins", at, r.Coins);
    });
    ReadRecord(j, "AdsDelay", "", d.AdsDelay, [](const json& o, const std::string& at, AdsDelay& r) {
        Read(o, "AdToAdDelay", at, r.AdToAdDelay);
        Read(o, "LevelCompletedDelay", at, r.LevelCompletedDelay);
        Read(o, "LevelFailedDelay", at, r.LevelFailedDelay);
    });
    Read(j, "isBannerAdAvailable", "", d.isBannerAdAvailable);
    Read(j, "isMiniBannerAdAvailable", "", d.isMiniBannerAdAvailable);
    Read(j, "isAdaptiveBannerAdAvailable", "", d.isAdaptiveBannerAdAvailable);
    // Names are matched exactly, with case: this one is lower case, and a member called "Version"
    // would be ignored.
    ReadRecord(j, "version", "", d.version, [](const json& o, const std::string& at, Version& r) {
        Read(o, "armv7", at, r.armv7);
        Read(o, "x86", at, r.x86);
    });
    Read(j, "isalterAds", "", d.isalterAds);
    ReadRecord(j, "ExitGame", "", d.ExitGame, [](const json& o, const std::string& at, ExitGame& r) {
        Read(o, "gameLink", at, r.gameLink);
        Read(o, "gamePackage", at, r.gamePackage);
    });
    Read(j, "exitPageAdType", "", d.exitPageAdType);
    return d;
}

// An indent of -1 gives one compact line, 0 or more gives line breaks. Texts must be valid UTF-8,
// otherwise dump throws the library's own exception.
std::string Write(const CommonData& d, int indent) {
    ordered_json j;
    j["MenuAd"] = Opt(d.MenuAd, [](const MenuAd& m) {
        ordered_json o;
        o["excludeMenuAds"] = m.excludeMenuAds;
        o["TorvaneAd"] = Opt(m.TorvaneAd, [](const Torvane& t) {
            // A braced list becomes an object only when each entry is a pair that starts with a
            // text; any other entry would turn the whole into an array.
            return ordered_json{{"Landscape_Link", t.Landscape_Link}, {"Portrait_Link", t.Portrait_Link},
                                {"PackageName", t.PackageName}};
        });
        return o;
    });
    j["ExitPage"] = Opt(d.ExitPage, [](const ExitPage& e) {
        return ordered_json{{"Landscape_Link", e.Landscape_Link}, {"Portrait_Link", e.Portrait_Link}};
    });
    j["MoreGames"] = d.MoreGames;
    j["MiniMoreGames"] = Opt(d.MiniMoreGames, [](const MiniMoreGames& m) {
        return ordered_json{{"isEnabled", m.isEnabled}, {"folderLocation", m.folderLocation},
                            {"miniGamesPkg", m.miniGamesPkg}, {"version", m.version}};
    });
    j["GifAd"] = Opt(d.GifAd, [](const GifAd& g) {
        return ordered_json{{"gameGifLink", g.gameGifLink}, {"gamePackage", g.gamePackage}, {"gameName", g.gameName}};
    });
    return j.dump(indent);
}

std::string Write(const BaseData& d, int indent) {
    ordered_json j;
    // Enumerations go out as numbers, the form reading expects: ROTATIONAL is written as 1.
    j["InterstitialAdsShowingType"] = static_cast<int>(d.InterstitialAdsShowingType);
    j["RewardedAdsShowingType"] = static_cast<int>(d.RewardedAdsShowingType);
    j["BackupRotationalInterstitialAdsCount"] = d.BackupRotationalInterstitialAdsCount;
    j["BackupRotationalRewardedAdsCount"] = d.BackupRotationalRewardedAdsCount;
    j["MenuAds"] = Ads(d.MenuAds);
    j["VideoAds"] = Ads(d.VideoAds);
    j["RewardVideoAds"] = Ads(d.RewardVideoAds);
    j["InterstitialAds"] = Ads(d.InterstitialAds);
    j["Promo"] = Opt(d.Promo, [](const Promo& p) {
        return ordered_json{{"isEnabled", p.isEnabled}, {"PromoCoins", p.PromoCoins}, {"PromoCode", p.PromoCode}};
    });
    j["Share"] = Opt(d.Share, [](const Share& s) {
        return ordered_json{{"FacebookShare", s.FacebookShare}, {"WhatsAppShare", s.WhatsAppShare},
                            {"TwitterShare", s.TwitterShare}};
    });
    j["RatePopUp"] = Opt(d.RatePopUp, [](const RatePopUp& r) {
        return ordered_json{{"isEnabled", r.isEnabled}, {"levelNumbers", r.levelNumbers}, {"message", r.message},
                            {"Coins", r.Coins}, {"isNotNowButton", r.isNotNowButton}};
    });
    j["SharePopUp"] = Opt(d.SharePopUp, [](const SharePopUp& s) {
        return ordered_json{{"levelNumbers", s.levelNumbers}, {"message", s.message}, {"Coins", s.Coins}};
    });
    // Floats are widened to double: 30 prints as 30.0 and 0.1 as 0.10000000149011612, and both
    // read back to the same float.
    j["AdsDelay"] = Opt(d.AdsDelay, [](const AdsDelay& a) {
        return ordered_json{{"AdToAdDelay", a.AdToAdDelay}, {"LevelCompletedDelay", a.LevelCompletedDelay},
                            {"LevelFailedDelay", a.LevelFailedDelay}};
    });
    j["isBannerAdAvailable"] = d.isBannerAdAvailable;
    j["isMiniBannerAdAvailable"] = d.isMiniBannerAdAvailable;
    j["isAdaptiveBannerAdAvailable"] = d.isAdaptiveBannerAdAvailable;
    j["version"] = Opt(d.version, [](const Version& v) { return ordered_json{{"armv7", v.armv7}, {"x86", v.x86}}; });
    j["isalterAds"] = d.isalterAds;
    j["ExitGame"] = Opt(d.ExitGame, [](const ExitGame& e) {
        return ordered_json{{"gameLink", e.gameLink}, {"gamePackage", e.gamePackage}};
    });
    j["exitPageAdType"] = d.exitPageAdType;
    return j.dump(indent);
}

}  // namespace ServerDataJson
