// The service layer's own flags, kept in "/GameData.dat" apart from the progress save.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct GameData {
    bool isPromoCodeApplied = false;
    bool isRated = false;
    // Package ids of the promoted-games set whose pictures are all on disk; absent until one is.
    std::optional<std::vector<std::string>> miniMoregames;
    int miniMoregamesVersion = 0;
    bool operator==(const GameData&) const = default;
};

// MS-NRBF, as .NET's BinaryFormatter writes a [Serializable] class "GameData". Reading matches members
// by name: unknown members are skipped, missing ones keep their defaults. Throws NrbfError for a stream
// that is not a GameData.
std::vector<uint8_t> SerializeGameData(const GameData& data);
GameData DeserializeGameData(const std::vector<uint8_t>& bytes);
// The text form (JSON with the member names): what the games-service cloud save holds and what
// sizzle-save prints. Reading refuses unknown members and wrong kinds (std::runtime_error).
std::string GameDataToJson(const GameData& data, int indent = 2);
GameData GameDataFromJson(const std::string& text);
// True when the JSON object's members are all GameData members (how sizzle-save tells the files apart).
bool LooksLikeGameDataJson(const std::string& text);
