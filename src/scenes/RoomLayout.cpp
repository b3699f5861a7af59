/*
 * Reads restaurant rooms from JSON into RoomLayout records and refuses a file whose parts do not
 * fit together. LoadRoomLayouts hands the file's text to ParseRoomLayouts, which reads each room
 * field by field, with ParseStation for the station blocks, and then passes the finished room to
 * CheckRoom for the rules that span several items. The helpers throw RoomError with the path of
 * the bad field, and ParseRoomLayouts turns that into a false return and one error line. Facts
 * later condenses a room into what it can serve and from which items.
 */
#include "scenes/RoomLayout.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/Utf8Repair.h"
#include "game/data/EnumNames.h"
#include "game/data/JsonNumbers.h"
#include "platform/FileStore.h"
#include "scenes/art/DishArt.h"
#include "scenes/art/FoodArt.h"
#include "scenes/art/RoomBackdrop.h"
#include "scenes/art/StationArt.h"

using nlohmann::json;

namespace {

// Carries the "where" of a bad field up to the one error line.
struct RoomError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The reference points into o, so the document must outlive it. A field set to null counts as
// present; the typed readers below reject it by its type.
const json& Field(const json& o, const char* name, const std::string& where) {
    if (!o.is_object()) throw RoomError(where + ": expected an object");
    auto it = o.find(name);
    if (it == o.end()) throw RoomError(where + ": missing field " + name);
    return *it;
}

// E cannot be deduced from the arguments, so callers name it. A wrong type and an unknown name
// give different messages, and the second quotes the text found.
template <class E>
E EnumField(const json& o, const char* name, const std::string& where) {
    const json& v = Field(o, name, where);
    if (!v.is_string()) throw RoomError(where + "." + name + ": expected a " + EnumTypeName<E>() + " name");
    auto e = EnumFromName<E>(v.get<std::string>());
    if (!e) throw RoomError(where + "." + name + ": unknown " + EnumTypeName<E>() + " \"" + v.get<std::string>() + "\"");
    return *e;
}

// Keeps the order and any repeats of the file. An empty list is accepted, while a missing field is
// an error, so "none" has to be written as [].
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

// An empty string passes; callers that need a known name check it themselves.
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

// Two separate refusals: a value that is no number, and a number that JsonFloat cannot give as a
// float.
float NumberField(const json& o, const char* name, const std::string& where) {
    const json& v = Field(o, name, where);
    if (!v.is_number()) throw RoomError(where + "." + name + ": expected a number");
    const std::optional<float> f = JsonFloat(v);
    if (!f) throw RoomError(where + "." + name + ": number out of range");
    return *f;
}

// The fallback stands in only for an absent field. One that is present with the wrong type, null
// included, is still an error, so a slip in the file is not hidden by the default.
std::string OptionalString(const json& o, const char* name, const std::string& where, const std::string& fallback) {
    if (!o.contains(name)) return fallback;
    return StringField(o, name, where);
}

// Exactly two numbers are accepted: [3] and [1, 2, 3] both fail.
Vec2 Point(const json& v, const std::string& where) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
        throw RoomError(where + ": expected a position [x, y]");
    const std::optional<float> x = JsonFloat(v[0]), y = JsonFloat(v[1]);
    if (!x || !y) throw RoomError(where + ": position out of range");
    return {*x, *y};
}

// An empty list is fine here. Where at least one position is needed, the caller says so: mCopies
// in ParseRoomLayouts, mCustomerPositions in CheckRoom.
std::vector<Vec2> Points(const json& o, const char* name, const std::string& where) {
    const json& v = Field(o, name, where);
    if (!v.is_array()) throw RoomError(where + "." + name + ": expected a list of positions");
    std::vector<Vec2> out;
    for (size_t i = 0; i < v.size(); ++i) out.push_back(Point(v[i], where + "." + name + "[" + std::to_string(i) + "]"));
    return out;
}

// The kind of a station is not written as a field: it follows from which one of the five block
// names the item holds. The loop goes on after the first match so that a second block is caught.
// An item with mRaw and mPlate sets found to 0, then fails at k = 2 with both names in the
// message.
RoomStation ParseStation(const json& item, const std::string& where) {
    // The order must match the values of RoomStationKind, because the index found is cast straight
    // to that enum. A new kind also needs the loop bound of 5 raised.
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
    // Squeeze and dustbin stations read no fields, but their block must still be an object, so an
    // empty {} is what marks them.
    if (!b.is_object()) throw RoomError(w + ": expected an object");
    switch (s.mKind) {
        case RoomStationKind::Raw:
            s.mDishState = EnumField<DishState>(b, "mDishState", w);
            s.mPlacingItem = EnumField<TableDishes>(b, "mPlacingItem", w);
            s.mCookingItem = EnumField<TableDishes>(b, "mCookingItem", w);
            s.mFeeds = EnumField<TableDishes>(b, "mFeeds", w);
            s.mTimeToServe = NumberField(b, "mTimeToServe", w);
            // Written as !(x > 0) so that anything not above zero fails. Other dish states may
            // give 0, but the field itself is required for each raw station.
            if ((s.mDishState == DishState::ServeDelay || s.mDishState == DishState::ServeItself) && !(s.mTimeToServe > 0))
                throw RoomError(w + ".mTimeToServe: a preparing station needs a time above 0");
            // The default clip depends on the state read above: a ServeItself station pours, the
            // others fry.
            s.mClipCooking = OptionalString(b, "mClipCooking", w,
                                            s.mDishState == DishState::ServeItself ? "MachinePour" : "Frying");
            break;
        case RoomStationKind::Cooker:
            s.mItemName = EnumField<TableDishes>(b, "mItemName", w);
            s.mPlacingItem = EnumField<TableDishes>(b, "mPlacingItem", w);
            s.mFeeds = EnumField<TableDishes>(b, "mFeeds", w);
            s.mFood = StringField(b, "mFood", w);
            // Checked while reading, so an unknown picture name is reported with its field instead
            // of turning up when the room is built.
            if (!FoodArt::KnownCookerFood(s.mFood))
                throw RoomError(w + ".mFood: the art kit draws no cooker food \"" + s.mFood + "\"");
            s.mClipCooking = OptionalString(b, "mClipCooking", w, "Sizzle");
            s.mClipBurning = OptionalString(b, "mClipBurning", w, "Burning");
            break;
        case RoomStationKind::Plate: {
            s.mDish = StringField(b, "mDish", w);
            if (!DishArt::Known(s.mDish)) throw RoomError(w + ".mDish: the art kit draws no dish \"" + s.mDish + "\"");
            s.mStations = EnumList<TableDishes>(b, "mStations", w);
            const json& slots = Field(b, "mSlots", w);
            // A plate without slots could take no food, so an empty list is refused along with a
            // wrong type.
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
    // There may be more figures than counter places but not fewer: 4 places with 3 figures fail, 4
    // with 4 pass.
    if (r.mFigures < static_cast<int>(r.mCustomerPositions.size()))
        throw RoomError(where + ".mFigures: fewer figures than counter places");
    std::set<int> seen;
    for (size_t i = 0; i < r.mRestaurantItems.size(); ++i) {
        const RoomItem& it = r.mRestaurantItems[i];
        std::string w = where + ".mRestaurantItems[" + std::to_string(i) + "]";
        if (!seen.insert(static_cast<int>(it.mRestaurantItemsName)).second)
            throw RoomError(w + ".mRestaurantItemsName: " + EnumName(it.mRestaurantItemsName) + " is listed twice");
        // Guards the lambdas and lookups below, which use the result of FindItem without a null
        // test. A name has to pass through need before it reaches them, so keep these checks first
        // when adding a rule.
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
        // Both lambdas dereference FindItem directly, so the item or plate asked about must be
        // known to exist. slotOn looks only at slots, and an item that is not a plate has none, so
        // it gives false there.
        auto kindOf = [&](TableDishes t) { return r.FindItem(t)->mStation.mKind; };
        auto slotOn = [&](TableDishes plate, TableDishes item) {
            for (const RoomSlot& slot : r.FindItem(plate)->mStation.mSlots)
                if (slot.mRestaurantItemsName == item) return true;
            return false;
        };
        const std::string me = EnumName(it.mRestaurantItemsName);
        if (s.mKind == RoomStationKind::Raw) {
            // Raw stations take one of two routes. A Cook station feeds a cooker, and that cooker
            // must name this very item as what it cooks. In any other state the station feeds a
            // plate directly, and the plate must have a slot for the item.
            if (s.mDishState == DishState::Cook) {
                if (kindOf(s.mFeeds) != RoomStationKind::Cooker)
                    throw RoomError(w + ".mRaw.mFeeds: a Cook station feeds a cooker, and " + EnumName(s.mFeeds) + " is not one");
                if (r.FindItem(s.mFeeds)->mStation.mItemName != it.mRestaurantItemsName)
                    throw RoomError(w + ".mRaw.mFeeds: the cooker " + EnumName(s.mFeeds) + " cooks " +
                                    EnumName(r.FindItem(s.mFeeds)->mStation.mItemName) + ", not " + me);
            } else {
                if (kindOf(s.mFeeds) != RoomStationKind::Plate)
                    throw RoomError(w + ".mRaw.mFeeds: " + EnumName(s.mFeeds) + " is not a plate");
                if (!slotOn(s.mFeeds, it.mRestaurantItemsName))
                    throw RoomError(w + ".mRaw.mFeeds: the plate " + EnumName(s.mFeeds) + " has no slot for " + me);
            }
            // The level is looked up by mPlacingItem while the food goes to mFeeds, so the two
            // must agree or the level of a different item would be used.
            if (s.mPlacingItem != s.mFeeds)
                throw RoomError(w + ".mRaw.mPlacingItem: the receiving devices are " + EnumName(s.mFeeds) +
                                ", so their level is the level of that item");
        }
        if (s.mKind == RoomStationKind::Cooker) {
            if (kindOf(s.mFeeds) != RoomStationKind::Plate)
                throw RoomError(w + ".mCooker.mFeeds: " + EnumName(s.mFeeds) + " is not a plate");
            // The slot is looked up by the food cooked, not by the cooker's own name. If raw item
            // A feeds cooker B and B feeds plate P, then P needs a slot for A.
            if (!slotOn(s.mFeeds, s.mItemName))
                throw RoomError(w + ".mCooker.mFeeds: the plate " + EnumName(s.mFeeds) + " has no slot for " +
                                EnumName(s.mItemName));
            if (s.mPlacingItem != s.mFeeds)
                throw RoomError(w + ".mCooker.mPlacingItem: the plates are " + EnumName(s.mFeeds) +
                                ", so their level is the level of that item");
        }
        // A squeeze station has no mFeeds to follow, so the link is checked from the other side:
        // at least one plate in the room must have a slot for it.
        if (s.mKind == RoomStationKind::Squeeze) {
            bool onSome = false;
            for (const RoomItem& other : r.mRestaurantItems)
                if (other.mStation.mKind == RoomStationKind::Plate && slotOn(other.mRestaurantItemsName, it.mRestaurantItemsName))
                    onSome = true;
            if (!onSome) throw RoomError(w + ".mSqueeze: no plate of the room has a slot for " + me);
        }
        if (s.mKind == RoomStationKind::Plate) {
            // The dish picture limits the slots: food placed in a slot must have a part in the
            // drawing, or there would be nothing to show for it.
            const std::vector<TableDishes> drawn = DishArt::Parts(s.mDish);
            for (size_t k = 0; k < s.mSlots.size(); ++k) {
                const RoomSlot& slot = s.mSlots[k];
                const std::string sw = w + ".mPlate.mSlots[" + std::to_string(k) + "]";
                if (std::find(drawn.begin(), drawn.end(), slot.mRestaurantItemsName) == drawn.end())
                    throw RoomError(sw + ".mRestaurantItemsName: the " + s.mDish + " picture has no part for " +
                                    EnumName(slot.mRestaurantItemsName));
                // Food can come from an item of the same name or from a cooker whose mItemName is
                // that food. The lambda runs only when the first lookup finds nothing, and returns
                // true when no cooker gives it either.
                if (!r.FindItem(slot.mRestaurantItemsName) && [&] {
                        for (const RoomItem& o : r.mRestaurantItems)
                            if (o.mStation.mKind == RoomStationKind::Cooker && o.mStation.mItemName == slot.mRestaurantItemsName)
                                return false;
                        return true;
                    }())
                    throw RoomError(sw + ".mRestaurantItemsName: nothing in the room gives " + EnumName(slot.mRestaurantItemsName));
                // mRequiredItem counts only when the flag is set, though ParseStation wants a
                // valid name in the field either way.
                if (slot.mIsRequiredOtherItem && !slotOn(it.mRestaurantItemsName, slot.mRequiredItem))
                    throw RoomError(sw + ".mRequiredItem: " + EnumName(slot.mRequiredItem) + " has no slot on this plate");
                // The slot lookup above cannot catch this case: a slot naming its own item does
                // find a slot on the plate, yet could never be filled first.
                if (slot.mIsRequiredOtherItem && slot.mRequiredItem == slot.mRestaurantItemsName)
                    throw RoomError(sw + ".mRequiredItem: a slot cannot need itself");
                // An excluded item must have a slot on this plate and must not be the slot's own
                // item, which would shut itself out.
                for (TableDishes ex : slot.mExcludeItems)
                    if (!slotOn(it.mRestaurantItemsName, ex) || ex == slot.mRestaurantItemsName)
                        throw RoomError(sw + ".mExcludeItems: " + EnumName(ex) + " is not another slot of this plate");
            }
            // Checks the link in the other direction: a listed station must itself feed this
            // plate. A Cook station therefore cannot be listed, since its mFeeds has to be a
            // cooker. The lookups rely on need having passed for these names above.
            for (TableDishes st : s.mStations)
                if (r.FindItem(st)->mStation.mFeeds != it.mRestaurantItemsName)
                    throw RoomError(w + ".mPlate.mStations: " + EnumName(st) + " feeds " +
                                    EnumName(r.FindItem(st)->mStation.mFeeds) + ", not this plate");
        }
    }
    // One picture per dish, because Facts stores them in a map by dish and a second entry would
    // replace the first.
    std::set<int> dishes;
    for (size_t i = 0; i < r.mOrderPictures.size(); ++i)
        if (!dishes.insert(static_cast<int>(r.mOrderPictures[i].mDishes)).second)
            throw RoomError(where + ".mOrderPictures[" + std::to_string(i) + "].mDishes: " +
                            EnumName(r.mOrderPictures[i].mDishes) + " has two pictures");
}

}  // namespace

// Null when the room lacks the item. The pointer goes into mRestaurantItems, so it is good only
// until that list changes. CheckRoom refuses repeated names, so in a parsed room the first match
// is the only one.
const RoomItem* RoomLayout::FindItem(TableDishes item) const {
    for (const RoomItem& it : mRestaurantItems)
        if (it.mRestaurantItemsName == item) return &it;
    return nullptr;
}

// Builds a fresh summary on each call and leaves out positions, clips and station art. It does no
// checking of its own and takes the links as CheckRoom left them.
RoomFacts RoomLayout::Facts() const {
    RoomFacts f;
    f.mRestaurant = mRestaurant;
    f.mCounterPlaces = static_cast<int>(mCustomerPositions.size());
    f.mFigures = mFigures;
    for (const RoomItem& it : mRestaurantItems) {
        f.mItems.push_back(it.mRestaurantItemsName);
        const RoomStation& s = it.mStation;
        switch (s.mKind) {
            case RoomStationKind::Raw:
            case RoomStationKind::Squeeze:
                // mSources maps a food to the items needed to get it, in the order the room lists
                // them. For a Cook item A with cooker B, this line adds A under A and the cooker
                // case adds B under A, giving {A, B}; a squeeze item has only itself.
                f.mSources[it.mRestaurantItemsName].push_back(it.mRestaurantItemsName);
                break;
            case RoomStationKind::Cooker:
                // Cooked food needs its raw station (the food item itself) and the cooker.
                f.mSources[s.mItemName].push_back(it.mRestaurantItemsName);
                break;
            case RoomStationKind::Plate: {
                RoomPlateFacts plate;
                plate.mPlate = it.mRestaurantItemsName;
                plate.mDish = s.mDish;
                // Slots keep their order but lose mId; the rest of each slot is copied.
                for (const RoomSlot& slot : s.mSlots)
                    plate.mSlots.push_back({slot.mRestaurantItemsName, slot.mIsRequiredOtherItem, slot.mRequiredItem,
                                            slot.mExcludeItems});
                f.mPlates.push_back(std::move(plate));
                break;
            }
            case RoomStationKind::Dustbin:
                break;
        }
    }
    for (const RoomOrderPicture& pic : mOrderPictures) f.mOrderPictures[pic.mDishes] = pic.mArt;
    return f;
}

// All or nothing: out is replaced only when every room in the file has passed, and keeps its old
// content on any failure. error is written only on failure and describes the first problem met.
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
        // Rooms gather in a local list, so a bad third room does not leave the first two in out.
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
            if (!RoomTheme::Known(room.mTheme)) throw RoomError(w + ".mTheme: the art kit has no theme \"" + room.mTheme + "\"");
            // The menu is optional and stays empty when absent. When present, each entry must be a
            // non-empty string. The object test was already made by the StringField calls above.
            if (o.contains("mMenu")) {
                const json& menu = o["mMenu"];
                if (!menu.is_array()) throw RoomError(w + ".mMenu: expected a list of pictures");
                for (size_t i = 0; i < menu.size(); ++i) {
                    if (!menu[i].is_string() || menu[i].get<std::string>().empty())
                        throw RoomError(w + ".mMenu[" + std::to_string(i) + "]: expected a picture (an emoji)");
                    room.mMenu.push_back(menu[i].get<std::string>());
                }
            }
            room.mCustomerPositions = Points(o, "mCustomerPositions", w);
            room.mPointDustbin = Point(Field(o, "mPointDustbin", w), w + ".mPointDustbin");
            const json& figures = Field(o, "mFigures", w);
            // A number written as 6.0 is a floating-point value in JSON for this library and is
            // refused; 6 is accepted. JsonInt then turns away whole numbers it cannot give as an
            // int.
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
                if (!StationArt::Known(it.mArt))
                    throw RoomError(iw + ".mArt: the art kit draws no station \"" + it.mArt + "\"");
                it.mCopies = Points(items[i], "mCopies", iw);
                // The upper limit is part of the format: a fourth position is an error, not an
                // extra copy that gets dropped.
                if (it.mCopies.empty() || it.mCopies.size() > 3)
                    throw RoomError(iw + ".mCopies: an item has one to three copies");
                // Reading the fields above has already proved that the item is an object, which
                // ParseStation needs before it indexes a block.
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
                if (!DishArt::Known(p.mArt)) throw RoomError(pw + ".mArt: the art kit draws no dish \"" + p.mArt + "\"");
                const std::vector<TableDishes> drawn = DishArt::Parts(p.mArt);
                // The parts of an order may be fewer than the picture can draw, even none, but
                // each one named must exist in it.
                for (TableDishes part : p.mParts)
                    if (std::find(drawn.begin(), drawn.end(), part) == drawn.end())
                        throw RoomError(pw + ".mParts: the " + p.mArt + " picture has no part for " + EnumName(part));
                room.mOrderPictures.push_back(std::move(p));
            }
            // Runs only after the whole room is read, because an item may refer to one listed
            // further down, such as a raw station placed before its plate.
            CheckRoom(room, w);
            rooms.push_back(std::move(room));
        }
        out = std::move(rooms);
        return true;
    } catch (const RoomError& e) {
        error = Utf8Repair::Excerpt(e.what(), 600);  // it may quote a name from the file, of any length
        return false;
    } catch (const json::exception& e) {
        // Catches what the JSON library itself throws while fields are read. Such a message has no
        // field path, so only the source name is put in front.
        error = sourceName + ": " + e.what();
        return false;
    }
}

// The path doubles as the source name, so messages from the parser begin with the file they
// concern. An unreadable file leaves out untouched, as a failed parse does.
bool LoadRoomLayouts(const std::string& path, std::vector<RoomLayout>& out, std::string& error) {
    const auto bytes = FileStore::ReadAll(path);
    if (!bytes) {
        error = path + ": cannot be read";
        return false;
    }
    return ParseRoomLayouts(std::string(bytes->begin(), bytes->end()), path, out, error);
}
