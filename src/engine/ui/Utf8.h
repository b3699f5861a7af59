#pragma once
#include <string>
#include <vector>

/// UTF-8 helpers for text editing: text is kept as UTF-8 bytes and edited by code point.
namespace Utf8 {
/// Decodes to code points; malformed bytes become U+FFFD one byte at a time.
std::vector<char32_t> Decode(const std::string& s);
std::string Encode(const std::vector<char32_t>& cps);
}  // namespace Utf8
