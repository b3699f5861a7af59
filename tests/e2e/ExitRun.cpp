// Every way the real game ends, with a web host configured, must end cleanly: exit code 0 (or 128 + the
// signal that stopped it), no abort, no sanitizer report, the save readable and unchanged. The host is a
// loopback server of the test's own: it never answers the game's TLS hello, so a request is still
// running when the game is told to stop; another host refuses every connection. A run that nobody
// watches (headless) must never schedule a desktop reminder: the reminder programs on the PATH are
// stand-ins that note each call, and the windowed run shows that they would be noticed.
//
// usage: e2e_exit_run SIZZLE SAVE_TOOL WORK_DIR
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/LoopbackServer.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::string gGame, gTool;
fs::path gWork;
int gFailures = 0;

void Fail(const std::string& what) {
    std::fprintf(stderr, "FAIL: %s\n", what.c_str());
    ++gFailures;
}

std::string ReadText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteText(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

struct Outcome {
    bool mExited = false;  // ended by itself (WIFEXITED)
    int mCode = -1;        // exit code, or the signal that killed it
    bool mTimedOut = false;
    std::string mErr;
};

// Starts the game with `args` (stdout and stderr into `dir`), extra environment first.
pid_t Start(const fs::path& dir, const std::vector<std::string>& args, const std::vector<std::string>& env) {
    std::vector<std::string> argv{gGame};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> a;
    for (auto& s : argv) a.push_back(s.data());
    a.push_back(nullptr);
    std::vector<std::string> envStore = env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        bool replaced = false;
        for (const std::string& mine : env)
            if (mine.substr(0, mine.find('=')) == name) replaced = true;
        if (!replaced) envStore.push_back(entry);
    }
    std::vector<char*> e;
    for (auto& s : envStore) e.push_back(s.data());
    e.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string out = (dir / "out.txt").string(), err = (dir / "err.txt").string();
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, gGame.c_str(), &actions, nullptr, a.data(), e.data());
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

Outcome Wait(pid_t pid, const fs::path& dir, double seconds) {
    Outcome o;
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    int status = 0;
    for (;;) {
        const pid_t r = ::waitpid(pid, &status, WNOHANG);
        if (r == pid) break;
        if (Clock::now() > end) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            o.mTimedOut = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    o.mExited = WIFEXITED(status);
    o.mCode = o.mExited ? WEXITSTATUS(status) : (WIFSIGNALED(status) ? WTERMSIG(status) : -1);
    o.mErr = ReadText(dir / "err.txt");
    return o;
}

// Waits until `pred` holds, at most `seconds`.
bool Until(const std::function<bool()>& pred, double seconds) {
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    while (!pred()) {
        if (Clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

std::string Describe(const Outcome& o) {
    if (o.mTimedOut) return "still running at the time limit";
    return o.mExited ? "exit code " + std::to_string(o.mCode) : "killed by signal " + std::to_string(o.mCode);
}

// What no ending may print: an abort, an uncaught exception, a sanitizer's report.
void CheckQuiet(const std::string& name, const Outcome& o) {
    for (const char* bad : {"terminate called", "AddressSanitizer", "LeakSanitizer", "runtime error:", "ThreadSanitizer",
                            "Aborted"})
        if (o.mErr.find(bad) != std::string::npos) Fail(name + ": stderr shows \"" + bad + "\":\n" + o.mErr);
}

// Runs the save tool; true when it succeeded. Its output goes to `out`.
bool Tool(const std::vector<std::string>& args, const fs::path& out) {
    std::vector<std::string> argv{gTool};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> a;
    for (auto& s : argv) a.push_back(s.data());
    a.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int status = 0;
    const bool ran = posix_spawn(&pid, gTool.c_str(), &actions, nullptr, a.data(), environ) == 0 &&
                     ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    posix_spawn_file_actions_destroy(&actions);
    return ran;
}

// The save as JSON, "" when it cannot be read.
std::string Dump(const fs::path& save) {
    const fs::path out = save.parent_path().parent_path() / "dump.json";
    return Tool({"dump", save.string()}, out) ? ReadText(out) : std::string();
}

bool Replace(std::string& text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    if (at == std::string::npos) return false;
    text.replace(at, from.size(), to);
    return true;
}

// Stand-ins for the desktop's reminder programs: each call is noted in `log`.
fs::path FakeReminderPrograms(const fs::path& dir, const fs::path& log) {
    const fs::path bin = dir / "bin";
    fs::create_directories(bin);
    for (const char* name : {"systemd-run", "systemctl", "notify-send"}) {
        const fs::path p = bin / name;
        WriteText(p, "#!/bin/sh\necho \"$(basename \"$0\") $*\" >> '" + log.string() + "'\n");
        fs::permissions(p, fs::perms::owner_all);
    }
    return bin;
}

struct Case {
    const char* mName;
    std::vector<std::string> mArgs;  // besides --data-dir
    bool mSilentHost;                // the loopback server; otherwise a port that refuses
    int mSignal;                     // sent once the host saw the game's connection (0: none)
    int mExpect;                     // exit code
    bool mRemindersExpected;         // a run a player watches schedules its reminders on the way out
};

void RunCase(const Case& c, int closedPort) {
    const fs::path dir = gWork / c.mName;
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path data = dir / "data", log = dir / "reminders.log";
    fs::create_directories(data);
    LoopbackServer server;
    const std::string host = c.mSilentHost ? server.Authority() : "127.0.0.1:" + std::to_string(closedPort);
    WriteText(data / "settings.json", "{\"service_web_host\": \"" + host + "\", \"service_file_host\": \"" + host + "\"}");
    const fs::path bin = FakeReminderPrograms(dir, log);
    std::vector<std::string> args = c.mArgs;
    args.push_back("--data-dir");
    args.push_back(data.string());
    const pid_t pid = Start(dir, args,
                            {"PATH=" + bin.string() + ":" + (std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin"),
                             "DBUS_SESSION_BUS_ADDRESS=unix:path=" + (dir / "no-bus").string()});
    if (pid < 0) {
        Fail(std::string(c.mName) + ": the game did not start");
        return;
    }
    // A signal is sent while the game's request to the host is still running.
    if (c.mSignal) {
        if (!Until([&] { return server.Connections() > 0; }, 60))
            Fail(std::string(c.mName) + ": the game never connected to the host");
        ::kill(pid, c.mSignal);
    }
    const Outcome o = Wait(pid, dir, 90);
    const std::string name = c.mName;
    if (!o.mExited || o.mCode != c.mExpect)
        Fail(name + ": " + Describe(o) + ", expected exit code " + std::to_string(c.mExpect) + "\n" + o.mErr);
    CheckQuiet(name, o);
    if (Dump(data / "SaveData.sd").find("\"mTotalCoins\"") == std::string::npos)
        Fail(name + ": no readable save after the run");
    if (c.mSilentHost && server.Connections() == 0) Fail(name + ": the game never connected to the host");
    const bool reminded = fs::exists(log) && ReadText(log).find("systemd-run") != std::string::npos;
    if (reminded != c.mRemindersExpected)
        Fail(name + (reminded ? ": a run nobody watches scheduled reminders:\n" + ReadText(log)
                              : ": the windowed run scheduled no reminder (the stand-ins are not reached)"));
    std::printf("%-28s %s, %d connection(s) to the host%s\n", c.mName, Describe(o).c_str(), server.Connections(),
                reminded ? ", reminders scheduled" : "");
}

// A SIGTERM at any moment of the start ends the run, never swallowed: exit 143 once the game's own handler
// is in (before that the signal's default action ends the process, which is as good), and the save on
// disk stays the player's.
void EarlySignals(int closedPort) {
    const fs::path dir = gWork / "early-sigterm";
    fs::remove_all(dir);
    const fs::path data = dir / "data";
    fs::create_directories(data);
    WriteText(data / "settings.json", "{\"service_web_host\": \"127.0.0.1:" + std::to_string(closedPort) + "\"}");
    Outcome first = Wait(Start(dir, {"--headless", "--frames", "5", "--data-dir", data.string()}, {}), dir, 90);
    std::string json = Dump(data / "SaveData.sd");
    if (!first.mExited || first.mCode != 0 || !Replace(json, "\"mTotalCoins\": 250,", "\"mTotalCoins\": 777,")) {
        Fail("early-sigterm: the first run left no fresh save (" + Describe(first) + ")\n" + first.mErr);
        return;
    }
    WriteText(dir / "edited.json", json);
    if (!Tool({"write", (dir / "edited.json").string(), (data / "SaveData.sd").string()}, dir / "write.txt")) {
        Fail("early-sigterm: the save tool could not write the edited save");
        return;
    }
    // The moments cover a whole start: 21 steps from 0 to the time a one-frame run takes, whatever the
    // build's speed (the sanitizer build starts many times slower).
    const auto started = Clock::now();
    Outcome timing = Wait(Start(dir, {"--headless", "--frames", "1", "--data-dir", data.string()}, {}), dir, 90);
    const int startMs = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started).count());
    if (!timing.mExited || timing.mCode != 0) Fail("early-sigterm: a one-frame run ended with " + Describe(timing));
    const int step = std::max(10, startMs / 20);
    int byHandler = 0, runs = 0;
    for (int ms = 0; ms <= 20 * step; ms += step, ++runs) {
        const pid_t pid = Start(dir, {"--headless", "--data-dir", data.string()}, {});
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        ::kill(pid, SIGTERM);
        const Outcome o = Wait(pid, dir, 30);
        const std::string name = "early-sigterm at " + std::to_string(ms) + " ms";
        const bool ok = (o.mExited && o.mCode == 128 + SIGTERM) || (!o.mExited && !o.mTimedOut && o.mCode == SIGTERM);
        if (!ok) Fail(name + ": " + Describe(o) + "\n" + o.mErr);
        if (o.mExited) ++byHandler;
        CheckQuiet(name, o);
        if (Dump(data / "SaveData.sd").find("\"mTotalCoins\": 777,") == std::string::npos)
            Fail(name + ": the save lost its coins");
    }
    std::printf("%-28s %d runs, a SIGTERM every %d ms of a %d ms start, %d ended through the game's own handler\n",
                "early-sigterm", runs, step, startMs, byHandler);
    if (byHandler == 0) Fail("early-sigterm: no run reached the game's handler");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: e2e_exit_run SIZZLE SAVE_TOOL WORK_DIR\n");
        return 2;
    }
    gGame = argv[1];
    gTool = argv[2];
    gWork = argv[3];
    fs::create_directories(gWork);
    // A port nothing listens on: bound, then closed again.
    int closedPort = 0;
    {
        LoopbackServer probe;
        closedPort = probe.Port();
    }
    // A tap script that only waits: the run ends when it does. The runs that end by themselves last
    // several seconds of game time, which a headless run plays in a fraction of a second of wall time:
    // long enough for the requests of the start to reach the host however fast the start gets.
    WriteText(gWork / "wait.txt", "wait 12\n");
    const Case cases[] = {
        {"frames-refusing-host", {"--headless", "--frames", "720"}, false, 0, 0, false},
        {"frames-silent-host", {"--headless", "--frames", "720"}, true, 0, 0, false},
        {"screenshot", {"--headless", "--at", "6", "--screenshot", (gWork / "shot.png").string()}, true, 0, 0, false},
        {"script-end", {"--headless", "--script", (gWork / "wait.txt").string()}, true, 0, 0, false},
        {"sigterm-headless", {"--headless"}, true, SIGTERM, 128 + SIGTERM, false},
        {"sigint-headless", {"--headless"}, true, SIGINT, 128 + SIGINT, false},
        {"sigterm-window", {}, true, SIGTERM, 128 + SIGTERM, true},
        // The quit of the losing player goes through the same ending as the quit button (App::RequestQuit).
        {"quit-from-a-level", {"--headless", "--autoplay", "--lose", "quit"}, false, 0, 0, false},
    };
    for (const Case& c : cases) RunCase(c, closedPort);
    EarlySignals(closedPort);
    if (gFailures) std::fprintf(stderr, "%d failure(s)\n", gFailures);
    return gFailures ? 1 : 0;
}
