// Owner of the attribution service for the run. The service exists from creation (so early reports are
// kept for it); on the first frame it is started with the developer key and this app's package id and
// told to track. The developer key is a setting ("attribution_dev_key"), never built in nor logged.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Singleton.h"
#include "platform/analytics/AttributionService.h"

class AppsFlyerHandler : public Singleton<AppsFlyerHandler> {
public:
    static constexpr const char* kDevKeySetting = "attribution_dev_key";
    // Makes the service; the desktop HTTP one unless a test put another here.
    static inline std::function<std::unique_ptr<AttributionService>()> sMakeService;

    std::string AppFlyersID;
    std::unique_ptr<AttributionService> mService;

    void OnCreate() override;
    void OnFirstFrame() override;

    void TrackEvent(const std::string& name, const AttributionService::Parameters& parameters);
};
