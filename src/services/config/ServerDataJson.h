// The text form of the two service records: one JSON object per record, members named and ordered as
// the fields. Reading keeps the default of a new record for a missing member and ignores members the
// record does not have; a text that is not JSON, or a member of the wrong kind, throws
// std::runtime_error naming the member.
#pragma once

#include <string>

#include "services/config/BaseData.h"
#include "services/config/CommonData.h"

namespace ServerDataJson {
CommonData ReadCommonData(const std::string& text);
BaseData ReadBaseData(const std::string& text);
std::string Write(const CommonData& data, int indent = -1);
std::string Write(const BaseData& data, int indent = -1);
}  // namespace ServerDataJson
