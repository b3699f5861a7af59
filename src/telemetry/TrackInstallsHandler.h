// Tells the maker's web service, once per installation, that the game was installed. The stored key
// "CountIncreasedOnInstall" is written only after the service answered, so a failed count is tried
// again at the next start.
#pragma once

#include <string>

#include "engine/Singleton.h"

class TrackInstallsHandler : public Singleton<TrackInstallsHandler> {
public:
    bool isInitialized = false;
    // Base address of the service; empty: the configured web host. "{web}" stands for the web host, and
    // a plain-http address is sent over https.
    std::string TrackServer;

    void OnCreate() override;
    // Started by the start-up sequence when the device is online; a second call while one runs or
    // after it finished does nothing.
    void Initialize();
    // The address asked, "" when no host is configured.
    std::string InstallCountUrl() const;

private:
    Sequence Count();
    bool mStarted = false;
};
