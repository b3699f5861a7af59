/*
 * Runs the level map: lays out the strip, derives node states from the save, scrolls it and routes
 * taps. FBuild ends in FAutoScroll, which closes the input gate, pans to a level and leaves
 * FFinishScroll to reopen the map through FSetScrolling, unless a power-up pick-up has to be
 * pressed first. After that, pointer, wheel and key input drive the body's velocity, and OnFrame
 * clamps it at the ends and hides distant environments. Modules::mInputLevelSelection is the
 * shared gate that scrolling and level presses check.
 */
#include "game/ui/menu/LevelSelectionController.h"

#include <algorithm>
#include <cmath>

#include "engine/Body1D.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "game/data/Modules.h"
#include "game/data/meta/DailyBonus.h"
#include "game/level/stations/BezierFollow.h"
#include "game/presentation/AudioManager.h"
#include "game/ui/framework/UIManagerMenu.h"
#include "game/ui/menu/ButtonUpgradeController.h"
#include "game/ui/menu/ItemLevelController.h"
#include "game/ui/menu/ItemLockerController.h"

namespace {
constexpr float kTapTravel = 18.0f;   // canvas pixels a press may wander and still be a tap
constexpr float kNudgeSpeed = 22.0f;  // units per second given by one wheel notch or key press

// Objects inside a culled environment are inactive in the hierarchy, so they can't be hit; neither
// can an object without an Image.
bool Hit(SceneObject* o, Vec2 p) {
    if (!o || !o->ActiveInHierarchy()) return false;
    auto* img = o->GetComponent<Image>();
    return img && img->ContainsCanvasPoint(p);
}
}  // namespace

void LevelSelectionController::OnCreate() {
    Singleton::OnCreate();
    // The singleton base may have destroyed this instance as a duplicate, which then must not
    // subscribe to input.
    if (IsDestroyed()) return;
    mWheelToken = UIInput::OnUnhandledWheel().Subscribe([this](float dy) {
        if (IsActiveAndEnabled()) FNudge(dy > 0 ? -1.0f : 1.0f);
    });
    mKeyToken = UIInput::OnUnhandledKey().Subscribe([this](UIKey k) {
        if (!IsActiveAndEnabled()) return;
        if (k == UIKey::Left) FNudge(-1.0f);
        if (k == UIKey::Right) FNudge(1.0f);
    });
}

void LevelSelectionController::OnDestroy() {
    UIInput::OnUnhandledWheel().Unsubscribe(mWheelToken);
    UIInput::OnUnhandledKey().Unsubscribe(mKeyToken);
}

void LevelSelectionController::OnShown() { Modules::mInputLevelSelection = true; }

// Map positions are counted in units and the scene in canvas pixels, with kUnit between them. Body
// velocities are in pixels too, so speeds are multiplied by kUnit wherever they meet the body.
float LevelSelectionController::MapX() const { return mParent ? mParent->LocalPosition().x / kUnit : 0.0f; }

void LevelSelectionController::SetMapX(float x) {
    if (mParent) mParent->SetLocalPosition({x * kUnit, mParent->LocalPosition().y});
}

float LevelSelectionController::NodeX(int levelNo) const {
    levelNo = std::clamp(levelNo, 0, int(mLevels.size()) - 1);
    if (levelNo < 0 || !mParent) return 0;
    SceneObject* n = mLevels[size_t(levelNo)];
    // Nodes sit in their environment's group; the strip's own offset is taken out.
    return (n->Position().x - mParent->Position().x) / kUnit;
}

void LevelSelectionController::OnFirstFrame() { FBuild(); }

void LevelSelectionController::FBuild() {
    if (!mParent) return;
    mRigidbody = mParent->GetComponent<Body1D>();
    if (mRigidbody) mRigidbody->mMaxSpeed = kMaxSpeed * kUnit;
    // Six environments give a travel of 5 * mLength, since the last one needs no scrolling past
    // it. The max keeps an empty list from wrapping below zero in size_t.
    mTotalLength = mLength * float(std::max<size_t>(1, mEnvironments.size()) - 1);
    // Map x runs from 0 at the first environment down to this negative end; the clamps rely on
    // that order.
    mFinalPos = -mTotalLength;
    for (size_t i = 0; i < mEnvironments.size(); ++i)
        if (SceneObject* e = mEnvironments[i]) e->SetLocalPosition({mLength * float(i) * kUnit, e->LocalPosition().y});

    std::vector<std::string> problems;
    const SaveView view = SaveView::From(Modules::Save(), &problems);
    for (const std::string& p : problems) Log::Info("level map: the save claims %s", p.c_str());
    std::vector<std::vector<TableDishes>> dishes;
    for (const auto& r : mRestaurantUpgradeData) dishes.push_back(r.mUpgradeDishes);
    mProgress = MapProgress::From(view, Modules::mLevelData, dishes);
    mLevelsCompleted = mProgress.mLevelsCompleted;
    // This count is taken before FLockerOpened can raise the one in the save. It stays at the old
    // value, so mLockersOpened + 1 in FSetScrolling still names the restaurant just opened.
    mLockersOpened = mProgress.mLockersOpened;
    for (size_t n = 0; n < mLevels.size(); ++n) {
        SceneObject* node = mLevels[n];
        const bool visible = int(n) < mProgress.mVisibleCount;
        node->SetActive(visible);
        if (visible)
            if (auto* c = node->GetComponent<ItemLevelController>()) c->FCallStart(int(n), mProgress.mNodes[n]);
    }

    for (SceneObject* p : mPowerUps)
        if (p) p->SetActive(false);
    mUnlockedPower = false;
    // The number of unlocked power-ups doubles as the index of the next one: with 2 unlocked, only
    // mPowerUps[2] can be shown.
    const int unlocked = Modules::FTotalPowerUpsUnlocked();
    if (Modules::FPowerUpUnlocked() && unlocked < int(mPowerUps.size()) && mPowerUps[size_t(unlocked)]) {
        mPowerUps[size_t(unlocked)]->SetActive(true);
        mUnlockedPower = true;
    }

    for (size_t r = 0; r < mRestaurantUpgradeData.size(); ++r) {
        RestaurantUpgradeData& d = mRestaurantUpgradeData[r];
        // Everything is hidden first, so a restaurant without an entry in mProgress.mButtons keeps
        // both buttons off.
        if (d.mButtonUpgrade) d.mButtonUpgrade->SetActive(false);
        if (d.mButtonAllMax) d.mButtonAllMax->SetActive(false);
        if (d.mLocker) d.mLocker->SetActive(false);
        if (r < mProgress.mButtons.size()) {
            if (d.mButtonAllMax) d.mButtonAllMax->SetActive(mProgress.mButtons[r].mShowAllMax);
            if (d.mButtonUpgrade) d.mButtonUpgrade->SetActive(mProgress.mButtons[r].mShowUpgrade);
        }
    }
    mBuilt = true;
    const int L = mLockersOpened;
    // Only the next locker in line is shown. The one at index L stands after restaurant L and
    // opens L + 1, so the last restaurant has none to check.
    if (L + 1 < int(mRestaurantUpgradeData.size()) && mRestaurantUpgradeData[size_t(L)].mLocker) {
        SceneObject* lockerObj = mRestaurantUpgradeData[size_t(L)].mLocker;
        lockerObj->SetActive(true);
        if (auto* locker = lockerObj->GetComponent<ItemLockerController>();
            locker && locker->FLockerOpened(L + 1, mProgress.mLockers[size_t(L)])) {
            mIsRestaurantUnlocked = true;
            // A fresh unlock pans to the first level of the new restaurant instead of the key
            // level; its reveal waits for FSetScrolling.
            FAutoScroll(MapProgress::FirstLevelOf(L + 1));
            AudioManager::PlaySfx(&AudioManager::mClipChestBox);
            return;
        }
    }
    FAutoScroll(mProgress.KeyLevel());
}

void LevelSelectionController::FAutoScroll(int levelNo) {
    // The gate closes before the pan starts, and the body is stopped below, so that neither a drag
    // nor leftover speed moves the strip against the tween.
    Modules::mInputLevelSelection = false;
    mScrollHoldsInput = true;
    UIManagerMenu* menu = UIManagerMenu::Instance();
    if (menu && menu->mClickBlockerLS) menu->mClickBlockerLS->SetActive(true);
    if (mRigidbody) mRigidbody->Stop();
    // A node 30 units along the strip needs map x -30; the clamp keeps nodes near either end from
    // pulling the strip past its edge.
    const float target = std::clamp(-NodeX(levelNo), mFinalPos, 0.0f);
    const float d = std::fabs(target - MapX());
    // Grows with the distance like the authored 0.015 s per unit, but a long way is capped and eased,
    // so opening the map far along never keeps the player waiting.
    const float time = std::min(d * 0.015f, kMaxPanTime);
    mPan.Kill();
    if (time > 0)
        mPan = Tween::LocalMove(mParent, {target * kUnit, mParent->LocalPosition().y}, time).Ease(Ease::InOutSine);
    else
        SetMapX(target);
    // The map is handed back half a second after the pan ends, so a pan of 0.3 s releases it after
    // 0.8 s.
    StartSequence(FFinishScroll(time + 0.5f));
}

Sequence LevelSelectionController::FFinishScroll(float wait) {
    co_await Wait(wait);
    mDir = 0;
    mInitialSwipe = mFinalSwipe = {};
    UIManagerMenu* menu = UIManagerMenu::Instance();
    if (mUnlockedPower) {
        const int k = Modules::FTotalPowerUpsUnlocked();
        SceneObject* pick = k < int(mPowerUps.size()) ? mPowerUps[size_t(k)] : nullptr;
        // Without a pick-up object or a highlighter there is nothing to press, so the code falls
        // through to FSetScrolling instead of waiting for a press that can't come.
        if (pick && menu && menu->mPageHighlighter) {
            menu->mPageHighlighter->SetActive(true);
            menu->mPageHighlighter->SetPosition(pick->Position());
            if (mPowerUpRoute) mPowerUpRoute->SetPosition(pick->Position());
            // The pick-up is the one thing the player can press now.
            mAwaitingPickup = true;
            co_return;
        }
    }
    FSetScrolling();
}

void LevelSelectionController::FSetScrolling() {
    UIManagerMenu* menu = UIManagerMenu::Instance();
    // The pick-up is over whichever way it ended; a wait left set would swallow every later press.
    mUnlockedPower = false;
    mAwaitingPickup = false;
    mScrollHoldsInput = false;
    // Under the day's bonus only the map's own input waits (the bonus gives it back when it closes). The
    // restaurant opened on this entry is already counted in the save: skipping its unlock here would
    // lose its nodes and its gifts for good.
    if (!menu || !menu->FShowingAnyPopup()) {
        // The gate has to open before FPressLevel, which ignores calls while it is closed. The
        // request is cleared first so that it opens the level once.
        Modules::mInputLevelSelection = true;
        if (Modules::mOpenLevelTarget) {
            Modules::mOpenLevelTarget = false;
            FPressLevel(mProgress.KeyLevel());
        }
    }
    if (mIsRestaurantUnlocked) {
        // FSetScrolling can run again, after a pick-up or for the daily bonus, so the flag is
        // cleared to play the unlock only once.
        mIsRestaurantUnlocked = false;
        FUnlockNewRestaurant(mLockersOpened + 1);
    }
    if (menu && menu->mClickBlockerLS) menu->mClickBlockerLS->SetActive(false);
}

void LevelSelectionController::FOpenHeldTarget() {
    if (FHoldsInput()) return;
    // Takes up a target that FSetScrolling left waiting under a popup. mBuilt matters because the
    // key level comes from mProgress, which FBuild fills.
    if (Modules::mOpenLevelTarget && mBuilt) {
        Modules::mOpenLevelTarget = false;
        FPressLevel(mProgress.KeyLevel());
    }
}

void LevelSelectionController::FHidePageHighlighter() {
    if (UIManagerMenu* m = UIManagerMenu::Instance(); m && m->mPageHighlighter) m->mPageHighlighter->SetActive(false);
}

void LevelSelectionController::FPressLevel(int levelNo) {
    if (!Modules::mInputLevelSelection || levelNo < 0 || levelNo >= int(mLevels.size())) return;
    SceneObject* node = mLevels[size_t(levelNo)];
    // Taps can't reach a hidden node, but the calls with the key level can; they get the click
    // sound and no page.
    if (!node->ActiveSelf()) {
        AudioManager::PlayButtonClick();
        return;
    }
    auto* c = node->GetComponent<ItemLevelController>();
    ItemLevelController::FPulse(node, c ? c->mScale : Vec2{1, 1});
    AudioManager::PlayButtonClick();
    StartSequence(FPressLevelLater(levelNo));
}

Sequence LevelSelectionController::FPressLevelLater(int levelNo) {
    // Lets the pulse finish, 0.1 s up and 0.1 s back, before a page covers the node. The menu is
    // looked up after the wait because it may have gone meanwhile.
    co_await Wait(0.2f);
    UIManagerMenu* menu = UIManagerMenu::Instance();
    if (!menu) co_return;
    const NodeState& s = mProgress.mNodes[size_t(levelNo)];
    // Energy is checked before the node's state, so with none left even a locked node leads to the
    // refill page.
    if (Modules::FTotalEnergy() <= 0) {
        menu->FShowPage(PagesMenu::RefillEnergy);
        menu->FCallLevelSelectionAni(UIManagerMenu::kTweenOut);
        co_return;
    }
    // Levels are 0-based: with 7 completed, 0 to 6 are done and 7 is the one to play, hence <=. A
    // playable level with stars still to earn opens its target page, one with all of them the job
    // page. Other nodes only play the sound.
    if (levelNo <= mLevelsCompleted && s.mAuthored) {
        if (s.mStars < Modules::mSubLevelsInEachLevel) {
            Modules::mLevelNoCurrent = levelNo;
            menu->FShowPage(PagesMenu::LevelTarget);
        } else {
            menu->FShowPage(PagesMenu::FindAJob);
        }
        menu->FCallLevelSelectionAni(UIManagerMenu::kTweenOut);
    }
    AudioManager::PlaySfx(&AudioManager::mClipTargetPage);
}

void LevelSelectionController::FUnlockNewRestaurant(int restaurant) {
    // Restaurant ids start at 1 for the first one behind a locker, and that locker is stored with
    // the restaurant before it.
    const int L = restaurant - 1;
    if (L < 0 || L >= int(mRestaurantUpgradeData.size())) return;
    if (SceneObject* locker = mRestaurantUpgradeData[size_t(L)].mLocker) {
        Tween::Scale(locker, 0.0f, 0.15f).Ease(Ease::InBack).OnComplete([locker, restaurant] {
            locker->SetActive(false);
            Modules::mRestaurantUnlocked = static_cast<Restaurant>(restaurant);
            if (UIManagerMenu* m = UIManagerMenu::Instance()) m->FShowPage(PagesMenu::NewRestaurant, 1.0f);
        });
    }
    mUnlockedLevelCount = MapProgress::FirstLevelOf(restaurant);
    // The end is exclusive: a first level of 10 and 8 levels give 18, so node 17 is the last one
    // revealed.
    mUnlockedLevelEndCount = mUnlockedLevelCount + Modules::mLevelsInRestaurants[size_t(restaurant)];
    // The new nodes were laid out while the locker was shut; take the new state before revealing them.
    std::vector<std::vector<TableDishes>> dishes;
    for (const auto& r : mRestaurantUpgradeData) dishes.push_back(r.mUpgradeDishes);
    mProgress = MapProgress::From(SaveView::From(Modules::Save()), Modules::mLevelData, dishes);
    // The nodes are hidden here and switched on one at a time by FRevealStep, which uses the two
    // counters as its cursor and end.
    for (int n = mUnlockedLevelCount; n < mUnlockedLevelEndCount && n < int(mLevels.size()); ++n)
        mLevels[size_t(n)]->SetActive(false);
    StartSequence(FRevealStep());
}

Sequence LevelSelectionController::FRevealStep() {
    while (mUnlockedLevelCount < mUnlockedLevelEndCount && mUnlockedLevelCount < int(mLevels.size())) {
        // With the wait at the end of the loop, a node appears every 0.3 s, and its 0.15 s growth
        // is over before the next one starts.
        co_await Wait(0.15f);
        SceneObject* node = mLevels[size_t(mUnlockedLevelCount)];
        node->SetActive(true);
        // Full size has to come before FCallStart, which stores the current scale as the rest
        // size. FGrowIn then shrinks the node to nothing and grows it back to that size.
        node->SetLocalScale(1.0f);
        if (auto* c = node->GetComponent<ItemLevelController>()) {
            c->FCallStart(mUnlockedLevelCount, mProgress.mNodes[size_t(mUnlockedLevelCount)]);
            c->FGrowIn(0.15f);
        } else {
            node->SetLocalScale(0.0f);
            Tween::Scale(node, 1.0f, 0.15f).Ease(Ease::OutBack);
        }
        ++mUnlockedLevelCount;
        co_await Wait(0.15f);
    }
}

// ---------------------------------------------------------------- dragging

void LevelSelectionController::FClampPosition() {
    if (!mRigidbody) return;
    const float x = MapX();
    const float v = mRigidbody->Velocity();
    // The end only stops movement that goes outward or stands still. A push back into the strip
    // keeps its speed, so the player can leave the edge.
    if (x >= 0 && v >= 0) {
        mRigidbody->Stop();
        SetMapX(0);
        mIsScrolling = false;
    } else if (x <= mFinalPos && v <= 0) {
        mRigidbody->Stop();
        SetMapX(mFinalPos);
        mIsScrolling = false;
    }
}

void LevelSelectionController::OnFrame(float dt) {
    // Culling comes before the gate check because the automatic pan moves the strip while input is
    // closed.
    FCull();
    if (!Modules::mInputLevelSelection || !mRigidbody) return;
    // Coasting past an end snaps onto it (the body may overshoot by one step).
    if (mIsScrolling || mDecreaseSpeed || MapX() > 0 || MapX() < mFinalPos) FClampPosition();
    if (mHeld && !mAwaitingPickup) {
        mFinalSwipe = mPointer;
        mFinalSwipeTime = Time::GameTime();
        // This is the previous pointer position minus the current one: a finger moving left gives
        // a positive dx, mDir 1 and a force to the left. Only the sign is used, not the length.
        const float dx = mInitialSwipe.x - mFinalSwipe.x;
        mDir = dx > 0 ? 1.0f : dx < 0 ? -1.0f : 0.0f;
        // At an end the outward direction becomes 0, so dragging against the edge adds no force.
        if ((MapX() >= 0 && mDir <= 0) || (MapX() <= mFinalPos && mDir >= 0)) mDir = 0;
        mTimeInterval = mFinalSwipeTime - mInitialSwipeTime;
        if (std::fabs(mPointer.x - mLastPointer.x) > 2.0f) {
            // The interval is the time since the last held frame, because the swipe start is reset
            // below. A frame of 0.016 s gives a force of 80 * kUnit.
            mRigidbody->AddForce(-mDir * mTimeInterval * 5000.0f * kUnit);
            mDecreaseSpeed = false;
            mIsScrolling = true;
        } else {
            // A finger that moved 2 pixels or less no longer pushes, and the strip counts as
            // slowing down.
            mDecreaseSpeed = true;
        }
        mLastPointer = mPointer;
        mInitialSwipe = mFinalSwipe;
        mInitialSwipeTime = mFinalSwipeTime;
    }
    // Below 0.1 units per second the strip counts as at rest, which ends the clamping done for a
    // coasting map.
    if (mDecreaseSpeed && std::fabs(mRigidbody->Velocity()) <= 0.1f * kUnit) {
        mDecreaseSpeed = false;
        mIsScrolling = false;
    }
}

void LevelSelectionController::FCull() {
    // Only the environments on screen (and one either side) are drawn: the strip is six screens long.
    const float view = -MapX();
    for (size_t i = 0; i < mEnvironments.size(); ++i)
        if (SceneObject* e = mEnvironments[i]) {
            // With mLength 20 and map x -30 the view is at 30: environments 1 and 2 are 10 away
            // and stay on, while 0 and 3 are 30 away and go off.
            const bool near = std::fabs(float(i) * mLength - view) < mLength * 1.05f;
            if (e->ActiveSelf() != near) e->SetActive(near);
        }
}

void LevelSelectionController::FPointerDown(Vec2 p) {
    // The gate is still closed while a pick-up waits, so this press is recorded ahead of the gate
    // check and without touching the strip.
    if (mAwaitingPickup) {
        mHeld = true;
        mPointer = p;
        mPressTravel = 0;
        return;
    }
    mPan.Kill();
    if (!Modules::mInputLevelSelection || !mRigidbody) return;
    // A press catches a coasting strip and holds it under the finger.
    mRigidbody->Stop();
    mHeld = true;
    mPointer = mLastPointer = mInitialSwipe = mFinalSwipe = p;
    mInitialSwipeTime = Time::GameTime();
    mPressStartTime = Time::RealTime();
    mPressTravel = 0;
}

void LevelSelectionController::FPointerMove(Vec2 p) {
    if (!mHeld) return;
    // Travel adds up over the whole press and both axes: 10 pixels right and 10 back make 20, over
    // the limit of 18, so that press is no tap although it ends where it began.
    mPressTravel += std::fabs(p.x - mPointer.x) + std::fabs(p.y - mPointer.y);
    mPointer = p;
}

void LevelSelectionController::FPointerUp(Vec2 p) {
    if (!mHeld) return;
    mHeld = false;
    // Only the pick-ups are tested here; FTap would need the open gate and would also reach
    // buttons and nodes.
    if (mAwaitingPickup) {
        for (SceneObject* pick : mPowerUps)
            if (mPressTravel <= kTapTravel && Hit(pick, p))
                if (auto* c = pick->GetComponent<ItemPowerCollect>()) c->OnPress();
        return;
    }
    // After release the strip coasts on its own speed until OnFrame finds it slow enough or at an
    // end.
    mDecreaseSpeed = true;
    if (mPressTravel <= kTapTravel && Modules::mInputLevelSelection) FTap(p);
}

void LevelSelectionController::FNudge(float direction) {
    // A waiting pick-up holds the map as a drag would find it: scrolled by the wheel or the arrow keys,
    // the pick-up left the screen under its highlight and nothing on the map could be pressed again.
    if (!Modules::mInputLevelSelection || !mRigidbody || mAwaitingPickup) return;
    mPan.Kill();
    // Direction 1 subtracts 22 units per second, which moves the strip left towards later
    // restaurants. Repeated notches add up until kMaxSpeed holds them.
    mRigidbody->SetVelocity(std::clamp(mRigidbody->Velocity() - direction * kNudgeSpeed * kUnit, -kMaxSpeed * kUnit,
                                       kMaxSpeed * kUnit));
    mIsScrolling = true;
    mDecreaseSpeed = true;
}

void LevelSelectionController::FTap(Vec2 p) {
    // The first hit ends the search, so where things overlap, upgrade buttons win over pick-ups,
    // those over lockers, and level nodes come last.
    for (auto& r : mRestaurantUpgradeData)
        if (Hit(r.mButtonUpgrade, p)) {
            if (auto* b = r.mButtonUpgrade->GetComponent<ButtonUpgradeController>()) b->FButtonClick();
            return;
        }
    for (SceneObject* pick : mPowerUps)
        if (Hit(pick, p)) {
            if (auto* c = pick->GetComponent<ItemPowerCollect>()) c->OnPress();
            return;
        }
    for (auto& r : mRestaurantUpgradeData)
        if (Hit(r.mLocker, p)) {
            if (auto* l = r.mLocker->GetComponent<ItemLockerController>()) l->FPress();
            return;
        }
    for (size_t n = 0; n < mLevels.size(); ++n)
        if (Hit(mLevels[n], p)) {
            FPressLevel(int(n));
            return;
        }
}

// After a booster pick-up: the daily bonus check the map entry left for it.
bool LevelSelectionController::FIsDailyBonus() {
    UIManagerMenu* ui = UIManagerMenu::Instance();
    // Without a page to show it, a due bonus counts as none.
    return ui && ui->FPageObject(PagesMenu::DailyBonus) && DailyBonus::FIsDailyBonus();
}

void LevelSelectionController::FShowDailyBonusFromMap() {
    UIManagerMenu* ui = UIManagerMenu::Instance();
    if (!ui) return;
    // The page is requested before FSetScrolling, which looks for a showing popup to decide
    // whether to open the gate.
    ui->FShowPage(PagesMenu::DailyBonus, 0.5f, false);
    // The bonus is current from here on: this ends the pick-up and hides the blocker, and leaves the
    // gate to the bonus page's close.
    FSetScrolling();
}
