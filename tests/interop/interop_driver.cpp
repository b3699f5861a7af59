// Our side of the .NET interop check.
//   interop_driver write FILE CASE        write record CASE with our writer
//   interop_driver check FILE CASE        read FILE with our reader; every member must equal CASE
//   interop_driver json FILE CASE         write record CASE as the save tool's JSON
//   interop_driver check-json FILE CASE   the save tool's JSON in FILE must equal CASE
//   interop_driver rewrite IN OUT         read IN and write the record to OUT, as the game's next save does
#include <bit>
#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>

#include "InteropRecords.h"
#include "game/data/SaveDataLayout.h"
#include "platform/FileStore.h"

namespace {

// Names every member that differs, so a failure says exactly what went wrong.
int Compare(const SaveData& got, const SaveData& want, const std::string& source) {
    const std::string a = SaveDataToJson(got, -1), b = SaveDataToJson(want, -1);
    // Compared as written, so NaN, -0 and null entries count bit for bit.
    if (SerializeSaveData(got) == SerializeSaveData(want)) {
        std::printf("all 47 members equal (%s)\n", source.c_str());
        return 0;
    }
    SaveData probe;
    for (const SaveDataMember& m : SaveDataMembers()) {
        bool same = true;
        switch (m.mKind) {
            case SaveDataMember::Kind::Int: same = got.*m.mInt == want.*m.mInt; break;
            case SaveDataMember::Kind::Float:
                same = std::bit_cast<uint32_t>(got.*m.mFloat) == std::bit_cast<uint32_t>(want.*m.mFloat);
                break;
            case SaveDataMember::Kind::Bool: same = got.*m.mBool == want.*m.mBool; break;
            case SaveDataMember::Kind::String: same = got.*m.mString == want.*m.mString; break;
            case SaveDataMember::Kind::IntList: same = got.*m.mIntList == want.*m.mIntList; break;
            case SaveDataMember::Kind::StringList: same = got.*m.mStringList == want.*m.mStringList; break;
        }
        if (!same) std::fprintf(stderr, "member %s differs\n", m.mName);
    }
    std::fprintf(stderr, "read:     %s\nexpected: %s\n", a.c_str(), b.c_str());
    return 1;
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: interop_driver write|check|json|check-json FILE CASE\n");
        return 2;
    }
    const std::string command = argv[1], path = argv[2], which = argv[3];
    try {
        if (command == "rewrite") {
            auto bytes = FileStore::ReadAll(path);
            if (!bytes) throw std::runtime_error("cannot read " + path);
            return FileStore::WriteAtomically(which, SerializeSaveData(DeserializeSaveData(*bytes))) ? 0 : 1;
        }
        const SaveData want = MakeInteropRecord(which);
        if (command == "write") return FileStore::WriteAtomically(path, SerializeSaveData(want)) ? 0 : 1;
        if (command == "json") {
            std::ofstream(path) << SaveDataToJson(want);
            return 0;
        }
        if (command == "check") {
            auto bytes = FileStore::ReadAll(path);
            if (!bytes) throw std::runtime_error("cannot read " + path);
            return Compare(DeserializeSaveData(*bytes), want, path);
        }
        if (command == "check-json") return Compare(SaveDataFromJson(ReadText(path)), want, path);
        std::fprintf(stderr, "unknown command %s\n", command.c_str());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "interop_driver: %s\n", e.what());
        return 1;
    }
}
