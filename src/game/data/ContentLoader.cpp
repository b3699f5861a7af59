/*
 * Turns the JSON content files into a GameContent, or throws a ContentError at the first thing
 * wrong. LoadDirectory reads each file's text and passes it to a Parse function, which makes a
 * Reader for that file, parses the text, checks the top-level keys and walks the records. The Read
 * functions fill one kind of record each and hand the entry path down to nested ones, so an error
 * deep inside still says where it is. Levels are first read during parsing, with the whole
 * document as the fallback.
 */
#include "game/data/ContentLoader.h"

#include <climits>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/Utf8Repair.h"
#include "game/data/ContentError.h"
#include "game/data/EnumNames.h"
#include "game/data/JsonNumbers.h"

using nlohmann::json;

namespace {

// Walks one file's JSON, knowing where it is so that every complaint names file, entry and field.
class Reader {
public:
    // The Reader keeps only the file name. References and pointers returned by its methods point
    // into the caller's json document, which must outlive them.
    explicit Reader(std::string file) : mFile(std::move(file)) {}

    [[noreturn]] void Fail(const std::string& entry, const std::string& field, const std::string& problem) const {
        throw ContentError(mFile, entry, field, problem);
    }

    json Parse(const std::string& text) const {
        try {
            return json::parse(text);
        } catch (const json::out_of_range& e) {
            // A number beyond a double ("1e400") stops the parser without a position of its own.
            Fail("(whole file)", "", "not valid JSON (" + ShortReason(e.what()) + ")");
        } catch (const json::parse_error& e) {
            // Byte offsets mean little to an author; give line and column.
            size_t line = 1, column = 1;
            const size_t end = std::min(static_cast<size_t>(e.byte > 0 ? e.byte - 1 : 0), text.size());
            for (size_t i = 0; i < end; ++i) {
                if (text[i] == '\n') {
                    ++line;
                    column = 1;
                } else {
                    ++column;
                }
            }
            Fail("line " + std::to_string(line) + ", column " + std::to_string(column), "",
                 "not valid JSON (" + ShortReason(e.what()) + ")");
        }
    }

    // The top-level object with exactly these keys (besides notes).
    const json& Root(const json& doc, std::initializer_list<const char*> keys) const {
        // This test must precede CheckKeys, whose it.key() the library allows only on an object.
        // Object() does the same job for nested values.
        if (!doc.is_object()) Fail("(top level)", "", "expected an object");
        CheckKeys(doc, "(top level)", keys);
        return doc;
    }

    void CheckKeys(const json& obj, const std::string& entry, std::initializer_list<const char*> keys) const {
        for (auto it = obj.begin(); it != obj.end(); ++it) {
            const std::string& k = it.key();
            if (!k.empty() && k[0] == '_') continue;
            bool known = false;
            for (const char* allowed : keys) known = known || k == allowed;
            // The json type keeps object keys sorted, so of several unknown fields the first in
            // sorted order is reported, not the first in the file.
            if (!known) Fail(entry, k, "unknown field");
        }
    }

    const json& Object(const json& value, const std::string& entry) const {
        if (!value.is_object()) Fail(entry, "", "expected an object, found " + Kind(value));
        return value;
    }

    // The field, or null when it is absent and optional.
    const json* Field(const json& obj, const char* name, const std::string& entry, bool required) const {
        // A field present with the value null counts as found, so it fails the caller's kind check
        // and does not fall back to a default. With `required` true the result is never null,
        // because Fail throws; this is what lets callers dereference it directly.
        auto it = obj.find(name);
        if (it == obj.end()) {
            if (required) Fail(entry, name, "missing");
            return nullptr;
        }
        return &*it;
    }

    int Int(const json& v, const std::string& entry, const std::string& field) const {
        // The library keeps 3.0 and 1e3 as floating-point numbers, so both are refused here
        // although their values are whole. A whole number too large for an int passes this test
        // and is left to JsonInt below.
        if (!v.is_number_integer()) Fail(entry, field, "expected a whole number, found " + Kind(v));
        const std::optional<int> n = JsonInt(v);
        if (!n) Fail(entry, field, "number out of range");
        return *n;
    }

    int Int(const json& obj, const char* name, const std::string& entry, bool required, int fallback = 0) const {
        const json* v = Field(obj, name, entry, required);
        return v ? Int(*v, entry, name) : fallback;
    }

    float Float(const json& obj, const char* name, const std::string& entry, bool required) const {
        const json* v = Field(obj, name, entry, required);
        if (!v) return 0.0f;
        // Whole numbers pass too, so 60 is as good as 60.0.
        if (!v->is_number()) Fail(entry, name, "expected a number, found " + Kind(*v));
        const std::optional<float> f = JsonFloat(*v);
        if (!f) Fail(entry, name, "number out of range");
        return *f;
    }

    bool Bool(const json& obj, const char* name, const std::string& entry, bool required) const {
        const json* v = Field(obj, name, entry, required);
        if (!v) return false;
        if (!v->is_boolean()) Fail(entry, name, "expected true or false, found " + Kind(*v));
        return v->get<bool>();
    }

    std::string String(const json& obj, const char* name, const std::string& entry, bool required) const {
        const json* v = Field(obj, name, entry, required);
        if (!v) return {};
        if (!v->is_string()) Fail(entry, name, "expected text, found " + Kind(*v));
        return v->get<std::string>();
    }

    template <class E>
    E Enum(const json& v, const std::string& entry, const std::string& field) const {
        if (!v.is_string()) Fail(entry, field, std::string("expected a ") + EnumTypeName<E>() + " name, found " + Kind(v));
        const std::string name = v.get<std::string>();
        if (auto e = EnumFromName<E>(name)) return *e;
        Fail(entry, field, std::string("unknown ") + EnumTypeName<E>() + " name \"" + Utf8Repair::Excerpt(name) + "\"");
    }

    template <class E>
    E Enum(const json& obj, const char* name, const std::string& entry, bool required, E fallback) const {
        const json* v = Field(obj, name, entry, required);
        // The fallback stands in for an absent field only; a present one with an unknown name
        // still fails.
        return v ? Enum<E>(*v, entry, name) : fallback;
    }

    const json* List(const json& obj, const char* name, const std::string& entry, bool required) const {
        const json* v = Field(obj, name, entry, required);
        // A null result means absent and optional, while an empty list gives a pointer to an array
        // of size 0. EnumList and IntList turn both into an empty vector, and Records makes no
        // calls for either.
        if (v && !v->is_array()) Fail(entry, name, "expected a list, found " + Kind(*v));
        return v;
    }

    template <class E>
    std::vector<E> EnumList(const json& obj, const char* name, const std::string& entry, bool required) const {
        std::vector<E> out;
        if (const json* list = List(obj, name, entry, required)) {
            for (size_t i = 0; i < list->size(); ++i)
                out.push_back(Enum<E>((*list)[i], entry, Indexed(name, i)));
        }
        return out;
    }

    std::vector<int> IntList(const json& obj, const char* name, const std::string& entry, bool required) const {
        std::vector<int> out;
        if (const json* list = List(obj, name, entry, required)) {
            for (size_t i = 0; i < list->size(); ++i) out.push_back(Int((*list)[i], entry, Indexed(name, i)));
        }
        return out;
    }

    // Each element of a list of records, with its entry name ("mLevelData[3]" under `parent`).
    template <class Fn>
    void Records(const json& obj, const char* name, const std::string& parent, bool required, Fn&& each) const {
        if (const json* list = List(obj, name, parent, required)) {
            for (size_t i = 0; i < list->size(); ++i) {
                // Paths grow with nesting: parent "mLevelData[3].mSubLevelData[0]", name
                // "mCustomerData" and i = 2 give
                // "mLevelData[3].mSubLevelData[0].mCustomerData[2]". The first record that fails
                // throws, so later ones are not visited. `entry` lives for one round of the loop,
                // so callbacks must not keep a reference to it.
                const std::string entry = Join(parent, Indexed(name, i));
                each(Object((*list)[i], entry), entry);
            }
        }
    }

    static std::string Indexed(const char* name, size_t i) { return std::string(name) + "[" + std::to_string(i) + "]"; }
    static std::string Join(const std::string& parent, const std::string& child) {
        return parent.empty() ? child : parent + "." + child;
    }

private:
    static std::string Kind(const json& v) {
        if (v.is_string()) return "text \"" + Utf8Repair::Excerpt(v.get<std::string>()) + "\"";
        // Asked before type_name(), which says "number" for whole and fractional alike and would
        // give "expected a whole number, found number".
        if (v.is_number_float()) return "a fractional number";
        return v.type_name();
    }

    static std::string ShortReason(std::string_view what) {
        // "[json.exception.parse_error.101] parse error at line 3, column 5: syntax error while parsing
        // object - unexpected '}'; expected string literal" -> the part after the last ": ".
        const size_t p = what.rfind(": ");
        // The example above gives "syntax error while parsing object - unexpected '}'; expected
        // string literal". A message without ": " is kept whole.
        return std::string(p == std::string_view::npos ? what : what.substr(p + 2));
    }

    std::string mFile;
};

std::string ReadFileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ContentError(path.string(), "", "", "cannot be opened");
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw ContentError(path.string(), "", "", "cannot be read");
    return text.str();
}

DishData ReadDish(const Reader& r, const json& o, const std::string& entry) {
    // Keys are checked before any field is read, so a misspelt required field is reported as
    // unknown under its wrong name, not as missing under the right one.
    r.CheckKeys(o, entry, {"mName", "mDishes", "mTableDishes"});
    DishData d;
    d.mName = r.String(o, "mName", entry, false);
    d.mDishes = r.Enum<Dishes>(*r.Field(o, "mDishes", entry, true), entry, "mDishes");
    d.mTableDishes = r.EnumList<TableDishes>(o, "mTableDishes", entry, true);
    return d;
}

IntroSteps ReadIntroStep(const Reader& r, const json& o, const std::string& entry) {
    r.CheckKeys(o, entry,
                {"mName", "mDishes", "mDishPlacement", "mIntroNextStepState", "mShowDescription", "mDescription"});
    IntroSteps s;
    s.mName = r.String(o, "mName", entry, false);
    s.mDishes = r.EnumList<TableDishes>(o, "mDishes", entry, true);
    s.mDishPlacement = r.Enum<TableDishes>(*r.Field(o, "mDishPlacement", entry, true), entry, "mDishPlacement");
    s.mIntroNextStepState =
        r.Enum<IntroNextStepState>(o, "mIntroNextStepState", entry, false, IntroNextStepState::Immediate);
    s.mShowDescription = r.Bool(o, "mShowDescription", entry, false);
    s.mDescription = r.String(o, "mDescription", entry, false);
    return s;
}

SubLevelData ReadSubLevel(const Reader& r, const json& o, const std::string& entry) {
    r.CheckKeys(o, entry,
                {"mSubLevelNo", "mLevelType", "mTargetType", "mTarget", "mTimeToServe", "mRewardType",
                 "mFreePowerData", "mCondition", "mCustomerData", "mIntro"});
    SubLevelData s;
    s.mSubLevelNo = r.String(o, "mSubLevelNo", entry, false);
    s.mLevelType = r.Enum<LevelType>(*r.Field(o, "mLevelType", entry, true), entry, "mLevelType");
    s.mTargetType = r.Enum<TargetType>(*r.Field(o, "mTargetType", entry, true), entry, "mTargetType");
    s.mTarget = r.Int(o, "mTarget", entry, true);
    s.mTimeToServe = r.Float(o, "mTimeToServe", entry, false);
    s.mRewardType = r.Enum<RewardType>(o, "mRewardType", entry, false, RewardType::None);
    if (const json* f = r.Field(o, "mFreePowerData", entry, false)) {
        const std::string fe = Reader::Join(entry, "mFreePowerData");
        r.Object(*f, fe);
        r.CheckKeys(*f, fe, {"mPowerUp", "mTimer"});
        s.mFreePowerData.mPowerUp = r.EnumList<PowerUp>(*f, "mPowerUp", fe, false);
        s.mFreePowerData.mTimer = r.Int(*f, "mTimer", fe, false);
    }
    s.mCondition = r.EnumList<Condition>(o, "mCondition", entry, false);
    // The list must be present but may be empty, and the same holds for mDishData inside each
    // customer. A customer is added only after all its dishes have been read.
    r.Records(o, "mCustomerData", entry, true, [&](const json& c, const std::string& ce) {
        r.CheckKeys(c, ce, {"mId", "mDishData"});
        CustomerData customer;
        customer.mId = r.String(c, "mId", ce, false);
        r.Records(c, "mDishData", ce, true,
                  [&](const json& d, const std::string& de) { customer.mDishData.push_back(ReadDish(r, d, de)); });
        s.mCustomerData.push_back(std::move(customer));
    });
    if (const json* i = r.Field(o, "mIntro", entry, false)) {
        const std::string ie = Reader::Join(entry, "mIntro");
        r.Object(*i, ie);
        r.CheckKeys(*i, ie, {"mCustomersToBoard", "mIntroSteps"});
        s.mIntro.mCustomersToBoard = r.Int(*i, "mCustomersToBoard", ie, false);
        r.Records(*i, "mIntroSteps", ie, false, [&](const json& st, const std::string& se) {
            s.mIntro.mIntroSteps.push_back(ReadIntroStep(r, st, se));
        });
    }
    return s;
}

}  // namespace

void ContentLoader::ParseItems(const std::string& text, const std::string& file, GameContent& into) {
    Reader r(file);
    const json doc = r.Parse(text);
    r.Root(doc, {"mItemDetails"});
    // Cleared only after the text has parsed and the top-level keys have passed, so a syntax error
    // leaves the old list alone. An error in a later record throws with the earlier ones already
    // added; in LoadDirectory the half-filled content is local and goes away with the exception.
    into.mItemDetails.clear();
    r.Records(doc, "mItemDetails", "", true, [&](const json& o, const std::string& entry) {
        r.CheckKeys(o, entry, {"mName", "mItem", "mPayment", "mUpgradeCost"});
        ItemDetails d;
        d.mName = r.String(o, "mName", entry, false);
        d.mItem = r.Enum<TableDishes>(*r.Field(o, "mItem", entry, true), entry, "mItem");
        d.mPayment = r.IntList(o, "mPayment", entry, true);
        d.mUpgradeCost = r.IntList(o, "mUpgradeCost", entry, true);
        // The pay and upgrade tables are dictionaries by item: a second entry would overwrite the first.
        for (const auto& earlier : into.mItemDetails)
            if (earlier.mItem == d.mItem)
                r.Fail(entry, "mItem", std::string("second entry for ") + EnumName(d.mItem));
        // Added after the check, so an entry is compared only with those before it: if entries 0
        // and 4 name the same item, the message names mItemDetails[4].
        into.mItemDetails.push_back(std::move(d));
    });
}

void ContentLoader::ParseAchievements(const std::string& text, const std::string& file, GameContent& into) {
    Reader r(file);
    const json doc = r.Parse(text);
    r.Root(doc, {"mAchievementsData", "mAchievementsReward"});
    into.mAchievementsData.clear();
    r.Records(doc, "mAchievementsData", "", true, [&](const json& o, const std::string& entry) {
        r.CheckKeys(o, entry, {"mAchievementTitle", "mAchievementDescription", "mTarget"});
        AchievementsData a;
        a.mAchievementTitle = r.String(o, "mAchievementTitle", entry, true);
        a.mAchievementDescription = r.String(o, "mAchievementDescription", entry, true);
        a.mTarget = r.IntList(o, "mTarget", entry, true);
        into.mAchievementsData.push_back(std::move(a));
    });
    into.mAchievementsReward = r.IntList(doc, "mAchievementsReward", "(top level)", true);
}

void ContentLoader::ParseDailyTasks(const std::string& text, const std::string& file, GameContent& into) {
    Reader r(file);
    const json doc = r.Parse(text);
    r.Root(doc, {"mDailyTasksData"});
    into.mDailyTasksData.clear();
    r.Records(doc, "mDailyTasksData", "", true, [&](const json& o, const std::string& entry) {
        r.CheckKeys(o, entry, {"mAchievementTitle", "mAchievementDescription", "mDailyTasksType", "mTarget"});
        DailyTasksData t;
        t.mAchievementTitle = r.String(o, "mAchievementTitle", entry, true);
        t.mAchievementDescription = r.String(o, "mAchievementDescription", entry, true);
        t.mDailyTasksType =
            r.Enum<DailyTasksType>(*r.Field(o, "mDailyTasksType", entry, true), entry, "mDailyTasksType");
        t.mTarget = r.Int(o, "mTarget", entry, true);
        into.mDailyTasksData.push_back(std::move(t));
    });
}

void ContentLoader::ParseUnlocks(const std::string& text, const std::string& file, GameContent& into) {
    Reader r(file);
    const json doc = r.Parse(text);
    r.Root(doc, {"mPowerUpUnlockLevels", "mAvatarUnlockLevels", "mAvatarFrameUnlockLevels"});
    // Each assignment replaces the old list once the new one is complete, so nothing needs
    // clearing. A failure in a later list leaves the earlier ones already replaced.
    into.mPowerUpUnlockLevels = r.IntList(doc, "mPowerUpUnlockLevels", "(top level)", true);
    into.mAvatarUnlockLevels = r.IntList(doc, "mAvatarUnlockLevels", "(top level)", true);
    into.mAvatarFrameUnlockLevels = r.IntList(doc, "mAvatarFrameUnlockLevels", "(top level)", true);
}

namespace {
LevelData ReadLevel(const Reader& r, const json& o, const std::string& entry) {
    r.CheckKeys(o, entry, {"mLevelNo", "mRestaurant", "mRestaurantItemsList", "mDefaultPower", "mSubLevelData"});
    LevelData level;
    level.mLevelNo = r.String(o, "mLevelNo", entry, false);
    level.mRestaurant = r.Enum<Restaurant>(*r.Field(o, "mRestaurant", entry, true), entry, "mRestaurant");
    level.mRestaurantItemsList = r.EnumList<TableDishes>(o, "mRestaurantItemsList", entry, true);
    level.mDefaultPower = r.EnumList<PowerUp>(o, "mDefaultPower", entry, false);
    r.Records(o, "mSubLevelData", entry, true, [&](const json& s, const std::string& se) {
        level.mSubLevelData.push_back(ReadSubLevel(r, s, se));
    });
    return level;
}

// The usual shape of the file, read level by level: each level becomes a LevelData as soon as the parser
// has it, and its part of the document is dropped, so the document of the whole 2 MB file never exists
// at once. False, with `into` untouched, for anything unusual (the list missing or not a list of
// objects, the list twice) and on any error: the whole-document reading then gives the file's one error.
bool ReadLevelsOneByOne(const std::string& text, const std::string& file, GameContent& into) {
    using Event = json::parse_event_t;
    Reader r(file);
    std::vector<LevelData> levels;
    std::string key;
    int lists = 0;
    bool inList = false, unusual = false;
    // Depth counts the containers open around the event: the top object's keys and their values
    // are at 1, the elements of the list at 2. For {"mLevelData":[{...}]} the calls that matter
    // are key at 1, array_start at 1 (inList on, lists = 1), object_end at 2 (level read) and
    // array_end at 1 (inList off). Keys inside a level lie deeper and leave `key` alone.
    json::parser_callback_t each = [&](int depth, Event event, json& parsed) -> bool {
        if (depth == 1 && event == Event::key) key = parsed.is_string() ? parsed.get<std::string>() : std::string();
        // Other top-level fields stay in the document, so that Root can refuse unknown ones later.
        // Once something unusual is seen no more levels are read, since the result will be thrown
        // away.
        if (key != "mLevelData" || unusual) return true;
        if (depth == 1 && event == Event::array_start) inList = true, ++lists;
        else if (depth == 1 && event == Event::array_end) inList = false;
        else if (depth == 1 && (event == Event::object_start || event == Event::value)) unusual = true;
        else if (inList && depth == 2 && (event == Event::array_start || event == Event::value)) unusual = true;
        else if (inList && depth == 2 && event == Event::object_end) {
            // Each level read stays in `levels` even though it leaves the document, and an element
            // that is not an object stops the reading, so levels.size() is this element's index in
            // the file.
            levels.push_back(ReadLevel(r, parsed, Reader::Indexed("mLevelData", levels.size())));
            return false;  // done with: out of the document
        }
        return true;
    };
    try {
        const json doc = json::parse(text, each);
        if (unusual || lists != 1) return false;
        r.Root(doc, {"mLevelData"});
    } catch (const ContentError&) {
        // A bad level can be met before a syntax error further on. Dropping its error lets the
        // whole-document reading choose, and there the syntax error comes first, as it does for
        // the other files.
        return false;
    } catch (const json::exception&) {
        return false;
    }
    into.mLevelData = std::move(levels);
    return true;
}
}  // namespace

void ContentLoader::ParseLevels(const std::string& text, const std::string& file, GameContent& into) {
    // False can also mean an error, so the code below starts again from the text and throws it
    // with its place in the file.
    if (ReadLevelsOneByOne(text, file, into)) return;
    Reader r(file);
    const json doc = r.Parse(text);
    r.Root(doc, {"mLevelData"});
    into.mLevelData.clear();
    r.Records(doc, "mLevelData", "", true, [&](const json& o, const std::string& entry) {
        into.mLevelData.push_back(ReadLevel(r, o, entry));
    });
}

GameContent ContentLoader::LoadDirectory(const std::string& dir) {
    namespace fs = std::filesystem;
    const fs::path root(dir);
    GameContent content;
    content.mDirectory = dir;
    auto load = [&](const char* name, void (*parse)(const std::string&, const std::string&, GameContent&)) {
        const fs::path path = root / name;
        parse(ReadFileText(path), path.string(), content);
    };
    // The files do not depend on one another, as each fills its own fields. The first one with an
    // error ends the load, and the rest are not read.
    load(kItemsFile, &ParseItems);
    load(kAchievementsFile, &ParseAchievements);
    load(kDailyTasksFile, &ParseDailyTasks);
    load(kUnlocksFile, &ParseUnlocks);
    // The levels are authored restaurant by restaurant; until the first are written the game starts
    // with none.
    std::error_code ec;
    // With an error_code argument, exists returns false where it would otherwise throw, so a
    // failed test counts as no levels. A levels file that is there is held to the same strict
    // rules as the others.
    if (fs::exists(root / kLevelsFile, ec)) load(kLevelsFile, &ParseLevels);
    return content;
}
