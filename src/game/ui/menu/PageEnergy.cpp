/*
 * Builds the two energy pages on one shared card and answers their buttons. FPageData takes input
 * from the map, and the refill page's OnFrame rewrites its count and timer from Modules and the
 * menu manager. Leaving through Close or Start gives input back, closes the page and plays the
 * map's tween. The friends page is shown on top instead, and the input flag is left as it is for
 * that.
 */
#include "game/ui/menu/PageEnergy.h"

#include <functional>
#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/Modules.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/LanguageHandler.h"
#include "game/ui/framework/UIManagerMenu.h"
#include "game/ui/menu/MenuWidgets.h"
#include "game/ui/widgets/PageBuilder.h"

using namespace PageBuilder;
using MenuWidgets::CloseButton;

namespace {
std::string L(const std::string& key) { return LanguageHandler::GetCurrentLanguageText(key); }

// The energy card both pages share: a ribbon, the big bolt with the points, a line of text.
SceneObject* EnergyCard(SceneObject* canvas, const char* name, const char* title, Color top, Color bottom, SceneObject** popOut) {
    SceneObject* page = PageRoot(canvas, name, true, popOut);
    SceneObject* pop = *popOut;
    Panel(pop, "Card", {0, -20}, {900, 700}, Theme::kCream, Theme::kCreamDark, 60);
    Image* ribbon = Panel(pop, "Ribbon", {0, 300}, {720, 140}, top, bottom, 66, true, true);
    Label(ribbon->Object(), "Title", TextKey{title}, {0, 6}, 66, Color::White(), Theme::kBrownDark, 7);
    // The glow must keep its name: PageRefillEnergy::Build looks it up with Find to hang the
    // energy count on it.
    Image* glow = Circle(pop, "Glow", {0, 90}, 260, {255, 240, 170, 255}, {255, 206, 90, 255}, true);
    Emoji(glow->Object(), "Bolt", "⚡", {0, 0}, 190);
    return page;
}

// Friends can send energy too: the way to them sits beside the bolt on both pages.
void FriendsButton(SceneObject* pop, std::function<void()> onClick) {
    Button* b = ButtonBox(pop, "SendEnergy", "", {-320, 90}, {170, 170}, Theme::kBlue, Theme::kBlueDark, std::move(onClick));
    Emoji(b->Object(), "Icon", "👥", {0, 14}, 90);
    Text* caption = Label(b->Object(), "Caption", TextKey{"FRIENDS"}, {0, -56}, 30, Color::White(), Theme::kInk, 4);
    caption->mSize = {190, 44};
    caption->mBestFit = true;
}
}  // namespace

SceneObject* PageRefillEnergy::Build(SceneObject* canvas, UIManagerMenu* manager) {
    SceneObject* pop = nullptr;
    SceneObject* page = EnergyCard(canvas, "RefillEnergy", "NEED ENERGY?", Theme::kPurple, Theme::kPurpleDark, &pop);
    auto* self = page->AddComponent<PageRefillEnergy>();
    self->mManager = manager;
    CloseButton(pop, {420, 300}, {100, 100}, [self] { self->FButtons(int(Buttons::Close)); });
    FriendsButton(pop, [self] { self->FButtons(int(Buttons::SendEnergy)); });
    // Sits under the glow, so its position counts from the glow's centre: {110, -80} here is {110,
    // 10} measured from the pop.
    self->mTextEnergy = Label(pop->Find("Glow"), "Energy", "", {110, -80}, 60, Color::White(), Theme::kBrownDark, 6);
    self->mTextTimer = Label(pop, "Timer", "", {0, -90}, 44, Theme::kBrown, Theme::kCream, 0);
    Label(pop, "Hint", TextKey{"Refill all energy now"}, {0, -160}, 38, Theme::kBrown, Theme::kCream, 0);
    // Read once, while building: a handler set later adds no button to this page. With video, the
    // two 360 wide buttons sit at -200 and 200 with a gap of 40 between them; without it, Buy is
    // centred.
    const bool video = bool(sShowEnergyVideo);
    Button* buy = ButtonBox(pop, "Buy", "", {video ? -200.0f : 0.0f, -265}, {360, 120}, Theme::kGreen, Theme::kGreenDark,
                            [self] { self->FButtons(int(Buttons::Buy)); });
    if (video) {
        Button* free = ButtonBox(pop, "FreeEnergy", "", {200, -265}, {360, 120}, Theme::kPurple, Theme::kPurpleDark,
                                 [self] { self->FButtons(int(Buttons::FreeEnergy)); });
        Emoji(free->Object(), "Video", "🎬", {-90, 2}, 62);
        Label(free->Object(), "Plus", "+1", {10, 2}, 56, Color::White(), Theme::kPurpleDark, 4);
        Emoji(free->Object(), "Bolt", "⚡", {100, 2}, 56);
    }
    Emoji(buy->Object(), "Diamond", "💎", {-80, 2}, 62);
    self->mTextCostRefill = Label(buy->Object(), "Cost", "", {30, 2}, 60, Color::White(), Theme::kGreenDark, 4);
    ShiftOrder(page, 300);
    page->SetActive(false);
    return page;
}

void PageRefillEnergy::FPageData() {
    Modules::mInputLevelSelection = false;
    mTextCostRefill->mText = std::to_string(Modules::mCostRefillEnergy);
    // Fills the count and timer at once, so the page doesn't show empty or old texts until its
    // next frame.
    OnFrame(0);
}

void PageRefillEnergy::OnFrame(float) {
    // The page reads the menu's countdown so both always agree.
    mTextEnergy->mText = std::to_string(Modules::FTotalEnergy()) + "/" + std::to_string(Modules::mTotalEnergy);
    // The time is borrowed only while the manager is refilling and has its timer text; otherwise,
    // a missing manager included, the line says FULL.
    const bool counting = mManager && mManager->mRefillEnergy && mManager->mTextRefillTime;
    mTextTimer->mText = counting ? L("Next energy in") + " " + mManager->mTextRefillTime->mText : L("FULL");
}

void PageRefillEnergy::FButtons(int button) {
    AudioManager::PlayButtonClick();
    // Handled ahead of the manager check because it needs only the callback. The page is not
    // closed here.
    if (static_cast<Buttons>(button) == Buttons::FreeEnergy) {
        // The point is paid when the video reports it was watched to the end.
        if (sShowEnergyVideo) sShowEnergyVideo();
        return;
    }
    if (!mManager) return;
    switch (static_cast<Buttons>(button)) {
        case Buttons::Buy:
            // FTotalDiamonds and FTotalEnergy read without an argument and write with one. With 25
            // diamonds and a cost of 10, 15 are left, and energy is set to mTotalEnergy rather
            // than added to what was there. Too few diamonds change nothing and leave the page
            // open.
            if (Modules::FTotalDiamonds() >= Modules::mCostRefillEnergy) {
                Modules::FTotalDiamonds(Modules::FTotalDiamonds() - Modules::mCostRefillEnergy);
                Modules::FTotalEnergy(Modules::mTotalEnergy);
                mManager->FEnergyFull();
            }
            break;
        // The back button ends here too, through FBackButton.
        case Buttons::Close:
            Modules::mInputLevelSelection = true;
            mManager->FClosePage(PagesMenu::RefillEnergy);
            mManager->FCallLevelSelectionAni(UIManagerMenu::kTweenIn);
            break;
        case Buttons::SendEnergy:
            // Over this page: closing the friends page comes back here, not to the map.
            mManager->FShowPage(PagesMenu::Friends);
            break;
        default: break;
    }
}

SceneObject* PageFullEnergy::Build(SceneObject* canvas, UIManagerMenu* manager) {
    SceneObject* pop = nullptr;
    SceneObject* page = EnergyCard(canvas, "FullEnergy", "ENERGY FULL", Theme::kGreen, Theme::kGreenDark, &pop);
    auto* self = page->AddComponent<PageFullEnergy>();
    self->mManager = manager;
    CloseButton(pop, {420, 300}, {100, 100}, [self] { self->FButtons(int(Buttons::Close)); });
    FriendsButton(pop, [self] { self->FButtons(int(Buttons::SendEnergy)); });
    Text* text = Label(pop, "Text", TextKey{"Your energy is full. Go cook!"}, {0, -110}, 44, Theme::kBrown, Theme::kCream, 0);
    text->mSize = {800, 100};
    text->mBestFit = true;
    ButtonBox(pop, "Start", TextKey{"START"}, {0, -250}, {360, 120}, Theme::kGreen, Theme::kGreenDark,
              [self] { self->FButtons(int(Buttons::Start)); }, 56);
    ShiftOrder(page, 300);
    page->SetActive(false);
    return page;
}

void PageFullEnergy::FPageData() { Modules::mInputLevelSelection = false; }

void PageFullEnergy::FButtons(int button) {
    AudioManager::PlayButtonClick();
    if (!mManager) return;
    // Returns before the input flag is set, so the map stays without input under the friends page.
    // Every other value, Start and Close alike, falls through to the same exit.
    if (button == int(Buttons::SendEnergy)) {
        mManager->FShowPage(PagesMenu::Friends);
        return;
    }
    Modules::mInputLevelSelection = true;
    mManager->FClosePage(PagesMenu::FullEnergy);
    mManager->FCallLevelSelectionAni(UIManagerMenu::kTweenIn);
}
