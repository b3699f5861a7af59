#include "mutation/MutationHarness.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "game/data/ContentError.h"
#include "game/data/ContentLoader.h"
#include "game/data/ContentValidator.h"
#include "game/data/SaveData.h"
#include "game/presentation/Localization.h"
#include "services/ads/HouseAds.h"
#include "interop/InteropRecords.h"
#include "platform/nrbf/NrbfModel.h"
#include "scenes/RoomLayout.h"

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("mutation seeds: cannot read " + path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string Bytes(const std::vector<uint8_t>& b) { return std::string(b.begin(), b.end()); }

// Pieces that make a mutation reach deeper than random bytes do: structure, edge numbers, odd text.
const char* const kTextTokens[] = {
    "{", "}", "[", "]", "\"", ",", ":", "\\", "\\u0000", "\\ud800", "null", "true", "false", "0", "-1", "-0",
    "1e400", "-1e400", "3.5e38", "1e-400", "2147483648", "-2147483649", "18446744073709551616",
    "99999999999999999999999999", "0.5", "NaN", "\t", "\n", "\r\n", "\xC3\xA9", "\xE2\x80\xAF", "\xFF", "\xF0\x9F",
    "_note", "mTarget", "mItem", "mCopies", "[[0,0]]", "{}", "[]", "\"\"", "\t\t\t",
};
const uint32_t kBinaryWords[] = {0u, 1u, 0x7Fu, 0x80u, 0xFFu, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu, 0xFFFFFFFEu,
                                 0x10000u, 0x7FC00000u, 0x7F800000u};

class Mutator {
public:
    Mutator(const MutationTarget& t, uint64_t seed, uint64_t index) : mTarget(t) {
        std::seed_seq s{uint32_t(seed), uint32_t(seed >> 32), uint32_t(index), uint32_t(index >> 32)};
        mRng.seed(s);
    }

    std::string Make() {
        std::string s = mTarget.mSeeds[Below(mTarget.mSeeds.size())];
        const size_t edits = 1 + Below(Below(4) == 0 ? 16 : 4);
        for (size_t e = 0; e < edits; ++e) Edit(s);
        return s;
    }

private:
    size_t Below(size_t n) { return n == 0 ? 0 : static_cast<size_t>(mRng() % n); }

    void Edit(std::string& s) {
        const size_t at = Below(s.size() + 1);
        switch (Below(9)) {
            case 0:  // flip a bit
                if (!s.empty()) s[Below(s.size())] ^= static_cast<char>(1u << Below(8));
                break;
            case 1:  // a random byte
                if (!s.empty()) s[Below(s.size())] = static_cast<char>(mRng());
                break;
            case 2:  // insert bytes
                s.insert(at, std::string(1 + Below(4), static_cast<char>(mRng())));
                break;
            case 3: {  // delete a range
                const size_t n = std::min(s.size() - std::min(at, s.size()), 1 + Below(Below(8) == 0 ? 512 : 16));
                s.erase(std::min(at, s.size()), n);
                break;
            }
            case 4: {  // copy a range elsewhere
                if (s.empty()) break;
                const size_t from = Below(s.size()), n = std::min(s.size() - from, 1 + Below(64));
                s.insert(Below(s.size() + 1), s.substr(from, n));
                break;
            }
            case 5:  // cut the end off
                s.resize(Below(s.size() + 1));
                break;
            case 6:
            case 7:
                if (mTarget.mText) {  // a token, in place of a few bytes or between them
                    const std::string token = kTextTokens[Below(std::size(kTextTokens))];
                    if (Below(2) == 0 && at < s.size()) s.erase(at, 1 + Below(std::min<size_t>(8, s.size() - at)));
                    s.insert(std::min(at, s.size()), token);
                } else {  // an edge value over an aligned-or-not 32-bit word: lengths, ids, counts
                    const uint32_t w = Below(3) == 0 ? static_cast<uint32_t>(mRng()) : kBinaryWords[Below(std::size(kBinaryWords))];
                    for (size_t b = 0; b < 4 && at + b < s.size(); ++b) s[at + b] = static_cast<char>(w >> (8 * b));
                }
                break;
            default: {  // splice with another seed
                const std::string& other = mTarget.mSeeds[Below(mTarget.mSeeds.size())];
                const size_t from = Below(other.size() + 1);
                s = s.substr(0, std::min(at, s.size())) + other.substr(from);
                break;
            }
        }
    }

    const MutationTarget& mTarget;
    std::mt19937_64 mRng;
};

// A content file's reader with the checks the game runs on it at start: parsed into the shipped content
// in place of its own file, then validated as a whole. Each parser replaces only its own part of the
// content, and validation runs only after a parse that succeeded, so one working copy serves every input.
MutationTarget ContentTarget(const GameContent& base, const char* file,
                             void (*parse)(const std::string&, const std::string&, GameContent&), std::string seed) {
    MutationTarget t;
    t.mName = file;
    t.mSeeds = {std::move(seed)};
    auto work = std::make_shared<GameContent>(base);
    t.mRead = [work, file, parse](const std::string& text) {
        try {
            parse(text, file, *work);
        } catch (const ContentError&) {
            return false;
        }
        return ContentValidator::Validate(*work).empty();
    };
    return t;
}

// Authored files are indented for people; the mutations work on the compact form, which holds the same
// entries in a third of the bytes. The levels file is large: its first few levels hold every kind of entry.
std::string Compact(const std::string& text, size_t keepEntries = SIZE_MAX) {
    nlohmann::ordered_json doc = nlohmann::ordered_json::parse(text);
    for (auto& [key, value] : doc.items())
        if (value.is_array() && value.size() > keepEntries)
            value.erase(value.begin() + static_cast<long>(keepEntries), value.end());
    return doc.dump();
}

}  // namespace

std::string MutationTarget::Input(uint64_t seed, uint64_t index) const { return Mutator(*this, seed, index).Make(); }

std::vector<MutationTarget> MutationTargets(const std::string& dir, const std::string& only) {
    std::vector<MutationTarget> out;
    auto wanted = [&](const std::string& name) { return only.empty() || only == name; };

    if (wanted("save")) {
        MutationTarget save;
        save.mName = "save";
        save.mText = false;
        for (const char* which : {"first", "played"})
            save.mSeeds.push_back(Bytes(SerializeSaveData(MakeInteropRecord(which))));
        save.mRead = [](const std::string& bytes) {
            SaveData d;
            try {
                d = DeserializeSaveData(std::vector<uint8_t>(bytes.begin(), bytes.end()));
            } catch (const NrbfError&) {
                return false;
            }
            // What the game does next with a record it read: show it (the tool) and write it back.
            SaveDataToJson(d);
            DeserializeSaveData(SerializeSaveData(d));
            return true;
        };
        out.push_back(std::move(save));
    }

    if (wanted("save-json")) {
        MutationTarget saveJson;
        saveJson.mName = "save-json";
        saveJson.mSeeds = {SaveDataToJson(MakeInteropRecord("first")), SaveDataToJson(MakeInteropRecord("played"), -1)};
        saveJson.mRead = [](const std::string& text) {
            SaveData d;
            try {
                d = SaveDataFromJson(text);
            } catch (const std::runtime_error&) {
                return false;
            }
            DeserializeSaveData(SerializeSaveData(d));
            return true;
        };
        out.push_back(std::move(saveJson));
    }

    const std::string root = dir + "/";
    auto content = [&](const char* file) { return Compact(ReadFile(root + file)); };
    // The shipped content, cut to the levels the levels seed keeps: validation then checks a small
    // whole instead of every authored level on each accepted input. Loaded only when a content file's
    // reader is wanted: under the sanitizers loading it costs more than a short run of another reader.
    const char* const contentFiles[] = {ContentLoader::kItemsFile, ContentLoader::kAchievementsFile,
                                        ContentLoader::kDailyTasksFile, ContentLoader::kUnlocksFile,
                                        ContentLoader::kLevelsFile};
    if (std::any_of(std::begin(contentFiles), std::end(contentFiles), wanted)) {
        constexpr size_t kLevelsKept = 1;
        GameContent base = ContentLoader::LoadDirectory(dir);
        if (base.mLevelData.size() > kLevelsKept) base.mLevelData.resize(kLevelsKept);
        if (wanted(ContentLoader::kItemsFile))
            out.push_back(ContentTarget(base, ContentLoader::kItemsFile, &ContentLoader::ParseItems,
                                        content(ContentLoader::kItemsFile)));
        if (wanted(ContentLoader::kAchievementsFile))
            out.push_back(ContentTarget(base, ContentLoader::kAchievementsFile, &ContentLoader::ParseAchievements,
                                        content(ContentLoader::kAchievementsFile)));
        if (wanted(ContentLoader::kDailyTasksFile))
            out.push_back(ContentTarget(base, ContentLoader::kDailyTasksFile, &ContentLoader::ParseDailyTasks,
                                        content(ContentLoader::kDailyTasksFile)));
        if (wanted(ContentLoader::kUnlocksFile))
            out.push_back(ContentTarget(base, ContentLoader::kUnlocksFile, &ContentLoader::ParseUnlocks,
                                        content(ContentLoader::kUnlocksFile)));
        if (wanted(ContentLoader::kLevelsFile))
            out.push_back(ContentTarget(base, ContentLoader::kLevelsFile, &ContentLoader::ParseLevels,
                                        Compact(ReadFile(root + ContentLoader::kLevelsFile), kLevelsKept)));
    }

    if (wanted("rooms.json")) {
        MutationTarget rooms;
        rooms.mName = "rooms.json";
        rooms.mSeeds = {content("rooms.json")};
        rooms.mRead = [](const std::string& text) {
            std::vector<RoomLayout> layouts;
            std::string error;
            return ParseRoomLayouts(text, "rooms.json", layouts, error);
        };
        out.push_back(std::move(rooms));
    }

    if (wanted("house_ads.json")) {
        MutationTarget houseAds;
        houseAds.mName = "house_ads.json";
        houseAds.mSeeds = {content("house_ads.json")};
        houseAds.mRead = [](const std::string& text) {
            try {
                ParseHouseAdCreatives(text, "house_ads.json");
            } catch (const ContentError&) {
                return false;
            }
            return true;
        };
        out.push_back(std::move(houseAds));
    }

    if (wanted("language")) {
        MutationTarget language;
        language.mName = "language";
        // The header and the first rows of the real table, every language and script of it: the reader
        // treats each row alike, so the whole table would only make each input slower to read.
        {
            const std::string table = ReadFile(root + "MultiLanguageData.tsv");
            size_t cut = 0;
            for (int row = 0; row < 24 && cut != std::string::npos; ++row) cut = table.find('\n', cut + 1);
            language.mSeeds = {table.substr(0, cut == std::string::npos ? table.size() : cut + 1)};
    }
    language.mRead = [](const std::string& text) {
        Localization::TextReader reader;
        const bool ok = reader.Parse(text);
        // Lookups the pages make, in every language the table names.
        for (const Localization::Language& l : reader.allLanguages) {
            l.ValueOfKey("LEVEL");
            l.ValueOfKey("");
        }
        return ok;
    };
    out.push_back(std::move(language));
    }
    return out;
}

MutationReport RunMutations(const MutationTarget& target, uint64_t count, uint64_t seed, uint64_t first,
                            const std::function<void(const MutationReport&)>& progress) {
    MutationReport r;
    for (uint64_t i = first; i < first + count; ++i) {
        const std::string input = target.Input(seed, i);
        try {
            (target.mRead(input) ? r.mAccepted : r.mRefused)++;
        } catch (const std::exception& e) {
            r.mUnexpected = e.what();
        } catch (...) {
            r.mUnexpected = "an exception of no standard type";
        }
        if (!r.mUnexpected.empty()) {
            r.mUnexpectedIndex = i;
            ++r.mInputs;
            return r;
        }
        ++r.mInputs;
        if (progress && r.mInputs % 100000 == 0) progress(r);
    }
    return r;
}
