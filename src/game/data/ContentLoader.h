// Reads the authored content folder (JSON, field names = record fields, enumerations by name) into
// GameContent. Strict: a syntax error, a missing required field, a value of the wrong kind, an unknown
// enumeration name or an unknown field (a typo such as "mTraget") throws ContentError naming the file,
// the entry and the field. Keys beginning with "_" are notes for authors and are ignored.
//
//   GameContent content = ContentLoader::LoadDirectory(SIZZLE_CONTENT_DIR);   // throws ContentError
//
// levels.json may be absent (no levels yet); the other four files are required. See content/README.md.
#pragma once

#include <string>

#include "game/data/GameContent.h"

class ContentLoader {
public:
    static GameContent LoadDirectory(const std::string& dir);

    // One file's text; `file` is the name used in messages. Each fills its part of `into`.
    static void ParseItems(const std::string& text, const std::string& file, GameContent& into);
    static void ParseAchievements(const std::string& text, const std::string& file, GameContent& into);
    static void ParseDailyTasks(const std::string& text, const std::string& file, GameContent& into);
    static void ParseUnlocks(const std::string& text, const std::string& file, GameContent& into);
    static void ParseLevels(const std::string& text, const std::string& file, GameContent& into);

    static constexpr const char* kItemsFile = "items.json";
    static constexpr const char* kAchievementsFile = "achievements.json";
    static constexpr const char* kDailyTasksFile = "dailytasks.json";
    static constexpr const char* kUnlocksFile = "unlocks.json";
    static constexpr const char* kLevelsFile = "levels.json";
};
