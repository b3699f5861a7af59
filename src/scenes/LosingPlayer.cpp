/*
 * Loses or quits one sub-level on purpose through simulated taps and back-key presses, checking
 * that the expected pages appear on the way. Start creates an object kept across scene loads and
 * runs FRun, which picks a sub-level, adjusts the save, loads the level, tries the pause page,
 * then quits or plays badly until the level fails, and ends at the menu. FAwait polls the game for
 * each expected state and sets mFailed when that takes too long; FRun reads the flag after every
 * such wait and finishes with code 1. Taps run as sequences of their own, and mBusy keeps two of
 * them from overlapping.
 */
#include "scenes/LosingPlayer.h"


#include <algorithm>
#include <cstdio>

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Letterbox.h"
#include "engine/ui/UIInput.h"
#include "game/data/Modules.h"
#include "game/data/SaveData.h"
#include "game/data/SceneName.h"
#include "game/level/GameManager.h"
#include "game/level/LevelHandOver.h"
#include "game/level/stations/DishCookingController.h"
#include "game/level/stations/DishRawController.h"
#include "game/ui/framework/UIManagerMain.h"
#include "scenes/GameScene.h"
#include "scenes/FindNamed.h"

namespace {

struct KindName {
    LosingPlayer::Kind mKind;
    const char* mName;
};
// ParseKind matches against these names, while KindNames spells the same list by hand. A new kind
// has to go into both, and into the switch in FPickSubLevel.
constexpr KindName kKinds[] = {{LosingPlayer::Kind::ShortCustomers, "short-customers"},
                               {LosingPlayer::Kind::ShortTime, "short-time"},
                               {LosingPlayer::Kind::Burn, "burn"},
                               {LosingPlayer::Kind::Throw, "throw"},
                               {LosingPlayer::Kind::Angry, "angry"},
                               {LosingPlayer::Kind::Quit, "quit"}};

bool Has(const SubLevelData& s, Condition c) {
    return std::find(s.mCondition.begin(), s.mCondition.end(), c) != s.mCondition.end();
}

UIManagerMain* Ui() { return UIManagerMain::Instance(); }
GameManager* Gm() { return GameManager::Instance(); }
// Tests the manager as well as the scene name because the waits in FRun go on to read
// Gm()->mIsPlay.
bool InLevel() { return SceneManager::ActiveSceneName() == SceneName::mGameMain && Gm(); }

const char* PageName(PagesMain p) {
    switch (p) {
        case PagesMain::MoreCustomers: return "MoreCustomers";
        case PagesMain::MoreTime: return "MoreTime";
        case PagesMain::SecondChance: return "SecondChance";
        default: return "page";
    }
}

}  // namespace

// The text must match a name exactly; on false, out keeps its old value.
bool LosingPlayer::ParseKind(const std::string& text, Kind& out) {
    for (const KindName& k : kKinds)
        if (text == k.mName) {
            out = k.mKind;
            return true;
        }
    return false;
}

const char* LosingPlayer::KindNames() { return "short-customers, short-time, burn, throw, angry or quit"; }

// The levels are 0-based. The fields are set before StartSequence because FRun needs the kind and
// the range for its first step.
LosingPlayer* LosingPlayer::Start(Kind kind, int firstLevel, int lastLevel, std::function<void(int)> onFinished) {
    GameScene::EnsureSaveHandler();
    SceneObject* o = SceneObject::Create("LosingPlayer");
    SceneManager::DontDestroyOnLoad(o);
    auto* p = o->AddComponent<LosingPlayer>();
    p->mKind = kind;
    p->mFirstLevel = firstLevel;
    p->mLastLevel = lastLevel;
    p->mOnFinished = std::move(onFinished);
    p->StartSequence(p->FRun());
    return p;
}

void LosingPlayer::OnCreate() {
    // The front end delivers keys between frames; a key pressed from inside a frame is delivered at
    // its end, so the next frame sees it go down.
    mFrameEndToken = Engine::FrameEnded().Subscribe([this] {
        if (!mBackPending) return;
        mBackPending = false;
        UIInput::BackKey();
    });
}

// The subscribed callback captures this, so it must not outlive the object.
void LosingPlayer::OnDestroy() { Engine::FrameEnded().Unsubscribe(mFrameEndToken); }

// Only raises a flag, so two calls within one frame send a single key.
void LosingPlayer::FBack() { mBackPending = true; }

// Scans the levels and their sub-levels in order and leaves the first match in level and sub. On
// false the two hold no usable place.
bool LosingPlayer::FPickSubLevel(int& level, int& sub) const {
    // Cuts the range to the levels that exist: with 10 levels, a last level of 50 becomes 9. With
    // none it becomes -1, the loop never runs and the result is false.
    const int last = std::min(mLastLevel, int(Modules::mLevelData.size()) - 1);
    for (level = mFirstLevel; level <= last; ++level) {
        const auto& subs = Modules::mLevelData[size_t(level)].mSubLevelData;
        for (sub = 0; sub < int(subs.size()); ++sub) {
            const SubLevelData& s = subs[size_t(sub)];
            const bool plain = s.mCondition.empty();
            bool fits = false;
            switch (mKind) {
                case Kind::ShortCustomers:
                case Kind::Quit: fits = plain && s.mLevelType == LevelType::Customers; break;
                case Kind::ShortTime: fits = plain && s.mLevelType == LevelType::Timer; break;
                // Sub-levels that also forbid throwing are left out, because this player throws
                // burned food away to free the cooker and would break that second rule.
                case Kind::Burn: fits = Has(s, Condition::NoBurning) && !Has(s, Condition::NoThrow); break;
                case Kind::Throw: fits = Has(s, Condition::NoThrow) && s.mLevelType == LevelType::Customers; break;
                case Kind::Angry: fits = Has(s, Condition::NoAngry); break;
            }
            // A tutorial would hold the kitchen; a sub-level that teaches is never the one to lose.
            if (fits && s.mIntro.mIntroSteps.empty()) return true;
        }
    }
    return false;
}

void LosingPlayer::FSay(const std::string& line) {
    // The real time lets a screenshot (--at) catch the step.
    std::printf("lose: %s  (%.1f s)\n", line.c_str(), Time::RealTime());
    std::fflush(stdout);
}

// Only the first call reports, so the callback runs at most once.
void LosingPlayer::FFinish(int code) {
    if (mDone) return;
    mDone = true;
    if (mOnFinished) mOnFinished(code);
}

// Counts real time because the game's time scale is 0 while the pause page is open, and the run
// has to carry on there.
Sequence LosingPlayer::FPause(float seconds) { co_await WaitRealtime(seconds); }

// Tests pred once a frame, and before the deadline, so a condition already met passes at once. A
// timeout does not stop the caller: it sets mFailed, which the caller has to check. The step text
// is kept as a bare pointer, so it must outlive the wait, as string literals do.
Sequence LosingPlayer::FAwait(std::function<bool()> pred, const char* step) {
    const double until = Time::RealTimeExact() + mStepLimit;
    while (!pred()) {
        if (Time::RealTimeExact() > until) {
            FSay(std::string("stuck: ") + step);
            mFailed = true;
            co_return;
        }
        co_await NextFrame();
    }
}

bool LosingPlayer::FPageOpen(PagesMain page) const {
    UIManagerMain* ui = InLevel() ? Ui() : nullptr;
    return ui && ui->FIsPageOpen(page);
}

// ---------------------------------------------------------------- input

void LosingPlayer::FPointer(Vec2 window, int count) {
    // A tap asked for while another is running is dropped, not queued, so callers either retry on
    // a later frame or leave a pause between taps.
    if (mBusy) return;
    StartSequence(FTaps(window, count));
}

// Each tap takes two frames, so a double tap holds mBusy for four.
Sequence LosingPlayer::FTaps(Vec2 window, int count) {
    // A frame between each step, as a finger gives them.
    mBusy = true;
    for (int i = 0; i < count; ++i) {
        UIInput::PointerDown(window);
        co_await NextFrame();
        UIInput::PointerUp(window);
        co_await NextFrame();
    }
    mBusy = false;
}

void LosingPlayer::FTapWorld(Vec2 world, bool twice) {
    Camera* cam = Camera::Main();
    // Goes from world to canvas to window pixels. Without a camera it counts 100 canvas units per
    // world unit, so (1.5, -2) becomes (150, -200).
    Vec2 canvas = cam ? cam->WorldToCanvas(world) : Vec2{world.x * 100.f, world.y * 100.f};
    Vec2 win = UIInput::WindowSize();
    // Without a usable window size, the canvas size stands in for it.
    if (win.x <= 0 || win.y <= 0) win = {Letterbox::kCanvasW, Letterbox::kCanvasH};
    float wx, wy;
    Letterbox(win.x, win.y).CanvasToWindow(canvas.x, canvas.y, wx, wy);
    FPointer({wx, wy}, twice ? 2 : 1);
}

void LosingPlayer::FTapButton(PagesMain page, const char* name) {
    UIManagerMain* ui = Ui();
    // Only an active button counts, so a hidden one is treated as missing and sets mFailed.
    SceneObject* button = ui ? FindNamed(ui->FPageObject(page), name, true) : nullptr;
    if (!button) {
        FSay(std::string("no button ") + name + " on " + PageName(page));
        mFailed = true;
        return;
    }
    Vec2 win = UIInput::WindowSize();
    if (win.x <= 0 || win.y <= 0) win = {Letterbox::kCanvasW, Letterbox::kCanvasH};
    float wx, wy;
    // A button's position is already in canvas units, so unlike FTapWorld this needs no camera
    // step.
    Letterbox(win.x, win.y).CanvasToWindow(button->Position().x, button->Position().y, wx, wy);
    FPointer({wx, wy}, 1);
}

// Taps the first active raw item in the Cook state that has an active, unoccupied cooker. The tap
// goes to the raw item, not the cooker, and one call starts at most one tap.
bool LosingPlayer::FCookSomething() {
    GameManager* gm = Gm();
    if (!gm || mBusy) return false;
    for (SceneObject* o : gm->mTableItems) {
        auto* raw = o ? o->GetComponent<DishRawController>() : nullptr;
        if (!raw || raw->mDishState != DishState::Cook || !o->ActiveInHierarchy()) continue;
        for (DishCookingController* c : raw->mDishCookingController)
            if (c->Object()->ActiveInHierarchy() && !c->FIsOccupied()) {
                FTapWorld(o->Position());
                return true;
            }
    }
    return false;
}

// Double-taps the first burned dish at its burned picture, not at the cooker's own position. The
// picture must be active, so a dish whose picture is not yet showing is left for a later frame.
bool LosingPlayer::FThrowBurned() {
    GameManager* gm = Gm();
    if (!gm || mBusy) return false;
    for (SceneObject* o : gm->mTableItems) {
        auto* c = o ? o->GetComponent<DishCookingController>() : nullptr;
        if (!c || !c->FIsOccupied() || c->mDishCookedState != DishCookedState::Burned) continue;
        if (SceneObject* food = c->FFoodPicture(DishCookedState::Burned); food && food->ActiveInHierarchy()) {
            FTapWorld(food->Position(), true);
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------- the run

Sequence LosingPlayer::FRun() {
    int level = 0, sub = 0;
    if (!FPickSubLevel(level, sub)) {
        FSay("no sub-level in the range fits");
        FFinish(1);
        co_return;
    }
    SaveData& save = Modules::Save();
    // FPrepare below is given only the level, so the chosen sub-level is passed on through the
    // save. This overwrites whatever progress the save held for that level.
    if (level < int(save.mSubLevelCompleted.size())) save.mSubLevelCompleted[size_t(level)] = sub;
    const std::string key = Modules::SubLevelKey(level, sub);
    save.mIntroLevelsCompleted.push_back(key);
    save.mIsFirstVisit = false;
    // Supplies the price of one second chance: round 0 below pays for that offer, and round 1
    // expects to be refused for lack of diamonds.
    if (mKind == Kind::Burn || mKind == Kind::Throw) Modules::FTotalDiamonds(Modules::mCostSecondChance);
    FSay("playing " + std::to_string(level + 1) + "-" + std::to_string(sub + 1));
    LevelHandOver::FPrepare(level, {});
    SceneManager::Load(SceneName::mGameMain);

    co_await FAwait([] { return InLevel() && Gm()->mIsPlay; }, "play start");
    if (mFailed) co_return FFinish(1);

    // The back key pauses, and on the pause page it continues.
    FBack();
    // Waits for the stopped time scale as well as the page, so the run goes on only once the game
    // is really held.
    co_await FAwait([this] { return FPageOpen(PagesMain::Pause) && Time::TimeScale() == 0.0f; }, "pause by back key");
    if (mFailed) co_return FFinish(1);
    FSay("paused");
    co_await FPause(0.6f);
    if (mKind == Kind::Quit) {
        FTapButton(PagesMain::Pause, "Discard");
        // Gives the Discard tap time to end; FPointer would drop the Exit tap if the first were
        // still running.
        co_await FPause(0.2f);
        FTapButton(PagesMain::Pause, "Exit");
        co_await FAwait([this] { return FPageOpen(PagesMain::ExitLevel); }, "exit question");
        if (mFailed) co_return FFinish(1);
        co_await FPause(0.6f);
        FTapButton(PagesMain::ExitLevel, "Yes");
        FSay("quit");
    } else {
        FBack();
        co_await FAwait([this] { return !FPageOpen(PagesMain::Pause) && Time::TimeScale() == 1.0f; }, "continue");
        if (mFailed) co_return FFinish(1);
        FSay("continued");

        // Angry also lands on SecondChance here, but the loop below is skipped for that kind, so
        // the value is not used.
        const PagesMain offer = mKind == Kind::ShortCustomers ? PagesMain::MoreCustomers
                                : mKind == Kind::ShortTime    ? PagesMain::MoreTime
                                                              : PagesMain::SecondChance;
        const bool cooks = mKind == Kind::Burn || mKind == Kind::Throw;
        // The offer is taken in round 0 and declined in round 1. Angry expects no offer and goes
        // straight to the wait for the fail page.
        for (int round = 0; round < 2 && mKind != Kind::Angry; ++round) {
            // Play badly until the offer comes: nothing served; food burned or thrown.
            co_await FAwait(
                [this, offer, cooks] {
                    if (FPageOpen(offer)) return true;
                    // The two short kinds stop here and simply wait, serving nobody. The cooking
                    // kinds act only while play is running, since a tap at another time could land
                    // on a page.
                    if (!cooks || !InLevel() || !Gm()->mIsPlay) return false;
                    // Food is left to burn; burned food is thrown out (which frees its cooker).
                    if (!FThrowBurned()) FCookSomething();
                    // False even after a tap, because only the open offer page ends this wait. The
                    // next frame tries again, and mBusy blocks new taps until the current one is
                    // done.
                    return false;
                },
                PageName(offer));
            if (mFailed) co_return FFinish(1);
            FSay(std::string("offer ") + PageName(offer));
            co_await FPause(0.6f);
            const char* take = offer == PagesMain::SecondChance ? "Ok" : "Add";
            if (round == 0) {
                FTapButton(offer, take);
                co_await FAwait([this, offer] { return !FPageOpen(offer) && Gm()->mIsPlay; }, "offer taken");
                if (mFailed) co_return FFinish(1);
                FSay("taken");
                // Back to playing badly, now for the second offer.
                continue;
            }
            if (offer == PagesMain::SecondChance) {
                // Nothing left to pay with: refused, and the offer stays.
                FTapButton(offer, take);
                co_await FPause(1.0f);
                // The page has to survive the tap; if it has closed, the purchase was not refused
                // as expected and the run fails.
                if (!FPageOpen(offer)) {
                    FSay("the refused offer closed");
                    co_return FFinish(1);
                }
                FSay("refused: not enough diamonds");
            }
            // More customers declines with the back key; the other two have no back action.
            if (offer == PagesMain::MoreCustomers) FBack();
            else FTapButton(offer, "Close");
            FSay("declined");
        }
        co_await FAwait([this] { return FPageOpen(PagesMain::LevelFail); }, "fail page");
        if (mFailed) co_return FFinish(1);
        FSay("fail page");
        co_await FPause(1.5f);
        FBack();  // the fail page's back action is Home
    }
    // Both branches meet here: quitting and going home from the fail page must each end in the
    // menu scene.
    co_await FAwait([] { return SceneManager::ActiveSceneName() == SceneName::mGameMenu; }, "menu");
    if (mFailed) co_return FFinish(1);
    co_await FPause(0.5f);
    // Any time scale other than exactly 1 prints as 0. The line is for the reader of the log and
    // does not affect the exit code.
    FSay(std::string("menu reached, game speed ") + (Time::TimeScale() == 1.0f ? "1" : "0"));
    FFinish(0);
}
