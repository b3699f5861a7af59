// What a player reads on each page, in the scripts that stretch a layout most (Russian and German run
// long, Arabic reads from the right, Japanese and Hindi need their own fonts): every shown text has a
// font for each of its characters (a name with emoji too), stays inside the box it is fitted to, and
// covers no other text or icon of its page; a page that takes coins for something shows the coins the
// player holds; a control shown faded carries its padlock; in Arabic a grid of cards starts on the
// right. The level's HUD is walked with its pages. The boxes are the ones the pages draw
// (Text::DrawnBox), at 1920x1080 canvas pixels.
// SIZZLE_SHOTS=DIR also writes a picture of each page in each language there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/FrontEnd.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/TextCache.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIClip.h"
#include "game/data/LoadDataHandler.h"
#include "game/data/Modules.h"
#include "game/data/SaveData.h"
#include "game/data/SceneName.h"
#include "game/presentation/LanguageHandler.h"
#include "game/ui/framework/UIManagerMain.h"
#include "game/ui/framework/UIManagerMenu.h"
#include "game/ui/menu/PageUpgrade.h"
#include "game/ui/meta/PageProfile.h"
#include "game/ui/meta/ProfileBadge.h"
#include "game/ui/widgets/UpdateData.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "platform/AppInfo.h"
#include "platform/DateTimeText.h"
#include "scenes/GameScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/MenuScene.h"
#include "support/GameHarness.h"

namespace {

constexpr float kInk = 0.62f;
const char* const kLanguages[] = {"English", "Russian", "Arabic", "Japanese", "German", "Hindi"};

std::string PathOf(const SceneObject* o) {
    std::string path;
    for (; o; o = o->Parent()) path = "/" + o->Name() + path;
    return path;
}

struct Box {
    Vec2 c, s;
    float Overlap(const Box& o, float& w, float& h) const {
        w = std::min(c.x + s.x / 2, o.c.x + o.s.x / 2) - std::max(c.x - s.x / 2, o.c.x - o.s.x / 2);
        h = std::min(c.y + s.y / 2, o.c.y + o.s.y / 2) - std::max(c.y - s.y / 2, o.c.y - o.s.y / 2);
        return w > 0 && h > 0 ? w * h : 0;
    }
};

struct Shown {
    const SceneObject* mObject;
    Box mBox;
    std::string mWhat;  // the text, or the emoji
    bool mText;
    const Text* mLabel = nullptr;
};

bool Visible(const UIElement* e) {
    return e->Enabled() && e->Object() && e->Object()->ActiveInHierarchy() && UIClip::For(e->Object()).Contains(e->CanvasCenter());
}

// Whether `a` is `b` or one of its ancestors.
bool Encloses(const SceneObject* a, const SceneObject* b) {
    for (; b; b = b->Parent())
        if (a == b) return true;
    return false;
}

class TextLayout : public GameTest {
protected:
    TextLayout() {
        mGame.mFolder = "sizzle-textlayout";
        mGame.mFrontEnd = true;
        mGame.mLevelScene = true;
    }
    void SetUp() override {
        GameTest::SetUp();
        if (HasFatalFailure()) return;
        PlayedNineLevels();
    }

    // The texts and emoji pictures shown under `root`.
    std::vector<Shown> Collect(const SceneObject* root) {
        std::vector<Shown> out;
        TextCache& texts = mFront->Device().Texts();
        for (Text* t : const_cast<SceneObject*>(root)->GetComponentsInChildren<Text>()) {
            if (!Visible(t) || t->mColor.a == 0 || t->mText.empty()) continue;
            Text::Drawn d;
            if (!t->DrawnBox(texts, d)) continue;
            // A line's box holds the font's whole ascent and descent; the letters fill about the
            // middle 60 % of it, and that is what may not touch its neighbours.
            out.push_back({t->Object(), {d.mCentre, {d.mBox.x, d.mBox.y * kInk}}, t->mText, true, t});
        }
        for (Image* i : const_cast<SceneObject*>(root)->GetComponentsInChildren<Image>()) {
            if (!Visible(i) || i->mColor.a == 0 || i->mSprite.mKind != Sprite::Kind::Emoji) continue;
            out.push_back({i->Object(), {i->CanvasCenter(), i->CanvasSize()}, i->mSprite.mEmoji, false});
        }
        return out;
    }
    // The panels, cards, pills and buttons under `root` that a text can stand on (a round shape is an
    // icon's back, which its badge may stand out of).
    static std::vector<Shown> Panels(const SceneObject* root) {
        std::vector<Shown> out;
        for (Image* i : const_cast<SceneObject*>(root)->GetComponentsInChildren<Image>())
            if (Visible(i) && i->mColor.a > 0 && i->mSprite.mKind == Sprite::Kind::Shape && i->mSprite.mShape.mKind != ShapeKind::Ring && i->mSprite.mShape.mKind != ShapeKind::Circle &&
                i->mSprite.mShape.mKind != ShapeKind::Shadow)
                out.push_back({i->Object(), {i->CanvasCenter(), i->CanvasSize()}, i->Object()->Name(), false});
        return out;
    }

    // Everything a player would call broken on the page under `root`, one line each.
    // `overlaps` false: fonts and boxes only (the map's scenery lies under its HUD on purpose).
    std::vector<std::string> Faults(const SceneObject* root, const std::string& where, bool overlaps = true) {
        std::vector<std::string> faults;
        mFront->Render();  // rows lay themselves out as they draw
        if (const char* dir = std::getenv("SIZZLE_SHOTS")) {
            std::string name = where;
            std::replace(name.begin(), name.end(), ' ', '_');
            mFront->SaveScreenshot(std::string(dir) + "/layout_" + name + ".png");
        }
        const std::vector<Shown> shown = Collect(root);
        const std::vector<Shown> panels = Panels(root);
        TextCache& texts = mFront->Device().Texts();
        // A control shown faded is locked, and says so with a padlock: faded alone reads as out of stock.
        for (Image* i : const_cast<SceneObject*>(root)->GetComponentsInChildren<Image>()) {
            if (!Visible(i) || i->mColor.a == 0 || i->mColor.a >= 200 || !i->Object()->GetComponent<Button>()) continue;
            bool padlock = false;
            for (Image* l : i->Object()->GetComponentsInChildren<Image>())
                padlock = padlock || (Visible(l) && l->mSprite.mKind == Sprite::Kind::Emoji && l->mSprite.mEmoji == "🔒");
            if (!padlock) faults.push_back(where + ": " + PathOf(i->Object()) + " is faded with no padlock");
        }
        // A coin price on something the player can tap (a card to buy, a buy button) stands with the
        // coins they hold in view: a page that covers the map's pills brings its own.
        if (overlaps && !HasBalance(root)) {
            for (const Shown& s : shown)
                if (!s.mText && s.mWhat == "🪙" && Tappable(s.mObject)) {
                    faults.push_back(where + ": a coin price at " + PathOf(s.mObject) + " with no coin balance in view");
                    break;
                }
        }
        for (const Shown& a : shown) {
            if (!a.mText) continue;
            if (!texts.Missing(a.mWhat).empty()) faults.push_back(where + ": no font for " + PathOf(a.mObject) + " \"" + a.mWhat + "\"");
            const Text* t = a.mLabel;
            if (t->mBestFit || t->mWrap) {
                const Vec2 box = t->CanvasSize();
                if (a.mBox.s.x > box.x + 8 || a.mBox.s.y > box.y + 8)
                    faults.push_back(where + ": " + PathOf(a.mObject) + " \"" + a.mWhat + "\" spills out of its box");
            }
            // A text belongs to the smallest panel under its middle and stays on it.
            const Shown* home = nullptr;
            for (const Shown& p : panels)
                if (std::abs(a.mBox.c.x - p.mBox.c.x) <= p.mBox.s.x / 2 && std::abs(a.mBox.c.y - p.mBox.c.y) <= p.mBox.s.y / 2 &&
                    (!home || p.mBox.s.x * p.mBox.s.y < home->mBox.s.x * home->mBox.s.y))
                    home = &p;
            if (home && overlaps) {
                float w, h;
                home->mBox.Overlap(a.mBox, w, h);
                if (w < a.mBox.s.x - 6 || h < a.mBox.s.y - 6)
                    faults.push_back(where + ": " + PathOf(a.mObject) + " \"" + a.mWhat + "\" runs off " + PathOf(home->mObject));
            }
            for (const Shown& b : shown) {
                if (!overlaps) break;
                if (&a == &b || (b.mText && &b < &a)) continue;
                float w, h;
                if (a.mBox.Overlap(b.mBox, w, h) <= 0 || w < 6 || h < 6) continue;
                // A number on its own icon (a badge, a count) sits inside the icon on purpose.
                if (!b.mText && Encloses(b.mObject->Parent(), a.mObject) && a.mBox.s.x <= b.mBox.s.x) continue;
                faults.push_back(where + ": " + PathOf(a.mObject) + " \"" + a.mWhat + "\" covers " + PathOf(b.mObject) + " \"" +
                                 b.mWhat + "\" (" + std::to_string(int(w)) + "x" + std::to_string(int(h)) + ")");
            }
        }
        return faults;
    }

    static bool Tappable(const SceneObject* o) {
        for (; o; o = o->Parent())
            if (const Button* b = const_cast<SceneObject*>(o)->GetComponent<Button>()) return b->mInteractable;
        return false;
    }
    static bool HasBalance(const SceneObject* root) {
        for (UpdateData* u : const_cast<SceneObject*>(root)->GetComponentsInChildren<UpdateData>())
            if (u->mTextType == TextType::Coins && u->mText && Visible(u->mText)) return true;
        return false;
    }
};

TEST_F(TextLayout, MenuPagesInFiveLanguages) {
    SceneManager::Load(SceneName::mGameMenu);
    Engine::Step(0);
    Engine::RunFrames(90);
    auto* ui = UIManagerMenu::Instance();
    ASSERT_NE(ui, nullptr);
    ui->FButtonsMenu(0);
    Engine::RunFrames(150);
    ui->FClosePage(PagesMenu::DailyBonus);
    Engine::RunFrames(30);
    SamplePageState(ui);
    for (const char* language : kLanguages) {
        LanguageHandler::SetLanguageIndex(language);
        Engine::RunFrames(2);
        SceneObject* map = ui->FPageObject(PagesMenu::LevelSelection);
        for (const std::string& f : Faults(map->Find("Map"), std::string(language) + " map", false)) ADD_FAILURE() << f;
        for (const std::string& f : Faults(map->Find("Hud"), std::string(language) + " map HUD")) ADD_FAILURE() << f;
        // A player who never named themselves is "You" in their own language, read beside the portrait.
        for (ProfileBadge* badge : map->GetComponentsInChildren<ProfileBadge>()) {
            EXPECT_EQ(badge->mName->mText, LanguageHandler::GetCurrentLanguageText("You")) << language;
            if (std::string(language) != "English") { EXPECT_NE(badge->mName->mText, "You") << language; }
            Text::Drawn d;
            ASSERT_TRUE(badge->mName->DrawnBox(mFront->Device().Texts(), d));
            const float portraitRight = badge->mPortrait.mRing->CanvasCenter().x + badge->mPortrait.mRing->CanvasSize().x / 2;
            EXPECT_NEAR(d.mCentre.x - d.mBox.x / 2, portraitRight, 45) << language << ": the name keeps to its portrait";
        }
        for (int p = int(PagesMenu::LevelTarget); p < int(PagesMenu::Loading); ++p) {
            const auto page = PagesMenu(p);
            if (size_t(p) >= ui->mPages.size() || !ui->mPages[size_t(p)].Get()) continue;
            ui->FShowPage(page);
            Engine::RunFrames(60);
            for (const std::string& f : Faults(ui->FPageObject(page), std::string(language) + " " + ui->mPages[size_t(p)]->Name()))
                ADD_FAILURE() << f;
            ui->FClosePage(page);
            Engine::RunFrames(30);
        }
        // The barbecue's kitchen, whose cards are still packed at level 10.
        ui->mRestaurant = Restaurant::BBQ;
        ui->FShowPage(PagesMenu::Upgrade);
        Engine::RunFrames(60);
        for (const std::string& f : Faults(ui->FPageObject(PagesMenu::Upgrade), std::string(language) + " packed upgrades"))
            ADD_FAILURE() << f;
        ui->FClosePage(PagesMenu::Upgrade);
        Engine::RunFrames(30);
        ui->mRestaurant = Restaurant::Burger;
        // The kitchen's cards and the booster offers in reading order: the first stands on the side
        // reading starts from.
        const bool rtl = std::string(language) == "Arabic";
        for (PagesMenu page : {PagesMenu::Upgrade, PagesMenu::StorePowerUps}) {
            ui->FShowPage(page);
            Engine::RunFrames(60);
            SceneObject* first = nullptr;
            SceneObject* second = nullptr;
            if (page == PagesMenu::Upgrade) {
                const auto& cards = ui->FPageObject(page)->GetComponent<PageUpgrade>()->mItemDishData[0];
                ASSERT_GE(cards.size(), 2u);
                first = cards[0]->Object(), second = cards[1]->Object();
            } else {
                SceneObject* offers = ui->FPageObject(page)->Find("Pop/Offers");
                ASSERT_TRUE(offers && offers->ChildCount() >= 2);
                first = offers->Child(0), second = offers->Child(1);
            }
            if (rtl) EXPECT_GT(first->Position().x, second->Position().x) << ui->mPages[size_t(page)]->Name() << ": the first card on the right";
            else EXPECT_LT(first->Position().x, second->Position().x) << language << " " << ui->mPages[size_t(page)]->Name();
            ui->FClosePage(page);
            Engine::RunFrames(30);
        }
    }

    // A name with emoji reads as typed, beside the portrait and on the profile page; one with a
    // character no font of the game draws is refused there and the name before it kept.
    Modules::Save().mNameProfile = std::string("Chef 😀🍕");
    ProfileBadge::RefreshAll();
    for (const char* language : {"English", "Arabic", "Hindi"}) {
        LanguageHandler::SetLanguageIndex(language);
        Engine::RunFrames(2);
        SceneObject* map = ui->FPageObject(PagesMenu::LevelSelection);
        for (const std::string& f : Faults(map->Find("Hud"), std::string(language) + " map HUD with an emoji name")) ADD_FAILURE() << f;
        ui->FShowPage(PagesMenu::Profile);
        Engine::RunFrames(60);
        for (const std::string& f : Faults(ui->FPageObject(PagesMenu::Profile), std::string(language) + " Profile with an emoji name"))
            ADD_FAILURE() << f;
        ui->FClosePage(PagesMenu::Profile);
        Engine::RunFrames(30);
    }
    ui->FShowPage(PagesMenu::Profile);
    Engine::RunFrames(60);
    auto* profile = ui->FPageObject(PagesMenu::Profile)->GetComponent<PageProfileController>();
    profile->mNameInput->SetText("\u0F00 Chef");
    profile->FAvatarUploadClick();
    EXPECT_EQ(Modules::Save().mNameProfile.value_or(""), "Chef 😀🍕");
    profile->mNameInput->SetText("Chef 🍔");
    profile->FAvatarUploadClick();
    EXPECT_EQ(Modules::Save().mNameProfile.value_or(""), "Chef 🍔");
}

TEST_F(TextLayout, LevelPagesInFiveLanguages) {
    Modules::mLevelNoCurrent = 3;
    SceneManager::SetBackgroundLoadFrames(2);
    SceneManager::Load(SceneName::mGameMain);
    Engine::Step(0);
    Engine::RunFrames(450);
    auto* ui = UIManagerMain::Instance();
    ASSERT_NE(ui, nullptr);
    Modules::mIntroDescription = "Tap the plate to serve the shrimp.";
    for (const char* language : kLanguages) {
        LanguageHandler::SetLanguageIndex(language);
        Engine::RunFrames(2);
        // The HUD over play, at level 4 with the pudding and the cupcake still locked.
        for (const std::string& f : Faults(ui->FPageObject(PagesMain::GamePlay), std::string(language) + " HUD")) ADD_FAILURE() << f;
        for (int p = int(PagesMain::LevelTarget); p < int(PagesMain::Loading); ++p) {
            const auto page = PagesMain(p);
            if (size_t(p) >= ui->mPages.size() || !ui->mPages[size_t(p)].Get()) continue;
            ui->FShowPage(page);
            Engine::RunFrames(90);
            for (const std::string& f : Faults(ui->FPageObject(page), std::string(language) + " " + ui->mPages[size_t(p)]->Name()))
                ADD_FAILURE() << f;
            ui->FClosePage(page);
            Engine::RunFrames(30);
        }
    }
}

}  // namespace
