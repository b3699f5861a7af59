// The template of both service records that CreateDefaultServerJSON prints: the shape an author fills in.
#pragma once

#include "services/config/BaseData.h"
#include "services/config/CommonData.h"

namespace DefaultServerData {
CommonData Common();
BaseData Base();
}  // namespace DefaultServerData
