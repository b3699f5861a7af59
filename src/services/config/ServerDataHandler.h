// The one holder of the service configuration for the whole run. The two records come from packaged
// JSON files in the content folder (CommomDataFileName / BaseDataFileName + ".json") and are complete
// when the object is created; every other part reads them in place through Instance().
//
//   if (auto* s = ServerDataHandler::Instance()) delay = s->BaseData.AdsDelay->LevelCompletedDelay;
#pragma once

#include <string>

#include "engine/Singleton.h"
#include "services/config/BaseData.h"
#include "services/config/CommonData.h"

class ServerDataHandler : public Singleton<ServerDataHandler> {
public:
    ::CommonData CommonData;
    ::BaseData BaseData;
    std::string CommomDataFileName = "ServerCommonData";
    std::string BaseDataFileName = "ServerBaseData";
    // Folder of the packaged files; the build's content folder unless set before creation.
    std::string mContentDir;
    // What mContentDir starts as (the program's content folder; empty: the build's).
    static inline std::string sContentDir;
    static constexpr const char* kPromoCodeSetting = "promo_code";

    // Reads both files at once (the records are there before anyone asks), then keeps the object for the run.
    void OnCreate() override;

    // Replaces both records from their files, one frame apart, then tells PluginManager.
    Sequence LoadServerData();

    // The load steps without the hand-over: a missing or unreadable file is logged and keeps the record
    // in force; a text that is not the record stops there (false), leaving the ad lists unmapped.
    bool ReadPackagedFiles();
    // Every configured interstitial and rewarded source becomes IRONSOURCE, the one network with a loader;
    // the promo code comes from its setting.
    void MapAdSources();

private:
    std::string PathOf(const std::string& baseName) const;
};
