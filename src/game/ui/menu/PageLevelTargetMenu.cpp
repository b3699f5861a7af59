/*
 * Builds the page shown before a level and drives it from opening to Play. Build lays out the
 * widgets once, hidden, and FPageData refills them from Modules at each opening, so what one visit
 * changed has to be reset there. Picks travel through the shared list Modules::mPowerUpsSelected:
 * FPageData empties it, clicks on the booster items add and remove entries, and Play passes it to
 * LevelHandOver before the loading page opens. Page buttons end in FButtons, where a running
 * upgrade hint silences everything but Upgrade.
 */
#include "game/ui/menu/PageLevelTargetMenu.h"

#include <algorithm>
#include <string>

#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/Modules.h"
#include "game/data/SceneName.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/LanguageHandler.h"
#include "game/presentation/Observers.h"
#include "game/ui/framework/UIManagerMenu.h"
#include "game/ui/level/PowerUpArt.h"
#include "game/level/LevelHandOver.h"
#include "game/ui/widgets/EffectFillAmount.h"
#include "game/ui/menu/MenuWidgets.h"
#include "game/ui/widgets/PageBuilder.h"
#include "game/ui/widgets/ToastController.h"
#include "platform/DateTimeText.h"

using namespace PageBuilder;
using MenuWidgets::CloseButton;

namespace {
std::string L(const std::string& key) { return LanguageHandler::GetCurrentLanguageText(key); }

// Both condition arrays share one index, which is the value of Condition and also the button's
// distance from Buttons::NoThrow. Reordering one of them means reordering the others, or a row
// shows the wrong words.
const char* kConditionGlyph[] = {"🗑️", "🔥", "😡"};
const char* kConditionText[] = {"No throwing food", "No burning food", "No customer angry"};
// Indexed by the value of the sub-level's mTargetType, so glyphs and words have to follow the
// order of that enum.
const char* kTargetGlyph[] = {"🪙", "👍", "🍽️"};
const char* kTargetWords[] = {"COINS TO EARN:", "LIKES TO GET:", "DISHES TO SERVE:"};
// The boosters a player can take into a level from stock.
constexpr PowerUp kSelectable[] = {PowerUp::NoOverCook, PowerUp::DoublePay, PowerUp::InstantCook,
                                   PowerUp::HelpingHand, PowerUp::ComboExtender};

// The list holds ids (mId), not PowerUp values. Each item with stock adds itself in FCallStart,
// and FPageData draws one of them.
std::vector<int>& Recommended() { return Modules::mRecommendedPowerUps; }
}  // namespace

// ---------------------------------------------------------------- power-up item

bool ItemPowerData::FIsUnlocked() const {
    // A power-up beyond the end of the saved list counts as locked, so a shorter list does no
    // harm. Just the value 1 means unlocked.
    const auto& u = Modules::Save().mPowerUpsUnlocked;
    const size_t i = size_t(ToInt(mPowerUp));
    return i < u.size() && u[i] == 1;
}

// Puts the item into one of three states: lock with a faded icon, plus button when stock is zero,
// or count badge when there is stock. Everything is switched off first, so nothing from an earlier
// opening stays beside the new state. An item with stock also enters the recommendation list,
// which FPageData must have emptied beforehand, or ids would pile up from visit to visit.
void ItemPowerData::FCallStart() {
    mId = ToInt(mPowerUp);
    // A tick stopped halfway through its scaling would keep that size, so the scale goes back to 1
    // along with hiding it.
    if (mIconTick) {
        Tween::Kill(mIconTick);
        mIconTick->SetLocalScale(1.0f);
        mIconTick->SetActive(false);
    }
    for (SceneObject* o : {mPowersCount, mButtonPlus, mIconLock, mPanelRecommended})
        if (o) o->SetActive(false);
    if (mIconPowerUp) mIconPowerUp->mColor = Color::White();
    const int stock = Modules::FGetPowerUp(mPowerUp);
    if (!FIsUnlocked()) {
        if (mIconLock) mIconLock->SetActive(true);
        if (mIconPowerUp) mIconPowerUp->mColor = mColorAlpha;
    } else if (stock <= 0) {
        if (mButtonPlus) mButtonPlus->SetActive(true);
    } else {
        if (mPowersCount) mPowersCount->SetActive(true);
        if (mTextCount) mTextCount->mText = std::to_string(stock);
        Recommended().push_back(mId);
    }
    // The selection flag must agree with Modules::mPowerUpsSelected, which FPageData clears before
    // it calls this.
    mIsSelected = false;
    if (mIconPowerUp) {
        Tween::Kill(mIconPowerUp->Object());
        // The resting place of the icon. The hop in FButtonPowerClick starts from it and comes
        // back to it.
        mPosIcon = mIconPowerUp->Object()->LocalPosition();
    }
}

// A locked item just explains itself in a dialog box. An unlocked one hops and toggles: selected
// goes to unselected, and unselected goes to selected if there is stock. With no stock the icon
// still hops, but the selection stays as it is.
void ItemPowerData::FButtonPowerClick() {
    UIManagerMenu* m = UIManagerMenu::Instance();
    if (!FIsUnlocked()) {
        std::string text = L("Unlocks at Level 0");
        const size_t i = size_t(ToInt(mPowerUp));
        const std::string level = i < Modules::mPowerUpUnlockLevels.size() ? std::to_string(Modules::mPowerUpUnlockLevels[i]) : "?";
        std::string out;
        // The character 0 in the translated text is the placeholder, so each translation has to
        // keep it. With an unlock level of 12, "Unlocks at Level 0" becomes "Unlocks at Level 12".
        // A power-up without an entry in the level table shows "?".
        for (char c : text) out += c == '0' ? level : std::string(1, c);
        if (m) m->FShowDialogBox(Object(), out);
        AudioManager::PlayButtonClick();
        return;
    }
    if (SceneObject* icon = mIconPowerUp ? mIconPowerUp->Object() : nullptr) {
        // Stopping the old hop and returning to mPosIcon first keeps quick clicks from shifting
        // the icon a little further each time.
        Tween::Kill(icon);
        icon->SetLocalPosition(mPosIcon);
        // Four moves of 0.15 s run one after another through their delays of 0, 0.15, 0.3 and 0.45
        // s: up 15, down, up 7.5, down. The hop ends after 0.6 s where it began.
        Tween::LocalMove(icon, mPosIcon + Vec2{0, 15}, 0.15f).Ease(Ease::Linear);
        Tween::LocalMove(icon, mPosIcon, 0.15f).Delay(0.15f).Ease(Ease::Linear);
        Tween::LocalMove(icon, mPosIcon + Vec2{0, 7.5f}, 0.15f).Delay(0.3f).Ease(Ease::Linear);
        Tween::LocalMove(icon, mPosIcon, 0.15f).Delay(0.45f).Ease(Ease::Linear);
    }
    if (mIsSelected) {
        if (SceneObject* tick = mIconTick) {
            Tween::Kill(tick);
            // The tick is hidden when the shrinking ends, not at once, and then gets its full
            // scale back. The callback holds the tick itself and needs nothing from the item.
            Tween::Scale(tick, 0.0f, 0.25f).Ease(Ease::InBack).OnComplete([tick] {
                tick->SetActive(false);
                tick->SetLocalScale(1.0f);
            });
        }
        std::erase(Modules::mPowerUpsSelected, mPowerUp);
        mIsSelected = false;
    } else if (Modules::FGetPowerUp(mPowerUp) > 0) {
        // The tick has to be active and at scale 0 before it can grow into view. Killing its tween
        // first keeps a shrink still under way from working against the growth.
        if (SceneObject* tick = mIconTick) {
            Tween::Kill(tick);
            tick->SetActive(true);
            tick->SetLocalScale(0.0f);
            Tween::Scale(tick, 1.0f, 0.25f).Ease(Ease::OutBack);
        }
        Modules::mPowerUpsSelected.push_back(mPowerUp);
        mIsSelected = true;
    }
    AudioManager::PlayButtonClick();
}

// Adds one store portion to the stock and swaps the plus button for the count badge, without a
// full FCallStart. The selection is left alone, so the player still has to click the item to take
// it along.
void ItemPowerData::FButtonPowerAddClick() {
    Modules::FAddPowerUp(mPowerUp, Modules::mStorePowerItemCount);
    if (mPowersCount) mPowersCount->SetActive(true);
    if (mTextCount) mTextCount->mText = std::to_string(Modules::FGetPowerUp(mPowerUp));
    if (mButtonPlus) mButtonPlus->SetActive(false);
    AudioManager::PlayButtonClick();
}

void ItemPowerData::FShowRecommended() {
    if (mPanelRecommended) mPanelRecommended->SetActive(true);
}

// ---------------------------------------------------------------- page

SceneObject* PageLevelTargetMenu::Build(SceneObject* canvas, UIManagerMenu* manager) {
    SceneObject* pop = nullptr;
    SceneObject* page = PageRoot(canvas, "LevelTarget", true, &pop);
    auto* self = page->AddComponent<PageLevelTargetMenu>();
    self->mManager = manager;
    // Makes the click handler for a given button. The inner lambda copies self and b, so it stays
    // usable after Build returns.
    auto press = [self](Buttons b) { return [self, b] { self->FButtons(int(b)); }; };

    Panel(pop, "Card", {0, -10}, {1320, 880}, Theme::kCream, Theme::kCreamDark, 64);
    Image* ribbon = Panel(pop, "Ribbon", {0, 400}, {760, 140}, Theme::kOrange, Theme::kOrangeDark, 66, true, true);
    self->mTextLevelNo = Label(ribbon->Object(), "Level", "", {0, 6}, 76, Color::White(), Theme::kBrownDark, 8);
    CloseButton(pop, {620, 400}, {110, 110}, press(Buttons::Close));

    // Left: stars, target, sub-level bar with its rewards.
    SceneObject* left = Node(pop, "Left", {-320, 0});
    // Stars sit at x = -150, 0 and 150, the middle one 24 higher and larger. Each place gets two:
    // a dim one that stays as the empty slot, and a bright one on top, which FPageData hides and
    // FStars reveals.
    for (int i = 0; i < 3; ++i) {
        const float x = -150.0f + 150.0f * float(i);
        Image* back = Emoji(left, "StarSlot", "⭐", {x, 262 + (i == 1 ? 24.0f : 0.0f)}, i == 1 ? 150.0f : 120.0f);
        back->mColor = {90, 70, 60, 90};
        Image* s = Emoji(left, "Star", "⭐", {x, 262 + (i == 1 ? 24.0f : 0.0f)}, i == 1 ? 150.0f : 120.0f);
        self->mStarsFill.push_back(s->Object());
    }
    Image* targetBox = Panel(left, "Target", {0, 90}, {560, 170}, {255, 255, 255, 255}, {250, 238, 220, 255}, 40);
    // The three icons lie on the same spot, and FPageData leaves just the one for the target type
    // active.
    for (int t = 0; t < 3; ++t) self->mIconTarget[size_t(t)] = Emoji(targetBox->Object(), "Icon", kTargetGlyph[t], {-200, 0}, 120)->Object();
    self->mTextTargetKind = Label(targetBox->Object(), "Kind", "", {60, 40}, 36, Theme::kBrown, Theme::kCream, 0);
    self->mTextTarget = Label(targetBox->Object(), "Number", "", {60, -26}, 80, Theme::kOrange, Theme::kBrownDark, 6);
    self->mBarSubLevel = Bar(left, "SubLevels", {0, -45}, {520, 50}, Theme::kYellow, Theme::kYellowDark);
    self->mBarSubLevel->Object()->AddComponent<EffectFillAmount>()->mImage = self->mBarSubLevel;
    // Rewards stand at x = -210, 0 and 210 under the bar. Ticket and diamond share one place, and
    // FPageData shows whichever matches the reward type of that sub-level, or neither.
    for (int m = 0; m < 3; ++m) {
        const float x = -210.0f + 210.0f * float(m);
        SceneObject* slot = Node(left, "Reward", {x, -105});
        Circle(slot, "Dot", {0, 0}, 74, {255, 255, 255, 255}, {236, 226, 214, 255}, true, false);
        Emoji(slot, "Star", "⭐", {0, 0}, 44)->mColor = {255, 255, 255, 110};
        self->mRewardTypeData[size_t(m)].mTicket = Emoji(slot, "Ticket", "🎫", {0, 0}, 58)->Object();
        self->mRewardTypeData[size_t(m)].mDiamond = Emoji(slot, "Diamond", "💎", {0, 0}, 54)->Object();
        Label(slot, "Sub", std::to_string(m + 1), {0, -54}, 28, Theme::kBrown, Theme::kCream, 0);
    }

    // Right: conditions in words, the level's default power-ups and the sub-level's free ones.
    SceneObject* right = Node(pop, "Right", {330, 0});
    Label(right, "RulesTitle", TextKey{"RULES"}, {0, 280}, 40, Theme::kBrown, Theme::kCream, 0);
    // The order has to match Condition and the consecutive Buttons values 2, 3 and 4, as FButtons
    // turns the button number back into a row index by subtraction.
    const Buttons condButtons[] = {Buttons::NoThrow, Buttons::NoBurn, Buttons::NoAngry};
    for (int c = 0; c < 3; ++c) {
        Button* row = ButtonBox(right, "Condition", "", {0, 210 - 86.0f * float(c)}, {560, 76}, {255, 236, 232, 255},
                                {250, 214, 206, 255}, press(condButtons[c]));
        Emoji(row->Object(), "Icon", kConditionGlyph[c], {-230, 0}, 56);
        Emoji(row->Object(), "No", "🚫", {-230, 0}, 66)->mColor = {255, 255, 255, 200};
        Text* t = Label(row->Object(), "Words", TextKey{kConditionText[c]}, {40, 0}, 36, Theme::kRedDark, Theme::kCream, 0);
        t->mSize = {440, 60};
        t->mBestFit = true;
        // Stored by condition, not by position on screen: FPageData moves the active rows up so
        // that no gaps remain.
        self->mConditions[size_t(c)] = row->Object();
    }
    self->mConditionsNone = Label(right, "NoRules", TextKey{"Serve them all!"}, {0, 170}, 40, Theme::kGreenDark, Theme::kCream, 0)->Object();
    self->mPanelDefaultPower = Node(right, "DefaultPower", {0, -60});
    for (int l = 0; l < 3; ++l) {
        Image* p = Circle(self->mPanelDefaultPower, "Slot", {-90.0f + 90.0f * float(l), 0}, 84, Theme::kBlue, Theme::kBlueDark, true);
        Emoji(p->Object(), "Icon", "⭐", {0, 0}, 56);
        self->mDefaultPowerData.push_back(p->Object());
    }
    self->mPanelPowerFree = Panel(right, "FreePower", {0, -150}, {560, 110}, {222, 246, 206, 255}, {190, 228, 170, 255}, 40)->Object();
    Label(self->mPanelPowerFree, "Title", TextKey{"FREE"}, {-210, 0}, 40, Theme::kGreenDark, Theme::kCream, 0);
    // Five slots 62 apart, from x = -120 to 128. The "/5" in the count text of FPageData relies on
    // this number.
    for (int f = 0; f < 5; ++f) {
        SceneObject* s = Node(self->mPanelPowerFree, "Slot", {-120.0f + 62.0f * float(f), 0});
        Emoji(s, "Icon", "⭐", {0, 0}, 56);
        self->mFreePowerData.push_back(s);
    }
    self->mTextTimerFreePower = Label(self->mPanelPowerFree, "Timer", "", {200, 18}, 34, Theme::kGreenDark, Theme::kCream, 0);
    self->mTextFreePowerCount = Label(self->mPanelPowerFree, "Count", "", {200, -22}, 30, Theme::kBrown, Theme::kCream, 0);

    // Bottom: the boosters from stock, Upgrade and Play.
    Label(pop, "PowerTitle", TextKey{"BOOSTERS"}, {-320, -222}, 36, Theme::kBrown, Theme::kCream, 0);
    for (size_t i = 0; i < std::size(kSelectable); ++i) {
        const float x = -560.0f + 150.0f * float(i);
        // The click handler is subscribed further down, not passed here, because it needs the
        // item, which can be added only once the button exists.
        Button* b = ButtonBox(pop, "Power", "", {x, -320}, {136, 136}, {255, 255, 255, 255}, {236, 228, 216, 255}, nullptr);
        auto* item = b->Object()->AddComponent<ItemPowerData>();
        item->mPowerUp = kSelectable[i];
        item->mPanelRecommended = Ring(b->Object(), "Recommended", {0, 0}, 162, Theme::kYellowDark, 12)->Object();
        Label(item->mPanelRecommended, "Tag", "👍", {56, 56}, 40);
        item->mIconPowerUp = Emoji(b->Object(), "Icon", PowerUpArt::Glyph(kSelectable[i]), {0, 4}, 92);
        item->mIconLock = Emoji(b->Object(), "Lock", "🔒", {40, -40}, 54)->Object();
        item->mIconTick = Emoji(b->Object(), "Tick", "✅", {44, 44}, 58)->Object();
        Image* badge = Circle(b->Object(), "Count", {46, -46}, 54, Theme::kRed, Theme::kRedDark, true);
        item->mPowersCount = badge->Object();
        item->mTextCount = Label(badge->Object(), "N", "0", {0, 1}, 32, Color::White(), Theme::kRedDark, 2);
        Button* plus = ButtonBox(b->Object(), "Plus", "+", {46, -46}, {56, 56}, Theme::kGreen, Theme::kGreenDark,
                                 [item, self] {
                                     // The kitchen hint leaves only UPGRADE answering.
                                     if (!self->mShowingUpgradeIntro) item->FButtonPowerAddClick();
                                 }, 44);
        item->mButtonPlus = plus->Object();
        b->mOnClick.Subscribe([item, self] {
            if (!self->mShowingUpgradeIntro) item->FButtonPowerClick();
        });
        self->mItemPowerData.push_back(item);
    }
    self->mButtonUpgrade = ButtonBox(pop, "Upgrade", TextKey{"UPGRADE"}, {250, -330}, {240, 120}, Theme::kBlue,
                                     Theme::kBlueDark, press(Buttons::Upgrade), 44);
    // The caption is kept so that FPageData can fade it together with the disabled button.
    self->mTextUpgrade = self->mButtonUpgrade->Object()->GetComponentInChildren<Text>(true);
    ButtonBox(pop, "Play", TextKey{"PLAY"}, {510, -330}, {250, 130}, Theme::kGreen, Theme::kGreenDark, press(Buttons::Play), 60);
    ShiftOrder(page, 300);
    page->SetActive(false);
    return page;
}

Sequence PageLevelTargetMenu::FStars(int count) {
    for (int i = 0; i < count && i < int(mStarsFill.size()); ++i) {
        SceneObject* s = mStarsFill[size_t(i)];
        s->SetActive(true);
        s->SetLocalScale(5.0f);
        Tween::Scale(s, 1.0f, 0.25f).Ease(Ease::InBack);
        mStarsFilled = i + 1;
        co_await Wait(0.5f);
    }
}

// Runs at each opening. It drops old picks, chooses the sub-level, and fills the page from it. An
// invalid level number ends it early, after the picks are cleared and the map input is off,
// leaving the widgets as they were.
void PageLevelTargetMenu::FPageData() {
    Modules::mPowerUpsSelected.clear();
    Modules::mFreePowerUpsSelected.clear();
    // The level map stops taking input while this page is up. The Close branch of FButtons turns
    // it on again.
    Modules::mInputLevelSelection = false;
    if (mManager) mManager->FCallLevelSelectionAni(UIManagerMenu::kTweenOut);
    const int L0 = Modules::mLevelNoCurrent;
    if (L0 < 0 || L0 >= int(Modules::mLevelData.size())) return;
    const LevelData& level = Modules::mLevelData[size_t(L0)];
    // The number of completed sub-levels is also the index of the next one. The clamp keeps a
    // finished level playable: with three sub-levels, a count of 3 gives S = 2, the last one
    // again.
    const int S = std::clamp(Modules::Save().mSubLevelCompleted[size_t(L0)], 0, Modules::mSubLevelsInEachLevel - 1);
    const SubLevelData& sub = level.mSubLevelData[size_t(S)];

    // Both indices count from 0 and are shown from 1, so L0 = 4 and S = 1 read as 5-2.
    UIFormatObserver::Attach(mTextLevelNo, "LEVEL {0}-{1}", {std::to_string(L0 + 1), std::to_string(S + 1)});
    mTextTarget->mText = std::to_string(sub.mTarget);
    UITextObserver::Attach(mTextTargetKind, kTargetWords[int(sub.mTargetType)]);
    for (int t = 0; t < 3; ++t) mIconTarget[size_t(t)]->SetActive(t == int(sub.mTargetType));
    for (SceneObject* s : mStarsFill) s->SetActive(false);
    mStarsFilled = 0;
    // Conditions stack from the top, in the order the sub-level lists them.
    for (SceneObject* c : mConditions) c->SetActive(false);
    int row = 0;
    // Places are given out by row, not by kind. Two conditions land at y = 210 and 124, whichever
    // two they are.
    for (Condition c : sub.mCondition) {
        SceneObject* o = mConditions[size_t(ToInt(c))];
        o->SetActive(true);
        o->SetLocalPosition({0, 210 - 86.0f * float(row++)});
    }
    mConditionsNone->SetActive(sub.mCondition.empty());
    // Dividing by 2 lines the fill up with the reward marks: S = 0 is empty, S = 1 gives 0.5 and
    // reaches the middle mark, S = 2 fills the bar.
    if (auto* fill = mBarSubLevel->Object()->GetComponent<EffectFillAmount>()) fill->ShowFill(0, float(S) / 2.0f, 1.0f);
    StartSequence(FStars(S));

    // Emptying comes before the FCallStart calls, which refill the list with the boosters that are
    // unlocked and in stock. The draw below therefore can't suggest one the player is unable to
    // take.
    Recommended().clear();
    for (ItemPowerData* item : mItemPowerData) item->FCallStart();
    if (Modules::mShowRecommendedPowerUp && !Recommended().empty()) {
        // The request is used up only when there is something to recommend. With no candidate the
        // flag stays set for a later opening.
        Modules::mShowRecommendedPowerUp = false;
        // Relies on Random::Range leaving out its upper bound, since an index equal to the list
        // size would be outside it.
        const int pick = Recommended()[size_t(Random::Range(0, int(Recommended().size())))];
        for (ItemPowerData* item : mItemPowerData)
            if (item->mId == pick) item->FShowRecommended();
    }

    for (size_t l = 0; l < mDefaultPowerData.size(); ++l) {
        SceneObject* panel = mDefaultPowerData[l];
        // Slots past the end of the level's list are hidden, and entries past the last slot are
        // not shown.
        if (l < level.mDefaultPower.size()) {
            panel->SetActive(true);
            if (auto* icon = panel->Find("Icon"))
                icon->GetComponent<Image>()->mSprite = Sprite::Emoji(PowerUpArt::Glyph(level.mDefaultPower[l]));
            // The resting place is read before the slot is lifted to y = 600, as the tween needs
            // it as its goal.
            const Vec2 rest = panel->LocalPosition();
            panel->SetLocalPosition({rest.x, 600});
            Tween::LocalMove(panel, rest, 0.35f).Delay(0.5f).Ease(Ease::OutBack);
        } else {
            panel->SetActive(false);
        }
    }
    for (int m = 0; m < 3; ++m) {
        mRewardTypeData[size_t(m)].mTicket->SetActive(level.mSubLevelData[size_t(m)].mRewardType == RewardType::Ticket);
        mRewardTypeData[size_t(m)].mDiamond->SetActive(level.mSubLevelData[size_t(m)].mRewardType == RewardType::Diamond);
    }

    // Hidden first, so a sub-level without free power-ups doesn't show the panel of the one viewed
    // before.
    mPanelPowerFree->SetActive(false);
    Modules::mTimerFreePowerUps = 0;
    const auto& free = sub.mFreePowerData.mPowerUp;
    if (!free.empty()) {
        mPanelPowerFree->SetActive(true);
        const Vec2 rest{0, -150};
        mPanelPowerFree->SetLocalPosition({rest.x, -800});
        Tween::LocalMove(mPanelPowerFree, rest, 0.5f).Delay(0.35f).Ease(Ease::OutBack);
        for (size_t f = 0; f < mFreePowerData.size(); ++f) {
            mFreePowerData[f]->SetActive(f < free.size());
            if (f < free.size())
                mFreePowerData[f]->Find("Icon")->GetComponent<Image>()->mSprite = Sprite::Emoji(PowerUpArt::Glyph(free[f]));
        }
        mTextTimerFreePower->mText = std::to_string(sub.mFreePowerData.mTimer) + "s";
        mTextFreePowerCount->mText = std::to_string(free.size()) + "/5";
    }
    // Shown now, handed over again with the player's picks on Play.
    LevelHandOver::FPrepare(L0, {});

    // The enabled look comes back first, because an earlier opening may have left the button
    // greyed out.
    mButtonUpgrade->mInteractable = true;
    if (mTextUpgrade) mTextUpgrade->mColor = Color::White();
    SaveData& save = Modules::Save();
    if (save.mLevelsCompleted < Modules::mMinLevelsToShowUpgrade) {
        mButtonUpgrade->mInteractable = false;
        if (mTextUpgrade) mTextUpgrade->mColor = {255, 255, 255, 200};
    } else if (!save.mUpgradeIntroShown) {
        // Marked in the save as soon as the hint starts, so it is not started a second time.
        save.mUpgradeIntroShown = true;
        if (mManager && mManager->mPageHighlighter) {
            SceneObject* h = mManager->mPageHighlighter;
            h->SetParent(mButtonUpgrade->Object(), false);
            h->SetLocalPosition({0, 0});
            // The map's ring keeps the map's drawing order: on the page it must be drawn after the
            // button it rings, and wide enough to go round it rather than across its caption.
            mHintOrder = h->Order();
            h->SetOrder(mButtonUpgrade->Object()->Order() + 10);
            if (auto* ring = h->GetComponent<Image>()) {
                mHintSize = ring->mSize;
                // The margin is added to the size of the button: 240 by 120 gives a ring of 270 by
                // 156.
                ring->mSize = mButtonUpgrade->mSize + Vec2{30, 36};
            }
            h->SetActive(true);
        }
        // From here until Upgrade is pressed, the other page buttons, the booster items and the
        // back button do nothing.
        mShowingUpgradeIntro = true;
    }
}

void PageLevelTargetMenu::FButtons(int button) {
    const Buttons b = static_cast<Buttons>(button);
    // Upgrade is handled ahead of the hint check below. Behind it, the one button the hint points
    // at would be blocked too.
    if (b == Buttons::Upgrade) {
        if (!mButtonUpgrade->mInteractable) return;
        AudioManager::PlayButtonClick();
        const int level = Modules::mLevelNoCurrent;
        const int r = Modules::RestaurantOfLevel(level);
        if (mManager) {
            // The result is raised to 0 if negative, so a level that belongs to no restaurant
            // opens the first one.
            mManager->mRestaurant = static_cast<Restaurant>(std::max(0, r));
            mManager->FShowPage(PagesMenu::Upgrade);
        }
        // Undoes what FPageData did to the ring: parent, place, drawing order and size, then hides
        // it. This has to come before the flag is cleared, since the flag tells whether the ring
        // was borrowed.
        if (mShowingUpgradeIntro && mManager && mManager->mPageHighlighter) {
            SceneObject* h = mManager->mPageHighlighter;
            h->SetParent(mManager->mLevelSelection ? mManager->mLevelSelection->Parent() : nullptr, false);
            h->SetLocalPosition({0, 0});
            h->SetOrder(mHintOrder);
            if (auto* ring = h->GetComponent<Image>()) ring->mSize = mHintSize;
            h->SetActive(false);
        }
        mShowingUpgradeIntro = false;
        return;
    }
    // The first visit after five levels goes through the kitchen: nothing else answers meanwhile.
    if (mShowingUpgradeIntro) return;
    AudioManager::PlayButtonClick();
    switch (b) {
        case Buttons::NoThrow:
        case Buttons::NoBurn:
        case Buttons::NoAngry: {
            // NoThrow is 2, so NoBurn (3) gives row 1 and the text "No burning food".
            const int c = button - int(Buttons::NoThrow);
            if (mManager) mManager->FShowDialogBox(mConditions[size_t(c)], L(kConditionText[c]));
            break;
        }
        case Buttons::Close:
            Modules::mInputLevelSelection = true;
            if (mManager) {
                mManager->FClosePage(PagesMenu::LevelTarget, 0);
                mManager->FCallLevelSelectionAni(UIManagerMenu::kTweenIn);
            }
            // Leaving without playing drops the picks. Stock is not touched by selecting, so
            // nothing has to be given back.
            Modules::mPowerUpsSelected.clear();
            Modules::mFreePowerUpsSelected.clear();
            break;
        case Buttons::Play: {
            if (!mManager) break;
            // One press starts one level: the loading page is already on its way after the first.
            if (mManager->FIsPageOpen(PagesMenu::Loading)) break;
            if (!mManager->mIsUnlimitedEnergy) Modules::FTotalEnergy(Modules::FTotalEnergy() - 1);
            // While mRefillEnergy is false, the refill time is set to now, in the manager and as
            // text in the save. While it is true the stored time stays, so starting another level
            // doesn't push it back.
            if (!mManager->mRefillEnergy) {
                mManager->mTimeToRefillEnergy = Clock::LocalNow();
                Modules::Save().mEnergyRefillTime = DateTimeText::Format(mManager->mTimeToRefillEnergy);
            }
            if (auto* a = AudioManager::Instance()) a->FStopAllMusic();
            const std::vector<PowerUp> chosen = Modules::mPowerUpsSelected;
            LevelHandOver::FPrepare(Modules::mLevelNoCurrent, chosen);
            // The scene name and the handover are both in place before the loading page is shown.
            Modules::mLoadSceneName = SceneName::mGameMain;
            mManager->FShowPage(PagesMenu::Loading);
            break;
        }
        default: break;
    }
}
