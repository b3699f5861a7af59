/*
 * Turns reminder calls into argument lists for systemd-run and systemctl and runs them in order on
 * one background thread. Schedule and Cancel only append to a queue guarded by the worker's mutex;
 * the thread takes one job at a time, hands it to the runner with the lock released and signals
 * when the queue is drained. Desktop picks this scheduler only if the process-wide switch is on
 * and the needed programs and bus are found, so the switch has to be set before Desktop is called.
 */
#include "platform/notify/ReminderScheduler.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>
#include <filesystem>

#include "engine/Log.h"

extern char** environ;

namespace {

// Desktop reads this once when it chooses; changing it later leaves schedulers already created as
// they are.
std::atomic<bool> gDesktopEnabled{false};

bool OnPath(const char* program) {
    const char* path = std::getenv("PATH");
    if (!path) return false;
    std::string dirs = path;
    size_t start = 0;
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        const std::string dir = dirs.substr(start, end - start);
        // An empty entry, as in "/usr/bin::/bin", is skipped rather than taken as the current
        // directory.
        if (!dir.empty() && ::access((dir + "/" + program).c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

bool UserBus() {
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS")) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // With the error code, exists reports a path it cannot examine as false instead of throwing.
    std::error_code ec;
    return runtime && std::filesystem::exists(std::string(runtime) + "/bus", ec);
}

class NoReminders : public ReminderScheduler {
public:
    bool Available() override { return false; }
    void Schedule(int32_t, int64_t, const std::string&, const std::string&) override {}
    void Cancel(int32_t) override {}
};

}  // namespace

int SystemdReminderScheduler::Spawn(const std::vector<std::string>& argv) {
    if (argv.empty()) return -1;
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The timers' own chatter ("Running timer as unit ...") is not the game's output.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    int status = 0;
    if (::waitpid(pid, &status, 0) < 0) return -1;
    // A child ended by a signal has no exit status, so it counts as -1 like a failed start.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct SystemdReminderScheduler::Worker {
    std::mutex mMutex;
    std::condition_variable mWake, mIdle;
    std::deque<std::pair<std::vector<std::string>, int32_t>> mJobs;
    // True while a job already taken off mJobs is still running; an empty queue alone does not
    // mean idle, so Flush checks both.
    bool mBusy = false;
    bool mStopping = false;
    std::thread mThread;
};

SystemdReminderScheduler::SystemdReminderScheduler(Runner runner, bool available)
    : mRunner(std::move(runner)), mAvailable(available), mWorker(std::make_unique<Worker>()) {
    Worker* w = mWorker.get();
    w->mThread = std::thread([this, w] {
        std::unique_lock lock(w->mMutex);
        for (;;) {
            w->mWake.wait(lock, [w] { return w->mStopping || !w->mJobs.empty(); });
            if (w->mJobs.empty()) return;  // stopping, and everything queued has run
            auto job = std::move(w->mJobs.front());
            w->mJobs.pop_front();
            w->mBusy = true;
            // Running unlocked lets Schedule and Cancel queue more jobs while a program is still
            // going.
            lock.unlock();
            const int rc = mRunner(job.first);
            // Only a failed systemd-run is logged: Schedule first stops a timer that may not
            // exist, and that stop may end nonzero without anything being wrong.
            if (rc != 0 && job.first[0] == "systemd-run")
                Log::Error("reminder %d not scheduled (systemd-run ended with %d)", job.second, rc);
            lock.lock();
            w->mBusy = false;
            if (w->mJobs.empty()) w->mIdle.notify_all();
        }
    });
}

SystemdReminderScheduler::~SystemdReminderScheduler() {
    {
        std::lock_guard lock(mWorker->mMutex);
        mWorker->mStopping = true;
    }
    mWorker->mWake.notify_all();
    // Joining here keeps mRunner and the queue alive until the thread has finished with them.
    mWorker->mThread.join();
}

void SystemdReminderScheduler::Run(std::vector<std::string> argv, int32_t idForErrors) {
    {
        std::lock_guard lock(mWorker->mMutex);
        mWorker->mJobs.emplace_back(std::move(argv), idForErrors);
    }
    mWorker->mWake.notify_one();
}

void SystemdReminderScheduler::Flush() {
    std::unique_lock lock(mWorker->mMutex);
    mWorker->mIdle.wait(lock, [this] { return mWorker->mJobs.empty() && !mWorker->mBusy; });
}

std::string SystemdReminderScheduler::UnitName(int32_t id) { return "sizzle-street-reminder-" + std::to_string(id); }

void SystemdReminderScheduler::Schedule(int32_t id, int64_t delayMs, const std::string& title, const std::string& text) {
    if (!mAvailable) return;
    // Whole seconds, rounded down, at least 1: 86400000 ms gives 86400, 2500 gives 2, and 400 or a
    // negative delay gives 1.
    const int64_t seconds = delayMs / 1000 > 0 ? delayMs / 1000 : 1;
    // A timer of the same id left from an earlier run is replaced, not doubled.
    Cancel(id);
    // The single worker runs the stop queued by Cancel before this, so the old timer is dealt with
    // before its unit name is used again. The "--" keeps a title or text that starts with a dash
    // from being read as a notify-send option.
    Run({"systemd-run", "--user", "--quiet", "--collect", "--unit=" + UnitName(id),
         "--on-active=" + std::to_string(seconds) + "s", "--timer-property=AccuracySec=60s", "notify-send",
         "--app-name=" + title, "--", title, text},
        id);
}

void SystemdReminderScheduler::Cancel(int32_t id) {
    if (!mAvailable) return;
    Run({"systemctl", "--user", "--quiet", "stop", UnitName(id) + ".timer"}, id);
}

void ReminderScheduler::SetDesktopEnabled(bool enabled) { gDesktopEnabled = enabled; }

bool ReminderScheduler::DesktopEnabled() { return gDesktopEnabled; }

std::unique_ptr<ReminderScheduler> ReminderScheduler::Desktop() {
    if (!gDesktopEnabled) return std::make_unique<NoReminders>();
    if (OnPath("systemd-run") && OnPath("systemctl") && OnPath("notify-send") && UserBus())
        return std::make_unique<SystemdReminderScheduler>();
    Log::Info("reminders: this desktop offers no way to notify a closed game (needs systemd-run and notify-send "
              "in a user session); none are scheduled");
    return std::make_unique<NoReminders>();
}
