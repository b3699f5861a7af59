#include "services/config/GameConstants_Torvane.h"

#include "platform/AppInfo.h"
#include "services/config/ServiceHosts.h"

// Computed on each use rather than once: tests and --data-dir move the data folder before anything
// reads it, and the web host is a setting that may be configured after start.
std::string GameConstants_Torvane::LocalGameDataPath() { return AppInfo::DataPath() + "/GameData.dat"; }

std::string GameConstants_Torvane::DATE_TIME_URL() { return ServiceHosts::Url(ServiceHosts::WebHost(), "/time.php"); }
