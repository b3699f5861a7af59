// The level session: one per level scene, from building the level to its result.
//
// The room it plays in is handed to it as plain records before its first frame (the room builder does
// this from content; tests build small rooms in code):
//
//   auto* gm = levelRoot->AddComponent<GameManager>();
//   gm->mRestaurantData = rooms;     // one RestaurantData per Restaurant, indexed by its value. Each has
//                                    //   mRestuarant (the room object, shown only for its own levels),
//                                    //   mCustomerPositions (counter places: their world positions are
//                                    //   where customers stand; their count caps customers at once),
//                                    //   mRestaurantItems (TableItems: copies = station objects carrying
//                                    //   the station components, pictures per copy per upgrade level),
//                                    //   mPointDustbin (discarded food flies here).
//   gm->FCreateCustomers(6, [&](int i) { return MakeFigure(i); });   // or fill mCustomers directly:
//                                    //   figures, each with a CustomerController; >= counter places
//   gm->mUIManagerMain = hud;        // the level scene's screen manager (pages, HUD logic)
//   gm->mFxConfetti = confetti;      // optional
//
// On its first frame it builds the level of Modules::mLevelNoCurrent (FCreateLevel); the HUD's level-start
// card calls FStartGame when it closes. Stations, customers and pages reach it through
// GameManager::Instance().
//
// Timed steps are Sequences: FCallCustomerIn, FOrderServed and FShowIntro are started with StartSequence
// by the component that owns them (GameManager itself, or a leaving customer, whose sequences end when
// its figure is hidden at the exit).
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Singleton.h"
#include "engine/render/Sprite.h"
#include "game/data/CustomerOrder.h"
#include "game/data/Enums.h"
#include "game/data/LevelData.h"
#include "game/data/RestaurantData.h"

class CustomerController;
class DishServeController;
class DishCookingController;
class SceneObject;
class SpecialPowerButton;
class UIManagerMain;
// The level's pages belong to the UI above; the session names them only (game/ui/framework/Pages.h).
enum class PagesMain : int;

class GameManager : public Singleton<GameManager> {
public:
    // ---- constants ----
    static constexpr float mCustomerPositionIn = -13.0f;   // x where customers appear and are parked
    static constexpr float mCustomerPositionOut = 17.0f;   // x leaving customers walk to
    static constexpr float mCustomerInterval = 2.5f;       // seconds between customer calls
    static constexpr float kWelcomeDelay = 0.65f;
    static constexpr float kIntroDelay = 2.5f;             // before a Delay tutorial step

    // ---- authored (set before the first frame) ----
    std::vector<RestaurantData> mRestaurantData;  // indexed by Restaurant
    std::vector<SceneObject*> mCustomers;         // figures, each with a CustomerController
    Sprite mSpriteTimerGreen, mSpriteTimerGreenFill, mSpriteTimerRed, mSpriteTimerRedFill;
    UIManagerMain* mUIManagerMain = nullptr;      // falls back to UIManagerMain::Instance()
    SceneObject* mFxConfetti = nullptr;

    // ---- run time ----
    int mLevelNo = 0;
    int mSubLevelNo = 0;
    LevelData mLevelDataCurrent;
    RestaurantData mRestaurantDataCurrent;
    TargetType mTargetType = TargetType::Coins;
    int mLevelPayment = 0;
    int mCoinsToDeduct = 0;
    std::vector<SceneObject*> mTableItems;
    int mMaxCustomersOnBoard = 0;
    std::vector<int> mCustomersOnBoardId;        // figures in the room (walking in, waiting, walking out)
    std::vector<int> mCustomersPlacementFilled;  // counter places taken
    int mCustomersIn = 0;
    int mCustomersOut = 0;
    int mCustomersCalled = 0;                    // calls so far (a timer level's mCustomersIn starts over)
    std::vector<CustomerOrder> mCustomerOrder;   // open orders, in the order they were shown
    std::vector<DishServeController*> mDishServeController;
    std::vector<DishCookingController*> mDishCookingController;
    std::array<bool, 9> mPowerUp{};
    std::array<float, 9> mTimerPowerUp{};        // 0 = the whole level
    std::array<bool, 3> mCondition{};
    // The power-ups handed over as chosen (from stock) before the free ones joined Modules'
    // list: what a retry of the level hands over again.
    std::vector<PowerUp> mPowerUpsChosen;
    bool mIsPlay = false;
    bool mCountDown = false;
    float mCountDownTimer = 0.0f;

    // tutorial
    bool mIsIntro = false;
    bool mShowingIntro = false;
    int mIntroStepsCompleted = 0;
    std::vector<TableDishes> mIntroDish;

    // special power-ups
    bool mMakeAllCustomersHappy = false;
    bool mMakeSingleCustomerHappy = false;
    float mTotalTimerAllHappy = 0.0f;
    float mTimerAllHappy = 0.0f;
    float mTotalTimerSingleHappy = 0.0f;
    float mTimerSingleHappy = 0.0f;
    Ref<CustomerController> mSingleCustomerIndex;  // the customer the CupCake effect holds

    // The level has been completed or failed; nothing restarts play after this.
    bool mLevelEnded = false;
    // A customers-level end check fell while play was paused (second chance); it runs on resume.
    bool mEndCheckPending = false;
    // A timer level's clock ran out while pays of orders served before it were still on their way to
    // the counter; the end check waits for them, or a player who made the target would be offered
    // more time and then failed.
    bool mClockEndWaiting = false;
    // Pays of orders served while the clock ran that have not landed yet (shared like the call-ins:
    // a leaving customer's sequence may outlive the manager).
    std::shared_ptr<int> mPaysLanding = std::make_shared<int>(0);
    // Call-in sequences started and not yet ended (shared: a leaving customer's sequence may outlive
    // the manager at scene unload).
    std::shared_ptr<int> mPendingCallIns = std::make_shared<int>(0);

    // ---- engine hooks ----
    void OnCreate() override;
    void OnShown() override;    // registers the back action (pause)
    void OnHidden() override;   // removes it
    void OnFirstFrame() override;
    void OnFrame(float dt) override;

    // ---- room set-up ----
    // Appends `count` figures made by `factory(index)`; each must carry a CustomerController.
    void FCreateCustomers(int count, const std::function<SceneObject*(int)>& factory);

    // ---- session ----
    void FCreateLevel();
    void FStartGame();
    void FStartCooking();
    Sequence FCallCustomerIn(float delay = 0.0f);
    // Starts a call-in sequence owned by this manager.
    void FStartCallCustomerIn(float delay = 0.0f);
    int MCustomerId() const;           // a free figure, drawn at random (room must not be full)
    int MCustomerPlacementId() const;  // a free counter place, drawn at random
    void FCallCustomerReset(int customerId, int placementId);
    void PausePlay();
    void FResumePlay();
    void FResumeCooking();
    void FTweenItem(SceneObject* item, float mTimeAni = 0.1f);
    // The back key in a level: the HUD's pause button.
    void FBackAction();

    // ---- scoring and end ----
    Sequence FOrderServed(int pay, bool isServed);
    void FDeductPayment(int amount);
    void FShowResult();
    void FShowComplete();
    void FShowPreLevelFail();
    void FShowFail(float delay = 1.0f);
    void FCallAllCustomerOut();
    void FAddMoreCustomers(int customersToAdd);
    void FAddMoreTime(float timeToAdd);
    void FAskSecondChance(Condition condition);
    // Whether the level scene can show this page (its object exists).
    bool FCanShowPage(PagesMain page) const;
    // The player paid for the second chance: play and cooking go on.
    void FAddSecondChance();

    // ---- tutorial ----
    // Shows the current step after `delay` seconds; with no delay, at once (before the next frame).
    Sequence FShowIntro(float delay = 0.0f);
    void FIntroSteps();
    void FIntroFinished();
    bool FSelectedIntroDish(const std::vector<TableDishes>& tableDishes) const;
    bool FSelectedIntroDish(TableDishes tableDish) const;
    // Where a room point shows on the HUD canvas: the tutorial frame (a direct child of the canvas) is
    // placed there over the item it points at.
    static constexpr float kCanvasPixelsPerUnit = 100.0f;
    static Vec2 FWorldToCanvas(Vec2 world);

    // ---- power-ups ----
    void FActivateSpecialPowerUp(PowerUp powerUp, SpecialPowerButton* itemSpecialPowerData);
    void MakeCustomersHappy(PowerUp powerUp);
    void FAutoServe();

    // ---- queries ----
    const SubLevelData& MSubLevel() const;
    int MCustomersInSubLevel() const;
    bool FIsPowerUp(PowerUp p) const { return mPowerUp[ToInt(p)]; }
    bool FIsCondition(Condition c) const { return mCondition[ToInt(c)]; }
    CustomerController* FCustomer(int customerId) const;
    // Customers now in the room, in the order they were called.
    std::vector<CustomerController*> FCustomersInRoom() const;
    UIManagerMain* FUIManagerMain() const;

    // --- used by the kitchen stations ---

private:
    static constexpr int kMenuLevelSelection = 1;  // PagesMenu::LevelSelection (a menu-layer value)
    // Shows a page the level cannot go on without (the start card, the welcome, an offer, the
    // complete page); one the scene cannot show fails the level instead.
    void FShowNeededPage(PagesMain page, float delay);
    Sequence FLeaveWithoutFailPage(float delay);
    void FShowIntroStep();
    void FUpdateSpecialPowerUps(float dt);
    void FRunEndCheck();
    void FSetCustomersText();
    void FSetTimerText();
    static SubLevelData sEmptySubLevel;

    // Rest scale of an item while its squash runs.
    struct SquashRest {
        Ref<SceneObject> mItem;
        Vec2 mScale;
        double mUntil = 0.0;
    };
    std::vector<SquashRest> mSquashRest;
};
