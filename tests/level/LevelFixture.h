// A headless level on a small room built in code, stepped with a fixed frame time.
//
//   Build(MakeLevel({MakeSub(LevelType::Customers, TargetType::Coins, 100, Customers(4))}), 3);
//   StartPlay();                 // through the level-start card until play runs (time 0 = play start)
//   RunFor(2.5f);                // exact frames of kDt
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "game/data/Modules.h"
#include "game/level/CustomerController.h"
#include "game/level/GameManager.h"
#include "game/ui/framework/BackButtonHandler.h"
#include "game/ui/framework/Page.h"
#include "game/ui/framework/UIManagerMain.h"

namespace level_test {

// Builds a playable level out of plain scene objects and advances it frame by frame, so a test can
// check game state at an exact moment. The free Make functions assemble the data from the inside
// out: dishes into customers, customers into a sub-level, the sub-level into a level. SetUp binds
// a fresh save, Build turns the data into a scene, StartPlay runs until play begins, and the Run
// helpers go on from there. Helpers that go through gm or ui need Build to have run first.
constexpr float kDt = 0.01f;

inline DishData MakeDish(Dishes dish, std::vector<TableDishes> items) {
    DishData d;
    d.mName = "dish";
    d.mDishes = dish;
    d.mTableDishes = std::move(items);
    return d;
}

inline CustomerData MakeCustomer(std::vector<DishData> dishes) {
    CustomerData c;
    c.mId = "customer";
    c.mDishData = std::move(dishes);
    return c;
}

// n customers, each ordering one burger of bun + cutlet.
inline std::vector<CustomerData> Customers(int n) {
    // An n of zero or less gives an empty list.
    std::vector<CustomerData> out;
    for (int i = 0; i < n; ++i)
        out.push_back(MakeCustomer({MakeDish(Dishes::Burger, {TableDishes::BurgerShopBurgers, TableDishes::BurgerShopCutlets})}));
    return out;
}

inline SubLevelData MakeSub(LevelType type, TargetType target, int goal, std::vector<CustomerData> customers,
                            float time = 0.0f) {
    SubLevelData s;
    s.mLevelType = type;
    s.mTargetType = target;
    s.mTarget = goal;
    s.mTimeToServe = time;
    s.mCustomerData = std::move(customers);
    return s;
}

// The same sub-level is stored three times, so a test meets the same goal and customers whichever
// one is current. A test that needs them to differ fills mSubLevelData itself.
inline LevelData MakeLevel(SubLevelData sub) {
    LevelData l;
    l.mRestaurant = Restaurant::Burger;
    l.mSubLevelData = {sub, sub, sub};
    return l;
}

class LevelTest : public ::testing::Test {
protected:
    // Some tests call TearDown and SetUp again by hand to run several cases in one body, so the
    // save and the page log are reset here too.
    void SetUp() override {
        Engine::Reset();
        Time::SetTimeScale(1.0f);
        Modules::ResetState();
        // A fixed seed makes the random draws repeat from run to run.
        Random::Seed(7);
        mSave = SaveData{};
        mPageLog.clear();
        mSave.mTableItemsLevel.assign(Modules::mTotalRestaurantItems, 1);
        // Five of each in stock lets a test tell billed from free: one billed use leaves 4, a free
        // one leaves 5.
        mSave.mPowerUpsAvailable.assign(Modules::mTotalPowerUps, 5);
        mSave.mPowerUpsUnlocked.assign(Modules::mTotalPowerUps, 1);
        mSave.mSubLevelCompleted.assign(Modules::mTotalLevels, 0);
        mSave.mAchievementsCollectedData.assign(Modules::mTotalAchievements, 0);
        mSave.mDailyTasks.assign(Modules::mTotalDailyTasks, 0);
        mSave.mTicketsCollectedInEachRestaurant.assign(Modules::mTotalRestaurants, 0);
        mSave.mStarsEarnedInEachRestaurant.assign(Modules::mTotalRestaurants, 0);
        mSave.mTotalEnergy = 3;
        // The save is bound by pointer, so what the game writes shows up in mSave, and a test can
        // still edit it before Build.
        Modules::BindSaveData(&mSave);
    }

    // The scene is reset while the save is still bound. Unbinding comes before mSave is destroyed,
    // so Modules does not keep a pointer into a dead fixture.
    void TearDown() override {
        Engine::Reset();
        Time::SetTimeScale(1.0f);
        Modules::BindSaveData(nullptr);
        Modules::ResetState();
    }

    // The level table holds `level` at index 0; the room has `places` counter places (x = 0, y = 0, 1,
    // 2, ...) and `figures` customer figures parked at y = 0. Items are the room's kitchen items.
    void Build(LevelData level, int places = 3, int figures = 6, std::vector<TableItems> items = {}) {
        Modules::mLevelData = {std::move(level)};
        Modules::mLevelNoCurrent = 0;

        // Created ahead of the pages and the level, so the back handler exists by the time they
        // register an action.
        mBackRoot = SceneObject::Create("Back");
        mBackRoot->AddComponent<BackButtonHandler>();

        SceneObject* uiRoot = SceneObject::Create("UI");
        ui = uiRoot->AddComponent<UIManagerMain>();
        std::vector<Ref<SceneObject>> pages;
        // The loop includes Loading, so a page's index equals its enum value; PageShown and Show
        // depend on that.
        for (int i = 0; i <= int(PagesMain::Loading); ++i) {
            SceneObject* p = SceneObject::Create("Page" + std::to_string(i), uiRoot);
            Page* c = p->AddComponent<Page>();
            c->mFill = [this, i] { mPageLog.push_back("show:" + std::to_string(i)); };
            c->mCloseHook = [this, i] { mPageLog.push_back("close:" + std::to_string(i)); };
            pages.push_back(p);
        }
        ui->FSetPages(pages);
        ui->mPanelHighlighter = SceneObject::Create("Highlighter", uiRoot);

        SceneObject* levelRoot = SceneObject::Create("Level");
        gm = levelRoot->AddComponent<GameManager>();
        gm->mUIManagerMain = ui;
        RestaurantData room;
        room.mRestaurantName = "burger";
        room.mRestuarant = SceneObject::Create("Room", levelRoot);
        for (int i = 0; i < places; ++i) {
            SceneObject* place = SceneObject::Create("Place" + std::to_string(i), room.mRestuarant);
            place->SetPosition({0.0f, float(i)});
            room.mCustomerPositions.push_back(place);
        }
        room.mPointDustbin = SceneObject::Create("Dustbin", room.mRestuarant);
        room.mRestaurantItems = std::move(items);
        // One room is installed. A test that uses other restaurants has to extend this list, as
        // LevelMusicTest does.
        gm->mRestaurantData = {room};
        SceneObject* crowd = SceneObject::Create("Customers", levelRoot);
        // The crowd pointer is captured by value because the local variable ends with Build.
        gm->FCreateCustomers(figures, [crowd](int i) {
            SceneObject* fig = SceneObject::Create("Customer" + std::to_string(i), crowd);
            fig->AddComponent<CustomerController>();
            return fig;
        });
    }

    // Runs the level-start card until play runs; game time then counts from the play start.
    void StartPlay() {
        // Waits at most 1000 frames, 10 s at kDt. A failed ASSERT leaves only this function, so
        // the test body would go on with mPlayStart unchanged.
        ASSERT_TRUE(Engine::RunUntil([this] { return gm->mIsPlay; }, 1000, kDt));
        mPlayStart = Time::GameTimeExact();
    }

    double Now() const { return Time::GameTimeExact() - mPlayStart; }

    // Rounds to the nearest frame, because a float quotient such as 1.1f / 0.01f need not be
    // exactly 110 and truncating could lose one. Frames still run at time scale 0, but game time
    // does not advance.
    void RunFor(float seconds) { Engine::RunFrames(int(std::lround(seconds / kDt)), kDt); }

    // Runs until `pred` holds, at most `seconds`; false if it never did.
    bool RunUntil(const std::function<bool()>& pred, float seconds) {
        return Engine::RunUntil(pred, int(std::lround(seconds / kDt)), kDt);
    }

    // Game times (from the play start) at which customers were called, while running `seconds`.
    std::vector<double> RecordCalls(float seconds, std::vector<int>* records = nullptr) {
        std::vector<double> times;
        int last = gm->mCustomersIn;
        const int frames = int(std::lround(seconds / kDt));
        for (int f = 0; f < frames; ++f) {
            Engine::Step(kDt);
            // A call is seen as a change of the counter after a frame, so times are accurate to
            // one kDt and two calls in one frame would give one entry.
            if (gm->mCustomersIn != last) {
                times.push_back(Now());
                if (records) records->push_back(last);  // the record index that was called
                last = gm->mCustomersIn;
            }
        }
        return times;
    }

    // The customers in the room that are waiting at the counter.
    std::vector<CustomerController*> Waiting() const {
        // The room list can still hold customers who are walking out, hence the extra check of
        // mWaiting.
        std::vector<CustomerController*> out;
        for (CustomerController* c : gm->FCustomersInRoom())
            if (c->mWaiting) out.push_back(c);
        return out;
    }

    bool PageShown(PagesMain page) const { return ui->FIsPageOpen(page); }
    int CountLog(const std::string& entry) const {
        int n = 0;
        for (auto& s : mPageLog) n += s == entry;
        return n;
    }
    // Must build the same text as the mFill hook in Build, or CountLog finds no match.
    static std::string Show(PagesMain p) { return "show:" + std::to_string(int(p)); }

    int Achievement(AchievementsTypes t) const { return mSave.mAchievementsCollectedData[ToInt(t)]; }
    int DailyTask(DailyTasksType t) const { return mSave.mDailyTasks[ToInt(t)]; }

    SaveData mSave;
    // Set by Build and owned by the scene, so gm and ui are stale after an engine reset until
    // Build runs again.
    GameManager* gm = nullptr;
    UIManagerMain* ui = nullptr;
    SceneObject* mBackRoot = nullptr;
    std::vector<std::string> mPageLog;
    double mPlayStart = 0.0;
};

}  // namespace level_test
