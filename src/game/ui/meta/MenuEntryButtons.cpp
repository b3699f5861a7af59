/*
 * Builds the round emoji buttons of the title page, the map's bottom row and the pop-up menu bar.
 * Taps go to UIManagerMenu as a button number: the title's settings button through FButtonsMenu,
 * the others through FButtonsLevelSelection. The map and bar rows come from small tables, so a new
 * entry is one more table line and the row centres itself again. MapSide also writes the side
 * node, its rest position and the cupcake button's parts into the manager. The click handlers hold
 * the manager as a plain pointer, so it must outlive the buttons.
 */
#include "game/ui/meta/MenuEntryButtons.h"

#include <iterator>

#include "engine/SceneObject.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/LanguageHandler.h"
#include "game/ui/framework/UIManagerMenu.h"
#include "game/ui/meta/ProfileBadge.h"
#include "game/ui/widgets/PageBuilder.h"

using namespace PageBuilder;
using B = UIManagerMenu::ButtonsLevelSelection;

namespace {

// Wraps one enum value in a click handler, which casts it to the int the manager's dispatch takes.
std::function<void()> Press(UIManagerMenu* ui, B which) {
    return [ui, which] { ui->FButtonsLevelSelection(int(which)); };
}

// A round glossy button with its emoji and a caption under it.
Button* RoundButton(SceneObject* parent, const char* name, Vec2 pos, float size, const char* glyph, const char* caption,
                    Color top, Color bottom, std::function<void()> onClick) {
    Button* b = ButtonBox(parent, name, "", pos, {size, size}, top, bottom, std::move(onClick));
    Emoji(b->Object(), "Icon", glyph, {0, 6}, size * 0.62f);
    // A null caption makes an icon-only button. For size 112 the caption is centred at y -52 in a
    // box 152 wide, so it straddles the disc's lower edge.
    if (caption) {
        Text* t = Label(b->Object(), "Caption", TextKey{caption}, {0, -size * 0.5f + 4}, 28, Color::White(), Theme::kInk, 4);
        t->mSize = {size + 40, 40};
        t->mBestFit = true;
    }
    return b;
}

}  // namespace

namespace MenuEntryButtons {

void Title(SceneObject* page, UIManagerMenu* ui) {
    Button* b = RoundButton(page, "Settings", {840, 440}, 130, "⚙️", nullptr, Theme::kBlue, Theme::kBlueDark,
                            [ui] { ui->FButtonsMenu(int(UIManagerMenu::ButtonsMenu::Settings)); });
    (void)b;
}

void MapSide(SceneObject* parent, UIManagerMenu* ui) {
    SceneObject* side = Node(parent, "SideButtons");
    // The player's badge opens the profile; the portrait is the tap target.
    ProfileBadge* badge = ProfileBadge::Build(side, {-880, -470}, 100);
    // The button component is added to the badge's own object, and its size repeats the 100 passed
    // to the badge's Build.
    auto* pb = badge->Object()->AddComponent<Button>();
    pb->mSize = {100, 100};
    pb->mOnClick.Subscribe(Press(ui, B::Profile));

    struct Entry {
        const char* mName;
        const char* mGlyph;
        B mButton;
        Color mTop, mBottom;
    };
    const Entry entries[] = {
        {"DailyBonus", "🎁", B::DailyBonus, Theme::kRed, Theme::kRedDark},
        {"Tasks", "📋", B::Tasks, Theme::kGreen, Theme::kGreenDark},
        {"Achievements", "🏆", B::Achievements, Theme::kYellow, Theme::kYellowDark},
        {"World", "🌍", B::World, Theme::kBlue, Theme::kBlueDark},
        {"Cake", "🧁", B::Cake, Theme::kPurple, Theme::kPurpleDark},
        {"InviteFriends", "👥", B::InviteFriends, Theme::kOrange, Theme::kOrangeDark},
    };
    // A row along the bottom edge, in the gap the map's path leaves between its low nodes at rest.
    float x = -56.0f * float(std::size(entries) - 1);
    // Six entries start at -56 * 5 = -280 and advance by 112 to end at 280, so the row is centred
    // on x 0. The 56 is half the step of 112, and the two must change together. Discs of 92 leave
    // gaps of 20.
    for (const Entry& e : entries) {
        Button* b = RoundButton(side, e.mName, {x, -484}, 92, e.mGlyph, nullptr, e.mTop, e.mBottom, Press(ui, e.mButton));
        if (e.mButton == B::Cake) {
            // The stock reads on the caption's place; both hide while the cupcake is still locked.
            Text* count = Label(b->Object(), "Count", "", {0, -30}, 28, Color::White(), Theme::kInk, 4);
            count->mSize = {150, 44};
            count->mBestFit = true;
            ui->mButtonCupCake = b;
            ui->mTextCupCakeCount = count;
            // "Icon" is the child name RoundButton gives the emoji, so renaming it there breaks
            // this lookup. The list holds what PageCupCake::FCupCakeButton shows or hides as its
            // components.
            ui->mButtonCupCakeComponents = {b->Object()->Find("Icon"), count->Object()};
            // While locked the icon and stock hide; a padlock says why the button does nothing.
            Emoji(b->Object(), "Lock", "🔒", {0, 2}, 50)->Object()->SetActive(false);
        }
        x += 112;
    }
    ui->mHudSide = side;
    // Read at build time, before a slide can have moved the node.
    ui->mHudSideRest = side->LocalPosition();
}

std::vector<SceneObject*> MenuBar(SceneObject* bar, UIManagerMenu* ui) {
    struct Entry {
        const char* mName;
        const char* mGlyph;
        const char* mCaption;
        B mButton;
        Color mTop, mBottom;
    };
    const Entry entries[] = {
        {"Store", "🛍️", "Shop", B::StorePowerUps, Theme::kPurple, Theme::kPurpleDark},
        {"Settings", "⚙️", "Settings", B::Settings, Theme::kBlue, Theme::kBlueDark},
        {"FreeDiamonds", "💎", "Free", B::FreeDiamonds, Theme::kGreen, Theme::kGreenDark},
        {"Shield", "🛡️", "Shield", B::Shield, Theme::kOrange, Theme::kOrangeDark},
        {"Mail", "✉️", "Mail", B::Mail, Theme::kRed, Theme::kRedDark},
        {"Guide", "📖", "Guide", B::Guide, Theme::kYellow, Theme::kYellowDark},
    };
    std::vector<SceneObject*> out;
    const float step = 136;
    // Half the column's height: with six entries 136 * 0.5 * 5 = 340, so the buttons run from y
    // 340 down to -340 around the bar's centre.
    const float top = step * 0.5f * float(std::size(entries) - 1);
    for (size_t i = 0; i < std::size(entries); ++i) {
        const Entry& e = entries[i];
        // Discs of 112 on a step of 136 leave 24 between them. The caption box reaches 16 below
        // its disc, so a smaller step would soon push it into the next button.
        out.push_back(RoundButton(bar, e.mName, {0, top - step * float(i)}, 112, e.mGlyph, e.mCaption, e.mTop, e.mBottom,
                                  Press(ui, e.mButton))
                          ->Object());
    }
    return out;
}

}  // namespace MenuEntryButtons
