/*
 * Builds the level HUD as a tree of canvas nodes and keeps it in step with UIManagerMain by
 * polling. Build creates the widgets, keeps pointers to them on the page and hands some to the
 * manager: the combo steps, the customer and timer groups and a callback that reveals a power-up
 * icon. FPageData resets the display when the page opens and ends with a zero-length OnFrame. From
 * then on OnFrame compares the manager's values with the mShown copies kept here, and a difference
 * starts the matching tween. Power-ups added in mid-level enter through FShowAddedPowerUps, which
 * lays out the column again before starting the new icons.
 */
#include "game/ui/level/PageGamePlay.h"

#include <algorithm>
#include <cstdlib>

#include "engine/SceneObject.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/Modules.h"
#include "game/level/GameManager.h"
#include "game/level/stations/BezierFollow.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/Observers.h"
#include "game/ui/framework/UIManagerMain.h"
#include "game/ui/level/ItemPowerController.h"
#include "game/ui/level/ItemSpecialPowerData.h"
#include "game/ui/level/PowerUpArt.h"
#include "game/ui/widgets/EffectTextCount.h"
#include "game/ui/widgets/PageBuilder.h"
#include "game/ui/widgets/UpdateData.h"

using namespace PageBuilder;

namespace {

constexpr float kTop = 452;
// Where a penalty's "-N" appears, under the progress bar, and how long it falls before it goes.
constexpr Vec2 kPenaltyFrom{230, -110};
// Serves both as the length of the fall tween and as the start of the countdown that hides the
// cue, so the pill goes at about the moment it ends its 70 pixel drop.
constexpr float kPenaltyShown = 0.9f;
// Empty tracks and slots: light and warm, so the HUD reads as waiting to fill rather than as dark holes.
constexpr Color kSlotTop{255, 246, 234, 255}, kSlotBottom{250, 230, 208, 255}, kSlotRim{236, 196, 150, 255};
constexpr Color kTrackTop{242, 222, 198, 255}, kTrackBottom{232, 206, 178, 255};

// Bar() gives the fill; its parent is the track, which we tint to the HUD's light track.
void LightTrack(Image* fill) {
    // With no fill, no parent or no Image on the parent, the bar simply keeps the colours Bar()
    // gave it.
    if (!fill || !fill->Object()->Parent()) return;
    if (auto* track = fill->Object()->Parent()->GetComponent<Image>()) {
        track->mSprite.mShape.mTop = Shapes::ToRgba(kTrackTop);
        track->mSprite.mShape.mBottom = Shapes::ToRgba(kTrackBottom);
        track->mSprite.mShape.mOutline = Shapes::ToRgba(kSlotRim);
        track->mSprite.mShape.mOutlineWidth = 3;
    }
}
// Place n in the column is at 300 - 104 * n, so the first three are at 300, 196 and 92. Build and
// FLayOutIcons both work from this pair.
constexpr float kPowerColumnTop = 300;
constexpr float kPowerColumnStep = 104;

// A four-point route under the canvas for a flying effect.
SceneObject* MakeRoute(SceneObject* parent, const char* name) {
    SceneObject* r = Node(parent, name);
    // Build addresses the points by child index, Child(0) to Child(2) for the icon route, so
    // nothing else may be added to the route ahead of them.
    for (int i = 0; i < 4; ++i) Node(r, "P");
    return r;
}

// The effect is returned inactive with the given route as its only path, so it stays hidden until
// something switches it on. Effects may share a route: all the column icons are given the same
// one, while each special button gets its own.
SceneObject* MakeFlyingEffect(SceneObject* parent, const char* name, const std::string& glyph, SceneObject* route) {
    Image* fx = Emoji(parent, name, glyph, {}, 110);
    fx->Object()->SetOrder(60);
    Circle(fx->Object(), "Glow", {}, 150, {255, 250, 200, 120}, {255, 220, 120, 40}, false, false)
        ->Object()->SetSiblingIndex(0);
    auto* follow = fx->Object()->AddComponent<BezierFollow>();
    follow->mRoutes = {route};
    fx->Object()->SetActive(false);
    return fx->Object();
}

}  // namespace

// A null manager is tolerated: the page is still built, but the round buttons do nothing, no
// widgets are handed over and OnFrame returns at once. The click handlers and the reveal callback
// capture raw pointers, so the manager, the page and its items must stay alive as long as those
// can fire.
SceneObject* PageGamePlay::Build(SceneObject* canvas, UIManagerMain* manager) {
    SceneObject* page = Node(canvas, "GamePlay");
    auto* self = page->AddComponent<PageGamePlay>();
    self->mManager = manager;

    // --- target and progress (top left) ---
    Image* targetPanel = Panel(page, "Target", {-600, kTop}, {640, 112}, Theme::kCream, Theme::kCreamDark, 56);
    SceneObject* tp = targetPanel->Object();
    Circle(tp, "IconBack", {-262, 0}, 128, Theme::kYellow, Theme::kYellowDark, true);
    const char* targetGlyphs[] = {"🪙", "👍", "🍽️"};
    // The three icons share one spot, and the array index is the TargetType value, so the glyph
    // order must follow that enum. FPageData leaves at most one of them active.
    for (int i = 0; i < 3; ++i) self->mTargetIcons[size_t(i)] = Emoji(tp, "TargetIcon", targetGlyphs[i], {-262, 2}, 92)->Object();
    self->mFillProgress = Bar(tp, "Progress", {60, -14}, {420, 44}, Theme::kGreen, Theme::kGreenDark);
    LightTrack(self->mFillProgress);
    self->mTextCollected = Label(tp, "Collected", "0/0", {60, 28}, 44, Color::White(), Theme::kInk, 5);
    self->mCollectedCount = self->mTextCollected->Object()->AddComponent<EffectTextCount>();
    self->mCollectedCount->mText = self->mTextCollected;
    // A penalty's cue: the minus and the coin say it without the red.
    self->mTargetPanel = tp;
    self->mPenalty = Node(tp, "Penalty", kPenaltyFrom);
    // On a pill of its own, so it reads over the room, a bubble or a customer alike.
    Panel(self->mPenalty, "Back", {0, 0}, {190, 80}, Theme::kRed, Theme::kRedDark, 40);
    self->mPenaltyText = Label(self->mPenalty, "Amount", "-3", {-34, 2}, 54, Color::White(), Theme::kInk, 5);
    Emoji(self->mPenalty, "Coin", "🪙", {50, 0}, 58);
    self->mPenalty->SetActive(false);

    // --- combo (top centre) ---
    Image* comboPanel = Panel(page, "Combo", {40, kTop}, {520, 112}, {255, 232, 200, 235}, {246, 206, 160, 235}, 56);
    SceneObject* cp = comboPanel->Object();
    Image* comboBadge = Panel(cp, "ComboBadge", {0, -86}, {230, 62}, Theme::kRed, Theme::kRedDark, 31, true, true);
    self->mComboLabel = Label(comboBadge->Object(), "ComboLabel", "", {0, 2}, 38, Theme::kYellow, Theme::kBrownDark, 4);
    UIFormatObserver::Attach(self->mComboLabel, "COMBO x{0}", {"1"});
    self->mComboBadge = comboBadge->Object();
    comboBadge->Object()->SetActive(false);
    const int steps = UIManagerMain::kComboStepsDefault;
    std::vector<SceneObject*> lit;
    // Steps stand 88 apart starting at -176, so step 0 is at -176, step 2 at 0 and step 4 at 176.
    // The row is centred for five steps; another count needs another start value.
    for (int i = 0; i < steps; ++i) {
        Vec2 at{-176.0f + 88.0f * i, 16};
        // An unlit step reads as an empty slot waiting to be filled, not as a hole.
        Image* slot = Circle(cp, "StepSlot", at, 70, kSlotTop, kSlotBottom, false, false);
        slot->mSprite.mShape.mOutline = Shapes::ToRgba(kSlotRim);
        slot->mSprite.mShape.mOutlineWidth = 5;
        Image* ghost = Emoji(slot->Object(), "FlameGhost", "🔥", {0, 2}, 42);
        ghost->mColor = {255, 255, 255, 70};
        // The lit step is a node of its own on the same spot as its slot, a child of the panel and
        // not of the slot, so it can be switched on and scaled without touching the ghost beneath
        // it.
        SceneObject* step = Node(cp, "Step", at);
        Circle(step, "Light", {}, 70, Theme::kYellow, Theme::kOrangeDark, false, true);
        Emoji(step, "Flame", "🔥", {0, 2}, 48);
        step->SetActive(false);
        lit.push_back(step);
    }
    self->mComboSteps = lit;
    self->mFillCombo = Bar(cp, "ComboTimer", {0, -34}, {440, 26}, Theme::kOrange, Theme::kRedDark);
    LightTrack(self->mFillCombo);
    // The manager receives the same nodes the page keeps in mComboSteps. The page only rescales
    // them in OnFrame and does not switch them on, so lighting them is left to the manager.
    if (manager) manager->mComboBar = lit;

    // --- customers or time (top right) ---
    Image* left = Panel(page, "Left", {560, kTop}, {300, 112}, Theme::kCream, Theme::kCreamDark, 56);
    SceneObject* customers = Node(left->Object(), "Customers");
    Emoji(customers, "Icon", "🧑", {-90, 0}, 80);
    self->mTextCustomers = Label(customers, "Count", "0", {40, 2}, 60, Color::White(), Theme::kInk, 5);
    SceneObject* timer = Node(left->Object(), "Timer");
    Emoji(timer, "Icon", "⏰", {-100, 0}, 76);
    self->mTextTimer = Label(timer, "Time", "00:00", {34, 2}, 56, Color::White(), Theme::kInk, 5);
    // Both groups lie over each other in one panel, and nothing on this page hides either of them,
    // so the choice between them rests with the manager.
    if (manager) {
        manager->mCustomerData = customers;
        manager->mTimerData = timer;
    }

    // --- pause ---
    Button* pause = ButtonBox(page, "Pause", "", kPauseSpot, {kRoundButton, kRoundButton}, Theme::kBlue, Theme::kBlueDark, [manager] {
        // The handler plays the click, as for every game-play button.
        if (manager) manager->FButtonsGamePlay(int(UIManagerMain::ButtonsGamePlay::Pause));
    });
    Panel(pause->Object(), "BarL", {-17, 0}, {20, 54}, Color::White(), Color::White(), 8, false);
    Panel(pause->Object(), "BarR", {17, 0}, {20, 54}, Color::White(), Color::White(), 8, false);
    Button* settings = ButtonBox(page, "Settings", "", kSettingsSpot, {kRoundButton, kRoundButton}, Theme::kBlue, Theme::kBlueDark,
                                 [manager] {
                                     if (manager) manager->FButtonsGamePlay(int(UIManagerMain::ButtonsGamePlay::Settings));
                                 });
    Emoji(settings->Object(), "Icon", "⚙️", {0, 4}, 70);

    // --- active power-up icons (left column) ---
    SceneObject* iconRoute = MakeRoute(page, "PowerRoute");
    // One slot is made for each power-up, selected or not, and pushed in enum order, so
    // mIconPowerUp[i] belongs to PowerUp(i). FPageData, FLayOutIcons, FRevealAdded and the
    // manager's callback index by that rule; skipping a power-up here would shift all that follow.
    for (int i = 0; i < Modules::mTotalPowerUps; ++i) {
        Vec2 at{-880, kPowerColumnTop - kPowerColumnStep * i};
        SceneObject* slot = Node(page, "PowerUp", at);
        Image* back = Circle(slot, "Icon", {}, 84, Color::White(), {255, 236, 210, 255}, true);
        Emoji(back->Object(), "Glyph", PowerUpArt::Glyph(PowerUp(i)), {0, 2}, 60);
        Image* dial = Dial(slot, "Ring", {}, 96, Theme::kOrange);
        auto* item = slot->AddComponent<ItemPowerController>();
        item->mIconPower = back->Object();
        item->mTimer = dial->Object();
        item->mFillTimer = dial;
        item->mPointBezier = Node(page, "PowerPoint");
        item->mRoute = iconRoute;
        item->mPowerActive = MakeFlyingEffect(page, "PowerActive", PowerUpArt::Glyph(PowerUp(i)), iconRoute);
        item->mSpeedPowerActive = 1.0f;
        self->mIconPowerUp.push_back(item);
    }
    // The route starts in the middle of the screen and arcs up into the icon column.
    iconRoute->Child(0)->SetLocalPosition({0, 0});
    iconRoute->Child(1)->SetLocalPosition({-200, 360});
    iconRoute->Child(2)->SetLocalPosition({-700, 420});
    if (manager)
        manager->mShowPowerIcon = [self](PowerUp p) {
            // The enum value is used directly as the index, and the bounds check ignores a
            // power-up that has no slot in the column.
            size_t i = size_t(p);
            if (i < self->mIconPowerUp.size()) self->mIconPowerUp[i]->FShowPower();
        };

    // --- special power-ups (right edge) ---
    PowerUp specials[] = {PowerUp::BigMagicPudding, PowerUp::CupCake};
    // The first button is centred at y = 120 and the second at 120 - 200 = -80. Each gets its own
    // route, flying effect and target nodes, so the two share no points.
    for (int k = 0; k < 2; ++k) {
        PowerUp p = specials[k];
        SceneObject* route = MakeRoute(page, "SpecialRoute");
        Image* face = Circle(page, "Special", {860, 120.0f - 200.0f * k}, 150, Color::White(), {255, 226, 196, 255}, true);
        SceneObject* f = face->Object();
        Image* glyph = Emoji(f, "Glyph", PowerUpArt::Glyph(p), {0, 4}, 104);
        auto* item = f->AddComponent<ItemSpecialPowerData>();
        item->mGlyph = glyph;
        auto* tap = f->AddComponent<Button>();
        tap->mSize = {150, 150};
        tap->mOnClick.Subscribe([item] { item->FButtonPowerClick(); });
        item->mPowerUp = p;
        item->mButtonImage = face;
        // Stock badge with a live label.
        Image* badge = Circle(f, "Count", {52, -52}, 62, Theme::kRed, Theme::kRedDark, true);
        Text* count = Label(badge->Object(), "Text", "0", {0, 2}, 36, Color::White(), Theme::kInk, 3);
        // The label's TextType is the PowerUp value plus 3, so the two enums must keep that
        // distance. Reordering either one would make the badge show some other text.
        count->Object()->AddComponent<UpdateData>(TextType(int(p) + 3))->mText = count;
        item->mPowersCount = badge->Object();
        // Shares the spot {52, -52} with the stock badge, so showing both at once would hide the
        // count.
        Button* plus = ButtonBox(f, "Plus", "+", {52, -52}, {66, 66}, Theme::kGreen, Theme::kGreenDark,
                                 [item] { AudioManager::PlayButtonClick(); item->FButtonPowerAddClick(); }, 50);
        item->mButtonPlus = plus->Object();
        // Where the badge would be, so the lock reads as this button's own state.
        Image* lockBack = Circle(f, "Lock", {48, -48}, 78, Theme::kTrack, Theme::kTrackDark, true);
        Emoji(lockBack->Object(), "Padlock", "🔒", {0, 2}, 50);
        item->mLock = lockBack->Object();
        Image* ring = Dial(f, "Ring", {}, 170, Theme::kGreen);
        item->mTimer = ring->Object();
        item->mFillTimer = ring;
        SceneObject* glow = Circle(f, "Glow", {}, 200, {255, 250, 190, 110}, {255, 210, 90, 30}, false, false)->Object();
        glow->SetSiblingIndex(0);
        item->mEffectPowerActive = glow;
        item->mPowerActive = MakeFlyingEffect(page, "SpecialActive", PowerUpArt::Glyph(p), route);
        item->mPointBezier = Node(page, "SpecialPoint", {0, 40});
        item->mWorldTarget = SceneObject::Create("SpecialWorldTarget");  // a world object: the session aims it
        item->mRoute = route;
        item->mSpeedPowerActive = 1.0f;
        self->mItemSpecialPowerData.push_back(item);
    }
    return page;
}

void PageGamePlay::FPageData() {
    GameManager* gm = GameManager::Instance();
    // Without a GameManager the page falls back to the coin target, and the counter below starts
    // as "0/0".
    TargetType target = gm ? gm->MSubLevel().mTargetType : TargetType::Coins;
    for (size_t i = 0; i < mTargetIcons.size(); ++i)
        if (SceneObject* o = mTargetIcons[i].Get()) o->SetActive(int(i) == int(target));
    if (mFillProgress) mFillProgress->mFillAmount = 0;
    if (mFillCombo) mFillCombo->mFillAmount = 0;
    mShownCollected = 0;
    mShownFill = 0;
    mShownCombo = 0;
    // Taking the manager's current count as already shown keeps earlier penalties from being
    // replayed by the OnFrame call at the end.
    mShownPenalties = mManager ? mManager->mPenaltyCount : 0;
    mPenaltyLeft = 0;
    if (mPenalty) mPenalty->SetActive(false);
    if (mTextCollected) mTextCollected->mText = "0/" + std::to_string(gm ? gm->MSubLevel().mTarget : 0);

    FLayOutIcons();
    const auto& sel = Modules::mPowerUpsSelected;
    // Only selected power-ups are started, once FLayOutIcons has activated and placed their slots.
    // The special buttons below are started whatever was selected.
    for (size_t i = 0; i < mIconPowerUp.size(); ++i)
        if (std::find(sel.begin(), sel.end(), PowerUp(i)) != sel.end()) mIconPowerUp[i]->FCallStart(int(i));
    for (ItemSpecialPowerData* s : mItemSpecialPowerData) s->FCallStart();
    for (SceneObject* c : mIconsConditions) c->SetActive(false);
    // A zero step makes the progress bar jump to its goal instead of gliding, and copies the
    // manager's texts at once, so the page opens with current values.
    OnFrame(0);
}

void PageGamePlay::FLayOutIcons() {
    const auto& sel = Modules::mPowerUpsSelected;
    int shown = 0;
    for (size_t i = 0; i < mIconPowerUp.size(); ++i) {
        bool selected = std::find(sel.begin(), sel.end(), PowerUp(i)) != sel.end();
        SceneObject* slot = mIconPowerUp[i]->Object();
        slot->SetActive(selected);
        // Only selected slots advance the counter, which closes the gaps. With power-ups 0 and 2
        // selected, slot 0 goes to y = 300 and slot 2 to 196, although Build had put it at 92. The
        // x position is kept.
        if (selected) slot->SetLocalPosition({slot->LocalPosition().x, kPowerColumnTop - kPowerColumnStep * float(shown++)});
    }
}

// The new power-ups must already be in Modules::mPowerUpsSelected, because FLayOutIcons decides
// from that list which slots are active and where they stand. The vector is moved into the
// sequence last, after the loop has finished reading it.
void PageGamePlay::FShowAddedPowerUps(std::vector<PowerUp> added) {
    // Icons already in play keep their state (a running countdown); only the new ones start.
    FLayOutIcons();
    for (PowerUp p : added)
        if (size_t(p) < mIconPowerUp.size()) mIconPowerUp[size_t(p)]->FCallStart(int(p));
    StartSequence(FRevealAdded(std::move(added)));
}

// The list is taken by value so that the coroutine owns it across its waits; a reference to the
// caller's vector could dangle after the first one.
Sequence PageGamePlay::FRevealAdded(std::vector<PowerUp> added) {
    for (int i = 0; i < int(mIconPowerUp.size()); ++i) {
        if (std::find(added.begin(), added.end(), PowerUp(i)) != added.end()) mIconPowerUp[size_t(i)]->FShowPower();
        // The wait follows each slot, added or not, so the moment of a reveal depends on the
        // icon's index: with only power-up 2 added, it appears after two steps.
        co_await Wait(UIManagerMain::kPowerRevealStep);
    }
}

void PageGamePlay::FShowPenalty(int amount) {
    if (!mPenalty) return;
    mPenaltyText->mText = "-" + std::to_string(amount);
    // An earlier cue may still be falling. Its tweens are stopped and position and scale set back
    // before new ones start, or two movements would fight over the same node.
    Tween::Kill(mPenalty);
    mPenalty->SetActive(true);
    mPenalty->SetLocalPosition(kPenaltyFrom);
    mPenalty->SetLocalScale(0.4f);
    Tween::Scale(mPenalty, 1.0f, 0.2f).Ease(Ease::OutBack);
    Tween::LocalMove(mPenalty, kPenaltyFrom + Vec2{0, -70}, kPenaltyShown);
    mPenaltyLeft = kPenaltyShown;
    // The panel gives a little jolt, as if the coins were knocked out of it.
    if (mTargetPanel) {
        Tween::Kill(mTargetPanel, true);
        // The angle is set outright and always tweened back to 0, so repeated penalties cannot add
        // up to a lasting tilt.
        mTargetPanel->SetLocalRotation(-4.0f);
        Tween::Rotate(mTargetPanel, 0.0f, 0.35f).Ease(Ease::OutBack);
    }
}

void PageGamePlay::OnFrame(float dt) {
    UIManagerMain* m = mManager;
    if (!m) return;
    // Penalties are noticed by their running count and not by their amount, so two of equal size
    // on different frames each get a cue.
    if (m->mPenaltyCount != mShownPenalties) {
        mShownPenalties = m->mPenaltyCount;
        FShowPenalty(m->mLastPenalty);
    }
    // FShowPenalty may have set the countdown just above, in which case this frame's dt already
    // counts against its 0.9 seconds.
    if (mPenaltyLeft > 0) {
        mPenaltyLeft -= dt;
        if (mPenaltyLeft <= 0 && mPenalty) mPenalty->SetActive(false);
    }
    if (mTextCustomers) mTextCustomers->mText = m->mTextCustomers;
    if (mTextTimer) mTextTimer->mText = m->mTextTimer;
    // Shown as the time left in the combo window: full after a serve, draining to empty.
    if (mFillCombo) mFillCombo->mFillAmount = m->mCheckBooster ? 1.0f - std::clamp(m->mFillCombo, 0.0f, 1.0f) : 0.0f;

    // The counter counts from what it showed to the new progress over 0.5 s.
    const std::string& collected = m->mTextCollected;
    // Text such as "45/120" is split at the slash: 45 is the value to count to and "/120" is
    // passed along as the ending. Text without a slash leaves the counter as it is.
    size_t slash = collected.find('/');
    if (slash != std::string::npos && mCollectedCount) {
        int value = std::atoi(collected.substr(0, slash).c_str());
        if (value != mShownCollected) {
            mCollectedCount->ShowEffectInt(mShownCollected, value, 0.5f, collected.substr(slash));
            // The new value is recorded at once and not when the count ends, so the effect starts
            // once for each change instead of on every frame.
            mShownCollected = value;
            // A little pop on the counter for every change.
            SceneObject* t = mTextCollected->Object();
            t->SetLocalScale(1.25f);
            Tween::Scale(t, 1.0f, 0.3f).Ease(Ease::OutBack);
        }
    }
    // The bar glides to the progress instead of jumping.
    if (mFillProgress) {
        float goal = std::clamp(m->mFillProgress, 0.0f, 1.0f);
        // Each frame covers dt * 8 of the remaining gap: at 0.02 s that is 16 percent, so a gap of
        // 0.5 shrinks to 0.42. The cap at 1 keeps a frame longer than 0.125 s from overshooting
        // the goal.
        mShownFill += (goal - mShownFill) * std::min(1.0f, dt * 8.0f);
        // Shrinking by a fraction would creep towards the goal without settling, so a gap under
        // 0.002 is closed outright. A dt of 0 snaps as well, which FPageData relies on.
        if (std::abs(goal - mShownFill) < 0.002f || dt == 0) mShownFill = goal;
        mFillProgress->mFillAmount = mShownFill;
    }
    // A step lighting up pops; the caption shows the current combo.
    if (m->mBoosterCount != mShownCombo) {
        // A count of 3 pops the step at index 2. The checks leave out a count of 0 and counts
        // beyond the last step, while the caption still follows them.
        if (m->mBoosterCount > 0 && m->mBoosterCount - 1 < int(mComboSteps.size())) {
            SceneObject* step = mComboSteps[size_t(m->mBoosterCount - 1)];
            step->SetLocalScale(0.3f);
            Tween::Scale(step, 1.0f, 0.35f).Ease(Ease::OutBack);
        }
        mShownCombo = m->mBoosterCount;
        UIFormatObserver::Attach(mComboLabel, "COMBO x{0}", {std::to_string(mShownCombo)});
        if (SceneObject* b = mComboBadge.Get()) {
            // The badge stays hidden at 0 and 1, since a combo of one is not worth announcing, and
            // pops on each change that leaves the count at 2 or more.
            b->SetActive(mShownCombo > 1);
            if (mShownCombo > 1) {
                b->SetLocalScale(0.5f);
                Tween::Scale(b, 1.0f, 0.3f).Ease(Ease::OutBack);
            }
        }
    }
}
