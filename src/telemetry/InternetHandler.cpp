#include "telemetry/InternetHandler.h"

#include <chrono>
#include <memory>

#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "platform/net/WebClient.h"
#include "services/config/ServiceHosts.h"

void InternetHandler::OnCreate() {
    Singleton<InternetHandler>::OnCreate();
    if (IsDestroyed()) return;
    if (Object()) SceneManager::DontDestroyOnLoad(Object());
}

void InternetHandler::CheckInternetConnection(std::function<void(bool)> action) {
    if (sScriptedAnswer >= 0) {
        if (action) action(sScriptedAnswer == 1);
        return;
    }
    // No host: the offline answer at once, so an offline start never waits on a timeout.
    if (ServiceHosts::Url(ServiceHosts::WebHost(), "/").empty()) {
        if (action) action(false);
        return;
    }
    StartSequence(Probe(std::move(action)));
}

Sequence InternetHandler::Probe(std::function<void(bool)> action) {
    struct Outcome {
        bool done = false;
        bool ok = false;
    };
    auto outcome = std::make_shared<Outcome>();
    WebRequest request;
    request.mUrl = ServiceHosts::Url(ServiceHosts::WebHost(), "/");
    request.mTimeoutMs = static_cast<long>(timeOut * 1000) + 1000;
    request.mConnectTimeoutMs = request.mTimeoutMs;
    request.mMaxBytes = 64 * 1024;
    WebClient::Send(request, [outcome](const WebResponse& r) {
        outcome->done = true;
        // Any answer of the host counts: reachability, not the page, is the question.
        outcome->ok = r.mNetworkOk && r.mError.empty();
    });
    // The wait is measured on the wall clock, not summed from frame times: a headless run steps fixed
    // 1/60 s frames as fast as it can, and would count its 10 s long before a TLS answer could come.
    const auto started = std::chrono::steady_clock::now();
    while (!outcome->done) {
        timer = std::chrono::duration<float>(std::chrono::steady_clock::now() - started).count();
        if (timer > timeOut) {
            failed = true;
            break;
        }
        co_await NextFrame();
    }
    if (action) action(outcome->done && outcome->ok && !failed);
}
