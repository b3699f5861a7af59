/*
 * Turns the JSON text of the level map into a MapLayout, checks it on the way, and answers two
 * lookups on the result. LoadMapLayout fetches the bytes and hands them to ParseMapLayout, which
 * checks the top level and then runs ParseEnvironment on the environments in order. A failed check
 * throws a ContentError through Reader, and ParseMapLayout turns that, like the JSON library's own
 * exceptions, into a false return with an error line. The layout grows in a local and reaches the
 * caller at the very end, so a failed parse leaves the caller's old layout as it was.
 */
#include "scenes/MapLayout.h"

#include <cmath>
#include <set>

#include <nlohmann/json.hpp>

#include "game/data/ContentError.h"
#include "game/data/EnumNames.h"
#include "game/data/Modules.h"
#include "platform/FileStore.h"

using nlohmann::json;

namespace {

// Typed access to JSON values that carries the file and entry names along, so a failed check can
// say where it happened. mEntry must name the entry before its values are read.
struct Reader {
    std::string mFile;
    std::string mEntry;

    [[noreturn]] void Fail(const std::string& field, const std::string& problem) const {
        throw ContentError(mFile, mEntry, field, problem);
    }
    // Refuses keys outside the list, because a misspelt optional field such as mProps would
    // otherwise just be ignored. Keys that begin with an underscore pass unchecked, which leaves
    // room for notes in the file.
    void Known(const json& o, std::initializer_list<const char*> fields) const {
        if (!o.is_object()) Fail("", "expected an object");
        for (auto it = o.begin(); it != o.end(); ++it) {
            if (!it.key().empty() && it.key()[0] == '_') continue;
            bool ok = false;
            for (const char* f : fields) ok |= it.key() == f;
            if (!ok) Fail(it.key(), "unknown field");
        }
    }
    // The result refers into o, so it is good for as long as the parsed document lives.
    const json& Need(const json& o, const char* field) const {
        auto it = o.find(field);
        if (it == o.end()) Fail(field, "missing");
        return *it;
    }
    float Number(const json& v, const char* field) const {
        if (!v.is_number()) Fail(field, "expected a number");
        return v.get<float>();
    }
    Vec2 Point(const json& v, const char* field) const {
        if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
            Fail(field, "expected [x, y]");
        return {v[0].get<float>(), v[1].get<float>()};
    }
    std::string String(const json& v, const char* field) const {
        if (!v.is_string()) Fail(field, "expected text");
        return v.get<std::string>();
    }
    Color Hex(const json& v, const char* field) const {
        const std::string s = String(v, field);
        if (s.size() != 7 || s[0] != '#') Fail(field, "expected a colour \"#rrggbb\", found \"" + s + "\"");
        unsigned value = 0;
        for (size_t i = 1; i < 7; ++i) {
            const char c = s[i];
            int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
            if (d < 0) Fail(field, "expected a colour \"#rrggbb\", found \"" + s + "\"");
            // Shifts the digits so far up by one hex place and adds the new one.
            value = value * 16 + unsigned(d);
        }
        // The casts keep the low byte of each shifted value: "#5c341e" gives 0x5c, then 0x5c34 cut
        // to 0x34, then 0x1e, which is 92, 52, 30. Alpha is fixed at 255.
        return {uint8_t(value >> 16), uint8_t(value >> 8), uint8_t(value), 255};
    }
    template <class E>
    E Enum(const json& v, const char* field) const {
        const std::string s = String(v, field);
        auto e = EnumFromName<E>(s);
        if (!e) Fail(field, "unknown " + std::string(EnumTypeName<E>()) + " \"" + s + "\"");
        return *e;
    }
};

// Measures from a centre origin, and a point exactly on the border counts as inside.
bool Inside(Vec2 p, float halfW, float halfH) { return std::fabs(p.x) <= halfW && std::fabs(p.y) <= halfH; }

// Fills env from one entry. index is both the place in the list and the restaurant number, and it
// must be below mTotalRestaurants because it indexes the level counts. layout must already have
// its final mLength, which sets the bounds here.
void ParseEnvironment(const json& e, size_t index, const MapLayout& layout, Reader& rd, MapEnvironment& env) {
    rd.mEntry = "mEnvironments[" + std::to_string(index) + "]";
    rd.Known(e, {"mRestaurant", "mSkyTop", "mSkyBottom", "mGroundTop", "mGroundBottom", "mPath", "mAccent", "mSign",
                 "mLandmark", "mProps", "mNodes", "mUpgradeButton", "mLocker", "mUpgradeDishes"});
    env.mRestaurant = rd.Enum<Restaurant>(rd.Need(e, "mRestaurant"), "mRestaurant");
    if (int(env.mRestaurant) != int(index))
        rd.Fail("mRestaurant", std::string("expected ") + EnumName(static_cast<Restaurant>(index)) +
                                   " (environments are in restaurant order)");
    env.mSkyTop = rd.Hex(rd.Need(e, "mSkyTop"), "mSkyTop");
    env.mSkyBottom = rd.Hex(rd.Need(e, "mSkyBottom"), "mSkyBottom");
    env.mGroundTop = rd.Hex(rd.Need(e, "mGroundTop"), "mGroundTop");
    env.mGroundBottom = rd.Hex(rd.Need(e, "mGroundBottom"), "mGroundBottom");
    env.mPath = rd.Hex(rd.Need(e, "mPath"), "mPath");
    env.mAccent = rd.Hex(rd.Need(e, "mAccent"), "mAccent");
    env.mSign = rd.String(rd.Need(e, "mSign"), "mSign");
    // With a length of 19.2, x may run from -9.6 to 9.6 and y from -5.4 to 5.4. The nodes and the
    // upgrade button are held to this; the landmark, props and locker are not.
    const float halfW = layout.mLength / 2, halfH = 5.4f;
    env.mLandmark = rd.Point(rd.Need(e, "mLandmark"), "mLandmark");
    if (e.contains("mProps")) {
        const json& props = e["mProps"];
        if (!props.is_array()) rd.Fail("mProps", "expected a list");
        for (size_t i = 0; i < props.size(); ++i) {
            const std::string f = "mProps[" + std::to_string(i) + "]";
            // A second Reader names the prop in errors while rd keeps the environment's name for
            // the fields that follow.
            Reader sub{rd.mFile, rd.mEntry + ", " + f};
            sub.Known(props[i], {"mGlyph", "mPos", "mSize"});
            MapProp p;
            p.mGlyph = sub.String(sub.Need(props[i], "mGlyph"), "mGlyph");
            p.mPos = sub.Point(sub.Need(props[i], "mPos"), "mPos");
            p.mSize = props[i].contains("mSize") ? sub.Number(props[i]["mSize"], "mSize") : 1.0f;
            if (p.mSize <= 0) sub.Fail("mSize", "must be > 0");
            env.mProps.push_back(p);
        }
    }
    const json& nodes = rd.Need(e, "mNodes");
    if (!nodes.is_array()) rd.Fail("mNodes", "expected a list");
    const int want = Modules::mLevelsInRestaurants[index];
    if (int(nodes.size()) != want)
        rd.Fail("mNodes", "expected " + std::to_string(want) + " nodes (one per level of the restaurant), found " +
                              std::to_string(nodes.size()));
    for (size_t i = 0; i < nodes.size(); ++i) {
        const std::string f = "mNodes[" + std::to_string(i) + "]";
        Vec2 p = rd.Point(nodes[i], f.c_str());
        if (!Inside(p, halfW, halfH)) rd.Fail(f, "lies outside its environment");
        env.mNodes.push_back(p);
    }
    env.mUpgradeButton = rd.Point(rd.Need(e, "mUpgradeButton"), "mUpgradeButton");
    if (!Inside(env.mUpgradeButton, halfW, halfH)) rd.Fail("mUpgradeButton", "lies outside its environment");
    const bool last = index + 1 == size_t(Modules::mTotalRestaurants);
    if (e.contains("mLocker")) {
        if (last) rd.Fail("mLocker", "the last restaurant has no next one to open");
        env.mLocker = rd.Point(e["mLocker"], "mLocker");
    } else if (!last) {
        rd.Fail("mLocker", "missing (every restaurant but the last has the locker of the next)");
    }
    const json& dishes = rd.Need(e, "mUpgradeDishes");
    if (!dishes.is_array() || dishes.empty()) rd.Fail("mUpgradeDishes", "expected a list of at least one item");
    // Counts the levels of the earlier restaurants. With 15 levels in the first and 25 in the
    // second, index 1 gets first = 15, so its unlock levels run from 16 to 40: they count from 1,
    // unlike the argument of NodePosition.
    int first = 0;
    for (size_t r = 0; r < index; ++r) first += Modules::mLevelsInRestaurants[r];
    std::set<TableDishes> seen;
    for (size_t i = 0; i < dishes.size(); ++i) {
        Reader sub{rd.mFile, rd.mEntry + ", mUpgradeDishes[" + std::to_string(i) + "]"};
        sub.Known(dishes[i], {"mTableDish", "mUpgradeType", "mUnlockLevel"});
        UpgradeDishEntry d;
        d.mTableDish = sub.Enum<TableDishes>(sub.Need(dishes[i], "mTableDish"), "mTableDish");
        d.mUpgradeType = sub.Enum<UpgradeType>(sub.Need(dishes[i], "mUpgradeType"), "mUpgradeType");
        const json& u = sub.Need(dishes[i], "mUnlockLevel");
        if (!u.is_number_integer()) sub.Fail("mUnlockLevel", "expected a whole number");
        d.mUnlockLevel = u.get<int>();
        if (RestaurantOfItem(d.mTableDish) != env.mRestaurant) sub.Fail("mTableDish", "belongs to another restaurant");
        // The set is new for each environment, yet no item can appear in two of them, since the
        // check above ties an item to its own restaurant.
        if (!seen.insert(d.mTableDish).second) sub.Fail("mTableDish", "listed twice");
        if (d.mUnlockLevel < first + 1 || d.mUnlockLevel > first + want)
            sub.Fail("mUnlockLevel", "must be a level of this restaurant (" + std::to_string(first + 1) + "-" +
                                         std::to_string(first + want) + ")");
        env.mUpgradeDishes.push_back(d);
    }
}

}  // namespace

// Walks the environments, with start as the number of the first level in the current one. With 15
// nodes in the first, level 17 is node 2 of environment 1, and its x is shifted by one mLength.
// levelNo counts from 0 and must not be negative; a number past the last node gives a default
// Vec2.
Vec2 MapLayout::NodePosition(int levelNo) const {
    int start = 0;
    for (size_t r = 0; r < mEnvironments.size(); ++r) {
        const auto& nodes = mEnvironments[r].mNodes;
        if (levelNo < start + int(nodes.size())) {
            Vec2 p = nodes[size_t(levelNo - start)];
            return {p.x + mLength * float(r), p.y};
        }
        start += int(nodes.size());
    }
    return {};
}

// The pointer leads into mEnvironments, so it must not be kept once the layout is changed or
// replaced.
const UpgradeDishEntry* MapLayout::FindUpgradeDish(TableDishes item) const {
    for (const auto& e : mEnvironments)
        for (const auto& d : e.mUpgradeDishes)
            if (d.mTableDish == item) return &d;
    return nullptr;
}

bool ParseMapLayout(const std::string& text, const std::string& file, MapLayout& out, std::string& error) {
    try {
        json doc = json::parse(text);
        Reader rd{file, ""};
        rd.Known(doc, {"mLength", "mEnvironments"});
        MapLayout layout;
        if (doc.contains("mLength")) {
            layout.mLength = rd.Number(doc["mLength"], "mLength");
            // Compared with a small margin because 19.2 has no exact binary form. Without the
            // field the default length stands.
            if (std::fabs(layout.mLength - 19.2f) > 1e-4f) rd.Fail("mLength", "must be 19.2 (one screen)");
        }
        // This size check has to precede the loop, as ParseEnvironment uses the index on the
        // per-restaurant tables.
        const json& envs = rd.Need(doc, "mEnvironments");
        if (!envs.is_array() || envs.size() != size_t(Modules::mTotalRestaurants))
            rd.Fail("mEnvironments", "expected 6 environments, one per restaurant");
        for (size_t i = 0; i < envs.size(); ++i) {
            MapEnvironment env;
            ParseEnvironment(envs[i], i, layout, rd, env);
            layout.mEnvironments.push_back(std::move(env));
        }
        out = std::move(layout);
        return true;
    } catch (const json::exception& e) {
        error = file + ": " + e.what();
    } catch (const ContentError& e) {
        error = e.what();
    }
    return false;
}

bool LoadMapLayout(const std::string& path, MapLayout& out, std::string& error) {
    const auto bytes = FileStore::ReadAll(path);
    if (!bytes) {
        error = path + ": cannot be read";
        return false;
    }
    // The path doubles as the file name in error lines. An empty file gets this far and fails as a
    // JSON syntax error.
    return ParseMapLayout(std::string(bytes->begin(), bytes->end()), path, out, error);
}
