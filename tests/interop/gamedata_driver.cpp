// Our side of the service-flags interop check.
//   gamedata_driver write FILE CASE   write GameData CASE with our writer
//   gamedata_driver check FILE CASE   read FILE with our reader; every member must equal CASE
#include <cstdio>
#include <exception>
#include <stdexcept>

#include "platform/FileStore.h"
#include "services/rewards/GameData.h"

namespace {
// Builds the expected record; an unknown case throws, which main reports with exit code 1 before
// any file is touched.
GameData Make(const std::string& which) {
    GameData d;
    if (which == "new") return d;
    if (which != "set") throw std::invalid_argument("unknown record " + which);
    d.isPromoCodeApplied = true;
    d.isRated = true;
    // Covers plain ASCII, a letter that takes two bytes in UTF-8, and an empty string, which must
    // remain as a third entry.
    d.miniMoregames = std::vector<std::string>{"com.sizzlestreet.noodlelane", "com.sizzlestreet.p\u00e2tisserie", ""};
    d.miniMoregamesVersion = 42;
    return d;
}
}  // namespace

// Returns 0 on success, 1 when the write fails, the records differ or an exception is caught, and
// 2 for a wrong argument count or command.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: gamedata_driver write|check FILE CASE\n");
        return 2;
    }
    const std::string command = argv[1], path = argv[2];
    try {
        // Built before the command is looked at, so both commands work from the same record.
        const GameData want = Make(argv[3]);
        if (command == "write") return FileStore::WriteAtomically(path, SerializeGameData(want)) ? 0 : 1;
        if (command == "check") {
            auto bytes = FileStore::ReadAll(path);
            if (!bytes) throw std::runtime_error("cannot read " + path);
            const GameData got = DeserializeGameData(*bytes);
            // Equality decides the result; the JSON below only shows a person what differs.
            if (got == want) {
                std::printf("GameData equal (%s)\n", path.c_str());
                return 0;
            }
            std::fprintf(stderr, "read:     %s\nexpected: %s\n", GameDataToJson(got, -1).c_str(), GameDataToJson(want, -1).c_str());
            return 1;
        }
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gamedata_driver: %s\n", e.what());
        return 1;
    }
}
