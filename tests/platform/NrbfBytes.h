// Hand-assembles MS-NRBF streams for tests, so arrangements BinaryFormatter would not produce itself
// (forward references, null runs over members, reused metadata, untyped records) can be fed to the reader.
#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

class NrbfBytes {
public:
    NrbfBytes& U8(uint8_t v) { mBytes.push_back(v); return *this; }
    NrbfBytes& I32(int32_t v) { return Raw(&v, 4); }
    NrbfBytes& F32(float v) { return Raw(&v, 4); }
    NrbfBytes& Str(const std::string& s) {
        uint32_t n = static_cast<uint32_t>(s.size());
        do {
            uint8_t b = n & 0x7F;
            n >>= 7;
            U8(static_cast<uint8_t>(b | (n ? 0x80 : 0)));
        } while (n);
        mBytes.insert(mBytes.end(), s.begin(), s.end());
        return *this;
    }

    NrbfBytes& Header(int32_t root = 1) { return U8(0).I32(root).I32(-1).I32(1).I32(0); }
    NrbfBytes& Library(int32_t id, const std::string& name) { return U8(12).I32(id).Str(name); }
    NrbfBytes& End() { return U8(11); }
    NrbfBytes& String(int32_t id, const std::string& s) { return U8(6).I32(id).Str(s); }
    NrbfBytes& Ref(int32_t id) { return U8(9).I32(id); }
    NrbfBytes& Null() { return U8(10); }
    NrbfBytes& Nulls256(uint8_t n) { return U8(13).U8(n); }
    NrbfBytes& Nulls(int32_t n) { return U8(14).I32(n); }
    NrbfBytes& IntArray(int32_t id, std::initializer_list<int32_t> values, int32_t spare = 0) {
        U8(15).I32(id).I32(static_cast<int32_t>(values.size()) + spare).U8(8);
        for (int32_t v : values) I32(v);
        for (int32_t i = 0; i < spare; ++i) I32(0);
        return *this;
    }
    // ClassInfo of a class record: id, name, member names.
    NrbfBytes& ClassInfo(int32_t id, const std::string& name, std::initializer_list<std::string> members) {
        I32(id).Str(name).I32(static_cast<int32_t>(members.size()));
        for (const auto& m : members) Str(m);
        return *this;
    }
    // A List<int> with full metadata: _items (reference), _size, _version.
    NrbfBytes& IntList(int32_t id, int32_t itemsId, int32_t size) {
        U8(4).ClassInfo(id, kIntList, {"_items", "_size", "_version"});
        U8(7).U8(0).U8(0).U8(8).U8(8).U8(8);
        return Ref(itemsId).I32(size).I32(0);
    }
    // A further List<int> reusing the metadata of object `metadataId`.
    NrbfBytes& IntListAgain(int32_t id, int32_t metadataId, int32_t itemsId, int32_t size) {
        return U8(1).I32(id).I32(metadataId).Ref(itemsId).I32(size).I32(7);
    }

    std::vector<uint8_t> Bytes() const { return mBytes; }

    static constexpr const char* kIntList =
        "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089]]";

private:
    NrbfBytes& Raw(const void* p, size_t n) {
        const auto* b = static_cast<const uint8_t*>(p);
        mBytes.insert(mBytes.end(), b, b + n);
        return *this;
    }
    std::vector<uint8_t> mBytes;
};
