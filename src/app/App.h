#pragma once
#include <functional>
#include <string>
#include <vector>
#include "app/CommandLine.h"

/// The program: parses the command line, opens the front end (window or headless), registers the
/// scenes, loads the first one and runs frames until the window closes, the frame budget runs out or
/// the screenshot is written.
///
/// Later parts of the game hook in without editing the loop:
///   App::AddSceneRegistrar([](App& app) {
///       SceneManager::Register("GameMenu", BuildMenu);
///       if (!app.Options().Has("showcase")) app.SetFirstScene("GameMenu");
///   });
///   App::AddOptions([](CommandLine& cl) { cl.AddFlag("autoplay", "play every level by itself"); });
/// Something that runs beside the frame loop: the session recorder and player, the explorer.
class FrameDriver {
public:
    virtual ~FrameDriver() = default;
    /// Before frame `frame` + 1 is stepped (`frame` frames are done): input goes in here.
    virtual void BeforeFrame(long long frame) { (void)frame; }
    /// The frame's length; the loop's own choice comes in.
    virtual float FrameDt(float dt) { return dt; }
    /// After frame `frame` was stepped, `dt` long.
    virtual void AfterFrame(long long frame, float dt) { (void)frame; (void)dt; }
    /// The loop has ended (before the closing loss of focus that writes the save).
    virtual void LoopEnded(long long frames) { (void)frames; }
};

class App {
public:
    using Registrar = std::function<void(App&)>;
    using OptionAdder = std::function<void(CommandLine&)>;

    /// Registered before main runs (from static initialisers of game modules) or in main itself.
    static void AddSceneRegistrar(Registrar r);
    static void AddOptions(OptionAdder a);
    /// Run after the command line is read and the data folder chosen, before any scene is registered
    /// (a replay puts its save files in place here); false ends the program with exit code 2.
    using Preparer = std::function<bool(App&)>;
    static void AddPreparer(Preparer p);
    /// The running app, or null.
    static App* Current();

    int Run(int argc, const char* const* argv);

    const CommandLine& Options() const { return mOptions; }
    /// `showsBeforeContent`: the scene's first frame needs none of the work registrars left for later
    /// (AddLateWork), so an ordinary run draws that frame first.
    void SetFirstScene(const std::string& name, bool showsBeforeContent = false) {
        mFirstScene = name;
        mFirstSceneShowsBeforeContent = showsBeforeContent;
    }
    const std::string& FirstScene() const { return mFirstScene; }
    bool Headless() const { return mHeadless; }
    /// Drivers run in the order added; the app does not own them.
    void AddDriver(FrameDriver* d) { mDrivers.push_back(d); }
    /// Work a registrar leaves for later (settling content read on a worker). It runs once: after the
    /// first frame is drawn when the first scene shows before content and nothing else drives the run
    /// (no script, no driver), otherwise as soon as the registrars are done. It may RequestQuit.
    void AddLateWork(std::function<void(App&)> work) { mLateWork.push_back(std::move(work)); }
    /// Ends the run after the current frame (autoplayer done, quit button).
    void RequestQuit(int exitCode = 0);
    /// Where the game keeps its files and reads its content; empty = the defaults.
    const std::string& DataDir() const { return mDataDir; }
    const std::string& ContentDir() const { return mContentDir; }

private:
    CommandLine mOptions;
    std::vector<FrameDriver*> mDrivers;
    std::string mFirstScene = "Showcase";
    bool mFirstSceneShowsBeforeContent = false;
    std::vector<std::function<void(App&)>> mLateWork;
    void RunLateWork();
    std::string mDataDir;
    std::string mContentDir;
    bool mHeadless = false;
    bool mQuit = false;
    int mExitCode = 0;
};
