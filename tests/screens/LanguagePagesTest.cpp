/*
 * Checks the language page, the language drop-down, the shine on buttons and the packaged text
 * table. The first three build small scenes by hand and read back sprites, captions and positions.
 * Components that prepare themselves when shown are added to a hidden object, given their fields
 * and only then activated. The last test loads the real table and looks up keys that are computed
 * at run time.
 */
#include "ScreensFixture.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/LanguageSelection.h"
#include "game/presentation/Observers.h"
#include "game/ui/level/PageLevelTarget.h"
#include "game/ui/level/PageWelcome.h"
#include "game/ui/widgets/EffectButtonGlow.h"

TEST_F(ScreensTest, LanguagePageHighlightsTheChoiceAndRewritesEveryObserver) {
    SceneObject* other = SceneObject::Create("OtherPage");
    other->AddComponent<Text>("");
    other->AddComponent<UITextObserver>("LEVEL");

    SceneObject* page = SceneObject::Create("Languages");
    SceneObject* board = SceneObject::Create("Board", page);
    for (int i = 0; i < 2; ++i) SceneObject::Create("Button", board)->AddComponent<Image>();
    // Hidden while the component is added, so that Board and the two sprites are set before the
    // page is shown and uses them.
    page->SetActive(false);
    auto* sel = page->AddComponent<LanguageSelection>();
    sel->Board = board;
    sel->normaltx = Sprite::Emoji("⚪");
    sel->hilighttx = Sprite::Emoji("🟢");
    page->SetActive(true);
    // The order of the buttons under the board is the language index, so child 1 belongs to
    // language 1.
    auto glyph = [&](int i) { return board->Child(size_t(i))->GetComponent<Image>()->mSprite.mEmoji; };
    EXPECT_EQ(glyph(0), "🟢");
    EXPECT_EQ(glyph(1), "⚪");
    sel->OnLanguageSelect(1);
    EXPECT_EQ(glyph(0), "⚪");
    EXPECT_EQ(glyph(1), "🟢");
    EXPECT_EQ(other->GetComponent<Text>()->mText, "NIVEAU");
    bool hidden = false;
    LanguageSelection::sHideMoreGamesSide = [&hidden] { hidden = true; };
    sel->OnCloseClick();
    // The hook is static and refers to a local variable, so it is cleared before that variable
    // goes out of scope.
    LanguageSelection::sHideMoreGamesSide = nullptr;
    EXPECT_FALSE(page->ActiveSelf());
    EXPECT_TRUE(hidden);
}

TEST_F(ScreensTest, DropDownStartsOnTheStoredChoiceAndChoosesByCaption) {
    // Set before the handler is added, because the handler takes over the current language when it
    // starts.
    LanguageHandler::SetLanguageIndex(1);
    SceneObject* o = SceneObject::Create("Chooser");
    auto* drop = o->AddComponent<Dropdown>();
    drop->mOptions = {"English", "French"};
    o->AddComponent<SelectLanguageHandler>();
    EXPECT_EQ(drop->Value(), 1);
    drop->SetValue(0);
    EXPECT_EQ(LanguageHandler::currentLanguageIndex(), 0);
}

TEST_F(ScreensTest, ButtonShineSweepsWhileShownAndResetsWhenHidden) {
    SceneObject* button = SceneObject::Create("Button");
    SceneObject* shine = SceneObject::Create("Shine", button);
    button->SetActive(false);
    auto* glow = shine->AddComponent<EffectButtonGlow>();
    glow->mPosStart = {-200, 0};
    glow->mPosEnd = {200, 0};
    button->SetActive(true);
    Run(1.45f);
    EXPECT_FLOAT_EQ(shine->LocalPosition().x, -200);  // the pause is at least 1.5 s
    bool moved = false;
    // Waits for up to two seconds of frames, since the pause has a lower bound but no exact length
    // here.
    for (int i = 0; i < 120 && !moved; ++i) {
        Engine::Step(1.0f / 60);
        moved = shine->LocalPosition().x > -190;
    }
    EXPECT_TRUE(moved);
    Run(0.1f);
    button->SetActive(false);
    // Hiding the button puts the shine back at its start at once, and the second check shows that
    // no sweep goes on while it is hidden.
    EXPECT_FLOAT_EQ(shine->LocalPosition().x, -200);
    Run(1.0f);
    EXPECT_FLOAT_EQ(shine->LocalPosition().x, -200);
}

// Keys the pages pick at run time rather than as a literal at the call.
TEST(PackagedTable, HoldsThePagesComputedKeys) {
    Localization::TextReader table;
    ASSERT_TRUE(table.LoadResource(SIZZLE_CONTENT_DIR));
    std::vector<std::string> keys = {PageWelcome::kWelcomeKey};
    for (TargetType t : {TargetType::Coins, TargetType::Likes, TargetType::Dishes})
        keys.push_back(PageLevelTarget::DescriptionKey(t));
    // A key missing in any one language fails, with the language and the key named in the message.
    for (const auto& lang : table.allLanguages)
        for (const auto& k : keys) EXPECT_TRUE(lang.HasKey(k)) << lang.name << ": " << k;
}
