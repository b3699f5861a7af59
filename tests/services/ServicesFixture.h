// A clean engine with the service layer built as the first scene builds it, on a fresh data folder,
// with the native class and the ad network replaced by scriptable doubles. Tests choose the hosts.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "game/data/Modules.h"
#include "game/data/SaveDataHandler.h"
#include "platform/AppInfo.h"
#include "platform/Settings.h"
#include "platform/DecodeWorker.h"
#include "platform/ads/ScriptedAdMediation.h"
#include "platform/bridge/ScriptedNativeBridge.h"
#include "platform/net/MainThreadQueue.h"
#include "platform/net/NetPolicy.h"
#include "platform/net/WebClient.h"
#include "scenes/LoadingScene.h"
#include "services/ads/IronSourceHandler.h"
#include "services/bridge/PluginManager.h"
#include "services/bridge/ServiceLayer.h"
#include "services/bridge/TorvaneLibHandler_Torvane.h"
#include "services/config/ServerDataHandler.h"
#include "services/config/ServiceHosts.h"
#include "services/rewards/GameDataHandler.h"

class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Time::SetTimeScale(1);
        Modules::ResetState();
        MainThreadQueue::Clear();
        PluginManager::ResetRunCounters();
        mDir = std::filesystem::temp_directory_path() /
               ("sizzle-services-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(mDir);
        AppInfo::SetDataPath(mDir.string());
        Settings::Reload();
        ServiceHosts::SetOverride("", "");
        NetPolicy::SetAllowLoopbackHttp(true);
        TorvaneLibHandler_Torvane::sMakeBridge = [this] {
            auto b = std::make_unique<ScriptedNativeBridge>();
            mBridge = b.get();
            return b;
        };
        IronSourceHandler::sMakeMediation = [this] {
            auto m = std::make_unique<ScriptedAdMediation>();
            mAds = m.get();
            return m;
        };
        SceneManager::Register("Next", [](Scene&) {});
        SceneManager::Register("Start", [](Scene&) {});
        SceneManager::Load("Start");
        Engine::Step(0);
    }
    void TearDown() override {
        WebClient::Shutdown();
        DecodeWorker::Shutdown();
        Engine::Reset();
        MainThreadQueue::Clear();
        TorvaneLibHandler_Torvane::sMakeBridge = nullptr;
        IronSourceHandler::sMakeMediation = nullptr;
        ServiceHosts::ClearOverride();
        NetPolicy::SetHosts({});
        NetPolicy::SetAllowLoopbackHttp(false);
        AppInfo::SetDataPath("");
        Settings::Reload();
        std::filesystem::remove_all(mDir);
    }

    // The first scene's objects; `webHost` empty = no host configured (offline).
    void StartServices(const std::string& webHost = "") {
        ServiceHosts::SetOverride(webHost, "");
        GameScene_EnsureSave();
        EnsureRunServices();
        ServiceLayer::Create("", "Next", "Start");
        plugin = PluginManager::Instance();
        Engine::Step(1.0f / 60);
    }
    static void GameScene_EnsureSave() {
        SceneObject* save = SceneObject::Create("SaveData");
        save->AddComponent<SaveDataHandler>();
        SceneManager::DontDestroyOnLoad(save);
    }
    // Steps frames of dt (real and game time) for `seconds`.
    static void Run(float seconds, float dt = 1.0f / 60.0f) {
        Engine::RunFrames(static_cast<int>(seconds / dt + 0.5f), dt);
    }
    // Steps until pred holds or `seconds` of wall time pass (network answers arrive on their own time).
    // Each frame's wall time is kept in sLongestFrameMs, and the frames that ended while the decode worker
    // still had work are counted in sFramesWhileDecoding.
    static bool RunUntil(const std::function<bool()>& pred, double seconds = 3.0) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!pred()) {
            if (std::chrono::steady_clock::now() > end) return false;
            const auto before = std::chrono::steady_clock::now();
            Engine::Step(1.0f / 60);
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count();
            sLongestFrameMs = std::max(sLongestFrameMs, ms);
            if (DecodeWorker::InFlight() > 0) ++sFramesWhileDecoding;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    static void ResetFrameWatch() {
        sLongestFrameMs = 0;
        sFramesWhileDecoding = 0;
    }
    static inline double sLongestFrameMs = 0;
    // A frame longer than this held the game thread on outside input: a decode there takes seconds (the
    // 2,000-scan JPEG 12 s, the clip's claimed index longer still), while a loaded test machine's
    // scheduler and the sanitizers stretch an ordinary frame by tens of milliseconds at most.
    static constexpr double kStallMs = 500.0;
    static inline int sFramesWhileDecoding = 0;

    // Steps frames until the decode worker has nothing left and its answers have reached the game
    // thread (pictures and clips are checked there, off the frame). It returns as soon as that holds:
    // the long limit only gives a loaded test machine's worker time to be scheduled.
    static bool RunUntilDecoded(double seconds = 20.0) {
        const bool idle = RunUntil([] { return DecodeWorker::InFlight() == 0; }, seconds);
        Run(0.05f);
        return idle;
    }

    std::filesystem::path mDir;
    ScriptedNativeBridge* mBridge = nullptr;
    ScriptedAdMediation* mAds = nullptr;
    PluginManager* plugin = nullptr;
};

// The service suites that watch what the player is shown: every service page reached, and the calls
// the native bridge received since the last look.
class ReachedPagesTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        PluginManager::mReachedPageSink = [this](const std::string& p) { mPages.push_back(p); };
    }
    void TearDown() override {
        PluginManager::mReachedPageSink = nullptr;
        ServicesTest::TearDown();
    }
    BaseData& Base() { return ServerDataHandler::Instance()->BaseData; }
    std::vector<std::string> Calls() {
        std::vector<std::string> c;
        c.swap(mBridge->mCalls);
        return c;
    }
    std::vector<std::string> mPages;
};
