/*
 * Reports the installation to the web service and remembers a success in the settings. Initialize
 * starts Count once; Count skips the request if the key is stored, and otherwise sends it and lets
 * the answer set the key. isInitialized tells that this step is over, whatever its result.
 */
#include "telemetry/TrackInstallsHandler.h"

#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/SceneManager.h"
#include "platform/Settings.h"
#include "platform/net/NetPolicy.h"
#include "platform/net/WebClient.h"
#include "services/bridge/AppIdentity.h"
#include "services/config/GameConstants_Torvane.h"
#include "services/config/ServiceHosts.h"

void TrackInstallsHandler::OnCreate() {
    Singleton<TrackInstallsHandler>::OnCreate();
    if (IsDestroyed()) return;
    if (Object()) SceneManager::DontDestroyOnLoad(Object());
}

std::string TrackInstallsHandler::InstallCountUrl() const {
    std::string base = TrackServer.empty() ? ServiceHosts::Url(ServiceHosts::WebHost(), "") : ServiceHosts::Expand(TrackServer);
    if (base.empty()) return "";
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // Plain http stays only for an allowed 127.0.0.1.
    if (base.rfind("http://", 0) == 0) {
        const auto parts = NetPolicy::Parse(base);
        const bool loopback = NetPolicy::AllowLoopbackHttp() && parts && parts->mHost == "127.0.0.1";
        if (!loopback) base = "https://" + base.substr(7);
    }
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + "/gamedownload/installcount.php?gamesid=" + AppIdentity::kPackageName;
}

void TrackInstallsHandler::Initialize() {
    if (mStarted) return;
    mStarted = true;
    StartSequence(Count());
}

Sequence TrackInstallsHandler::Count() {
    // Already counted by an earlier run: no request, just one frame's wait before reporting done.
    if (Settings::HasKey(GameConstants_Torvane::INSTALLCOUNT_INCREASE)) {
        co_await NextFrame();
        isInitialized = true;
        co_return;
    }
    const std::string url = InstallCountUrl();
    if (url.empty()) {
        // No web host: nothing to tell, and the count stays due for a run that has one.
        isInitialized = true;
        co_return;
    }
    WebRequest request;
    request.mUrl = url;
    request.mMaxBytes = 4096;
    // The answer may arrive after this object is gone. The key is then still stored; only the flag
    // is skipped.
    Ref<TrackInstallsHandler> self(this);
    WebClient::Send(request, [self](const WebResponse& answer) {
        if (!answer.Ok()) {
            Log::Error("Download count couldn't be increased");
        } else {
            Log::Info("Download count increased Successfully");
            Settings::SetString(GameConstants_Torvane::INSTALLCOUNT_INCREASE, "Increased");
        }
        // Set after a failure too, so whoever waits for the flag is not held up by a dead service.
        if (TrackInstallsHandler* t = self.Get()) t->isInitialized = true;
    });
}
