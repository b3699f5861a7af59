#include "game/level/GameManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/render/Camera.h"
#include "game/data/Modules.h"
#include "game/data/SceneName.h"
#include "game/level/CustomerController.h"
#include "game/presentation/AudioManager.h"
#include "game/level/LevelCounters.h"
#include "game/level/SpecialPowerButton.h"
#include "game/ui/framework/BackButtonHandler.h"
#include "game/ui/framework/Pages.h"
#include "game/ui/framework/UIManagerMain.h"
#include "game/ui/level/ResultReports.h"

// The kitchen stations are built beside the session; until their headers exist the session simply has
// no plates to auto-serve and no cookers to freeze.
#if __has_include("game/level/stations/DishServeController.h")
#include "game/level/stations/DishServeController.h"
#define SIZZLE_HAS_PLATES 1
#endif
#if __has_include("game/level/stations/DishCookingController.h")
#include "game/level/stations/DishCookingController.h"
#define SIZZLE_HAS_COOKERS 1
#endif

SubLevelData GameManager::sEmptySubLevel;

namespace {
// The value may be of another type than the entries (a key against the save's nullable key list).
template <class T, class V>
bool Contains(const std::vector<T>& list, const V& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}
template <class T>
void EraseFirst(std::vector<T>& list, const T& value) {
    auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end()) list.erase(it);
}
void SetCookersRunning(const std::vector<DishCookingController*>& cookers, bool running) {
#ifdef SIZZLE_HAS_COOKERS
    for (DishCookingController* c : cookers)
        if (c) c->FSetTimerRunning(running);
#else
    (void)cookers;
    (void)running;
#endif
}
}  // namespace

// ---------------------------------------------------------------------------------------------------
// engine hooks

void GameManager::OnCreate() { Singleton<GameManager>::OnCreate(); }

void GameManager::OnShown() {
    Ref<GameManager> self(this);
    BackButtonHandler::FRegister([self] {
        if (GameManager* gm = self.Get()) gm->FBackAction();
    }, this);
}

void GameManager::OnHidden() { BackButtonHandler::FUnregister(this); }

void GameManager::OnFirstFrame() {
    FCreateLevel();
    ResultReports::RequestInterstitial();
}

void GameManager::OnFrame(float dt) {
    if (!mIsPlay) return;
    if (mCountDown) {
        mCountDownTimer -= dt;
        if (mCountDownTimer <= 0.0f) {
            mCountDown = false;
            mCountDownTimer = 0.0f;
            mClockEndWaiting = true;
        }
        FSetTimerText();
    }
    if (mClockEndWaiting && *mPaysLanding == 0) {
        mClockEndWaiting = false;
        FShowResult();
    }
    FUpdateSpecialPowerUps(dt);
}

// ---------------------------------------------------------------------------------------------------
// room set-up and queries

void GameManager::FCreateCustomers(int count, const std::function<SceneObject*(int)>& factory) {
    for (int i = 0; i < count; ++i) {
        SceneObject* fig = factory(int(mCustomers.size()));
        if (!fig || !fig->GetComponent<CustomerController>()) {
            Log::Error("customer figure %d has no CustomerController; skipped", i);
            continue;
        }
        mCustomers.push_back(fig);
    }
}

const SubLevelData& GameManager::MSubLevel() const {
    const auto& subs = mLevelDataCurrent.mSubLevelData;
    if (mSubLevelNo >= 0 && mSubLevelNo < int(subs.size())) return subs[mSubLevelNo];
    return sEmptySubLevel;
}

int GameManager::MCustomersInSubLevel() const { return int(MSubLevel().mCustomerData.size()); }

CustomerController* GameManager::FCustomer(int customerId) const {
    if (customerId < 0 || customerId >= int(mCustomers.size()) || !mCustomers[customerId]) return nullptr;
    return mCustomers[customerId]->GetComponent<CustomerController>();
}

std::vector<CustomerController*> GameManager::FCustomersInRoom() const {
    std::vector<CustomerController*> out;
    for (int id : mCustomersOnBoardId)
        if (CustomerController* c = FCustomer(id)) out.push_back(c);
    return out;
}

UIManagerMain* GameManager::FUIManagerMain() const {
    return mUIManagerMain ? mUIManagerMain : UIManagerMain::Instance();
}

// ---------------------------------------------------------------------------------------------------
// level creation

void GameManager::FCreateLevel() {
    UIManagerMain* ui = FUIManagerMain();
    SaveData& save = Modules::Save();

    // 1. reset
    mIsIntro = false;
    mShowingIntro = false;
    mIntroStepsCompleted = 0;
    mIntroDish.clear();
    if (ui && ui->mPanelHighlighter) ui->mPanelHighlighter->SetActive(false);
    if (mFxConfetti) mFxConfetti->SetActive(false);
    mCoinsToDeduct = mCustomersIn = mCustomersOut = mLevelPayment = mCustomersCalled = 0;
    mCustomersOnBoardId.clear();
    mCustomersPlacementFilled.clear();
    mCustomerOrder.clear();
    mDishServeController.clear();
    mDishCookingController.clear();
    mIsPlay = false;
    mLevelEnded = false;
    mEndCheckPending = false;
    mClockEndWaiting = false;
    mMakeAllCustomersHappy = mMakeSingleCustomerHappy = false;
    mSingleCustomerIndex.Reset();

    // 2. park every figure
    for (SceneObject* fig : mCustomers) {
        if (!fig) continue;
        Vec2 p = fig->Position();
        fig->SetPosition({mCustomerPositionIn, p.y});
        fig->SetActive(false);
    }

    // 3. the level and sub-level
    mLevelNo = Modules::mLevelNoCurrent;
    if (mLevelNo >= 0 && mLevelNo < int(Modules::mLevelData.size())) {
        mLevelDataCurrent = Modules::mLevelData[mLevelNo];
    } else {
        Log::Error("level %d is not in the level table; playing an empty level", mLevelNo);
        mLevelDataCurrent = LevelData{};
    }
    const auto& completed = save.mSubLevelCompleted;
    mSubLevelNo = (mLevelNo >= 0 && mLevelNo < int(completed.size())) ? completed[mLevelNo] : 0;
    if (!mLevelDataCurrent.mSubLevelData.empty())
        mSubLevelNo = std::clamp(mSubLevelNo, 0, int(mLevelDataCurrent.mSubLevelData.size()) - 1);
    const SubLevelData& sub = MSubLevel();
    mTargetType = sub.mTargetType;

    // 4. HUD, then the level-start card (both fill next frame, in this order)
    if (ui) ui->FShowPage(PagesMain::GamePlay, 0.0f);
    FShowNeededPage(PagesMain::LevelTarget, 0.0f);  // its close step starts play

    // 5. clock off
    mCountDown = false;

    // 6. the room
    for (RestaurantData& r : mRestaurantData)
        if (r.mRestuarant) r.mRestuarant->SetActive(false);
    const int roomIndex = ToInt(mLevelDataCurrent.mRestaurant);
    if (roomIndex >= 0 && roomIndex < int(mRestaurantData.size())) {
        mRestaurantDataCurrent = mRestaurantData[roomIndex];
    } else {
        Log::Error("no room for restaurant %d", roomIndex);
        mRestaurantDataCurrent = RestaurantData{};
    }
    if (mRestaurantDataCurrent.mRestuarant) mRestaurantDataCurrent.mRestuarant->SetActive(true);
    mMaxCustomersOnBoard = int(mRestaurantDataCurrent.mCustomerPositions.size());

    // 7. every copy of every kitchen item hidden
    for (TableItems& item : mRestaurantDataCurrent.mRestaurantItems)
        for (SceneObject* copy : item.mItems)
            if (copy) copy->SetActive(false);

    // 8. the copies in play, at their upgrade levels
    mTableItems.clear();
    for (TableDishes name : mLevelDataCurrent.mRestaurantItemsList) {
        for (TableItems& item : mRestaurantDataCurrent.mRestaurantItems) {
            if (item.mRestaurantItemsName != name) continue;
            for (TableItemsUpgrade& pics : item.mItemsUpgradeLevel)
                for (SceneObject* pic : pics.mItems)
                    if (pic) pic->SetActive(false);
            const int level = FItemLevel(item.mRestaurantItemsName);
            const int pictureLevel = item.mDependOnOtherItem ? FItemLevel(item.mItemShowUpgrade) : level;
            for (int d = 0; d < level && d < int(item.mItems.size()); ++d) {
                if (d < int(item.mItemsUpgradeLevel.size())) {
                    auto& pics = item.mItemsUpgradeLevel[d].mItems;
                    if (pictureLevel >= 1 && pictureLevel - 1 < int(pics.size()) && pics[pictureLevel - 1])
                        pics[pictureLevel - 1]->SetActive(true);
                }
                mTableItems.push_back(item.mItems[d]);
            }
        }
    }

    // 9. power-ups
    mPowerUpsChosen = Modules::mPowerUpsSelected;  // before the free ones join the list
    mPowerUp.fill(false);
    mTimerPowerUp.fill(0.0f);
    for (int i = 0; i < Modules::mTotalPowerUps; ++i) {
        const PowerUp p = static_cast<PowerUp>(i);
        if (Contains(Modules::mPowerUpsSelected, p)) {
            mPowerUp[i] = true;
            // Taken straight from the record: the HUD is not listening yet.
            if (i < int(save.mPowerUpsAvailable.size())) save.mPowerUpsAvailable[i] -= 1;
            if (p == PowerUp::ComboExtender) FAddAchievement(AchievementsTypes::UseSuperCooker);
            if (p == PowerUp::InstantCook) FAddAchievement(AchievementsTypes::UseInstantCook);
            if (p == PowerUp::DoublePay) FAddAchievement(AchievementsTypes::UseDoublePay);
            Modules::FDailyTask(DailyTasksType::UseBoosts, 1);
        } else if (Contains(mLevelDataCurrent.mDefaultPower, p)) {
            mPowerUp[i] = true;
        }
        if (Contains(Modules::mFreePowerUpsSelected, p) && !mPowerUp[i]) {
            Modules::mPowerUpsSelected.push_back(p);
            mPowerUp[i] = true;
            mTimerPowerUp[i] = Modules::mTimerFreePowerUps;
        }
    }

    // 10. conditions
    mCondition.fill(false);
    for (Condition c : sub.mCondition)
        if (ToInt(c) >= 0 && ToInt(c) < int(mCondition.size())) mCondition[ToInt(c)] = true;

    // 11. the room's music
    if (AudioManager* audio = AudioManager::Instance())
        if (roomIndex >= 0 && roomIndex < int(audio->mClipGamePlayBG.size()))
            audio->FPlayAudioMusic(audio->mClipGamePlayBG[roomIndex], true);
    // 12.
    ResultReports::SetReachedPage(ResultReports::PageName("level_start_", mLevelNo, mSubLevelNo));
}

// ---------------------------------------------------------------------------------------------------
// play

void GameManager::FStartGame() {
    if (mLevelEnded) return;
    mIsPlay = true;
    const SubLevelData& sub = MSubLevel();
    const std::string key = Modules::SubLevelKey(mLevelNo, mSubLevelNo);
    if (!sub.mIntro.mIntroSteps.empty() && !Contains(Modules::Save().mIntroLevelsCompleted, key)) mIsIntro = true;
    if (sub.mLevelType == LevelType::Timer) {
        mCountDownTimer = sub.mTimeToServe;
        // With a tutorial the clock waits for its last step.
        mCountDown = !mIsIntro;
        FSetTimerText();
    }
    UIManagerMain* ui = FUIManagerMain();
    SaveData& save = Modules::Save();
    if (save.mIsFirstVisit && ui) {
        save.mIsFirstVisit = false;
        FShowNeededPage(PagesMain::Welcome, kWelcomeDelay);  // its close step starts cooking
    } else {
        save.mIsFirstVisit = false;
        FStartCooking();
    }
    if (ui) ui->FCallSelectedPowerUps();
}

void GameManager::FStartCooking() {
    FStartCallCustomerIn(0.0f);
    for (SceneObject* copy : mTableItems) {
        if (!copy) continue;
        copy->SetActive(true);
        copy->SendMessage(Message::FCallStart);
    }
}

void GameManager::FStartCallCustomerIn(float delay) { StartSequence(FCallCustomerIn(delay)); }

namespace {
// Counts a sequence (a call-in, a pay on its way) from its start to its end, however it ends (its frame
// is destroyed when its owner is hidden); no counter, nothing counted.
struct InFlight {
    std::shared_ptr<int> mCount;
    explicit InFlight(std::shared_ptr<int> count) : mCount(std::move(count)) {
        if (mCount) ++*mCount;
    }
    ~InFlight() {
        if (mCount) --*mCount;
    }
    InFlight(const InFlight&) = delete;
    InFlight& operator=(const InFlight&) = delete;
};
}  // namespace

Sequence GameManager::FCallCustomerIn(float delay) {
    InFlight guard(mPendingCallIns);
    co_await Wait(delay);
    const SubLevelData& sub = MSubLevel();
    const int count = int(sub.mCustomerData.size());
    // The figure check only matters for a room authored with more places than figures, which could
    // otherwise never find a free figure.
    if (!mIsPlay || mClockEndWaiting || int(mCustomersOnBoardId.size()) >= mMaxCustomersOnBoard ||
        int(mCustomersOnBoardId.size()) >= int(mCustomers.size()) || mCustomersIn >= count)
        co_return;

    const int id = MCustomerId();
    const int place = MCustomerPlacementId();
    SceneObject* fig = mCustomers[id];
    fig->SetActive(true);
    fig->SetPosition({mCustomerPositionIn, fig->Position().y});
    if (CustomerController* c = fig->GetComponent<CustomerController>())
        c->FCallCustomer(id, place, sub.mCustomerData[mCustomersIn].mDishData);
    mCustomersOnBoardId.push_back(id);
    mCustomersPlacementFilled.push_back(place);
    mCustomersIn += 1;
    mCustomersCalled += 1;
    // Shown before a timer level's list starts over, so its text counts down to 0 and not back up.
    FSetCustomersText();
    if (sub.mLevelType == LevelType::Timer && mCustomersIn >= count) mCustomersIn = 0;

    co_await Wait(delay);
    // Counted by calls, not by the record index, which a timer level's list sets back to 0.
    if (mIsIntro && mCustomersCalled >= sub.mIntro.mCustomersToBoard) co_return;
    // The successor belongs to the manager even when a leaving customer started this sequence.
    FStartCallCustomerIn(mCustomerInterval);
}

int GameManager::MCustomerId() const {
    const int n = int(mCustomers.size());
    int id;
    do {
        id = Random::Range(0, n);
    } while (Contains(mCustomersOnBoardId, id));
    return id;
}

int GameManager::MCustomerPlacementId() const {
    const int n = int(mRestaurantDataCurrent.mCustomerPositions.size());
    int place;
    do {
        place = Random::Range(0, n);
    } while (Contains(mCustomersPlacementFilled, place));
    return place;
}

void GameManager::FCallCustomerReset(int customerId, int placementId) {
    if (customerId >= 0 && customerId < int(mCustomers.size()) && mCustomers[customerId]) {
        SceneObject* fig = mCustomers[customerId];
        fig->SetPosition({mCustomerPositionIn, fig->Position().y});
        fig->SetActive(false);
    }
    if (int(mCustomersOnBoardId.size()) == int(mCustomers.size())) FStartCallCustomerIn(0.0f);
    EraseFirst(mCustomersOnBoardId, customerId);
    EraseFirst(mCustomersPlacementFilled, placementId);
    // Every pending call-in may have met the full room while this customer walked out; with none left
    // the remaining customers would never come and the level would never end.
    const bool remaining = MSubLevel().mLevelType == LevelType::Timer || mCustomersIn < MCustomersInSubLevel();
    if (mIsPlay && !mIsIntro && remaining && *mPendingCallIns == 0) FStartCallCustomerIn(mCustomerInterval);
}

void GameManager::PausePlay() {
    mIsPlay = false;
    for (CustomerController* c : FCustomersInRoom()) c->mDishOrdered = false;
}

void GameManager::FResumePlay() {
    if (mLevelEnded) return;
    mIsPlay = true;
    // Only customers waiting with their order shown: walking ones get patience on arrival, leaving ones
    // never again, and those who came during a tutorial keep none.
    for (CustomerController* c : FCustomersInRoom())
        if (c->mWaiting && !c->mLeaving && c->mOrderBarMasked) c->mDishOrdered = true;
    if (mEndCheckPending) {
        mEndCheckPending = false;
        FRunEndCheck();
    }
}

void GameManager::FResumeCooking() { SetCookersRunning(mDishCookingController, true); }

void GameManager::FTweenItem(SceneObject* item, float t) {
    if (!item) return;
    // A wobble started while another still runs squashes around the same rest scale, so quick taps
    // never leave the item distorted.
    Vec2 rest = item->LocalScale();
    const double now = Time::GameTimeExact();
    auto it = std::find_if(mSquashRest.begin(), mSquashRest.end(),
                           [item](const SquashRest& r) { return r.mItem.Get() == item; });
    if (it != mSquashRest.end() && now < it->mUntil)
        rest = it->mScale;
    std::erase_if(mSquashRest, [now](const SquashRest& r) { return !r.mItem.Get() || now >= r.mUntil; });
    mSquashRest.push_back({Ref<SceneObject>(item), rest, now + 5.0 * t});

    const Vec2 steps[5] = {{1.15f, 0.85f}, {0.85f, 1.15f}, {1.1f, 0.9f}, {0.9f, 1.1f}, {1.0f, 1.0f}};
    for (int k = 0; k < 5; ++k)
        Tween::Scale(item, rest.Scaled(steps[k]), t).Delay(float(k) * t).Ease(Ease::Linear);
}

void GameManager::FBackAction() {
    if (UIManagerMain* ui = FUIManagerMain()) ui->FButtonsGamePlay(int(UIManagerMain::ButtonsGamePlay::Pause));
}

void GameManager::FSetCustomersText() {
    if (UIManagerMain* ui = FUIManagerMain()) ui->mTextCustomers = std::to_string(MCustomersInSubLevel() - mCustomersIn);
}

void GameManager::FSetTimerText() {
    UIManagerMain* ui = FUIManagerMain();
    if (!ui) return;
    const float t = std::max(0.0f, mCountDownTimer);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d", int(t / 60.0f), int(std::fmod(t, 60.0f)));
    ui->mTextTimer = buf;
}

// ---------------------------------------------------------------------------------------------------
// scoring and end

Sequence GameManager::FOrderServed(int pay, bool isServed) {
    // Only pays served while the clock runs hold its end check back, so serving after it cannot
    // stretch the level.
    InFlight landing(isServed && mCountDown ? mPaysLanding : nullptr);
    co_await Wait(Modules::mTimeCollection);
    if (isServed) {
        const int prev = mLevelPayment;
        if (FIsPowerUp(PowerUp::DoublePay)) pay *= 2;
        UIManagerMain* ui = FUIManagerMain();
        if (ui && ui->mCheckBooster && mTargetType == TargetType::Coins) {
            const int tip = std::clamp(ui->mBoosterCount - 1, 0, int(Modules::mComboBoosterReward.size()) - 1);
            pay += Modules::mComboBoosterReward[tip];
            Modules::FDailyTask(DailyTasksType::EarnTips, pay);
        }
        mLevelPayment += pay;
        if (ui) ui->FProgressData(float(prev), float(mLevelPayment));
    }
    if (MSubLevel().mLevelType != LevelType::Customers) co_return;
    if (!mIsPlay) {
        // Paused for the second chance: the last departure's check would be lost, so it waits for
        // the resume.
        if (!mLevelEnded && mCustomersOut >= MCustomersInSubLevel()) mEndCheckPending = true;
        co_return;
    }
    FRunEndCheck();
}

void GameManager::FRunEndCheck() {
    if (mIsPlay && MSubLevel().mLevelType == LevelType::Customers && mCustomersOut >= MCustomersInSubLevel())
        FShowResult();
}

void GameManager::FDeductPayment(int amount) {
    if (UIManagerMain* ui = FUIManagerMain()) ui->FPenalty(amount);
    if (mTargetType == TargetType::Coins) {
        const int prev = mLevelPayment;
        mLevelPayment = std::max(0, prev - amount);
        if (UIManagerMain* ui = FUIManagerMain()) ui->FProgressData(float(prev), float(mLevelPayment));
    } else {
        mCoinsToDeduct += amount;
    }
}

void GameManager::FShowResult() {
    if (mLevelPayment < MSubLevel().mTarget) {
        FShowPreLevelFail();
    } else {
        FShowComplete();
        FCallAllCustomerOut();
    }
    SetCookersRunning(mDishCookingController, false);
}

void GameManager::FShowPreLevelFail() {
    if (MSubLevel().mLevelType == LevelType::Customers) {
        // Everyone has left already; play is not paused.
        FShowNeededPage(PagesMain::MoreCustomers, 0.0f);
    } else {
        PausePlay();
        FShowNeededPage(PagesMain::MoreTime, 0.0f);
    }
}

bool GameManager::FCanShowPage(PagesMain page) const {
    UIManagerMain* ui = FUIManagerMain();
    return ui && ui->FPageObject(page);
}

void GameManager::FShowNeededPage(PagesMain page, float delay) {
    // Without a screen manager the session is driven by hand (tests): nothing to show.
    UIManagerMain* ui = FUIManagerMain();
    if (!ui) return;
    // Play waits for this page (its close step, or the player's answer), so a page that cannot
    // appear would leave the level standing still for good: it fails instead.
    if (!FCanShowPage(page)) {
        Log::Error("level: page %d cannot be shown; the level fails", int(page));
        FShowFail(1.0f);
        return;
    }
    ui->FShowPage(page, delay);
}

void GameManager::FShowComplete() {
    if (mLevelEnded) return;
    if (FUIManagerMain() && !FCanShowPage(PagesMain::LevelComplete)) {
        // Nothing could record the win or lead on from it.
        Log::Error("level: the complete page cannot be shown; the level fails");
        FShowFail(1.0f);
        return;
    }
    mIsPlay = false;
    mLevelEnded = true;
    const SubLevelData& sub = MSubLevel();
    SaveData& save = Modules::Save();
    if (sub.mRewardType == RewardType::Ticket) {
        Modules::FAddTickets(1);
        Modules::FAddTicketDataToRestaurant(mLevelNo);
        save.mTicketCollectedLevels.push_back(Modules::SubLevelKey(mLevelNo, mSubLevelNo));
    }
    // The energy the map took to start the level comes back on completion.
    if (!save.mIsUnlimtedEnergy) Modules::FTotalEnergy(Modules::FTotalEnergy() + 1);
    if (UIManagerMain* ui = FUIManagerMain()) ui->FShowPage(PagesMain::LevelComplete, 2.0f);
    mDishCookingController.clear();
}

void GameManager::FShowFail(float delay) {
    // Customers still waiting can run out of patience after a NoAngry failure; the level fails once.
    if (mLevelEnded) return;
    mIsPlay = false;
    mLevelEnded = true;
    mDishCookingController.clear();
    if (!FUIManagerMain()) return;
    if (FCanShowPage(PagesMain::LevelFail)) {
        FUIManagerMain()->FShowPage(PagesMain::LevelFail, delay);
        return;
    }
    // Without the fail page there is no way out of the level: go home as its Home button would.
    Log::Error("level: the fail page cannot be shown; back to the menu");
    StartSequence(FLeaveWithoutFailPage(delay));
}

Sequence GameManager::FLeaveWithoutFailPage(float delay) {
    co_await Wait(delay);
    Modules::mOpenSpecialPageMenu = true;
    Modules::mOpenMenuPage = kMenuLevelSelection;
    Modules::mLoadSceneName = SceneName::mGameMenu;
    SceneManager::Load(SceneName::mGameMenu);
}

void GameManager::FCallAllCustomerOut() {
    for (CustomerController* c : FCustomersInRoom())
        // One already walking out has left; sending it again would count its departure twice.
        if (!c->mLeaving) c->FMoveCustomerOut(0.0f, false, true);
}

void GameManager::FAddMoreCustomers(int customersToAdd) {
    // Never more than have been called: the records called again must exist.
    const int n = std::clamp(customersToAdd, 0, mCustomersIn);
    mCustomersIn -= n;
    mCustomersOut -= n;
    FStartCallCustomerIn(0.0f);
    FResumeCooking();
}

void GameManager::FAddMoreTime(float timeToAdd) {
    FResumePlay();
    FStartCallCustomerIn(0.0f);
    FResumeCooking();
    mCountDown = true;
    mCountDownTimer += timeToAdd;
}

void GameManager::FAskSecondChance(Condition condition) {
    if (!mIsPlay) return;
    PausePlay();
    Modules::mConditionSecondChance = condition;
    FShowNeededPage(PagesMain::SecondChance, 0.0f);
}

void GameManager::FAddSecondChance() {
    FResumePlay();
    FResumeCooking();
}

// ---------------------------------------------------------------------------------------------------
// tutorial

Sequence GameManager::FShowIntro(float delay) {
    // A step asked for "now" opens its gates at once. Waiting even one frame leaves a window in which
    // no step applies: a patty tapped off the grill in the frame it turns ready would then go onto the
    // bun unseen by the tutorial, which would wait for that patty for good.
    if (delay > 0.0f) co_await Wait(delay);
    FShowIntroStep();
}

Vec2 GameManager::FWorldToCanvas(Vec2 world) {
    if (Camera* cam = Camera::Main()) return cam->WorldToCanvas(world);
    // No camera (a level run without one): the default view, centred on the origin.
    return {world.x * kCanvasPixelsPerUnit, world.y * kCanvasPixelsPerUnit};
}

void GameManager::FShowIntroStep() {
    if (!mIsIntro) return;
    mShowingIntro = true;
    const auto& steps = MSubLevel().mIntro.mIntroSteps;
    if (mIntroStepsCompleted < 0 || mIntroStepsCompleted >= int(steps.size())) return;
    const IntroSteps& step = steps[mIntroStepsCompleted];
    mIntroDish = step.mDishes;

    UIManagerMain* ui = FUIManagerMain();
    for (const TableItems& item : mRestaurantDataCurrent.mRestaurantItems) {
        if (item.mRestaurantItemsName != step.mDishPlacement) continue;
        if (ui && ui->mPanelHighlighter && !item.mItems.empty() && item.mItems[0]) {
            // The frame lives on the HUD canvas (pixels, centre origin, y up), the item in the room.
            ui->mPanelHighlighter->SetLocalPosition(FWorldToCanvas(item.mItems[0]->Position()));
            ui->mPanelHighlighter->SetActive(true);
            AudioManager::PlaySfx(&AudioManager::mClipIntro);
        }
        break;
    }
    if (step.mShowDescription) {
        Modules::mIntroDescription = step.mDescription;
        if (ui) ui->FShowPage(PagesMain::Intro, 0.0f);
    }
}

void GameManager::FIntroSteps() {
    if (!mIsIntro) return;
    const auto& steps = MSubLevel().mIntro.mIntroSteps;
    const int done = mIntroStepsCompleted;
    mIntroStepsCompleted += 1;
    // The done step's gates no longer apply; the next step's apply once it is shown.
    mIntroDish.clear();
    if (UIManagerMain* ui = FUIManagerMain()) {
        ui->FClosePage(PagesMain::Intro, 0.0f);
        if (ui->mPanelHighlighter) ui->mPanelHighlighter->SetActive(false);
    }
    if (mIntroStepsCompleted < int(steps.size())) {
        switch (steps[done].mIntroNextStepState) {
            case IntroNextStepState::Immediate: StartSequence(FShowIntro(0.0f)); break;
            case IntroNextStepState::Delay: StartSequence(FShowIntro(kIntroDelay)); break;
            case IntroNextStepState::Stop: break;
        }
        return;
    }
    FIntroFinished();
    if (MSubLevel().mLevelType == LevelType::Timer) mCountDown = true;
}

void GameManager::FIntroFinished() {
    mIntroStepsCompleted = 0;
    mIsIntro = false;
    const std::string key = Modules::SubLevelKey(mLevelNo, mSubLevelNo);
    auto& taught = Modules::Save().mIntroLevelsCompleted;
    if (!Contains(taught, key)) taught.push_back(key);
}

bool GameManager::FSelectedIntroDish(const std::vector<TableDishes>& tableDishes) const {
    if (!mIsIntro) return false;
    int found = 0;
    for (TableDishes d : tableDishes)
        if (Contains(mIntroDish, d)) ++found;
    return found == int(mIntroDish.size()) && found == int(tableDishes.size());
}

bool GameManager::FSelectedIntroDish(TableDishes tableDish) const {
    return mIsIntro && mIntroDish.size() == 1 && mIntroDish[0] == tableDish;
}

// ---------------------------------------------------------------------------------------------------
// power-ups

void GameManager::FActivateSpecialPowerUp(PowerUp powerUp, SpecialPowerButton* itemSpecialPowerData) {
    if (powerUp == PowerUp::CupCake) {
        if (mMakeAllCustomersHappy) return;
        // Only a customer waiting at the counter has patience to save; one walking in or out does not.
        std::vector<CustomerController*> room = FCustomersInRoom();
        std::erase_if(room, [](const CustomerController* c) { return !c->mWaiting || c->mLeaving; });
        if (room.empty()) return;
        mTotalTimerSingleHappy = Modules::mTimerCustomerHappy;
        Modules::mTimerSpecialPowerUp = Modules::mTimerCustomerHappy;
        mTimerSingleHappy = 0.0f;
        CustomerController* chosen = nullptr;
        float lowest = 0.0f;
        for (CustomerController* c : room) {
            const float y = c->mOrderFill ? c->mOrderFill->Position().y : 0.0f;
            if (!chosen || y < lowest) {
                chosen = c;
                lowest = y;
            }
        }
        mSingleCustomerIndex = chosen;
        chosen->mInHappy = true;
        if (itemSpecialPowerData) {
            if (SceneObject* start = itemSpecialPowerData->MPointBezier(); start && chosen->mOrderBar)
                start->SetPosition(chosen->mOrderBar->Position());
            itemSpecialPowerData->FShowPower();
        }
        mMakeSingleCustomerHappy = true;
    } else if (powerUp == PowerUp::BigMagicPudding) {
        mTotalTimerAllHappy = Modules::mTimerCustomerHappy;
        Modules::mTimerSpecialPowerUp = Modules::mTimerCustomerHappy;
        mTimerAllHappy = 0.0f;
        for (CustomerController* c : FCustomersInRoom()) c->mInHappy = true;
        if (itemSpecialPowerData) itemSpecialPowerData->FShowPower();
        mMakeAllCustomersHappy = true;
    }
}

void GameManager::MakeCustomersHappy(PowerUp powerUp) {
    if (powerUp == PowerUp::CupCake) {
        if (CustomerController* c = mSingleCustomerIndex.Get()) c->BeHappy();
    } else if (powerUp == PowerUp::BigMagicPudding) {
        for (CustomerController* c : FCustomersInRoom()) c->BeHappy();
    }
}

void GameManager::FUpdateSpecialPowerUps(float dt) {
    if (mMakeAllCustomersHappy) {
        mTimerAllHappy += dt;
        if (mTimerAllHappy >= mTotalTimerAllHappy) {
            for (CustomerController* c : FCustomersInRoom()) c->BeNormal();
            mMakeAllCustomersHappy = false;
        }
    }
    if (mMakeSingleCustomerHappy) {
        mTimerSingleHappy += dt;
        if (mTimerSingleHappy >= mTotalTimerSingleHappy) {
            if (!mMakeAllCustomersHappy)
                if (CustomerController* c = mSingleCustomerIndex.Get()) c->BeNormal();
            mMakeSingleCustomerHappy = false;
        }
    }
}

void GameManager::FAutoServe() {
    if (!FIsPowerUp(PowerUp::HelpingHand)) return;
#ifdef SIZZLE_HAS_PLATES
    // Copy: a plate that serves can change the list.
    std::vector<DishServeController*> plates = mDishServeController;
    for (DishServeController* p : plates)
        if (p) p->FServe();
#endif
}
