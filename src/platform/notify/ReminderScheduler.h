// Reminders that reach the player while the game is closed. On the Linux desktop they are transient
// timers of the user's systemd that run the freedesktop notifier (notify-send) when due; texts travel
// as program arguments, never through a shell. Where the desktop offers no such way, Available() is
// false and nothing is scheduled.
//
//   auto s = ReminderScheduler::Desktop();
//   if (s->Available()) s->Schedule(1001, 86400000, "Sizzle Street", "Your customers miss you!");
//   s->Cancel(1001);
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class ReminderScheduler {
public:
    virtual ~ReminderScheduler() = default;
    virtual bool Available() = 0;
    virtual void Schedule(int32_t id, int64_t delayMs, const std::string& title, const std::string& text) = 0;
    virtual void Cancel(int32_t id) = 0;

    // The desktop's scheduler: systemd user timers when real reminders are enabled for this run and
    // systemd-run, systemctl and notify-send are on the PATH and a user session bus is there; otherwise
    // one that is not Available().
    static std::unique_ptr<ReminderScheduler> Desktop();
    // Off until the game turns it on for a run a player watches: a headless run, a test or a tool must
    // never leave timers in the user's session that later pop up reminders of a game nobody played.
    static void SetDesktopEnabled(bool enabled);
    static bool DesktopEnabled();
};

// The systemd scheduler with the program runner injectable (tests check the exact argument lists). The
// programs run one after another on a worker thread, so leaving or re-entering the game never waits for
// them; the destructor waits for what is queued (the last focus loss schedules while the program ends).
class SystemdReminderScheduler : public ReminderScheduler {
public:
    using Runner = std::function<int(const std::vector<std::string>& argv)>;
    // Runs argv[0] found on the PATH with posix_spawnp and waits; returns its exit status or -1.
    static int Spawn(const std::vector<std::string>& argv);

    explicit SystemdReminderScheduler(Runner runner = Spawn, bool available = true);
    ~SystemdReminderScheduler() override;
    bool Available() override { return mAvailable; }
    void Schedule(int32_t id, int64_t delayMs, const std::string& title, const std::string& text) override;
    void Cancel(int32_t id) override;
    // Waits until every queued program has run.
    void Flush();
    static std::string UnitName(int32_t id);

private:
    void Run(std::vector<std::string> argv, int32_t idForErrors);
    struct Worker;
    Runner mRunner;
    bool mAvailable;
    std::unique_ptr<Worker> mWorker;
};
