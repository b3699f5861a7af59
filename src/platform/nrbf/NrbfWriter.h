#pragma once

#include <cstdint>
#include <vector>

#include "platform/nrbf/NrbfModel.h"

// Writes an object graph in the layout .NET's BinaryFormatter produces: header with root id 1, each
// library declared just before its first class, the first object of each class with full metadata and
// later ones reusing it by id, strings inline at first use and referenced after, every other referenced
// object queued and written at top level in the order first met, runs of nulls in arrays compressed.
// Ids are given in the order objects (and libraries) are first met, starting at 1 for the root.
// Throws NrbfError for a graph that cannot be written (a primitive member holding no primitive, ...).
class NrbfWriter {
public:
    static std::vector<uint8_t> Write(const NrbfDocument& document);
};
