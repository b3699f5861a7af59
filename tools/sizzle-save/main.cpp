// sizzle-save: the save file as JSON and back, for players and support repairing saves and for tests.
#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "game/data/SaveData.h"
#include "services/rewards/GameData.h"
#include "platform/FileStore.h"
#include "platform/nrbf/NrbfModel.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage:\n"
                 "  sizzle-save dump FILE          print the save record (SaveData.sd) or service flags (GameData.dat) in FILE as JSON\n"
                 "  sizzle-save write JSON FILE    write the record described by JSON (a file, or - for stdin) to FILE;\n"
                 "                                 JSON with only GameData members writes service flags\n");
    return 2;
}

int Dump(const std::string& path) {
    std::string error;
    auto bytes = FileStore::ReadAll(path, &error, kMaxSaveFileBytes);
    if (!bytes) {
        std::fprintf(stderr, "sizzle-save: %s\n", error.c_str());
        return 1;
    }
    // Both files are MS-NRBF; the class in the stream says which record it is.
    try {
        std::cout << GameDataToJson(DeserializeGameData(*bytes)) << "\n";
        return 0;
    } catch (const NrbfError&) {
    }
    SaveData data = DeserializeSaveData(*bytes);
    std::cout << SaveDataToJson(data) << "\n";
    return 0;
}

int Write(const std::string& jsonPath, const std::string& path) {
    std::stringstream text;
    if (jsonPath == "-") {
        text << std::cin.rdbuf();
    } else {
        std::ifstream in(jsonPath, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "sizzle-save: cannot open %s\n", jsonPath.c_str());
            return 1;
        }
        text << in.rdbuf();
    }
    const std::string json = text.str();
    std::vector<uint8_t> bytes = LooksLikeGameDataJson(json) ? SerializeGameData(GameDataFromJson(json))
                                                             : SerializeSaveData(SaveDataFromJson(json));
    std::string error;
    // Same replace-by-rename as the game, so repairing a save can never leave half a file behind.
    if (!FileStore::WriteAtomically(path, bytes, &error)) {
        std::fprintf(stderr, "sizzle-save: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc == 3 && std::string(argv[1]) == "dump") return Dump(argv[2]);
        if (argc == 4 && std::string(argv[1]) == "write") return Write(argv[2], argv[3]);
        return Usage();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sizzle-save: %s\n", e.what());
        return 1;
    }
}
