// Opens an address in the desktop's browser (or the app that handles its scheme). Off until the
// program turns it on, so tests and headless runs never start a browser; while off, the address is
// only logged.
#pragma once

#include <string>

class Browser {
public:
    static void SetEnabled(bool enabled);
    static bool Enabled();
    // False when off or when the desktop could not open it.
    static bool Open(const std::string& url);
};
