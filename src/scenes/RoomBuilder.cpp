/*
 * Builds one restaurant room as a tree of scene objects from a RoomLayout and returns the
 * RestaurantData that points into it. Build makes the backdrop and the customer places, then
 * BuildItem creates the copies of each table item with their pictures, colliders and controllers,
 * filing them in maps keyed by item name. Only when every item exists does Wire connect the
 * controllers through those maps. MakeFigure adds customers under a node that Build creates, so it
 * has to come after Build.
 */
#include "scenes/RoomBuilder.h"

#include "engine/Collider2D.h"
#include "engine/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/EnumNames.h"
#include "game/level/stations/DishCookingController.h"
#include "game/level/stations/DishRawController.h"
#include "game/level/stations/DishServeController.h"
#include "game/level/stations/ItemPickController.h"
#include "game/level/stations/OnClickBurn.h"
#include "game/level/stations/OnClickCooking.h"
#include "game/level/stations/OnClickRaw.h"
#include "game/level/stations/OnClickServe.h"
#include "game/level/stations/SqueezeController.h"
#include "scenes/TableArrangement.h"
#include "scenes/art/ArtKit.h"
#include "scenes/art/CustomerArt.h"
#include "scenes/art/DishArt.h"
#include "scenes/art/FoodArt.h"
#include "scenes/art/OrderTreeFollow.h"
#include "scenes/art/RoomBackdrop.h"
#include "scenes/art/StationArt.h"
#include "scenes/art/TimerArt.h"

namespace {

// The position is local to the parent, so a child placed here moves along with it.
SceneObject* Node(const std::string& name, SceneObject* parent, Vec2 pos, int order = 0) {
    SceneObject* o = SceneObject::Create(name, parent);
    o->SetLocalPosition(pos);
    o->SetOrder(order);
    return o;
}

SceneObject* Timer(SceneObject* copy, const std::string& art, const StationTimer* state) {
    Vec2 size = StationArt::Size(art);
    SceneObject* t = Node("Timer", copy, {size.x / 2 - 0.12f, size.y / 2 - 0.08f}, Layer::kTimer);
    t->AddComponent<TimerArt>(state, 0.48f);
    t->SetActive(false);
    return t;
}

// Three references to one picture: the food looks the same at every level of its station, while the
// devices themselves show their trim.
std::vector<SceneObject*> Thrice(SceneObject* o) { return {o, o, o}; }

}  // namespace

const std::vector<SceneObject*>& RoomBuilder::Copies(TableDishes item) const {
    // An unknown item yields this shared empty list. It is static because the method returns a
    // reference, which would dangle on a local, and find is used since a const method cannot add
    // entries with operator[].
    static const std::vector<SceneObject*> kNone;
    auto it = mCopies.find(item);
    return it == mCopies.end() ? kNone : it->second;
}

RestaurantData RoomBuilder::Build(const RoomLayout& layout, SceneObject* parent) {
    mRoom = Node("Room" + std::string(EnumName(layout.mRestaurant)), parent, {0, 0});
    SceneObject* wall = Node("Wall", mRoom, {0, 0}, Layer::kBackdrop);
    wall->AddComponent<RoomBackdrop>(RoomBackdrop::Part::Wall, layout.mTheme);
    // The menu board's pictures over the painted board, centred on it; five or more sit closer.
    const size_t n = layout.mMenu.size();
    // Up to four pictures stand 0.8 apart; more share a width of 3, so six stand 0.5 apart.
    // Offsets count from the middle of the row: six run from x = -1.25 to 1.25, three from -0.8 to
    // 0.8.
    const float step = n > 4 ? 3.0f / float(n) : 0.8f;
    const float size = n > 4 ? 0.56f : 0.62f;
    for (size_t i = 0; i < n; ++i)
        ArtKit::AddEmoji(wall, "Menu", layout.mMenu[i].c_str(), size, {step * (float(i) - 0.5f * float(n - 1)), 2.6f},
                         Layer::kBackdrop + 1);
    SceneObject* counter = Node("Counter", mRoom, {0, 0}, Layer::kCounter);
    counter->AddComponent<RoomBackdrop>(RoomBackdrop::Part::Counter, layout.mTheme);
    mCustomers = Node("Customers", mRoom, {0, 0});

    RestaurantData data;
    data.mRestaurantName = layout.mRestaurantName;
    data.mRestuarant = mRoom;
    for (size_t i = 0; i < layout.mCustomerPositions.size(); ++i)
        data.mCustomerPositions.push_back(Node("Place" + std::to_string(i), mRoom, layout.mCustomerPositions[i]));
    // All items come first: the table entries, the dustbin point and Wire below look up what this
    // loop puts in the maps and in mDustbinPoint.
    for (const RoomItem& item : layout.mRestaurantItems) BuildItem(item, mRoom);
    auto* table = mRoom->AddComponent<TableArrangement>();
    for (size_t k = 0; k < layout.mRestaurantItems.size(); ++k) {
        const RoomItem& item = layout.mRestaurantItems[k];
        // The bin stays out of the table arrangement, though it is still listed in
        // data.mRestaurantItems below.
        if (item.mStation.mKind == RoomStationKind::Dustbin) continue;
        const std::vector<SceneObject*>& copies = mCopies[item.mRestaurantItemsName];
        // Each entry pairs a copy with its layout position, the width of its art and k, the item's
        // index in the layout, so copies of one item share the same k.
        for (size_t d = 0; d < copies.size() && d < item.mCopies.size(); ++d)
            table->mEntries.push_back({copies[d], {item.mCopies[d], StationArt::Size(item.mArt).x, int(k)}});
    }
    // Used when no bin item made a point of its own in BuildItem; the layout's position then
    // stands in, directly under the room.
    if (!mDustbinPoint) mDustbinPoint = Node("PointDustbin", mRoom, layout.mPointDustbin);
    data.mPointDustbin = mDustbinPoint;
    Wire(layout);
    for (const RoomItem& item : layout.mRestaurantItems) {
        TableItems t;
        t.mName = item.mName;
        t.mRestaurantItemsName = item.mRestaurantItemsName;
        // Copies and upgrade pictures were pushed together in BuildItem, so index d means the same
        // copy in both lists.
        t.mItems = mCopies[item.mRestaurantItemsName];
        t.mItemsUpgradeLevel = mPictures[item.mRestaurantItemsName];
        t.mDependOnOtherItem = item.mDependOnOtherItem;
        t.mItemShowUpgrade = item.mItemShowUpgrade;
        data.mRestaurantItems.push_back(std::move(t));
    }
    return data;
}

// Makes every copy of one item: first the parts all kinds share (node, three body pictures, map
// entries), then the collider and controllers its station kind needs. Links to other items are
// left to Wire, because the item at the other end may not be built yet.
void RoomBuilder::BuildItem(const RoomItem& item, SceneObject* room) {
    const RoomStation& st = item.mStation;
    const Vec2 size = StationArt::Size(item.mArt);
    for (size_t d = 0; d < item.mCopies.size(); ++d) {
        SceneObject* copy = Node(item.mName + " " + std::to_string(d + 1), room, item.mCopies[d], Layer::kStation);
        copy->AddComponent<OrderTreeFollow>();
        TableItemsUpgrade pics;
        pics.mLevel = "Copy " + std::to_string(d + 1);
        // The fries packet is ordered above the food layer instead of at station level, so it
        // covers the food standing in it.
        const int bodyOrder = item.mArt == "FriesPacket" ? Layer::kFood + 2 : Layer::kStation;
        // One body for each upgrade level, in order, so level 1 is at index 0. All start hidden,
        // and nothing in this builder turns one on.
        for (int level = 1; level <= 3; ++level) {
            SceneObject* p = StationArt::Body(copy, item.mArt, level, bodyOrder);
            p->SetActive(false);
            pics.mItems.push_back(p);
        }
        mPictures[item.mRestaurantItemsName].push_back(std::move(pics));
        mCopies[item.mRestaurantItemsName].push_back(copy);

        switch (st.mKind) {
            case RoomStationKind::Raw: {
                copy->AddComponent<BoxCollider2D>(size);
                auto* raw = copy->AddComponent<DishRawController>();
                raw->mItemName = item.mRestaurantItemsName;
                raw->mPlacingItem = st.mPlacingItem;
                raw->mCookingItem = st.mCookingItem;
                raw->mDishState = st.mDishState;
                raw->mTimeToServe = st.mTimeToServe;
                raw->mClipCooking = st.mClipCooking;
                // Preparing may give no picture for a level, and then nothing is added, so
                // mDishCooking can hold fewer than three entries.
                for (int level = 1; level <= 3; ++level)
                    if (SceneObject* prep = StationArt::Preparing(copy, item.mArt, level, Layer::kFood)) {
                        prep->SetActive(false);
                        raw->mDishCooking.push_back(prep);
                    }
                raw->mTimer.mTimer = Timer(copy, item.mArt, &raw->mTimer);
                // A machine that serves itself needs no tap; tapping it would only restart its pour.
                if (st.mDishState != DishState::ServeItself) copy->AddComponent<OnClickRaw>()->mDishRawController = raw;
                mRaw[item.mRestaurantItemsName].push_back(raw);
                break;
            }
            case RoomStationKind::Cooker: {
                copy->AddComponent<BoxCollider2D>(size);
                auto* cook = copy->AddComponent<DishCookingController>();
                cook->mItemCookingName = item.mRestaurantItemsName;
                cook->mItemName = st.mItemName;
                cook->mPlacingItem = st.mPlacingItem;
                cook->mClipCooking = st.mClipCooking;
                cook->mClipBurning = st.mClipBurning;
                const Vec2 anchor = StationArt::FoodAnchor(item.mArt);
                // The effect point sits 0.12 above the food and is shared by the three cooking
                // states at all three upgrade levels.
                SceneObject* fx = Node("PointEffect", copy, anchor + Vec2{0, 0.12f});
                // The loop index is cast to DishCookedState below, so that enum has to keep raw,
                // cooked and burned as 0, 1 and 2. The same number selects the picture in
                // CookerFood.
                for (int s = 0; s < 3; ++s) {
                    SceneObject* food = Node(s == 0 ? "Raw" : s == 1 ? "Cooked" : "Burned", copy, anchor, Layer::kFood);
                    food->AddComponent<OrderTreeFollow>();
                    FoodArt::CookerFood(st.mFood, food, s, Layer::kFood);
                    food->SetActive(false);
                    if (s == 2) {
                        // Burned food is thrown away with quick taps on it.
                        food->AddComponent<BoxCollider2D>(Vec2{1.0f, 0.7f});
                        food->AddComponent<OnClickBurn>()->mDishCookingController = cook;
                    }
                    // Each state has a single food object, listed three times to fill the slot for
                    // every upgrade level; hiding it through one entry hides it for all.
                    cook->mDishCookingData.emplace_back(
                        food->Name(), static_cast<DishCookedState>(s), Thrice(food),
                        std::vector<SceneObject*>{fx, fx, fx}, false);
                }
                cook->mTimer.mTimer = Timer(copy, item.mArt, &cook->mTimer);
                copy->AddComponent<OnClickCooking>()->mDishCookingController = cook;
                mCookers[item.mRestaurantItemsName].push_back(cook);
                break;
            }
            case RoomStationKind::Plate: {
                copy->AddComponent<BoxCollider2D>(size);
                auto* plate = copy->AddComponent<DishServeController>();
                SceneObject* food = Node("Food", copy, StationArt::FoodAnchor(item.mArt), Layer::kFood);
                food->AddComponent<FlightLift>(plate, Layer::kFood, Layer::kFlying);
                food->AddComponent<OrderTreeFollow>();
                // The dish and its slot pictures all hang under this node, so moving it carries
                // the whole serving while the plate stays put.
                plate->mServeDishParent = food;
                LayeredPicture dish = DishArt::Plate(st.mDish, food, Layer::kFood);
                DishArt::Attach(dish, food);
                std::map<TableDishes, SceneObject*>& pictures = dish.mLayers;
                for (const RoomSlot& s : st.mSlots) {
                    // A slot takes the dish's own layer for its item if there is one. Checking
                    // count first keeps operator[] from adding an empty layer to the map.
                    SceneObject* pic = pictures.count(s.mRestaurantItemsName) ? pictures[s.mRestaurantItemsName] : nullptr;
                    // An ingredient with no layer gets an empty node, so the slot still has an
                    // object to switch on and off.
                    if (!pic) pic = Node(s.mId, food, {0, 0}, Layer::kFood);
                    pic->SetActive(false);
                    plate->mDishServeData.emplace_back(s.mId, s.mRestaurantItemsName, s.mRequiredItem, s.mExcludeItems,
                                                       Thrice(pic), s.mIsRequiredOtherItem, false);
                }
                // What a squeeze bottle touches; below the plate so taps still reach the plate.
                SceneObject* squeeze = Node("Squeeze", copy, {0, 0}, Layer::kStation - 1);
                squeeze->SetTag(SqueezeController::kSqueezeTag);
                // Covers 80 percent of the plate in each direction: on a plate 1.0 wide, a strip
                // of 0.1 is left free at either side, so a bottle has to come in over the plate
                // rather than touch its rim.
                auto* trig = squeeze->AddComponent<BoxCollider2D>(size * 0.8f);
                trig->mIsTrigger = true;
                copy->AddComponent<OnClickServe>()->mDishServeController = plate;
                mPlates[item.mRestaurantItemsName].push_back(plate);
                break;
            }
            case RoomStationKind::Squeeze: {
                auto* pick = copy->AddComponent<ItemPickController>();
                pick->mRestaurantItemsName = item.mRestaurantItemsName;
                auto* sq = copy->AddComponent<SqueezeController>();
                sq->mRestaurantItemsName = item.mRestaurantItemsName;
                // A fixed radius, unlike the boxes of the other kinds, which follow the size of
                // the art.
                auto* c = copy->AddComponent<CircleCollider2D>(0.42f);
                c->mIsTrigger = true;
                break;
            }
            case RoomStationKind::Dustbin: {
                copy->AddComponent<BoxCollider2D>(size);
                // The landing point belongs to the bin, so a hit wobbles the bin.
                mDustbinPoint = Node("PointDustbin", copy, Vec2{0, 0.3f});
                break;
            }
        }
    }
}

// Connects stations by item name once all of them are built, so their order in the layout does not
// matter. A raw station gets the scene objects it feeds, a cooker gets the plate controllers it
// feeds, and a plate collects the raw controllers of every station it lists. A name that was never
// built gives an empty list through operator[], not an error.
void RoomBuilder::Wire(const RoomLayout& layout) {
    for (const RoomItem& item : layout.mRestaurantItems) {
        const RoomStation& st = item.mStation;
        const TableDishes me = item.mRestaurantItemsName;
        if (st.mKind == RoomStationKind::Raw)
            for (DishRawController* raw : mRaw[me]) raw->mDishData = mCopies[st.mFeeds];
        if (st.mKind == RoomStationKind::Cooker)
            for (DishCookingController* cook : mCookers[me]) cook->mDishServeController = mPlates[st.mFeeds];
        if (st.mKind == RoomStationKind::Plate)
            for (DishServeController* plate : mPlates[me])
                for (TableDishes s : st.mStations)
                    for (DishRawController* raw : mRaw[s]) plate->mDishRawControllers.push_back(raw);
    }
}

SceneObject* RoomBuilder::MakeFigure(const RoomLayout& layout, int index) {
    SceneObject* fig = CustomerArt::MakeFigure(mCustomers, index, layout.mOrderPictures);
    // The height comes from the first customer place, so the figure is already level with it; a
    // layout without places falls back to 0. The figure waits hidden at x = -13 until something
    // else places and shows it.
    const float y = layout.mCustomerPositions.empty() ? 0.f : layout.mCustomerPositions[0].y;
    fig->SetLocalPosition({-13.f, y});
    fig->SetActive(false);
    return fig;
}
