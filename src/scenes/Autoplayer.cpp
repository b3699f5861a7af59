#include "scenes/Autoplayer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <map>
#include <set>

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Letterbox.h"
#include "engine/ui/UIInput.h"
#include "game/data/EnumNames.h"
#include "game/data/Modules.h"
#include "game/data/SaveData.h"
#include "game/data/SceneName.h"
#include "game/level/CustomerController.h"
#include "game/level/GameManager.h"
#include "game/level/LevelHandOver.h"
#include "game/level/stations/DishCookingController.h"
#include "game/level/stations/DishRawController.h"
#include "game/level/stations/DishServeController.h"
#include "game/level/stations/SqueezeController.h"
#include "game/ui/framework/UIManagerMain.h"
#include "scenes/FindNamed.h"
#include "scenes/GameScene.h"

namespace {

enum PointerKind { kDown = 0, kMove = 1, kUp = 2 };

bool Contains(const std::vector<TableDishes>& v, TableDishes t) { return std::find(v.begin(), v.end(), t) != v.end(); }

bool SameSet(const std::vector<TableDishes>& a, const std::vector<TableDishes>& b) {
    if (a.size() != b.size()) return false;
    for (TableDishes t : a)
        if (!Contains(b, t)) return false;
    return true;
}

bool Subset(const std::vector<TableDishes>& small, const std::vector<TableDishes>& big) {
    for (TableDishes t : small)
        if (!Contains(big, t)) return false;
    return true;
}

// A dish still to be served, and how urgent it is (patience left: 0 full .. -1.8 empty).
struct Want {
    const DishData* mDish;
    float mPatience;
};

// What the kitchen in play holds this frame.
struct Kitchen {
    std::vector<DishRawController*> mRaw;
    std::vector<DishCookingController*> mCookers;
    std::vector<DishServeController*> mPlates;
    std::vector<SqueezeController*> mBottles;
};

Kitchen Survey(GameManager& gm) {
    Kitchen k;
    for (SceneObject* o : gm.mTableItems) {
        if (!o || !o->ActiveInHierarchy()) continue;
        if (auto* r = o->GetComponent<DishRawController>()) k.mRaw.push_back(r);
        if (auto* c = o->GetComponent<DishCookingController>()) k.mCookers.push_back(c);
        if (auto* p = o->GetComponent<DishServeController>()) k.mPlates.push_back(p);
        if (auto* s = o->GetComponent<SqueezeController>()) k.mBottles.push_back(s);
    }
    return k;
}

bool PlateFits(const DishServeController& p, const DishData& d) {
    for (TableDishes t : d.mTableDishes)
        if (p.FSlotFor(t) < 0) return false;
    return true;
}

// The plate a tap on this cooker or station would fill: the first usable one, as the station decides.
DishServeController* FirstTaker(const std::vector<DishServeController*>& plates, TableDishes item) {
    for (DishServeController* p : plates) {
        if (!p->FTakesItems()) continue;
        int s = p->FSlotFor(item);
        if (s >= 0 && p->FIsSlotReady(static_cast<size_t>(s))) return p;
    }
    return nullptr;
}

// SIZZLE_AUTOPLAY_TRACE=1 prints every gesture and, twice a second, what the player sees.
bool Trace() {
    static const bool on = std::getenv("SIZZLE_AUTOPLAY_TRACE") != nullptr;
    return on;
}

const char* TargetName(TargetType t) {
    switch (t) {
        case TargetType::Coins: return "coins";
        case TargetType::Likes: return "likes";
        case TargetType::Dishes: return "dishes";
    }
    return "";
}

}  // namespace

bool Autoplayer::ParseRange(const std::string& text, Range& out) {
    int a = 0, b = 0;
    char dash = 0, extra = 0;
    int n = std::sscanf(text.c_str(), "%d%c%d%c", &a, &dash, &b, &extra);
    if (n == 1) b = a;
    else if (n != 3 || dash != '-') return false;
    if (a < 1 || b < a) return false;
    out = {a, b};
    return true;
}

bool Autoplayer::ParsePace(const std::string& text, float& out) {
    float v = 0;
    char extra = 0;
    if (std::sscanf(text.c_str(), "%f%c", &v, &extra) != 1 || !std::isfinite(v) || v < 0 || v > kMaxPace) return false;
    out = v;
    return true;
}

void Autoplayer::OnCreate() {
    // The front end delivers keys between frames; one pressed from inside a frame goes out at its end.
    mFrameEndToken = Engine::FrameEnded().Subscribe([this] {
        if (!mBackPending) return;
        mBackPending = false;
        UIInput::BackKey();
    });
}

void Autoplayer::OnDestroy() { Engine::FrameEnded().Unsubscribe(mFrameEndToken); }

Autoplayer* Autoplayer::Start(Range range, std::function<void(int)> onFinished) {
    GameScene::EnsureSaveHandler();
    SceneObject* o = SceneObject::Create("Autoplayer");
    SceneManager::DontDestroyOnLoad(o);
    auto* a = o->AddComponent<Autoplayer>();
    a->mRange = range;
    a->mOnFinished = std::move(onFinished);
    a->mLevel = range.mFirst - 1;
    a->mPhase = Phase::Opening;
    return a;
}

std::string Autoplayer::FormatResult(const Result& r) {
    char buf[256];
    std::snprintf(buf, sizeof buf, "%d-%d %-4s  target %d %s  reached %d  time %.1f s%s%s", r.mLevel + 1,
                  r.mSubLevel + 1, r.mWon ? "won" : "LOST", r.mTarget, TargetName(r.mTargetType), r.mReached,
                  r.mSeconds, r.mNote.empty() ? "" : "  ", r.mNote.c_str());
    return buf;
}

void Autoplayer::OnFrame(float dt) {
    switch (mPhase) {
        case Phase::Opening: FOpenNext(); break;
        case Phase::Playing:
        case Phase::Ending: FPlay(dt); break;
        case Phase::Menu:
        case Phase::Leaving:
        case Phase::Done: break;
    }
}

void Autoplayer::FOpenNext() {
    const int levels = static_cast<int>(Modules::mLevelData.size());
    const SaveData& save = Modules::Save();
    // The first sub-level not yet won, from the level the range is at.
    while (mLevel < mRange.mLast && mLevel < levels && mLevel < static_cast<int>(save.mSubLevelCompleted.size()) &&
           save.mSubLevelCompleted[mLevel] >= 3)
        ++mLevel;
    if (mLevel >= mRange.mLast || mLevel >= levels) {
        mPhase = Phase::Done;
        int lost = 0, played = 0, lostFirst = 0;
        for (const Result& r : mResults) {
            lost += r.mWon ? 0 : 1;
            played += r.mTry == 1 ? 1 : 0;
            lostFirst += !r.mWon && r.mTry == 1 ? 1 : 0;
        }
        const bool missing = mLevel < mRange.mLast && mLevel >= levels;
        if (missing) std::printf("autoplay: level %d is not authored (there are %d levels)\n", mLevel + 1, levels);
        if (mRetryLost)
            std::printf("autoplay: %d sub-levels, %d lost at the first try, %zu plays\n", played, lostFirst,
                        mResults.size());
        else
            std::printf("autoplay: %zu sub-levels, %d lost\n", mResults.size(), lost);
        // Replays that ended in a win finished the range: only a stop (or a missing level) fails the run.
        if (mRetryLost) lost = 0;
        if (missing) lost = 1;
        std::fflush(stdout);
        if (mOnFinished) mOnFinished(lost ? 1 : 0);
        return;
    }
    if (mLevel >= static_cast<int>(save.mSubLevelCompleted.size())) {
        std::printf("autoplay: the save record has no entry for level %d\n", mLevel + 1);
        mPhase = Phase::Done;
        if (mOnFinished) mOnFinished(1);
        return;
    }
    mSubLevel = save.mSubLevelCompleted[mLevel];
    mStarsBefore = mSubLevel;
    const Restaurant restaurant = Modules::mLevelData[mLevel].mRestaurant;
    if (mResults.empty() || Modules::mLevelData[mResults.back().mLevel].mRestaurant != restaurant) {
        // Holdings as the restaurant opens, before its first sub-level pays anything.
        mHoldings.mCoins = save.mTotalCoins;
        mHoldings.mTickets = 0;
        for (int t : save.mTicketsCollectedInEachRestaurant) mHoldings.mTickets += t;
        mHoldings.mUpgrades = 0;
        for (size_t item = 0; item < save.mTableItemsLevel.size(); ++item)
            if (RestaurantOfItem(static_cast<TableDishes>(item)) == restaurant)
                mHoldings.mUpgrades += std::max(0, save.mTableItemsLevel[item] - 1);
    }
    mElapsed = 0;
    mThink = 0;
    mEndWait = 0;
    mUnclaimed.clear();
    mPlayStarted = false;
    if (mOpenThroughMenu) {
        mPhase = Phase::Menu;
        mOpenThroughMenu(mLevel);
        return;
    }
    // What the pre-level page would hand over: no bought power-ups, the sub-level's free ones.
    LevelHandOver::FPrepare(mLevel, {});
    SceneManager::Load(SceneName::mGameMain);
    mPhase = Phase::Playing;
}

void Autoplayer::FAbort(const std::string& why) {
    if (mPhase == Phase::Done) return;
    mPhase = Phase::Done;
    std::printf("autoplay: %s\nautoplay: %zu sub-levels, stopped\n", why.c_str(), mResults.size());
    std::fflush(stdout);
    if (mOnFinished) mOnFinished(1);
}

void Autoplayer::FFinishSubLevel(bool won, const std::string& note) {
    Result r;
    r.mLevel = mLevel;
    r.mSubLevel = mSubLevel;
    r.mWon = won;
    r.mNote = note;
    r.mSeconds = mElapsed;
    r.mTry = mTry;
    r.mBoosters = mPlayStarted ? mBoosters : 0;
    if (GameManager* gm = GameManager::Instance()) {
        r.mTargetType = gm->mTargetType;
        r.mTarget = gm->MSubLevel().mTarget;
        r.mReached = gm->mLevelPayment;
    }
    mResults.push_back(r);
    std::printf("%s\n", FormatResult(r).c_str());
    if (mReport && mReport->IsOpen()) {
        const Restaurant restaurant = Modules::mLevelData[mLevel].mRestaurant;
        const bool first = static_cast<int>(restaurant) != mReportedRestaurant;
        mReportedRestaurant = static_cast<int>(restaurant);
        // The restaurant's lessons end with the last of its levels that has a tutorial in any sub-level.
        int lastLesson = -1;
        for (size_t i = 0; i < Modules::mLevelData.size(); ++i) {
            if (Modules::mLevelData[i].mRestaurant != restaurant) continue;
            for (const SubLevelData& s : Modules::mLevelData[i].mSubLevelData)
                if (!s.mIntro.mIntroSteps.empty()) lastLesson = int(i);
        }
        mReport->Add({r.mLevel + 1, r.mSubLevel + 1, r.mWon, TargetName(r.mTargetType), r.mTarget, r.mReached,
                      r.mSeconds, mPace, r.mTry, r.mLevel > lastLesson, r.mBoosters},
                     restaurant, first ? &mHoldings : nullptr);
    }
    std::fflush(stdout);
    if (!won && mRetryLost && mTry < mMaxTries) {
        ++mTry;
        mPhase = Phase::Leaving;
        StartSequence(FLeaveLevel());
        return;
    }
    mTry = 1;
    if (!won) {
        mPhase = Phase::Done;
        if (mRetryLost)
            std::printf("autoplay: stopped: %d-%d lost %d times\n", mLevel + 1, mSubLevel + 1, mMaxTries);
        else
            std::printf("autoplay: stopped at the first loss\n");
        if (mOnFinished) mOnFinished(1);
        return;
    }
    mPhase = Phase::Opening;
}

void Autoplayer::FPlay(float dt) {
    GameManager* gm = GameManager::Instance();
    if (!gm || SceneManager::ActiveSceneName() != SceneName::mGameMain) return;
    mElapsed += dt;
    if (gm->mIsPlay && !mPlayStarted) {
        mPlayStarted = true;
        // The session has added the sub-level's free power-ups to the chosen ones by now.
        mBoosters = 0;
        for (PowerUp p : Modules::mPowerUpsSelected)
            if (std::find(Modules::mFreePowerUpsSelected.begin(), Modules::mFreePowerUpsSelected.end(), p) ==
                Modules::mFreePowerUpsSelected.end())
                ++mBoosters;
    }
    if (mElapsed > mGiveUpAfter) return FFinishSubLevel(false, "gave up: the sub-level did not end");

    const SubLevelData& sub = gm->MSubLevel();
    if (mPhase == Phase::Ending || gm->mLevelEnded) {
        // The complete page records the star a moment after the level ends; a failure records none.
        mPhase = Phase::Ending;
        mEndWait += dt;
        const SaveData& save = Modules::Save();
        if (save.mSubLevelCompleted[mLevel] > mStarsBefore) return FFinishSubLevel(true, "");
        if (mEndWait > 8.0f)
            return FFinishSubLevel(false, gm->mLevelPayment >= sub.mTarget ? "ended without a star" : "");
        return;
    }
    if (!mPlayStarted) return;
    if (!gm->mIsPlay) {
        // Paused by the game itself: an offer before failing, or a second chance for a broken condition.
        // The player has nothing to pay with here, so this is a loss.
        mEndWait += dt;
        if (mEndWait > 1.5f) {
            const bool offer = gm->mLevelPayment < sub.mTarget &&
                               (sub.mLevelType == LevelType::Timer ? gm->mCountDownTimer <= 0.0f
                                                                   : gm->mCustomersOut >= gm->MCustomersInSubLevel());
            return FFinishSubLevel(false, offer ? "below target" : "a condition was broken");
        }
        return;
    }
    // A customers level below target offers more customers without pausing: everyone has left.
    if (sub.mLevelType == LevelType::Customers && gm->mCustomersOut >= gm->MCustomersInSubLevel() &&
        gm->mCustomersOnBoardId.empty() && gm->mLevelPayment < sub.mTarget) {
        mEndWait += dt;
        if (mEndWait > 2.0f) return FFinishSubLevel(false, "below target");
        return;
    }
    mEndWait = 0;
    if (mBusy) return;
    mThink -= dt;
    if (mThink > 0) return;
    // With a pace the reaction delay comes before each gesture instead (FGesture).
    if (FDecide(*gm)) mThink = mPace > 0 ? 0.0f : mThinkInterval;
}

bool Autoplayer::FDecide(GameManager& gm) {
    Kitchen k = Survey(gm);
    const bool intro = gm.mIsIntro;
    // Between two tutorial steps nothing counts: wait until the next step is on screen.
    if (intro && gm.mIntroDish.empty()) return false;
    auto introAllows = [&](TableDishes item) { return !intro || (gm.mIntroDish.size() == 1 && gm.mIntroDish[0] == item); };

    // Dishes still wanted, the most impatient customer first.
    std::vector<Want> wants;
    for (const CustomerOrder& o : gm.mCustomerOrder) {
        CustomerController* c = gm.FCustomer(o.mId);
        const float patience = c ? c->MPatience() : 0.0f;
        for (size_t j = 0; j < o.mOrders->size(); ++j)
            if (!(*o.mOrdersReceived)[j]) wants.push_back({&(*o.mOrders)[j], patience});
    }
    std::stable_sort(wants.begin(), wants.end(), [](const Want& a, const Want& b) { return a.mPatience < b.mPatience; });

    if (Trace() && static_cast<int>(mElapsed * 2) != mTraceTick) {
        mTraceTick = static_cast<int>(mElapsed * 2);
        std::printf("  %.2f intro=%d step=%zu wants=%zu plates=%zu:", mElapsed, int(intro), gm.mIntroDish.size(), wants.size(),
                    k.mPlates.size());
        for (DishServeController* p : k.mPlates) std::printf(" [%zu%s]", p->mDishPrepared.size(), p->FTakesItems() ? "" : " flying");
        std::printf("\n");
    }
    // 1. A plate that is exactly a wanted dish goes out at once.
    for (DishServeController* p : k.mPlates) {
        if (!p->FTakesItems() || p->mDishPrepared.empty()) continue;
        if (intro && !SameSet(p->mDishPrepared, gm.mIntroDish)) continue;
        for (const Want& w : wants)
            if (SameSet(w.mDish->mTableDishes, p->mDishPrepared)) {
                FTap(p->Object()->Position());
                return true;
            }
    }

    // 2. Each plate works towards one wanted dish that its contents can still become.
    std::map<DishServeController*, const DishData*> claim;
    std::set<const DishData*> taken;
    for (const Want& w : wants) {
        DishServeController* best = nullptr;
        for (DishServeController* p : k.mPlates) {
            if (!p->FTakesItems() || claim.count(p) || !PlateFits(*p, *w.mDish)) continue;
            if (!Subset(p->mDishPrepared, w.mDish->mTableDishes)) continue;
            // A plate already on its way beats an empty one.
            if (!best || p->mDishPrepared.size() > best->mDishPrepared.size()) best = p;
        }
        if (best) {
            claim[best] = w.mDish;
            taken.insert(w.mDish);
        }
    }

    // A plate nobody can use any more (its customer left) is emptied into the bin after a while, or it
    // would block its kind of dish for the rest of the level.
    for (DishServeController* p : k.mPlates) {
        // A machine that fills its cups by itself would only fill them again.
        bool selfFilled = !p->mDishRawControllers.empty();
        for (DishRawController* r : p->mDishRawControllers) selfFilled &= r->mDishState == DishState::ServeItself;
        // Nor while a cooker still has food that can only go onto this plate.
        bool feeding = false;
        for (DishCookingController* c : k.mCookers)
            if (c->FIsOccupied() && c->mDishCookedState != DishCookedState::Burned && p->FSlotFor(c->mItemName) >= 0)
                feeding = true;
        const bool useless =
            p->FTakesItems() && !p->mDishPrepared.empty() && !claim.count(p) && !selfFilled && !feeding;
        if (!useless) {
            mUnclaimed.erase(p);
            continue;
        }
        auto [it, fresh] = mUnclaimed.emplace(p, mElapsed);
        if (!fresh && mElapsed - it->second > 4.0f) {
            mUnclaimed.erase(it);
            FDoubleTap(p->Object()->Position());
            return true;
        }
    }

    // 3. Cooked food goes onto the plate waiting for it; food about to burn goes onto any plate that
    // takes it, since a plate can be emptied and burned food cannot be saved.
    for (DishCookingController* c : k.mCookers) {
        if (!c->mDishCooked) continue;
        const bool burning = c->mCookTimer > DishCookingController::mTotalBurnTime * 0.4f;
        DishServeController* to = FirstTaker(c->mDishServeController, c->mItemName);
        if (!to) {
            // Nothing can take it: give it a base to land on (a bun for the patty) while there is time.
            if (!burning) continue;
            for (DishServeController* p : c->mDishServeController) {
                const int slot = p->FSlotFor(c->mItemName);
                if (!p->FTakesItems() || slot < 0 || p->mDishServeData[slot].mIsCooked) continue;
                const TableDishes base = p->mDishServeData[slot].mRequiredItem;
                for (DishRawController* r : k.mRaw)
                    if (r->mItemName == base && r->mDishState == DishState::Serve && introAllows(base) &&
                        FirstTaker(r->mDishServeController, base) == p) {
                        FTap(r->Object()->Position());
                        return true;
                    }
            }
            continue;
        }
        const bool wanted = claim.count(to) && Contains(claim[to]->mTableDishes, c->mItemName);
        if (!wanted && !burning) continue;
        FTap(c->Object()->Position());
        return true;
    }

    // 4. The next item of each claimed plate, most urgent dish first.
    for (const Want& w : wants) {
        DishServeController* plate = nullptr;
        for (auto& [p, d] : claim)
            if (d == w.mDish) plate = p;
        if (!plate) continue;
        for (size_t s = 0; s < plate->mDishServeData.size(); ++s) {
            const DishServeData& slot = plate->mDishServeData[s];
            const TableDishes item = slot.mRestaurantItemsName;
            if (!Contains(w.mDish->mTableDishes, item) || !plate->FIsSlotReady(s)) continue;
            for (SqueezeController* b : k.mBottles)
                if (b->mRestaurantItemsName == item) {
                    FDrag(b->Object()->Position(), plate->Object()->Position(), 0.95f);
                    return true;
                }
            for (DishRawController* r : k.mRaw) {
                if (r->mItemName != item || !introAllows(item)) continue;
                if (r->mDishState == DishState::Serve && FirstTaker(r->mDishServeController, item) == plate) {
                    FTap(r->Object()->Position());
                    return true;
                }
                if (r->mDishState == DishState::ServeDelay && !r->mCookDish &&
                    FirstTaker(r->mDishServeController, item) == plate) {
                    FTap(r->Object()->Position());
                    return true;
                }
            }
        }
    }

    // 5. Put food on to cook for the plates that will want it, no more than they need.
    for (DishRawController* r : k.mRaw) {
        if (r->mDishState != DishState::Cook || !introAllows(r->mItemName)) continue;
        int need = 0, cooking = 0;
        bool freeCooker = false;
        for (auto& [p, d] : claim) {
            if (!Contains(d->mTableDishes, r->mItemName) || p->FIsItemPlaced(r->mItemName)) continue;
            // Only for a plate whose base is there or is one tap away, so nothing waits long on the heat.
            ++need;
        }
        const int inPlay = r->FDevicesInPlay(r->mDishCookingController.size());
        for (int i = 0; i < inPlay; ++i) {
            DishCookingController* c = r->mDishCookingController[i];
            if (!c->Object()->ActiveInHierarchy()) continue;
            if (!c->FIsOccupied()) freeCooker = true;
            else if (c->mDishCookedState != DishCookedState::Burned) ++cooking;
        }
        if (need > cooking && freeCooker) {
            FTap(r->Object()->Position());
            return true;
        }
    }

    // 6. Burned food blocks its cooker: throw it out, unless throwing is what the level forbids.
    if (!gm.FIsCondition(Condition::NoThrow))
        for (DishCookingController* c : k.mCookers)
            if (c->mDishCookedState == DishCookedState::Burned && c->FIsOccupied())
                if (SceneObject* food = c->FFoodPicture(DishCookedState::Burned); food && food->ActiveInHierarchy()) {
                    FDoubleTap(food->Position());
                    return true;
                }
    return false;
}

// ---------------------------------------------------------------- pointer

void Autoplayer::FSendPointer(int kind, Vec2 world) {
    Camera* cam = Camera::Main();
    Vec2 canvas = cam ? cam->WorldToCanvas(world) : Vec2{world.x * 100.f, world.y * 100.f};
    Vec2 win = UIInput::WindowSize();
    if (win.x <= 0 || win.y <= 0) win = {Letterbox::kCanvasW, Letterbox::kCanvasH};
    Letterbox box(win.x, win.y);
    float wx, wy;
    box.CanvasToWindow(canvas.x, canvas.y, wx, wy);
    if (kind == kDown) UIInput::PointerDown({wx, wy});
    else if (kind == kMove) UIInput::PointerMove({wx, wy});
    else UIInput::PointerUp({wx, wy});
}

Sequence Autoplayer::FGesture(std::vector<std::pair<int, Vec2>> steps, float hold) {
    mBusy = true;
    // The person saw what this gesture answers; the hand moves once they have reacted.
    if (mPace > 0) co_await Wait(mPace);
    for (size_t i = 0; i < steps.size(); ++i) {
        if (steps[i].first == kUp && hold > 0) co_await Wait(hold);
        FSendPointer(steps[i].first, steps[i].second);
        co_await NextFrame();
    }
    mBusy = false;
}

bool Autoplayer::FSuggest(GameManager& gm, float dt, Gesture& out) {
    mElapsed += dt;
    mSuggestion = &out;
    const bool chose = FDecide(gm);
    mSuggestion = nullptr;
    return chose;
}

void Autoplayer::FTap(Vec2 world) {
    if (mSuggestion) {
        *mSuggestion = {Gesture::Kind::Tap, world, world, 0};
        return;
    }
    if (Trace()) std::printf("  %.2f tap %.2f %.2f -> %s\n", mElapsed, world.x, world.y,
                             [&] { SceneObject* o = Engine::HitTest(world); return o ? o->Name().c_str() : "-"; }()); StartSequence(FGesture({{kDown, world}, {kUp, world}}, 0)); }

void Autoplayer::FDoubleTap(Vec2 world) {
    if (mSuggestion) {
        *mSuggestion = {Gesture::Kind::DoubleTap, world, world, 0};
        return;
    }
    StartSequence(FGesture({{kDown, world}, {kUp, world}, {kDown, world}, {kUp, world}}, 0));
}

void Autoplayer::FDrag(Vec2 from, Vec2 to, float hold) {
    if (mSuggestion) {
        *mSuggestion = {Gesture::Kind::Drag, from, to, hold};
        return;
    }
    if (Trace()) std::printf("  %.2f drag %.2f %.2f -> %.2f %.2f\n", mElapsed, from.x, from.y, to.x, to.y);
    std::vector<std::pair<int, Vec2>> steps{{kDown, from}};
    for (int i = 1; i <= 6; ++i) steps.push_back({kMove, Lerp(from, to, i / 6.0f)});
    steps.push_back({kUp, to});
    StartSequence(FGesture(std::move(steps), hold));
}

// ---------------------------------------------------------------- after a loss

bool Autoplayer::FPageButtonAt(int page, const char* name, Vec2& window) const {
    UIManagerMain* ui = UIManagerMain::Instance();
    SceneObject* button = ui ? FindNamed(ui->FPageObject(static_cast<PagesMain>(page)), name, true) : nullptr;
    if (!button) return false;
    Vec2 win = UIInput::WindowSize();
    if (win.x <= 0 || win.y <= 0) win = {Letterbox::kCanvasW, Letterbox::kCanvasH};
    Letterbox(win.x, win.y).CanvasToWindow(button->Position().x, button->Position().y, window.x, window.y);
    return true;
}

Sequence Autoplayer::FLeaveLevel() {
    // Real time throughout: the offers and the pause page stop the game's clock.
    const double until = Time::RealTimeExact() + 90.0;
    double quietSince = Time::RealTimeExact();
    while (SceneManager::ActiveSceneName() == SceneName::mGameMain) {
        if (Time::RealTimeExact() > until) {
            FAbort("could not leave the lost sub-level");
            co_return;
        }
        co_await WaitRealtime(0.5f);
        UIManagerMain* ui = UIManagerMain::Instance();
        GameManager* gm = GameManager::Instance();
        if (!ui || SceneManager::ActiveSceneName() != SceneName::mGameMain) continue;
        auto open = [ui](PagesMain p) { return ui->FIsPageOpen(p); };
        // Nothing to pay an offer with: each is declined; the fail page's back action is Home.
        std::pair<PagesMain, const char*> press{PagesMain::GamePlay, nullptr};
        if (open(PagesMain::MoreTime)) press = {PagesMain::MoreTime, "Close"};
        else if (open(PagesMain::SecondChance)) press = {PagesMain::SecondChance, "Close"};
        else if (open(PagesMain::ExitLevel)) press = {PagesMain::ExitLevel, "Yes"};
        else if (open(PagesMain::Pause)) press = {PagesMain::Pause, "Exit"};
        else if (open(PagesMain::MoreCustomers) || open(PagesMain::LevelFail) || open(PagesMain::LevelComplete))
            mBackPending = true;
        else if (gm && gm->mIsPlay && Time::RealTimeExact() - quietSince > 4.0)
            mBackPending = true;  // a level that does not end by itself: pause it and quit
        else continue;
        quietSince = Time::RealTimeExact();
        Vec2 at;
        if (press.second && FPageButtonAt(int(press.first), press.second, at)) {
            UIInput::PointerDown(at);
            co_await NextFrame();
            UIInput::PointerUp(at);
        }
    }
    co_await WaitRealtime(0.3f);
    mPhase = Phase::Opening;
}
