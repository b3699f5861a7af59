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
class App {
public:
    using Registrar = std::function<void(App&)>;
    using OptionAdder = std::function<void(CommandLine&)>;

    /// Registered before main runs (from static initialisers of game modules) or in main itself.
    static void AddSceneRegistrar(Registrar r);
    static void AddOptions(OptionAdder a);
    /// The running app, or null.
    static App* Current();

    int Run(int argc, const char* const* argv);

    const CommandLine& Options() const { return mOptions; }
    void SetFirstScene(const std::string& name) { mFirstScene = name; }
    const std::string& FirstScene() const { return mFirstScene; }
    bool Headless() const { return mHeadless; }
    /// Ends the run after the current frame (autoplayer done, quit button).
    void RequestQuit(int exitCode = 0);
    /// Where the game keeps its files and reads its content; empty = the defaults.
    const std::string& DataDir() const { return mDataDir; }
    const std::string& ContentDir() const { return mContentDir; }

private:
    CommandLine mOptions;
    std::string mFirstScene = "Showcase";
    std::string mDataDir;
    std::string mContentDir;
    bool mHeadless = false;
    bool mQuit = false;
    int mExitCode = 0;
};
