#include "platform/ShutdownSignals.h"

#include <csignal>

namespace {

// Only async-signal-safe work in the handler: one store to a lock-free atomic flag.
volatile std::sig_atomic_t gSignal = 0;

extern "C" void OnShutdownSignal(int signal) { gSignal = signal; }

void Set(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // Restart interrupted system calls: a file write in progress finishes instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

}  // namespace

void ShutdownSignals::Install() {
    Set(SIGINT, OnShutdownSignal);
    Set(SIGTERM, OnShutdownSignal);
}

void ShutdownSignals::Uninstall() {
    Set(SIGINT, SIG_DFL);
    Set(SIGTERM, SIG_DFL);
}

bool ShutdownSignals::Requested() { return gSignal != 0; }

int ShutdownSignals::Signal() { return static_cast<int>(gSignal); }

void ShutdownSignals::Clear() { gSignal = 0; }
