/*
 * Shows the player's portrait and name beside two tabbed grids of tiles, and keeps unsaved choices
 * apart from the stored profile. FCallStart copies the saved name, avatar and frame into
 * mChangedName, mChangedAvatar and mPreviewFrame, then sets the locks and ticks. Taps on avatars
 * and typing alter only those copies until FAvatarUploadClick passes them to ProfileUnlocks, while
 * a tap on an open frame is stored at once. Both grids share one bubble, which ShowBubble moves to
 * the locked tile that was tapped.
 */
#include "game/ui/meta/PageProfile.h"

#include "engine/SceneObject.h"
#include "engine/render/TextCache.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/data/Modules.h"
#include "game/data/meta/ProfileName.h"
#include "game/data/meta/ProfileUnlocks.h"
#include "game/presentation/Observers.h"
#include "game/ui/meta/MenuPageActions.h"
#include "game/ui/meta/MetaPageKit.h"
#include "game/ui/meta/ProfileBadge.h"
#include "game/ui/widgets/DialogBoxController.h"

using namespace PageBuilder;
using namespace MetaKit;

namespace {

// Returns the image on the button's own object, because SetTabLook marks the chosen tab by
// swapping that image's sprite.
Image* TabHeader(SceneObject* parent, const char* name, const TextKey& caption, Vec2 pos, std::function<void()> onClick) {
    Button* b = ButtonBox(parent, name, caption, pos, {360, 96}, Theme::kOrange, Theme::kOrangeDark, std::move(onClick), 44);
    return b->Object()->GetComponent<Image>();
}

void SetTabLook(Image* header, bool selected) {
    if (!header) return;
    header->mSprite = selected ? Sprite::Shape(Shapes::Panel(Theme::kOrange, Theme::kOrangeDark, 43, Trim::None, true))
                               : Sprite::Shape(Shapes::Panel(Theme::kTrack, Theme::kTrackDark, 43, Trim::None, true));
}

// A tile of the grid: its picture, a lock over it while closed, a tick on the chosen one.
PageProfileController::Tile MakeTile(SceneObject* grid, Vec2 pos, float size, std::function<void(SceneObject*)> picture,
                           std::function<void()> onClick) {
    PageProfileController::Tile t;
    Image* back = Panel(grid, "Tile", pos, {size, size}, Color::White(), Theme::kCreamDark, 30, true);
    auto* b = back->Object()->AddComponent<Button>();
    b->mSize = {size, size};
    b->mOnClick.Subscribe(std::move(onClick));
    // The picture gets a node of its own, and mTile refers to this node rather than to the tile's
    // back. Code that needs the whole tile, as the click handlers do for the bubble, goes up one
    // step with Parent().
    SceneObject* art = Node(back->Object(), "Art");
    picture(art);
    t.mTile = art;
    // Six units smaller than the tile on each side: a 180 tile gets a 168 lock. Its colours are
    // translucent, so the picture still shows through.
    Image* lock = Panel(back->Object(), "Lock", {0, 0}, {size - 12, size - 12}, {90, 60, 40, 170}, {60, 40, 26, 190}, 26, false);
    Emoji(lock->Object(), "Padlock", "🔒", {0, 0}, size * 0.45f);
    t.mLock = lock->Object();
    t.mTick = Emoji(back->Object(), "Tick", "✅", {size / 2 - 22, -size / 2 + 22}, 54)->Object();
    return t;
}

}  // namespace

SceneObject* PageProfileController::Build(SceneObject* canvas) {
    Frame f = PopupFrame(canvas, "Profile", "PROFILE", {1640, 920}, Theme::kBlue, Theme::kBlueDark);
    auto* self = f.page->AddComponent<PageProfileController>();

    // Left: the preview, the name and Save.
    Image* left = Panel(f.card, "Preview", {-520, -30}, {500, 700}, Color::White(), Theme::kCreamDark, 44);
    self->mPreview = AvatarArt::Build(left->Object(), "Portrait", {0, 150}, 300);
    self->mNameProfile = Label(left->Object(), "Name", "You", {0, -60}, 58, Theme::kOrangeDark, Theme::kCream, 0);
    self->mNameProfile->mSize = {440, 80};
    self->mNameProfile->mBestFit = true;
    // The field's back is its sibling, drawn before it, so the typed name lies on top.
    Panel(left->Object(), "NameBack", {0, -160}, {440, 90}, {255, 250, 240, 255}, {240, 226, 204, 255}, 26, false);
    SceneObject* field = Node(left->Object(), "NameField", {0, -160});
    auto* input = field->AddComponent<InputField>();
    input->mSize = {420, 80};
    input->mFontSize = 40;
    // The field stops at the same length constant that belongs to the name rules, but the name is
    // still judged when Save calls FConfirm.
    input->mCharacterLimit = ProfileName::kMaxLength;
    ActionObserver::Attach(field, [input] { input->mPlaceholder = T("Your name"); });
    input->mOnValueChanged.Subscribe([self](const std::string& t) { self->FOnNameEdit(t); });
    self->mNameInput = input;
    ButtonBox(left->Object(), "Save", TextKey{"SAVE"}, {0, -270}, {320, 110}, Theme::kGreen, Theme::kGreenDark,
              [self] { self->FAvatarUploadClick(); }, 54);

    // Right: the tabs and their grids.
    self->mHeaderAvatar = TabHeader(f.card, "AvatarTab", TextKey{"AVATARS"}, {0, 300}, [self] { self->FPanelAvatarClick(); });
    self->mHeaderAvatarFrame = TabHeader(f.card, "FrameTab", TextKey{"FRAMES"}, {400, 300}, [self] { self->FPanelFramesClick(); });
    SceneObject* avatars = Node(f.card, "Avatars", {270, -90});
    avatars->SetMirrorsChildren(true);  // the grids start on the reading side
    self->mPanelAvatars = avatars;
    for (int i = 0; i < Modules::mTotalAvatars; ++i) {
        // Four columns 230 apart, centred on the grid, with rows 200 apart going down. Tile 5 is
        // column 1 of row 1, so it lies at (-115, 0).
        const Vec2 pos{-345.0f + 230.0f * (i % 4), 200.0f - 200.0f * (i / 4)};
        self->mAvatarData.push_back(MakeTile(
            avatars, pos, 180, [i](SceneObject* art) { Emoji(art, "Face", AvatarArt::AvatarGlyph(i), {0, 0}, 140); },
            [self, i] { self->FAvatarClick(i); }));
    }
    SceneObject* frames = Node(f.card, "Frames", {270, -90});
    frames->SetMirrorsChildren(true);
    self->mPanelAvatarFrames = frames;
    for (int i = 0; i < Modules::mTotalAvatarFrames; ++i) {
        // Three columns 280 apart and rows 270 apart, since these tiles are larger. Tile 4 is
        // column 1 of row 1, so it lies at (0, -160).
        const Vec2 pos{-280.0f + 280.0f * (i % 3), 110.0f - 270.0f * (i / 3)};
        self->mAvatarFramesData.push_back(MakeTile(
            frames, pos, 230,
            [i](SceneObject* art) {
                AvatarArt::Portrait p = AvatarArt::Build(art, "Frame", {0, 0}, 180);
                AvatarArt::Set(p, 0, i);
                // Each frame is drawn around avatar 0, faded to an alpha of 70 so that the frame
                // stands out and not the face.
                p.mFace->mColor = {255, 255, 255, 70};
            },
            [self, i] { self->FFrameClick(i); }));
    }

    // The bubble that names a locked tile's level.
    SceneObject* bubble = Node(f.pop, "Bubble", {0, 0});
    Panel(bubble, "Back", {0, 0}, {460, 100}, Theme::kBrown, Theme::kBrownDark, 40, true);
    Label(bubble, "Text", "", {0, 3}, 40, Color::White(), Theme::kBrownDark, 3)->mSize = {430, 80};
    auto* dialog = bubble->AddComponent<DialogBoxController>();
    dialog->mParent = f.pop;
    // Hidden until ShowBubble first needs it.
    bubble->SetActive(false);
    self->mDialog = bubble;

    CloseButton(f.card, CloseSpot(f), [self] { self->FButtons(int(ButtonsProfile::Close)); });
    return Finish(f);
}

// Closing writes nothing to the profile, so an avatar or name not yet saved is lost; the next
// FCallStart reads the stored values again.
void PageProfileController::FButtons(int button) {
    MenuPageActions::Click();
    if (button == int(ButtonsProfile::Ok) || button == int(ButtonsProfile::Close))
        MenuPageActions::CloseToMap(PagesMenu::Profile, Object());
}

// Sets the tick of each tile rather than moving one from an old place, so no earlier index is
// needed. An index outside the list leaves the grid without a tick.
void PageProfileController::MoveTick(std::vector<Tile>& tiles, int index) {
    for (size_t i = 0; i < tiles.size(); ++i) Show(tiles[i].mTick.Get(), int(i) == index);
}

void PageProfileController::FCallStart() {
    MenuPageActions::ClearGate();
    // Must run before the locks are read below and before FPanelAvatarClick, which asks whether
    // the avatar is unlocked; otherwise a tile just earned would still look closed.
    ProfileUnlocks::FUnlockByProgress();
    // A player who never named themselves finds the field empty under its placeholder, not the
    // stored default in English.
    mChangedName = ProfileUnlocks::HasDefaultName() ? std::string() : ProfileUnlocks::SavedName();
    mChangedAvatar = ProfileUnlocks::SavedAvatar();
    mPreviewFrame = ProfileUnlocks::SavedFrame();
    // Comes after the three copies are set, because it selects mChangedAvatar and draws the
    // preview with it.
    FPanelAvatarClick();
    for (size_t i = 0; i < mAvatarFramesData.size(); ++i) Show(mAvatarFramesData[i].mLock.Get(), !ProfileUnlocks::FrameUnlocked(int(i)));
    for (size_t i = 0; i < mAvatarData.size(); ++i) Show(mAvatarData[i].mLock.Get(), !ProfileUnlocks::AvatarUnlocked(int(i)));
    MoveTick(mAvatarFramesData, ProfileUnlocks::SavedFrame());
    MoveTick(mAvatarData, ProfileUnlocks::SavedAvatar());
    ProfileBadge::ShowName(mNameProfile);
    if (mNameInput) mNameInput->SetText(mChangedName, false);
}

void PageProfileController::FPanelAvatarClick() {
    SetTabLook(mHeaderAvatar, true);
    SetTabLook(mHeaderAvatarFrame, false);
    Show(mPanelAvatars.Get(), true);
    Show(mPanelAvatarFrames.Get(), false);
    // Drops a locked frame that was only being previewed. With frame 1 saved and locked frame 4
    // tried on, returning to this tab shows frame 1 again, around the avatar still waiting for
    // Save.
    mPreviewFrame = ProfileUnlocks::SavedFrame();
    FAvatarClick(mChangedAvatar);
}

void PageProfileController::FPanelFramesClick() {
    SetTabLook(mHeaderAvatar, false);
    SetTabLook(mHeaderAvatarFrame, true);
    Show(mPanelAvatars.Get(), false);
    Show(mPanelAvatarFrames.Get(), true);
    // Goes through the same path as a tap, so the tick and the preview both start from the stored
    // frame.
    FFrameClick(ProfileUnlocks::SavedFrame());
}

void PageProfileController::ShowBubble(SceneObject* tile, int level) {
    SceneObject* bubble = mDialog.Get();
    if (!bubble || !tile) return;
    // The bubble joins the tile's own grid, so the tile's local position can be used directly,
    // with 130 added to place it above the tile's centre. It also disappears with that grid when
    // the tab changes.
    bubble->SetParent(tile->Parent(), false);
    bubble->SetLocalPosition(tile->LocalPosition() + Vec2{0, 130});
    if (auto* d = bubble->GetComponent<DialogBoxController>()) d->FShowDialogBox(T0("Unlocks at Level 0", std::to_string(level)));
}

// An open avatar becomes the pending choice; a locked one only raises the bubble. With avatar 2
// pending, a tap on locked avatar 7 leaves the tick and the preview on 2, unlike a locked frame,
// which is previewed.
void PageProfileController::FAvatarClick(int index) {
    if (index < 0 || index >= int(mAvatarData.size())) return;
    if (ProfileUnlocks::AvatarUnlocked(index)) {
        mChangedAvatar = index;
        MoveTick(mAvatarData, index);
    } else if (SceneObject* art = mAvatarData[size_t(index)].mTile.Get()) {
        ShowBubble(art->Parent(), ProfileUnlocks::AvatarUnlockLevel(index));
    }
    AvatarArt::Set(mPreview, mChangedAvatar, mPreviewFrame);
}

void PageProfileController::FFrameClick(int index) {
    if (index < 0 || index >= int(mAvatarFramesData.size())) return;
    // The call both tries to store the frame and reports whether it could, so the tick and the
    // badges elsewhere change only on success.
    if (ProfileUnlocks::FFrameClick(index)) {
        MoveTick(mAvatarFramesData, index);
        ProfileBadge::RefreshAll();
    } else if (SceneObject* art = mAvatarFramesData[size_t(index)].mTile.Get()) {
        ShowBubble(art->Parent(), ProfileUnlocks::FrameUnlockLevel(index));
    }
    // A locked frame is previewed too, so the player sees what it will look like.
    mPreviewFrame = index;
    // The portrait here wears the saved avatar. A pending one stays in mChangedAvatar and returns
    // to the preview with the avatars tab.
    AvatarArt::Set(mPreview, ProfileUnlocks::SavedAvatar(), mPreviewFrame);
}

void PageProfileController::FOnNameEdit(const std::string& text) { mChangedName = text; }

void PageProfileController::FAvatarUploadClick() {
    MenuPageActions::Click();
    // Left empty by a player who never named themselves, the field keeps the default name: only the
    // avatar changes.
    const bool keepDefault = mChangedName.empty() && ProfileUnlocks::HasDefaultName();
    // With a stored name of the player's own, an emptied field is not replaced by the default: the
    // empty text goes to FConfirm for its verdict.
    std::string name = keepDefault ? std::string(ProfileUnlocks::kDefaultName) : mChangedName;
    // A name is shown on every page and to friends: one with a character no font of the game can draw
    // (it would read as boxes) is refused like any other bad character, and the avatar still changes.
    bool drawable = true;
    // Without an open text cache the glyphs cannot be checked, so the name counts as drawable and
    // only the name rules decide.
    if (TextCache* texts = TextCache::Shared(); texts && texts->IsOpen()) drawable = texts->Missing(name).empty();
    // This verdict stands when the name cannot be drawn: the other branch confirms the avatar with
    // the name already saved and ignores that call's result, so the toast still reports the
    // refusal.
    ProfileName::Verdict v = ProfileName::Verdict::BadCharacter;
    if (drawable) v = ProfileUnlocks::FConfirm(mChangedAvatar, name);
    else ProfileUnlocks::FConfirm(mChangedAvatar, ProfileUnlocks::SavedName());
    if (v != ProfileName::Verdict::Ok) MenuPageActions::Toast(T(ProfileName::Message(v)));
    // Reads back what was really stored, so a refused name gives way to the saved one in the field
    // and in the label. The page stays open after Save.
    mChangedName = ProfileUnlocks::HasDefaultName() ? std::string() : ProfileUnlocks::SavedName();
    ProfileBadge::ShowName(mNameProfile);
    if (mNameInput) mNameInput->SetText(mChangedName, false);
    ProfileBadge::RefreshAll();
}
