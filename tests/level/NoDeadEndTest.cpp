// A level never stands still for good: an offer the scene cannot show fails the level instead, and a
// fail page that cannot be shown still leads home. Also the back key as the player presses it.
#include "LevelFixture.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/ui/UIInput.h"
#include "game/data/SceneName.h"

using namespace level_test;

namespace {

// Takes pages away from a built level and checks that play still comes to an end, on the fail page
// or in the game menu when that page is gone too. Logged errors are collected in a list, so the
// tests can count the pages reported as missing. Pages have to be removed after Build, which fills
// the page list, and before the frame or call that would show them. The last test presses the back
// key with and without a registered action.
class NoDeadEndTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        // The base class does not know this list, and SetUp runs again between cases.
        mErrors.clear();
        Log::SetSink([this](Log::Level l, const std::string& line) {
            if (l == Log::Level::Error) mErrors.push_back(line);
        });
    }
    void TearDown() override {
        // The sink points at this fixture and the exit rules can refer to a test's local variable,
        // so both are dropped before either goes away.
        Log::SetSink(nullptr);
        BackButtonHandler::sExitRules = nullptr;
        LevelTest::TearDown();
    }
    // Empties the slot instead of erasing it, so the other pages keep their index.
    void Remove(PagesMain p) { ui->mPages[size_t(p)] = Ref<SceneObject>(); }
    std::vector<std::string> mErrors;
};

}  // namespace

TEST_F(NoDeadEndTest, APageThePlayWaitsForThatCannotBeShownFailsTheLevel) {
    // FShowResult leads to different pages: a payment of 50 meets the goal of 50 and asks for the
    // complete page, while an untouched payment falls short and asks for the offer of that level
    // type.
    struct Case {
        const char* name;
        LevelType type;
        PagesMain missing;
        std::function<void(GameManager&)> trigger;
    } cases[] = {
        {"more customers", LevelType::Customers, PagesMain::MoreCustomers, [](GameManager& g) { g.FShowResult(); }},
        {"more time", LevelType::Timer, PagesMain::MoreTime, [](GameManager& g) { g.FShowResult(); }},
        {"second chance", LevelType::Customers, PagesMain::SecondChance,
         [](GameManager& g) { g.FAskSecondChance(Condition::NoBurning); }},
        {"complete", LevelType::Customers, PagesMain::LevelComplete,
         [](GameManager& g) { g.mLevelPayment = 50; g.FShowResult(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Build(MakeLevel(MakeSub(c.type, TargetType::Coins, 50, Customers(2), 40)));
        StartPlay();
        Remove(c.missing);
        c.trigger(*gm);
        // No frame runs between the trigger and these checks, so the level has to end inside the
        // call itself.
        EXPECT_TRUE(gm->mLevelEnded);
        EXPECT_FALSE(gm->mIsPlay);
        ASSERT_EQ(mErrors.size(), 1u);
        EXPECT_NE(mErrors[0].find("cannot be shown"), std::string::npos) << mErrors[0];
        // The fail page comes after a delay, which 110 frames are enough to cover.
        RunFor(1.1f);
        EXPECT_TRUE(PageShown(PagesMain::LevelFail));
    }
}

TEST_F(NoDeadEndTest, WithoutTheStartCardOrTheWelcomeTheLevelFailsInsteadOfNeverStarting) {
    for (PagesMain missing : {PagesMain::LevelTarget, PagesMain::Welcome}) {
        SCOPED_TRACE(int(missing));
        TearDown();
        SetUp();
        mSave.mIsFirstVisit = missing == PagesMain::Welcome;
        Build(MakeLevel(MakeSub(LevelType::Customers, TargetType::Coins, 50, Customers(2))));
        Remove(missing);
        // StartPlay cannot be used here, because it asserts that play begins.
        RunFor(4.0f);
        EXPECT_TRUE(gm->mLevelEnded);
        EXPECT_EQ(mErrors.size(), 1u);
        EXPECT_TRUE(PageShown(PagesMain::LevelFail));
    }
}

TEST_F(NoDeadEndTest, WithoutAFailPageTheLevelStillLeadsHome) {
    bool menuBuilt = false;
    SceneManager::Register(SceneName::mGameMenu, [&menuBuilt](Scene&) { menuBuilt = true; });
    Build(MakeLevel(MakeSub(LevelType::Customers, TargetType::Coins, 50, Customers(2))));
    StartPlay();
    Remove(PagesMain::MoreCustomers);
    Remove(PagesMain::LevelFail);
    gm->FShowResult();
    // One error for the offer page and one for the fail page.
    EXPECT_EQ(mErrors.size(), 2u);
    RunFor(0.9f);
    EXPECT_FALSE(menuBuilt) << "the fail delay still applies";
    // Together with the 0.9 s above this makes 1.1 s, so the delay must end between frames 90 and
    // 110.
    RunFor(0.2f);
    EXPECT_TRUE(menuBuilt);
    EXPECT_EQ(SceneManager::ActiveSceneName(), SceneName::mGameMenu);
    EXPECT_TRUE(Modules::mOpenSpecialPageMenu);
}

TEST_F(NoDeadEndTest, TheBackKeyRunsTheNewestActionOrTheExitRules) {
    int exits = 0;
    BackButtonHandler::sExitRules = [&exits] { ++exits; };
    Build(MakeLevel(MakeSub(LevelType::Customers, TargetType::Coins, 50, Customers(2))));
    StartPlay();
    UIInput::BackKey();
    RunFor(0.02f);
    EXPECT_TRUE(PageShown(PagesMain::Pause)) << "in a level the back key pauses";
    EXPECT_EQ(exits, 0);
    // Fifty more frames would reveal a press that was handled a second time.
    RunFor(0.5f);
    EXPECT_TRUE(PageShown(PagesMain::Pause)) << "once per press";

    // With nothing registered (the top screen) the service layer's exit rules apply.
    BackButtonHandler::Instance()->functions.clear();
    UIInput::BackKey();
    RunFor(0.02f);
    EXPECT_EQ(exits, 1);
}
