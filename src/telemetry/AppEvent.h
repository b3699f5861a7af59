// One app event of the social network's SDK: a name, the value to sum and named parameters, each a
// whole number or a text.
#pragma once

#include <map>
#include <string>
#include <variant>

struct AppEvent {
    std::string mName;
    double mValueToSum = 1;
    std::map<std::string, std::variant<int, std::string>> mParameters;
};
