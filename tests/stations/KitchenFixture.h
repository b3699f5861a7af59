// A small kitchen built in code: a level session that is playing (its own frame hooks switched off so
// the test decides everything), a dustbin, and builders for plates, raw-item stations, cookers and
// customers. Stations are started the way the session starts them: shown, then sent FCallStart.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "game/data/Modules.h"
#include "game/level/CustomerController.h"
#include "game/level/GameManager.h"
#include "game/level/stations/DishCookingController.h"
#include "game/level/stations/DishRawController.h"
#include "game/level/stations/DishServeController.h"
#include "game/level/stations/EffectsManager.h"
#include "game/level/stations/StationFeedback.h"
#include "game/level/stations/StationLevel.h"

// Gives the station tests a level they drive by hand, one fixed frame of 1/60 s at a time. SetUp
// builds the session and installs a recorder in place of the real feedback; the builders then add
// stations under the same root, and a test calls Start on them before it uses them. After that,
// Run and Frame are what move time on, and the test reads the stations' fields and the recorder.
// Engine, settings and feedback are shared by the whole process, so TearDown puts them back.
constexpr float kDt = 1.0f / 60.0f;

// Remembers what the stations asked to sound and buzz.
class RecordingFeedback : public StationFeedback {
public:
    struct Played {
        std::string mClip;
        bool mLoop;
    };
    // A clip counts as looping from here until StopClip names it; whether a loop was asked for is
    // kept in mPlayed. A station without a clip leaves no trace.
    void PlayClip(const std::string& clip, bool loop) override {
        if (clip.empty()) return;
        mPlayed.push_back({clip, loop});
        mLooping.push_back(clip);
    }
    // Removes every entry of the clip, so one stop ends it however often it was started.
    void StopClip(const std::string& clip) override { std::erase(mLooping, clip); }
    void PlayShared(StationSound sound, int variant) override { mShared.push_back({sound, variant}); }
    void VibrateMedium() override { ++mVibrations; }

    // Counts the sound over all its variants.
    int SharedCount(StationSound sound) const {
        int n = 0;
        for (auto& s : mShared) n += s.first == sound;
        return n;
    }
    bool IsLooping(const std::string& clip) const {
        return std::find(mLooping.begin(), mLooping.end(), clip) != mLooping.end();
    }

    std::vector<Played> mPlayed;
    std::vector<std::string> mLooping;
    std::vector<std::pair<StationSound, int>> mShared;
    int mVibrations = 0;
};

// One slot of a plate as a test writes it down: the item, the item that has to be there first, if
// any, and the items it does not go with. MakePlate turns it into the plate's own data.
struct SlotSpec {
    // Not explicit on purpose, so that a list of slots can hold a plain {kBun} next to
    // Needs(kPatty, kBun).
    SlotSpec(TableDishes item) : mItem(item) {}  // NOLINT: a bare item is a slot without conditions
    SlotSpec(TableDishes item, bool needsOther, TableDishes required, std::vector<TableDishes> excludes)
        : mItem(item), mNeedsOther(needsOther), mRequired(required), mExcludes(std::move(excludes)) {}
    TableDishes mItem;
    bool mNeedsOther = false;
    TableDishes mRequired = TableDishes::BurgerShopBurgers;
    std::vector<TableDishes> mExcludes;
};

inline SlotSpec Needs(TableDishes item, TableDishes required) { return {item, true, required, {}}; }
// mNeedsOther is false here, so the item only fills the place of the required one.
inline SlotSpec Excludes(TableDishes item, std::vector<TableDishes> others) { return {item, false, item, std::move(others)}; }

class KitchenTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Time::SetTimeScale(1.0f);
        Modules::ResetState();
        // Each item starts at level 1, and the list gets its full size here, which SetLevel relies
        // on when it writes by index.
        Modules::Save().mTableItemsLevel.assign(Modules::mTotalRestaurantItems, 1);
        Modules::mDiscardCount = 2;
        // The recorder is emptied before it is installed, so its counts start at zero in each
        // test.
        mFeedback = RecordingFeedback();
        StationFeedback::Install(&mFeedback);

        mRoot = SceneObject::Create("Level");
        mGm = mRoot->AddComponent<GameManager>();
        // The session's own frame (clock, level creation) stays out of these tests.
        mGm->SetEnabled(false);
        // With its own frame off, the session does not start play by itself, so the flag is set by
        // hand.
        mGm->mIsPlay = true;
        mDustbin = SceneObject::Create("Dustbin", mRoot);
        mDustbin->SetPosition({8.0f, -3.0f});
        mPointDustbin = SceneObject::Create("Point", mDustbin);
        mGm->mRestaurantDataCurrent.mPointDustbin = mPointDustbin;
    }

    void TearDown() override {
        // The level goes first, while the recorder is still installed. The recorder is a member of
        // this fixture, so its pointer must be taken out before the fixture is destroyed.
        Engine::Reset();
        StationFeedback::Install(nullptr);
        Modules::ResetState();
        Time::SetTimeScale(1.0f);
    }

    static void SetLevel(TableDishes item, int level) { Modules::Save().mTableItemsLevel[ToInt(item)] = level; }

    // Whole frames for a span of seconds (rounded up, so the span has surely passed).
    static void Run(float seconds) { Engine::RunFrames(static_cast<int>(std::ceil(seconds / kDt - 1e-3f))); }
    static void Frame() { Engine::Step(kDt); }

    // The session reveals every station and sends it FCallStart.
    void Start(const std::vector<SceneObject*>& stations) {
        for (SceneObject* s : stations) {
            s->SetActive(true);
            s->SendMessage(Message::FCallStart);
        }
    }

    // A plate at x with a food group and one picture per plate level for each slot.
    DishServeController* MakePlate(const std::string& name, float x, const std::vector<SlotSpec>& slots) {
        SceneObject* plate = SceneObject::Create(name, mRoot);
        plate->SetPosition({x, 0.0f});
        SceneObject* food = SceneObject::Create("Food", plate);
        auto* serve = plate->AddComponent<DishServeController>();
        serve->mServeDishParent = food;
        for (const SlotSpec& spec : slots) {
            // Three pictures for levels 1 to 3, stored from index 0; SlotPictureShown takes the
            // level and subtracts one.
            std::vector<SceneObject*> pictures;
            for (int level = 1; level <= 3; ++level)
                pictures.push_back(SceneObject::Create(name + "." + std::to_string(ToInt(spec.mItem)) + "." +
                                                           std::to_string(level),
                                                       food));
            serve->mDishServeData.emplace_back(name, spec.mItem, spec.mRequired, spec.mExcludes, pictures,
                                               spec.mNeedsOther, false);
        }
        mObjects.push_back(plate);
        return serve;
    }

    // Builds a raw-item station that feeds the given devices, which may be plates or cookers. The
    // item it holds and the item it cooks are the same here.
    DishRawController* MakeStation(const std::string& name, TableDishes item, DishState state,
                                   TableDishes placing, const std::vector<Component*>& devices,
                                   float timeToServe = 0.0f) {
        SceneObject* obj = SceneObject::Create(name, mRoot);
        auto* raw = obj->AddComponent<DishRawController>();
        raw->mItemName = item;
        raw->mCookingItem = item;
        raw->mPlacingItem = placing;
        raw->mDishState = state;
        raw->mTimeToServe = timeToServe;
        raw->mClipCooking = name + ".clip";
        for (Component* d : devices) raw->mDishData.push_back(d->Object());
        raw->mTimer.mTimer = SceneObject::Create("Timer", obj);
        raw->mTimer.mTimer->SetActive(false);
        for (int level = 1; level <= 3; ++level)
            raw->mDishCooking.push_back(SceneObject::Create("Preparing" + std::to_string(level), obj));
        // The link to a plate goes both ways: the station lists the plate's object, and the plate
        // lists the station. Other devices are only listed by the station.
        for (Component* d : devices)
            if (auto* plate = dynamic_cast<DishServeController*>(d)) plate->mDishRawControllers.push_back(raw);
        mObjects.push_back(obj);
        return raw;
    }

    // A cooker with raw, cooked and burned pictures per level and an effect point for each state.
    DishCookingController* MakeCooker(const std::string& name, float x, TableDishes food, TableDishes cookerItem,
                                      TableDishes placing, const std::vector<DishServeController*>& plates) {
        SceneObject* obj = SceneObject::Create(name, mRoot);
        obj->SetPosition({x, 2.0f});
        auto* cooker = obj->AddComponent<DishCookingController>();
        cooker->mItemName = food;
        cooker->mItemCookingName = cookerItem;
        cooker->mPlacingItem = placing;
        cooker->mDishServeController = plates;
        cooker->mClipCooking = name + ".sizzle";
        cooker->mClipBurning = name + ".burn";
        cooker->mTimer.mTimer = SceneObject::Create("Timer", obj);
        // The order has to match DishCookedState, because the loop turns the index into the state:
        // 0 is raw, 1 cooked, 2 burned.
        const char* states[] = {"Raw", "Cooked", "Burned"};
        for (int s = 0; s < 3; ++s) {
            std::vector<SceneObject*> pictures, points;
            for (int level = 1; level <= 3; ++level)
                pictures.push_back(SceneObject::Create(std::string(states[s]) + std::to_string(level), obj));
            // Each state gets one effect point more than the one before it: one for raw, two for
            // cooked, three for burned.
            for (int p = 0; p <= s; ++p) points.push_back(SceneObject::Create("Fx" + std::to_string(p), obj));
            cooker->mDishCookingData.emplace_back(states[s], static_cast<DishCookedState>(s), pictures, points, false);
        }
        for (int level = 1; level <= 3; ++level)
            cooker->mCookingVessels.push_back(SceneObject::Create("Vessel" + std::to_string(level), obj));
        mObjects.push_back(obj);
        return cooker;
    }

    // The effect pools with one template per kind.
    EffectsManager* MakeEffects() {
        SceneObject* obj = SceneObject::Create("Effects", mRoot);
        auto* fx = obj->AddComponent<EffectsManager>();
        // The order matters, since an effect is looked up by the number of its EffectType.
        const char* names[] = {"Steam", "Smoke", "Fire"};
        for (const char* n : names) {
            EffectsData data;
            data.mName = n;
            data.mEffect = SceneObject::Create(n, obj);
            data.mEffectParent = obj;
            fx->mEffectData.push_back(data);
        }
        return fx;
    }

    // A customer standing at x with its order open (it arrives on the first frame). Dishes are burgers
    // unless `kinds` names them.
    CustomerController* MakeCustomer(float x, const std::vector<std::vector<TableDishes>>& dishes,
                                     const std::vector<Dishes>& kinds = {}) {
        // The number of customers so far serves as the id. The figure and its place are each added
        // once per call, so the id is also the customer's index in the session's list.
        const int id = static_cast<int>(mGm->mCustomers.size());
        SceneObject* figure = SceneObject::Create("Customer" + std::to_string(id), mRoot);
        figure->SetPosition({x, 3.0f});
        auto* customer = figure->AddComponent<CustomerController>();
        SceneObject* serve = SceneObject::Create("ServePoint", figure);
        customer->mPointServe = {serve, serve};
        SceneObject* place = SceneObject::Create("Place" + std::to_string(id), mRoot);
        place->SetPosition({x, 3.0f});
        mGm->mRestaurantDataCurrent.mCustomerPositions.push_back(place);
        mGm->mCustomers.push_back(figure);
        mGm->mCustomersOnBoardId.push_back(id);
        std::vector<DishData> order;
        // A kinds list shorter than the dishes is fine: the dishes beyond its end become burgers.
        for (size_t i = 0; i < dishes.size(); ++i)
            order.push_back({"dish", i < kinds.size() ? kinds[i] : Dishes::Burger, dishes[i]});
        customer->FCallCustomer(id, id, order);
        return customer;
    }

    // Null counts as not shown. Only the object's own flag is read, so a hidden parent makes no
    // difference.
    static bool Shown(const SceneObject* o) { return o && o->ActiveSelf(); }
    static bool SlotFilled(const DishServeController* plate, size_t slot) { return plate->mDishServeData[slot].mIsCooked; }
    static bool SlotPictureShown(const DishServeController* plate, size_t slot, int level = 1) {
        return Shown(plate->mDishServeData[slot].mDishes[static_cast<size_t>(level - 1)]);
    }

    RecordingFeedback mFeedback;
    SceneObject* mRoot = nullptr;
    GameManager* mGm = nullptr;
    SceneObject* mDustbin = nullptr;
    SceneObject* mPointDustbin = nullptr;
    std::vector<SceneObject*> mObjects;
};
