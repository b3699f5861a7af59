#include "app/App.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
#include <cstdio>
#include <thread>

#include "app/Showcase.h"
#include "engine/BackgroundWork.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/FramePacer.h"
#include "engine/render/FrameStats.h"
#include "engine/render/FrontEnd.h"
#include "platform/AppInfo.h"
#include "platform/GraphicsDevice.h"
#include "platform/ProcessUsage.h"
#include "platform/Settings.h"
#include "platform/ShutdownSignals.h"
#include "platform/net/MainThreadQueue.h"
#include "platform/net/WebClient.h"
#include "scenes/MenuScript.h"
#include "services/bridge/AppIdentity.h"

namespace {
// settings.json: 1 while the player keeps the game over the whole screen.
constexpr const char* kFullscreenKey = "Fullscreen";

// Taken while the program loads, so "start to first frame" includes everything main does.
const auto kProcessStart = std::chrono::steady_clock::now();

std::vector<App::Registrar>& Registrars() {
    static std::vector<App::Registrar> r;
    return r;
}
std::vector<App::OptionAdder>& Adders() {
    static std::vector<App::OptionAdder> a;
    return a;
}
std::vector<App::Preparer>& Preparers() {
    static std::vector<App::Preparer> p;
    return p;
}
App* gCurrent = nullptr;

double MsSinceStart() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kProcessStart).count();
}

// One start-up timing line: the moment and the memory held by then.
void Timing(const char* what) {
    std::printf("%s %.1f ms after start, %.0f MB peak\n", what, MsSinceStart(), ProcessUsage::PeakResidentMegabytes());
}

// A headless screenshot shows the screen once the pictures and clips it waits for have come back from
// their workers (and a few frames have put them on screen); fixed frames would otherwise outrun them.
// The wait is bounded in wall time: a decode that never ends costs a placeholder, not a hung run.
constexpr int kSettleFrames = 4;
constexpr auto kMaxSettle = std::chrono::seconds(5);
bool ScreenSettled(int& settleFrames, std::chrono::steady_clock::time_point& settleStart) {
    const auto now = std::chrono::steady_clock::now();
    if (settleStart == std::chrono::steady_clock::time_point{}) settleStart = now;
    if (now - settleStart > kMaxSettle) return true;
    if (BackgroundWork::Pending() > 0) {
        settleFrames = 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return false;
    }
    return ++settleFrames > kSettleFrames;
}
}  // namespace

void App::AddSceneRegistrar(Registrar r) { Registrars().push_back(std::move(r)); }
void App::AddOptions(OptionAdder a) { Adders().push_back(std::move(a)); }
void App::AddPreparer(Preparer p) { Preparers().push_back(std::move(p)); }
App* App::Current() { return gCurrent; }

void App::RunLateWork() {
    auto work = std::move(mLateWork);
    mLateWork.clear();
    for (auto& w : work) w(*this);
}

void App::RequestQuit(int exitCode) {
    mQuit = true;
    mExitCode = exitCode;
}

int App::Run(int argc, const char* const* argv) {
    gCurrent = this;
    CommandLine& cl = mOptions;
    cl.AddFlag("help", "show this help");
    cl.AddFlag("version", "print the name and version and exit");
    cl.AddFlag("headless", "no window and no sound; fixed 1/60 s frames, as fast as possible");
    cl.AddOption("screenshot", "FILE", "write the frame as a PNG (at --at seconds) and exit");
    cl.AddOption("at", "SECONDS", "game time of the screenshot (default 0: the first frame)");
    cl.AddOption("frames", "N", "stop after N frames");
    cl.AddFlag("showcase", "open the engine showcase scene");
    cl.AddOption("data-dir", "DIR", "folder for save files and settings");
    cl.AddOption("content-dir", "DIR", "folder of the authored content");
    cl.AddOption("seed", "N", "seed of the random source");
    cl.AddFlag("timing", "print start-up timings; in a window also fps, processor time and memory every 5 s");
    cl.AddFlag("fullscreen", "start over the whole screen (F11 or Alt+Enter switches; the choice is kept)");
    cl.AddFlag("windowed", "start in a window, whatever was chosen last");
    cl.AddOption("renderer", "auto|gpu|soft", "how a window is drawn (auto: the graphics card unless it is emulated)");
    cl.AddOption("script", "FILE", "play a tap script (tap, wait, clock, back, shot; see src/scenes/MenuScript.h) and exit; "
                                   "shot files land beside the script");
    for (auto& a : Adders()) a(cl);
    if (!cl.Parse(argc, argv)) {
        std::fprintf(stderr, "sizzle: %s\n%s", cl.Error().c_str(), cl.Usage().c_str());
        return 2;
    }
    if (cl.Has("help")) {
        std::printf("%s", cl.Usage().c_str());
        return 0;
    }
    if (cl.Has("version")) {
        std::printf("%s %s\n", AppIdentity::kProductName, AppIdentity::kVersion);
        return 0;
    }
    double at = 0;
    long long frames = 0, seed = 0;
    if (cl.Has("at") && (!cl.GetFloat("at", at) || at < 0)) {
        std::fprintf(stderr, "sizzle: --at needs a number of seconds >= 0\n");
        return 2;
    }
    if (cl.Has("frames") && (!cl.GetInt("frames", frames) || frames < 1)) {
        std::fprintf(stderr, "sizzle: --frames needs a whole number >= 1\n");
        return 2;
    }
    if (cl.Has("seed")) {
        if (!cl.GetInt("seed", seed) || seed < 0 || seed > 0xFFFFFFFFLL) {
            std::fprintf(stderr, "sizzle: --seed needs a whole number 0..4294967295\n");
            return 2;
        }
        Random::Seed(uint32_t(seed));
    }
    // Ours from here on, before SDL starts (which is told to keep its own out): a SIGINT or SIGTERM at
    // any later moment ends the run through the loop's exit, which writes the save.
    ShutdownSignals::Install();
    struct SignalsBack {
        ~SignalsBack() { ShutdownSignals::Uninstall(); }
    } signalsBack;
    mHeadless = cl.Has("headless");
    mDataDir = cl.Get("data-dir");
    mContentDir = cl.Get("content-dir", AppInfo::ContentDir());
    // Settled before any scene is registered, so every save and settings file lands in the chosen folder.
    if (!mDataDir.empty()) AppInfo::SetDataPath(mDataDir);
    const std::string shot = cl.Get("screenshot");
    const bool timing = cl.Has("timing");

    for (auto& p : Preparers())
        if (!p(*this)) return 2;

    Showcase::Register();
    if (timing) Timing("options read");
    for (auto& r : Registrars()) r(*this);
    if (timing) Timing("scenes registered");
    if (cl.Has("showcase")) SetFirstScene(Showcase::kSceneName);
    // What the first screen does not need waits until it is drawn, in a run nobody scripts or drives.
    const bool lateWorkWaits = mFirstSceneShowsBeforeContent && mDrivers.empty() && !cl.Has("script");
    if (!lateWorkWaits) RunLateWork();

    FrontEnd front;
    FrontEndOptions fo;
    fo.mHeadless = mHeadless;
    fo.mAssetDir = AppInfo::AssetDir();
    const std::string renderer = cl.Get("renderer", "auto");
    if (renderer == "auto" && !GraphicsDevice::MayBePresent()) fo.mWindowDrawing = RenderDevice::WindowDrawing::Soft;
    else if (renderer == "gpu") fo.mWindowDrawing = RenderDevice::WindowDrawing::Gpu;
    else if (renderer == "soft") fo.mWindowDrawing = RenderDevice::WindowDrawing::Soft;
    else if (renderer != "auto") {
        std::fprintf(stderr, "sizzle: --renderer needs auto, gpu or soft\n");
        return 2;
    }
    // Whole screen or window: the player's last choice, which the command line may override.
    fo.mFullscreen = !cl.Has("windowed") && (cl.Has("fullscreen") || Settings::GetInt(kFullscreenKey, 0) != 0);
    fo.mOnFullscreen = [](bool on) { Settings::SetInt(kFullscreenKey, on ? 1 : 0); };
    if (!front.Open(fo)) {
        std::fprintf(stderr, "sizzle: cannot open the display: %s\n", front.Error().c_str());
        return 1;
    }
    {
        // Said once, beside the content's folder: which files an installed game took is plain in its log.
        std::error_code ec;
        const std::string& sounds = AudioLibrary::Directory();
        if (std::filesystem::is_directory(sounds, ec)) Log::Info("sounds from %s", sounds.c_str());
        else Log::Error("sound folder %s is missing: the game plays without sound", sounds.c_str());
    }
    if (timing) Timing("front end open");
    if (timing && !mHeadless)
        std::printf("window drawn by %s at up to %d fps\n", front.Device().DrawingName().c_str(), front.Device().RefreshRate());
    if (!SceneManager::IsRegistered(mFirstScene)) {
        std::fprintf(stderr, "sizzle: no scene named '%s'\n", mFirstScene.c_str());
        return 1;
    }
    SceneManager::Load(mFirstScene);
    Engine::Step(0);  // performs the switch, so the first drawn frame already shows the scene
    if (timing) Timing("first scene built");

    // Every way out of a run ends here, with the save written and every worker joined.
    auto leave = [&](int exitCode) {
        // A run that ends before its first frame still finishes (and reports) what was left for later.
        const bool quitBefore = mQuit;
        RunLateWork();
        if (mQuit && !quitBefore) exitCode = mExitCode;
        // Leaving the program is the desktop's last loss of focus: the save record is written on focus
        // loss, so without this everything since the last focus change would be gone.
        Engine::SetFocus(false);
        if (timing) Timing("saved on leaving");
        // A request still running would call back into objects that are gone, and a pool left with live
        // threads in a static ends the process with std::terminate. Before the teardown, so nothing waits
        // on an answer; after it again, for what the teardown itself sent.
        WebClient::Shutdown();
        Engine::Reset();
        WebClient::Shutdown();
        // Answers that came in but were never handed over are dropped now, while what they hold on to
        // still exists, not among the statics at exit.
        MainThreadQueue::Clear();
        front.Close();
        if (timing) Timing("closed");
        // Read after the teardown: a signal that came while the save was being written still says so.
        const int signal = ShutdownSignals::Signal();
        if (signal != 0) exitCode = 128 + signal;
        if (signal != 0) std::fprintf(stderr, "sizzle: stopped by signal %d\n", signal);
        gCurrent = nullptr;
        return exitCode;
    };

    if (cl.Has("script")) {
        // A player's taps through the real game: one step at a time, each on the engine's own frames.
        const std::string path = cl.Get("script");
        std::ifstream in(path);
        std::vector<MenuScriptStep> steps;
        std::string text{std::istreambuf_iterator<char>(in), {}}, error;
        int code = 0;
        if (!in && text.empty()) error = "cannot read the script " + path;
        const std::filesystem::path dir = std::filesystem::path(path).parent_path();
        auto picture = [&front, &dir](const std::string& name) {
            front.Render();
            if (!front.SaveScreenshot((dir / name).string())) std::fprintf(stderr, "sizzle: %s\n", front.Error().c_str());
        };
        if (!error.empty() || !MenuScript::Parse(text, steps, error) || !MenuScript::Run(steps, error, picture)) {
            std::fprintf(stderr, "sizzle: script %s: %s\n", path.c_str(), error.c_str());
            code = 1;
        }
        return leave(code);
    }

    const float fixedDt = 1.0f / 60.0f;
    double last = front.Seconds();
    FramePacer pacer(front.Device().RefreshRate());
    FrameStats stats;
    long long frame = 0;
    int settleFrames = 0;
    std::chrono::steady_clock::time_point settleStart{};
    int exitCode = 0;
    bool running = true;
    while (running && !mQuit && !ShutdownSignals::Requested()) {
        if (!mHeadless) running = front.PumpEvents();
        float dt = fixedDt;
        if (!mHeadless) {
            double now = front.Seconds();
            dt = float(std::min(0.1, std::max(0.0, now - last)));
            last = now;
        }
        for (FrameDriver* d : mDrivers) d->BeforeFrame(frame);
        for (FrameDriver* d : mDrivers) dt = d->FrameDt(dt);
        Engine::Step(dt);
        ++frame;
        for (FrameDriver* d : mDrivers) d->AfterFrame(frame, dt);
        bool shotDue = !shot.empty() && Time::RealTime() + 1e-4 >= at;
        if (shotDue && mHeadless && !ScreenSettled(settleFrames, settleStart)) shotDue = false;
        // Headless runs draw only what someone will look at: the first frame and the screenshot.
        if (!mHeadless || frame == 1 || shotDue) front.Render();
        if (frame == 1 && timing) Timing("first frame drawn");
        if (frame == 1 && !mLateWork.empty()) {
            RunLateWork();
            if (timing) Timing("content read");
        }
        if (!mHeadless) {
            // Never faster than the display shows: spare frames only heat the processor.
            const double wait = pacer.AfterFrame(front.Seconds());
            if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
            if (timing && stats.Frame(front.Seconds(), ProcessUsage::CpuSeconds())) {
                std::printf("%s, %.0f MB resident\n", stats.Report().c_str(), ProcessUsage::ResidentMegabytes());
                std::fflush(stdout);
            }
        }
        if (shotDue) {
            if (!front.SaveScreenshot(shot)) {
                std::fprintf(stderr, "sizzle: %s\n", front.Error().c_str());
                exitCode = 1;
            }
            break;
        }
        if (frames > 0 && frame >= frames) break;
    }
    for (FrameDriver* d : mDrivers) d->LoopEnded(frame);
    if (timing) Timing("frame loop left");
    if (mQuit) exitCode = mExitCode;
    return leave(exitCode);
}
