#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/nrbf/NrbfModel.h"

// Reads one MS-NRBF stream into its object graph. Any arrangement the format allows for a graph is
// accepted: references before or after their objects, null runs, class metadata reused by id, untyped
// class records, libraries declared anywhere before use. Strings come out as well-formed UTF-8 (a damaged
// byte reads as U+FFFD, as in .NET). Every failure is an NrbfError; the reader never
// reads past the buffer, bounds each count by what the remaining bytes can hold, caps nesting, and keeps
// the number of array slots it allocates proportional to the input size.
class NrbfReader {
public:
    static NrbfDocument Read(const uint8_t* data, size_t size);
    static NrbfDocument Read(const std::vector<uint8_t>& bytes) { return Read(bytes.data(), bytes.size()); }

    // Inline nesting (a class record inside a member of a class record inside ...) deeper than this is
    // refused; BinaryFormatter itself never nests, it writes referenced objects at top level.
    static constexpr int kMaxDepth = 64;
};
