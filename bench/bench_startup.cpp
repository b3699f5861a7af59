// Start-up through the service layer to the menu, with frames paced as a 60 Hz window paces them:
// once with no host configured (the offline start: nothing may wait on a probe or a timeout) and once
// against a loopback host that answers the probe and the time service after 50 ms. Prints the time
// from the start of the run to the first frame on which the menu scene is active (it takes input
// from then on) and to the end of the start-up sequence.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>
#include <unistd.h>

#include "../tests/support/LoopbackServer.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "game/data/Modules.h"
#include "platform/AppInfo.h"
#include "platform/Settings.h"
#include "platform/net/NetPolicy.h"
#include "platform/net/WebClient.h"
#include "scenes/GameScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/MenuScene.h"
#include "services/bridge/PluginManager.h"
#include "services/bridge/ServiceLayer.h"
#include "services/config/ServiceHosts.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Result {
    double mStartupMs = -1;
    double mMenuMs = -1;
    bool mOnline = false;
};

Result Run(const std::string& host, const std::string& dataDir) {
    const auto t0 = Clock::now();
    auto ms = [&] { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); };
    std::filesystem::remove_all(dataDir);
    AppInfo::SetDataPath(dataDir);
    Settings::Reload();
    ServiceHosts::SetOverride(host, "");
    Engine::Reset();
    Modules::ResetState();
    RegisterLoadingScene(SIZZLE_CONTENT_DIR);
    if (std::string error; !RegisterMenuScene(SIZZLE_CONTENT_DIR, error)) std::fprintf(stderr, "%s\n", error.c_str());
    SceneManager::Register("Start", [](Scene&) {
        GameScene::EnsureSaveHandler();
        EnsureRunServices(SIZZLE_CONTENT_DIR);
        ServiceLayer::Create(SIZZLE_CONTENT_DIR, kLoadingSceneName, "Start");
    });
    SceneManager::Load("Start");
    Engine::Step(0);
    Result r;
    const auto frame = std::chrono::microseconds(16667);
    auto next = Clock::now();
    auto last = Clock::now();
    while (ms() < 5000) {
        next += frame;
        std::this_thread::sleep_until(next);
        const auto now = Clock::now();
        Engine::Step(std::chrono::duration<float>(now - last).count());
        last = now;
        PluginManager* p = PluginManager::Instance();
        if (r.mStartupMs < 0 && p && p->mStartupDone) {
            r.mStartupMs = ms();
            r.mOnline = p->isInternetAvailable;
        }
        if (SceneManager::ActiveSceneName() == "GameMenu") {
            r.mMenuMs = ms();
            break;
        }
    }
    WebClient::Shutdown();
    Engine::Reset();
    return r;
}

}  // namespace

int main() {
    const std::string dir = (std::filesystem::temp_directory_path() / ("sizzle-bench-startup-" + std::to_string(::getpid()))).string();
    const Result offline = Run("", dir);
    std::printf("start-up, no host:             sequence done %6.1f ms, menu active %6.1f ms (online: %s)\n",
                offline.mStartupMs, offline.mMenuMs, offline.mOnline ? "yes" : "no");
    {
        LoopbackServer server;
        server.Route("/", LoopbackServer::Reply(200, "ok", 50));
        server.Route("/time.php", LoopbackServer::Reply(200, "23-12-2026#11:19:33", 50));
        NetPolicy::SetAllowLoopbackHttp(true);
        const Result online = Run(server.Authority(), dir);
        std::printf("start-up, host answering 50 ms: sequence done %6.1f ms, menu active %6.1f ms (online: %s)\n",
                    online.mStartupMs, online.mMenuMs, online.mOnline ? "yes" : "no");
        NetPolicy::SetAllowLoopbackHttp(false);
    }
    std::filesystem::remove_all(dir);
    return 0;
}
