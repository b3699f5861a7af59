#include "scenes/RoomLayout.h"

#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "game/data/EnumNames.h"
#include "game/data/JsonNumbers.h"

using nlohmann::json;

namespace {

// Carries the "where" of a bad field up to the one error line.
struct RoomError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

const json& Field(const json& o, const char* name, const std::string& where) {
    if (!o.is_object()) throw RoomError(where + ": expected an object");
    auto it = o.find(name);
    if (it == o.end()) throw RoomError(where + ": missing field " + name);
    return *it;
}

template <class E>
E EnumField(const json& o, const char* name, const std::string& where) {
    const json& v = Field(o, name, where);
    if (!v.is_string()) throw RoomError(where + "." + name + ": expected a " + EnumTypeName<E>() + " name");
    auto e = EnumFromName<E>(v.get<std::string>());
    if (!e) throw RoomError(where + "." + name + ": unknown " + EnumTypeName<E>() + " \"" + v.get<std::string>() + "\"");
    return *e;
}

template <class E>
std::vector<E> EnumList(const json& o, const char* name, const std::string& where) {
    const json& v = Field(o, name, where);
    if (!v.is_array()) throw RoomError(where + "." + name + ": expected a list");
    std::vector<E> out;
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_string()) throw RoomError(where + "." + name + "[" + std::to_string(i) + "]: expected a name");
        auto e = EnumFromName<E>(v[i].get<std::string>());
        if (!e)
            throw RoomError(where + "." + name + "[" + std::to_string(i) + "]: unknown " + EnumTypeName<E>() + " \"" +
                            v[i].get<std::string>() + "\"");
        out.push_back(*e);
    }
    return out;
}

std::string StringField(const json& o, const char* name, const std::string& where) {
    const json& v = Field(o, name, where);
    if (!v.is_string()) throw RoomError(where + "." + name + ": expected text");
    return v.get<std::string>();
}

bool BoolField(const json& o, const char* name, const std::string& where) {
    const json& v = Field(o, name, where);
    if (!v.is_boolean()) throw RoomError(where + "." + name + ": expected true or false");
    return v.get<bool>();
}

float NumberField(const json& o, const char* name, const std::string& where) {
    const json& v = Field(o, name, where);
    if (!v.is_number()) throw RoomError(where + "." + name + ": expected a number");
    const std::optional<float> f = JsonFloat(v);
    if (!f) throw RoomError(where + "." + name + ": number out of range");
    return *f;
}

Vec2 Point(const json& v, const std::string& where) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
        throw RoomError(where + ": expected a position [x, y]");
    const std::optional<float> x = JsonFloat(v[0]), y = JsonFloat(v[1]);
    if (!x || !y) throw RoomError(where + ": position out of range");
    return {*x, *y};
}

std::vector<Vec2> Points(const json& o, const char* name, const std::string& where) {
    const json& v = Field(o, name, where);
    if (!v.is_array()) throw RoomError(where + "." + name + ": expected a list of positions");
    std::vector<Vec2> out;
    for (size_t i = 0; i < v.size(); ++i) out.push_back(Point(v[i], where + "." + name + "[" + std::to_string(i) + "]"));
    return out;
}

RoomStation ParseStation(const json& item, const std::string& where) {
    static const char* kKinds[] = {"mRaw", "mCooker", "mPlate", "mSqueeze", "mDustbin"};
    int found = -1;
    for (int k = 0; k < 5; ++k)
        if (item.contains(kKinds[k])) {
            if (found >= 0) throw RoomError(where + ": more than one station block (" + kKinds[found] + ", " + kKinds[k] + ")");
            found = k;
        }
    if (found < 0) throw RoomError(where + ": no station block (mRaw, mCooker, mPlate, mSqueeze or mDustbin)");
    RoomStation s;
    s.mKind = static_cast<RoomStationKind>(found);
    std::string w = where + "." + kKinds[found];
    const json& b = item[kKinds[found]];
    if (!b.is_object()) throw RoomError(w + ": expected an object");
    switch (s.mKind) {
        case RoomStationKind::Raw:
            s.mDishState = EnumField<DishState>(b, "mDishState", w);
            s.mPlacingItem = EnumField<TableDishes>(b, "mPlacingItem", w);
            s.mCookingItem = EnumField<TableDishes>(b, "mCookingItem", w);
            s.mFeeds = EnumField<TableDishes>(b, "mFeeds", w);
            s.mTimeToServe = NumberField(b, "mTimeToServe", w);
            if ((s.mDishState == DishState::ServeDelay || s.mDishState == DishState::ServeItself) && !(s.mTimeToServe > 0))
                throw RoomError(w + ".mTimeToServe: a preparing station needs a time above 0");
            break;
        case RoomStationKind::Cooker:
            s.mItemName = EnumField<TableDishes>(b, "mItemName", w);
            s.mPlacingItem = EnumField<TableDishes>(b, "mPlacingItem", w);
            s.mFeeds = EnumField<TableDishes>(b, "mFeeds", w);
            s.mFood = StringField(b, "mFood", w);
            break;
        case RoomStationKind::Plate: {
            s.mDish = StringField(b, "mDish", w);
            s.mStations = EnumList<TableDishes>(b, "mStations", w);
            const json& slots = Field(b, "mSlots", w);
            if (!slots.is_array() || slots.empty()) throw RoomError(w + ".mSlots: expected a non-empty list");
            for (size_t i = 0; i < slots.size(); ++i) {
                std::string sw = w + ".mSlots[" + std::to_string(i) + "]";
                RoomSlot slot;
                slot.mId = StringField(slots[i], "mId", sw);
                slot.mRestaurantItemsName = EnumField<TableDishes>(slots[i], "mRestaurantItemsName", sw);
                slot.mRequiredItem = EnumField<TableDishes>(slots[i], "mRequiredItem", sw);
                slot.mIsRequiredOtherItem = BoolField(slots[i], "mIsRequiredOtherItem", sw);
                slot.mExcludeItems = EnumList<TableDishes>(slots[i], "mExcludeItems", sw);
                s.mSlots.push_back(std::move(slot));
            }
            break;
        }
        case RoomStationKind::Squeeze:
        case RoomStationKind::Dustbin:
            break;
    }
    return s;
}

// What the builder relies on: every name an item refers to exists in the same room, and enough
// figures for the counter places.
void CheckRoom(const RoomLayout& r, const std::string& where) {
    if (r.mCustomerPositions.empty()) throw RoomError(where + ".mCustomerPositions: a room needs a counter place");
    if (r.mFigures < static_cast<int>(r.mCustomerPositions.size()))
        throw RoomError(where + ".mFigures: fewer figures than counter places");
    std::set<int> seen;
    for (size_t i = 0; i < r.mRestaurantItems.size(); ++i) {
        const RoomItem& it = r.mRestaurantItems[i];
        std::string w = where + ".mRestaurantItems[" + std::to_string(i) + "]";
        if (!seen.insert(static_cast<int>(it.mRestaurantItemsName)).second)
            throw RoomError(w + ".mRestaurantItemsName: " + EnumName(it.mRestaurantItemsName) + " is listed twice");
        auto need = [&](TableDishes t, const char* field) {
            if (!r.FindItem(t))
                throw RoomError(w + "." + field + ": " + EnumName(t) + " is not an item of this room");
        };
        const RoomStation& s = it.mStation;
        if (s.mKind == RoomStationKind::Raw || s.mKind == RoomStationKind::Cooker) need(s.mFeeds, "mFeeds");
        if (s.mKind == RoomStationKind::Plate)
            for (TableDishes st : s.mStations) {
                need(st, "mStations");
                if (r.FindItem(st)->mStation.mKind != RoomStationKind::Raw)
                    throw RoomError(w + ".mStations: " + std::string(EnumName(st)) + " is not a raw-item station");
            }
        if (s.mKind == RoomStationKind::Dustbin && it.mCopies.size() != 1)
            throw RoomError(w + ".mCopies: the dustbin has exactly one copy");
    }
}

}  // namespace

const RoomItem* RoomLayout::FindItem(TableDishes item) const {
    for (const RoomItem& it : mRestaurantItems)
        if (it.mRestaurantItemsName == item) return &it;
    return nullptr;
}

bool ParseRoomLayouts(const std::string& text, const std::string& sourceName, std::vector<RoomLayout>& out,
                      std::string& error) {
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::exception& e) {  // a number beyond a double is out_of_range, not parse_error
        error = sourceName + ": not valid JSON (" + e.what() + ")";
        return false;
    }
    try {
        std::vector<RoomLayout> rooms;
        const json& list = Field(doc, "mRestaurantData", sourceName);
        if (!list.is_array()) throw RoomError(sourceName + ".mRestaurantData: expected a list");
        for (size_t r = 0; r < list.size(); ++r) {
            std::string w = sourceName + " mRestaurantData[" + std::to_string(r) + "]";
            const json& o = list[r];
            RoomLayout room;
            room.mRestaurantName = StringField(o, "mRestaurantName", w);
            room.mRestaurant = EnumField<Restaurant>(o, "mRestaurant", w);
            room.mTheme = StringField(o, "mTheme", w);
            room.mCustomerPositions = Points(o, "mCustomerPositions", w);
            room.mPointDustbin = Point(Field(o, "mPointDustbin", w), w + ".mPointDustbin");
            const json& figures = Field(o, "mFigures", w);
            if (!figures.is_number_integer()) throw RoomError(w + ".mFigures: expected a whole number");
            const std::optional<int> figureCount = JsonInt(figures);
            if (!figureCount) throw RoomError(w + ".mFigures: number out of range");
            room.mFigures = *figureCount;
            const json& items = Field(o, "mRestaurantItems", w);
            if (!items.is_array()) throw RoomError(w + ".mRestaurantItems: expected a list");
            for (size_t i = 0; i < items.size(); ++i) {
                std::string iw = w + ".mRestaurantItems[" + std::to_string(i) + "]";
                RoomItem it;
                it.mName = StringField(items[i], "mName", iw);
                it.mRestaurantItemsName = EnumField<TableDishes>(items[i], "mRestaurantItemsName", iw);
                it.mDependOnOtherItem = BoolField(items[i], "mDependOnOtherItem", iw);
                it.mItemShowUpgrade = EnumField<TableDishes>(items[i], "mItemShowUpgrade", iw);
                it.mArt = StringField(items[i], "mArt", iw);
                it.mCopies = Points(items[i], "mCopies", iw);
                if (it.mCopies.empty() || it.mCopies.size() > 3)
                    throw RoomError(iw + ".mCopies: an item has one to three copies");
                it.mStation = ParseStation(items[i], iw);
                room.mRestaurantItems.push_back(std::move(it));
            }
            const json& pics = Field(o, "mOrderPictures", w);
            if (!pics.is_array()) throw RoomError(w + ".mOrderPictures: expected a list");
            for (size_t i = 0; i < pics.size(); ++i) {
                std::string pw = w + ".mOrderPictures[" + std::to_string(i) + "]";
                RoomOrderPicture p;
                p.mDishes = EnumField<Dishes>(pics[i], "mDishes", pw);
                p.mArt = StringField(pics[i], "mArt", pw);
                p.mParts = EnumList<TableDishes>(pics[i], "mParts", pw);
                room.mOrderPictures.push_back(std::move(p));
            }
            CheckRoom(room, w);
            rooms.push_back(std::move(room));
        }
        out = std::move(rooms);
        return true;
    } catch (const RoomError& e) {
        error = e.what();
        return false;
    } catch (const json::exception& e) {
        error = sourceName + ": " + e.what();
        return false;
    }
}

bool LoadRoomLayouts(const std::string& path, std::vector<RoomLayout>& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return ParseRoomLayouts(ss.str(), path, out, error);
}
