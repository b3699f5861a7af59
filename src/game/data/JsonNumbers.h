// Numbers read from authored JSON into the game's narrower types. A JSON number can be far larger than a
// float or an int holds, and converting such a value is undefined behaviour, not an error message; these
// say "no" instead, so the loader can name the field.
#pragma once

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

// The value as a float, or nullopt when it is not a number or lies beyond float's range.
inline std::optional<float> JsonFloat(const nlohmann::json& v) {
    if (!v.is_number()) return std::nullopt;
    const double d = v.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(d);
}

// The value as an int, or nullopt when it is not a whole number or lies beyond int's range.
inline std::optional<int> JsonInt(const nlohmann::json& v) {
    if (!v.is_number_integer()) return std::nullopt;
    if (v.is_number_unsigned()) {
        const uint64_t u = v.get<uint64_t>();
        if (u > static_cast<uint64_t>(INT_MAX)) return std::nullopt;
        return static_cast<int>(u);
    }
    const int64_t n = v.get<int64_t>();
    if (n < INT_MIN || n > INT_MAX) return std::nullopt;
    return static_cast<int>(n);
}
