/*
 * Creates the attribution service in OnCreate and starts it on the first frame; events tracked in
 * between already go to the service.
 */
#include "telemetry/AppsFlyerHandler.h"

#include "engine/SceneManager.h"
#include "platform/Settings.h"
#include "platform/analytics/HttpAttributionService.h"
#include "services/bridge/AppIdentity.h"
#include "services/config/ServiceHosts.h"

void AppsFlyerHandler::OnCreate() {
    Singleton<AppsFlyerHandler>::OnCreate();
    // Stops before a service is made if the base class call left this object destroyed.
    if (IsDestroyed()) return;
    if (Object()) SceneManager::DontDestroyOnLoad(Object());
    AppFlyersID = Settings::GetString(kDevKeySetting);
    mService = sMakeService ? sMakeService()
                            : std::make_unique<HttpAttributionService>(
                                  ServiceHosts::Url(ServiceHosts::AttributionHost(), ""));
}

void AppsFlyerHandler::OnFirstFrame() {
    // Null when OnCreate returned early or the factory gave nothing.
    if (!mService) return;
    mService->Start(AppFlyersID, AppIdentity::kPackageName);
    mService->StartTracking();
}

void AppsFlyerHandler::TrackEvent(const std::string& name, const AttributionService::Parameters& parameters) {
    if (mService) mService->TrackEvent(name, parameters);
}
