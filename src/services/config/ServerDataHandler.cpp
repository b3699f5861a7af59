/*
 * Loads the two configuration records from packaged JSON text and then adjusts them for this run.
 * MapAdSources has to follow each successful read, because newly parsed records carry the ad
 * sources as the file lists them. OnCreate does both steps at once, while LoadServerData repeats
 * them a frame later and then notifies PluginManager.
 */
#include "services/config/ServerDataHandler.h"

#include <exception>

#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "platform/AppInfo.h"
#include "platform/FileStore.h"
#include "platform/Settings.h"
#include "services/bridge/PluginManager.h"
#include "services/config/ServerDataJson.h"

namespace {
// 256 * 1024 is 262144 bytes, the size limit handed to ReadAll for each file.
constexpr size_t kMaxFileBytes = 256 * 1024;

bool ReadText(const std::string& path, std::string& text) {
    std::string error;
    auto bytes = FileStore::ReadAll(path, &error, kMaxFileBytes);
    if (!bytes) {
        Log::Error("service configuration %s not read: %s", path.c_str(), error.c_str());
        return false;
    }
    text.assign(bytes->begin(), bytes->end());
    return true;
}
}  // namespace

void ServerDataHandler::OnCreate() {
    Singleton<ServerDataHandler>::OnCreate();
    // The base OnCreate may have destroyed this object, in which case it must not go on to load
    // anything.
    if (IsDestroyed()) return;
    if (Object()) SceneManager::DontDestroyOnLoad(Object());
    if (mContentDir.empty()) mContentDir = sContentDir;
    if (ReadPackagedFiles()) MapAdSources();
}

std::string ServerDataHandler::PathOf(const std::string& baseName) const {
    const std::string dir = mContentDir.empty() ? AppInfo::ContentDir() : mContentDir;
    return dir + "/" + baseName + ".json";
}

bool ServerDataHandler::ReadPackagedFiles() {
    std::string text;
    if (ReadText(PathOf(CommomDataFileName), text)) {
        try {
            // The record is assigned only after parsing has succeeded, so a throw leaves the
            // previous one whole. It also ends the method before the base file is tried.
            CommonData = ServerDataJson::ReadCommonData(text);
        } catch (const std::exception& e) {
            Log::Error("%s: %s", PathOf(CommomDataFileName).c_str(), e.what());
            return false;
        }
    }
    if (ReadText(PathOf(BaseDataFileName), text)) {
        try {
            BaseData = ServerDataJson::ReadBaseData(text);
        } catch (const std::exception& e) {
            Log::Error("%s: %s", PathOf(BaseDataFileName).c_str(), e.what());
            return false;
        }
    }
    return true;
}

void ServerDataHandler::MapAdSources() {
    // The promo code is a setting, never part of the packaged files (which anyone can read).
    const std::string code = Settings::GetString(kPromoCodeSetting);
    if (!code.empty()) {
        if (!BaseData.Promo) BaseData.Promo = ::Promo{};
        BaseData.Promo->PromoCode = code;
    }
    // Entries are overwritten in place, so a list keeps its length: {ADMOB, VUNGLE} becomes
    // {IRONSOURCE, IRONSOURCE}.
    for (ADS& a : BaseData.InterstitialAds) a = ADS::IRONSOURCE;
    for (ADS& a : BaseData.RewardVideoAds) a = ADS::IRONSOURCE;
}

Sequence ServerDataHandler::LoadServerData() {
    co_await NextFrame();
    // A text that fails to parse ends the sequence here, and PluginManager is not notified.
    if (!ReadPackagedFiles()) co_return;
    MapAdSources();
    if (PluginManager* p = PluginManager::Instance()) p->OnServerDataLoaded();
}
