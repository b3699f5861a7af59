#pragma once
#include <cstddef>
#include <string>
#include <vector>

/// UTF-8 helpers: text is kept as UTF-8 bytes and edited, measured and shaped by code point.
namespace Utf8 {
/// One decoded code point and the bytes [mBegin, mEnd) it came from.
struct Unit {
    char32_t mCode;
    size_t mBegin, mEnd;
};
/// Decodes to code points with their byte ranges; a byte that starts no well-formed sequence (overlong,
/// surrogate, beyond U+10FFFF, cut short) becomes U+FFFD on its own (engine/Utf8Repair.h).
std::vector<Unit> DecodeWithOffsets(const std::string& s);
/// The code points alone, by the same rule.
std::vector<char32_t> Decode(const std::string& s);
std::string Encode(char32_t cp);
std::string Encode(const std::vector<char32_t>& cps);
}  // namespace Utf8
