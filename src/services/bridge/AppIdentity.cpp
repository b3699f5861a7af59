/*
 * Fixes the version string at build time from SIZZLE_VERSION.
 */
#include "services/bridge/AppIdentity.h"

const char* const AppIdentity::kVersion = SIZZLE_VERSION;
