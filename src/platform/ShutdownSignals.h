// The operating system asking the program to stop (Ctrl+C, SIGTERM from a service manager, a phone's
// process killer where it is polite enough to ask). The handler only notes the request; the main loop
// sees it between frames, leaves as it does on a closed window, and so writes the save on the way out.
//
//   ShutdownSignals::Install();
//   while (running) { ...; if (ShutdownSignals::Requested()) break; }
//   int code = 128 + ShutdownSignals::Signal();   // the shell's convention for "stopped by a signal"
#pragma once

class ShutdownSignals {
public:
    // Takes SIGINT and SIGTERM from whatever had them (SDL installs its own, which a headless run never
    // reads). Safe to call more than once.
    static void Install();
    // Gives the two signals back their default action.
    static void Uninstall();
    static bool Requested();
    // The signal that asked, or 0.
    static int Signal();
    // Forgets a request (tests).
    static void Clear();
};
