/*
 * Builds one daily task card and keeps it in step with its board slot. Build creates the widgets
 * with placeholder texts and stores the slot number. FCallStart must then run before the card
 * shows real data, because Build does not call it. Both button handlers pass the press to
 * DailyTaskBoard first and then call FCallStart again, so the card redraws from the board's answer
 * and decides no state itself.
 */
#include "game/ui/meta/ItemTask.h"

#include "engine/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/meta/DailyTaskBoard.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/Observers.h"
#include "game/ui/meta/MenuPageActions.h"
#include "game/ui/meta/MetaPageKit.h"

using namespace PageBuilder;
using namespace MetaKit;

namespace {
constexpr Vec2 kSize{660, 250};

struct StatusLook {
    const char* key;
    Color top, bottom;
};
// Start is the default case, so a status without its own case here also shows the orange START
// face.
StatusLook LookOf(DailyTaskBoard::Status s) {
    switch (s) {
        case DailyTaskBoard::Status::Active: return {"ACTIVE", Theme::kBlue, Theme::kBlueDark};
        case DailyTaskBoard::Status::Collect: return {"COLLECT", Theme::kGreen, Theme::kGreenDark};
        case DailyTaskBoard::Status::Achieved: return {"ACHIEVED", Theme::kYellow, Theme::kYellowDark};
        default: return {"START", Theme::kOrange, Theme::kOrangeDark};
    }
}
}  // namespace

SceneObject* ItemTask::Build(SceneObject* parent, Vec2 pos, int slot) {
    Image* face = Panel(parent, "Task", pos, kSize, Color::White(), Theme::kCreamDark, 40);
    SceneObject* o = face->Object();
    auto* self = o->AddComponent<ItemTask>();
    o->SetMirrorsChildren(true);  // title, bar and buttons read from the language's side
    self->mId = slot;
    self->mTitle = Label(o, "Title", "", {-60, 78}, 44, Theme::kOrangeDark, Theme::kCream, 0);
    self->mTitle->mSize = {480, 56};
    self->mTitle->mBestFit = true;
    self->mDescription = Label(o, "Description", "", {-60, 22}, 34, Theme::kBrown, Theme::kCream, 0);
    self->mDescription->mSize = {480, 50};
    self->mDescription->mBestFit = true;
    self->mFillData = Bar(o, "Progress", {-70, -50}, {250, 44}, Theme::kGreen, Theme::kGreenDark);
    // The count hangs on the fill's parent, beside the fill image, so its position is measured
    // from the bar and not from the fill.
    self->mTextData = Label(self->mFillData->Object()->Parent(), "Count", "0/1", {0, 2}, 30, Color::White(),
                            Theme::kBrownDark, 3);
    self->mTextReward = Chip(o, "Reward", {245, 78}, 130, "💎", "1", 38);
    // The button gets an empty caption because its word changes with the status. A separate label
    // carries it, and FCallStart swaps that label's key.
    self->mButtonStart = ButtonBox(o, "Start", "", {190, -50}, {230, 84}, Theme::kOrange, Theme::kOrangeDark,
                                   [self] { self->FButtonStart(); }, 40);
    // Kept so that FCallStart can repaint the button's own background when the status changes.
    self->mStatusFace = self->mButtonStart->Object()->GetComponent<Image>();
    self->mTextStatus = Label(self->mButtonStart->Object(), "Status", "START", {0, 3}, 38, Color::White(), Theme::kInk, 4);
    self->mTextStatus->mSize = {200, 70};
    self->mTextStatus->mBestFit = true;
    self->mButtonSwitch = IconButton(o, "Switch", "🔄", {-265, -50}, 84, Theme::kPurple, Theme::kPurpleDark,
                                     [self] { self->FButtonSwitch(); });
    return o;
}

void ItemTask::FCallStart() {
    const DailyTaskBoard::Slot s = DailyTaskBoard::FSlot(mId);
    mDailyTasksType = s.mType;
    mCollected = s.mCollected;
    mTarget = s.mTarget;
    UITextObserver::Attach(mTitle, s.mTitle);
    MetaKit::Show0(mDescription, s.mDescription, std::to_string(s.mTarget));
    if (mTextReward) mTextReward->mText = std::to_string(DailyTaskBoard::kTaskReward);
    // A paid task reads as done, even after its type's count was cleared by a switch elsewhere.
    const int shown = s.mStatus == DailyTaskBoard::Status::Achieved ? s.mTarget : std::min(s.mCollected, s.mTarget);
    if (mTextData) mTextData->mText = std::to_string(shown) + "/" + std::to_string(s.mTarget);
    // With 2 of 5 collected this gives 0.4, and with 7 of 5 the clamp above gives 5/5 and a full
    // bar. The casts matter, since integer division would give 0 until the task is complete. The
    // slot's target must not be zero.
    if (mFillData) mFillData->mFillAmount = float(shown) / float(s.mTarget);
    const StatusLook look = LookOf(s.mStatus);
    UITextObserver::Attach(mTextStatus, look.key);
    // The 84 repeats the button's height from Build and gives 37.8 here, so change both together.
    if (mStatusFace) mStatusFace->mSprite = Sprite::Shape(Shapes::Panel(look.top, look.bottom, 84 * 0.45f, Trim::None, true));
    // A running or paid task shows its state on a face that takes no taps, in colour rather than greyed.
    if (mButtonStart) {
        mButtonStart->mInteractable = true;
        mButtonStart->mRaycastTarget = s.mStartOn;
    }
    if (mButtonSwitch) {
        // The two flags are separate: a switch that is not allowed now stays visible but disabled,
        // while a paid task loses the button altogether.
        mButtonSwitch->mInteractable = s.mSwitchOn;
        mButtonSwitch->Object()->SetActive(s.mStatus != DailyTaskBoard::Status::Achieved);
    }
}

void ItemTask::FButtonStart() {
    const DailyTaskBoard::Press p = DailyTaskBoard::FButtonStart(mId);
    // A press the board ignores ends here, with no sound and no redraw.
    if (p == DailyTaskBoard::Press::Nothing) return;
    if (p == DailyTaskBoard::Press::Started) AudioManager::PlaySfx(&AudioManager::mClipDailyTaskActivate);
    MenuPageActions::Click();
    FCallStart();
    // Runs last, so the card already shows its new state when the listener reacts. The callback is
    // optional.
    if (p == DailyTaskBoard::Press::Collected && mOnCollected) mOnCollected();
}

void ItemTask::FButtonSwitch() {
    DailyTaskBoard::FButtonSwitch(mId);
    AudioManager::PlaySfx(&AudioManager::mClipDailyTaskSwitch);
    FCallStart();
}
