// One player's session through the real menu scene, driven by a tap script: every meta page opened
// from its own button, a daily bonus collected, a daily task and an achievement tier paid, a cupcake
// refill bought and a cupcake used, a setting changed; then the save file on disk is read back.
// With SIZZLE_SHOTS=<dir> the script's shot steps also write pictures of each screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/FrontEnd.h"
#include "engine/ui/Text.h"
#include "game/data/LoadDataHandler.h"
#include "game/data/Modules.h"
#include "game/data/SaveData.h"
#include "game/data/SceneName.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UIInput.h"
#include "game/ui/framework/BackButtonHandler.h"
#include "game/ui/framework/UIManagerMenu.h"
#include "game/ui/meta/ItemTask.h"
#include "game/ui/meta/PageDailyTasks.h"
#include "platform/AppInfo.h"
#include "scenes/GameScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/MenuScene.h"
#include "scenes/MenuScript.h"
#include "support/MenuSessionFixture.h"
#include "game/data/meta/StoredTime.h"

namespace {

class MenuSession : public MenuSessionFixture {
protected:
    MenuSession() { mGame.mFolder = "sizzle-session"; }
    SaveData ReadSaveFile() {
        Engine::SetFocus(false);  // the save is written when the game loses focus
        Engine::SetFocus(true);
        std::ifstream in(Modules::mSaveDataPath(), std::ios::binary);
        std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        return DeserializeSaveData(bytes);
    }
    // Counts the game's exit question (what the back key does with no page on top) while the test runs.
    struct ExitCounter {
        int mCount = 0;
        BackButtonHandler::Function mBefore = BackButtonHandler::sExitRules;
        ExitCounter() { BackButtonHandler::sExitRules = [this] { ++mCount; }; }
        ~ExitCounter() { BackButtonHandler::sExitRules = mBefore; }
    };
};

TEST_F(MenuSession, EveryPageThroughTheMenuAndTheSaveKeepsWhatThePlayerDid) {
    SaveData& save = Modules::Save();
    save.mIsFirstVisit = false;
    save.mUpgradeIntroShown = true;
    // The barbecue is open: the cupcake store with two of five cupcakes, diamonds to spend.
    save.mLevelsCompleted = 16;
    for (int i = 0; i < 16; ++i) save.mSubLevelCompleted[size_t(i)] = 3;
    save.mPowerUpsUnlocked = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    save.mPowerUpsAvailable[size_t(PowerUp::CupCake)] = 2;
    save.mTotalDiamonds = 200;
    save.mTotalCoins = 1000;
    const bool vibrationBefore = save.mVibrationStatus;

    SceneManager::Load(SceneName::mGameMenu);
    Engine::Step(0);
    UIManagerMenu* ui = UIManagerMenu::Instance();
    ASSERT_NE(ui, nullptr);

    // Title: the settings page, one setting changed, then into the map, where the first bonus is due.
    Play(R"(
        wait 1
        shot title.png
        tap Menu/Settings
        wait 0.6
        shot settings.png
        tap Settings/Vibration/Switch
        tap Settings/Close
        wait 0.6
        tap Menu/Play
        wait 3
        shot daily_bonus.png
        tap DailyBonus/Collect
        wait 2.5
        shot map.png
    )");
    EXPECT_FALSE(ui->FIsPageOpen(PagesMenu::DailyBonus));
    EXPECT_EQ(Modules::FTotalCoins(), 1000 + 50);  // day 1 pays 50 coins
    EXPECT_TRUE(Modules::mInputLevelSelection);

    // Each page from its own button on the map, closed by its own close button (or the back key).
    Play(R"(
        tap SideButtons/DailyBonus
        wait 0.8
        shot daily_bonus_view.png
        tap DailyBonus/Close
        wait 0.6
        tap SideButtons/World
        wait 0.8
        shot world.png
        back
        wait 0.6
        tap SideButtons/ProfileBadge
        wait 0.8
        shot profile.png
        tap Profile/Close
        wait 0.6
        tap Hud/Menu
        wait 1.2
        shot menu_bar.png
        tap MenuBar/Store
        wait 0.8
        tap StorePowerUps/Close
        wait 0.6
        tap Hud/Menu
        wait 1.2
        tap MenuBar/Settings
        wait 0.8
        back
        wait 0.6
        tap Hud/Menu
        wait 1.2
        tap MenuBar/FreeDiamonds
        wait 0.8
        shot free_diamonds.png
        tap MoreDiamonds/Close
        wait 0.6
        tap Hud/Menu
        wait 1.2
        tap MenuBar/Shield
        wait 0.8
        shot shield.png
        tap Shield/Close
        wait 0.6
        tap Hud/Menu
        wait 1.2
        tap MenuBar/Mail
        wait 0.8
        shot mail.png
        tap Mail/Close
        wait 0.6
        tap Hud/Menu
        wait 1.2
        tap MenuBar/Guide
        wait 0.8
        shot guide.png
        tap Guide/Close
        wait 0.6
    )");
    for (PagesMenu p : {PagesMenu::World, PagesMenu::Profile, PagesMenu::Settings, PagesMenu::MoreDiamonds,
                        PagesMenu::Shield, PagesMenu::Mail, PagesMenu::Guide, PagesMenu::StorePowerUps})
        EXPECT_FALSE(ui->FIsPageOpen(p)) << int(p);
    EXPECT_TRUE(Modules::mInputLevelSelection);

    // A daily task: started on the board, counted by play, collected, its reward page paid.
    Play(R"(
        tap SideButtons/Tasks
        wait 0.8
        tap Task/Start
        shot daily_tasks.png
        tap DailyTasks/Close
        wait 0.6
    )");
    for (int t = 0; t < 12; ++t) Modules::FDailyTask(static_cast<DailyTasksType>(t), 500);  // as level play counts
    const int diamondsBeforeTask = Modules::FTotalDiamonds();
    Play(R"(
        tap SideButtons/Tasks
        wait 0.8
        tap Task/Start
        wait 0.8
        shot reward.png
        tap Reward/Collect
        wait 1
        tap DailyTasks/Close
        wait 0.6
    )");
    EXPECT_EQ(Modules::FTotalDiamonds(), diamondsBeforeTask + 1);

    // An achievement tier: the page scrolls to the card that is ready; taking it pays its diamonds.
    Modules::Save().mAchievementsCollectedData[0] = 100000;
    const int diamondsBeforeTier = Modules::FTotalDiamonds();
    Play(R"(
        tap SideButtons/Achievements
        wait 2
        shot achievements.png
        tap Achievement/Take
        wait 0.3
        tap Achievements/Close
        wait 0.6
    )");
    EXPECT_EQ(Modules::Save().mAchievements[0], 1);
    EXPECT_GT(Modules::FTotalDiamonds(), diamondsBeforeTier);

    // Cupcakes: the map's button reads the stock; an instant refill fills the store; one is used.
    EXPECT_EQ(Shown("Canvas/LevelSelection/Hud/SideButtons/Cake/Count"), "2/5");
    const int diamondsBeforeCake = Modules::FTotalDiamonds();
    Play(R"(
        tap SideButtons/Cake
        wait 0.8
        shot cupcake.png
        tap CupCake/Get
        wait 0.3
        tap CupCake/Close
        wait 0.6
    )");
    EXPECT_EQ(Modules::FGetPowerUp(PowerUp::CupCake), 5);
    EXPECT_EQ(Modules::FTotalDiamonds(), diamondsBeforeCake - Modules::mCostInstantGet);
    EXPECT_EQ(Shown("Canvas/LevelSelection/Hud/SideButtons/Cake/Count"), "5/5");
    Modules::FDeductPowerUp(PowerUp::CupCake, 1);  // the level's cupcake button

    const SaveData disk = ReadSaveFile();
    EXPECT_EQ(disk.mVibrationStatus, !vibrationBefore);
    EXPECT_EQ(disk.mDailyBonusDay, 1);
    EXPECT_FALSE(disk.mDailyBonusCollectedTime.value_or("").empty());
    EXPECT_EQ(disk.mTotalCoins, 1000 + 50);
    EXPECT_EQ(disk.mTotalDiamonds, Modules::FTotalDiamonds());
    int collected = 0;
    for (int c : disk.mDailyTasksCollected) collected += c == 1;
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(disk.mAchievements[0], 1);
    EXPECT_EQ(disk.mPowerUpsAvailable[size_t(PowerUp::CupCake)], 4);
    EXPECT_FALSE(disk.mCupCakeTime.value_or("").empty());  // the refill clock runs again after the use
}

// Entering the map from a level: the bonus page opens by itself only when a day is due and no booster
// waits to be picked up first; a clock set back grants nothing.
TEST_F(MenuSession, TheMapOffersTheDailyBonusOnlyWhenDue) {
    struct Case {
        const char* mName;
        int mDay;
        int64_t mGrantedSecondsAgo;  // 0: never granted
        bool mBoosterWaiting;
        bool mOpens;
        int mDayAfter;
    };
    const Case cases[] = {
        {"new save", 0, 0, false, true, 1},
        {"23 h after the last grant", 3, 23 * 3600, false, false, 3},
        {"a day after the last grant", 3, 24 * 3600, false, true, 4},
        {"a week away still one day", 7, 7 * 24 * 3600, false, true, 1},
        {"clock set back an hour", 3, -3600, false, false, 3},
        {"a booster waits on the map", 0, 0, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mName);
        TearDown();
        SetUp();
        SaveData& save = Modules::Save();
        save.mIsFirstVisit = false;
        save.mDailyBonusDay = c.mDay;
        if (c.mGrantedSecondsAgo != 0) save.mDailyBonusCollectedTime = StoredTime::FromNow(-c.mGrantedSecondsAgo);
        save.mPowerUpsUnlocked.assign(size_t(Modules::mTotalPowerUps), 0);
        save.mLevelsCompleted = c.mBoosterWaiting ? Modules::mPowerUpUnlockLevels[0] : 0;
        Modules::mOpenSpecialPageMenu = true;
        Modules::mOpenMenuPage = int(PagesMenu::LevelSelection);
        SceneManager::Load(SceneName::mGameMenu);
        Engine::Step(0);
        Play("wait 1.5");
        UIManagerMenu* ui = UIManagerMenu::Instance();
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(ui->FIsPageOpen(PagesMenu::DailyBonus), c.mOpens);
        EXPECT_EQ(Modules::Save().mDailyBonusDay, c.mDayAfter);
    }
}

// The shipped board holds two tasks of one type (serve 30 dishes and serve 60; complete 2 levels and
// complete 4): each counts for itself, a switch of one leaves the other, and the gift box that three
// collected tasks open pays once a day, however often the page opens.
TEST_F(MenuSession, TasksOfOneTypeCountApartAndTheGiftPaysOnceADay) {
    SaveData& save = Modules::Save();
    save.mIsFirstVisit = false;
    OpenMap();
    Play("wait 3\ntap DailyBonus/Collect\nwait 2.5");
    UIManagerMenu* ui = UIManagerMenu::Instance();
    ASSERT_NE(ui, nullptr);
    // Today's board, as a player may reach it by switching: tasks 2, 10, 0 and 11.
    save.mDailyTasksOnBoard = {2, 10, 0, 11};
    save.mTasksReached = 3;
    Modules::mRefreshDailyTasks = false;
    auto* board = ui->FPageObject(PagesMenu::DailyTasks)->GetComponent<PageDailyTasksController>();
    auto card = [board](int slot) { return board->mTasksCreated[size_t(slot)]; };
    auto press = [](Button* b) {
        ASSERT_TRUE(b->mInteractable && b->mRaycastTarget);
        UIInput::PointerDownCanvas(b->CanvasCenter());
        Engine::Step(1.0f / 60);
        UIInput::PointerUpCanvas(b->CanvasCenter());
        Engine::Step(1.0f / 60);
    };
    Play("tap SideButtons/Tasks\nwait 0.8");
    press(card(0)->mButtonStart);
    press(card(2)->mButtonStart);
    press(card(3)->mButtonStart);
    Play("tap DailyTasks/Close\nwait 0.6");
    for (int i = 0; i < 30; ++i) Modules::FDailyTask(DailyTasksType::ServeDishes, 1);  // as level play counts
    Modules::FDailyTask(DailyTasksType::CompleteLevels, 1);
    Play("tap SideButtons/Tasks\nwait 0.8");
    EXPECT_EQ(card(0)->mTextData->mText, "30/30");
    EXPECT_EQ(card(1)->mTextData->mText, "0/60") << "never started";
    EXPECT_TRUE(card(1)->mButtonStart->mRaycastTarget);
    EXPECT_EQ(card(2)->mTextData->mText, "1/2");
    EXPECT_EQ(card(3)->mTextData->mText, "1/4");
    // Switching the unstarted twin away leaves the finished one as it is.
    press(card(1)->mButtonSwitch);
    EXPECT_EQ(card(0)->mTextData->mText, "30/30");
    Play("tap DailyTasks/Close\nwait 0.6");
    Modules::FDailyTask(DailyTasksType::CompleteLevels, 3);
    Play("tap SideButtons/Tasks\nwait 0.8");
    EXPECT_EQ(card(2)->mTextData->mText, "2/2");
    EXPECT_EQ(card(3)->mTextData->mText, "4/4");

    const int diamonds = Modules::FTotalDiamonds();
    for (int slot : {0, 2, 3}) {
        press(card(slot)->mButtonStart);
        Play("wait 0.8\ntap Reward/Collect\nwait 1");
    }
    EXPECT_EQ(Modules::FTotalDiamonds(), diamonds + 3);
    press(board->mButtonGiftBox);
    Play("wait 0.8\ntap Reward/Collect\nwait 1\ntap DailyTasks/Close\nwait 0.6");
    EXPECT_EQ(Modules::FTotalDiamonds(), diamonds + 3 + 3);
    EXPECT_TRUE(save.mDailyTaskGiftTaken);
    // Opened again the same day: the gift is spent.
    Play("tap SideButtons/Tasks\nwait 0.8");
    EXPECT_FALSE(board->mButtonGiftBox->mInteractable);
    Play("tap DailyTasks/Close\nwait 0.6");
    EXPECT_TRUE(ReadSaveFile().mDailyTaskGiftTaken);
    // The next day's board starts without it.
    Play("clock +1d\ntap SideButtons/Tasks\nwait 0.8");
    EXPECT_FALSE(save.mDailyTaskGiftTaken);
    EXPECT_FALSE(board->mButtonGiftBox->mInteractable);
    EXPECT_EQ(Modules::FTotalDiamonds(), diamonds + 3 + 3);
}

// The day's bonus opens by itself half a second after the map comes in; a player who presses its button
// in that half second asked for the same page twice. One close must still give the map back.
TEST_F(MenuSession, TheBonusAskedForTwiceClosesOnceAndTheMapAnswers) {
    SaveData& save = Modules::Save();
    save.mIsFirstVisit = false;
    OpenMap();
    // Pressed and closed again before the page's own opening comes.
    Play(R"(
        wait 0.1
        tap SideButtons/DailyBonus
        wait 0.25
        tap DailyBonus/Close
        wait 2
    )");
    UIManagerMenu* ui = UIManagerMenu::Instance();
    ASSERT_NE(ui, nullptr);
    EXPECT_FALSE(ui->FIsPageOpen(PagesMenu::DailyBonus));
    EXPECT_TRUE(Modules::mInputLevelSelection);
    Play(R"(
        tap SideButtons/ProfileBadge
        wait 1.5
    )");
    EXPECT_TRUE(ui->FIsPageOpen(PagesMenu::Profile));
}

// The back key on every page a player can open from the map closes that page, and only that page: never
// the page beneath it, never the game's "Do you want to exit?" over it. Afterwards the map answers.
TEST_F(MenuSession, BackClosesThePageOnTopOfTheMap) {
    struct Case {
        const char* mName;
        const char* mOpen;   // script from the map
        PagesMenu mPage;     // the page on top
        int mEnergy = 5;
    };
    const Case cases[] = {
        {"daily bonus", "tap SideButtons/DailyBonus", PagesMenu::DailyBonus},
        {"daily tasks", "tap SideButtons/Tasks", PagesMenu::DailyTasks},
        {"achievements", "tap SideButtons/Achievements", PagesMenu::Achievements},
        {"world", "tap SideButtons/World", PagesMenu::World},
        {"cupcakes", "tap SideButtons/Cake", PagesMenu::CupCake},
        {"friends", "tap SideButtons/InviteFriends", PagesMenu::Friends},
        {"profile", "tap SideButtons/ProfileBadge", PagesMenu::Profile},
        {"shop", "tap Hud/Menu\nwait 1.2\ntap MenuBar/Store", PagesMenu::StorePowerUps},
        {"settings", "tap Hud/Menu\nwait 1.2\ntap MenuBar/Settings", PagesMenu::Settings},
        {"free diamonds", "tap Hud/Menu\nwait 1.2\ntap MenuBar/FreeDiamonds", PagesMenu::MoreDiamonds},
        {"shield", "tap Hud/Menu\nwait 1.2\ntap MenuBar/Shield", PagesMenu::Shield},
        {"mail", "tap Hud/Menu\nwait 1.2\ntap MenuBar/Mail", PagesMenu::Mail},
        {"guide", "tap Hud/Menu\nwait 1.2\ntap MenuBar/Guide", PagesMenu::Guide},
        {"full energy", "tap Hud/Energy", PagesMenu::FullEnergy},
        {"refill energy", "tap Hud/Energy", PagesMenu::RefillEnergy, 2},
        {"all stars", "tap Level14", PagesMenu::FindAJob},
        {"level target", "tap Level15", PagesMenu::LevelTarget},
    };
    ExitCounter exits;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mName);
        TearDown();
        SetUp();
        SaveData& save = Modules::Save();
        save.mIsFirstVisit = false;
        save.mUpgradeIntroShown = true;
        save.mLevelsCompleted = 14;
        for (int i = 0; i < 14; ++i) save.mSubLevelCompleted[size_t(i)] = 3;
        save.mPowerUpsUnlocked.assign(size_t(Modules::mTotalPowerUps), 1);
        save.mTotalEnergy = c.mEnergy;
        save.mEnergyRefillTime = StoredTime::FromNow(0);
        Modules::mOpenSpecialPageMenu = true;
        Modules::mOpenMenuPage = int(PagesMenu::LevelSelection);
        SceneManager::Load(SceneName::mGameMenu);
        Engine::Step(0);
        Play("wait 3\ntap DailyBonus/Collect\nwait 2.5");
        UIManagerMenu* ui = UIManagerMenu::Instance();
        ASSERT_NE(ui, nullptr);
        Play(std::string(c.mOpen) + "\nwait 0.8");
        ASSERT_TRUE(ui->FIsPageOpen(c.mPage));
        exits.mCount = 0;
        Play("back\nwait 0.8");
        EXPECT_FALSE(ui->FIsPageOpen(c.mPage));
        for (int p = 0; p < int(PagesMenu::Loading); ++p)
            if (UIManagerMenu::FIsPopup(PagesMenu(p))) { EXPECT_FALSE(ui->FIsPageOpen(PagesMenu(p))) << "left open: " << p; }
        EXPECT_EQ(exits.mCount, 0) << "the exit question came up";
        EXPECT_TRUE(Modules::mInputLevelSelection);
        // The map takes the next tap; the back key on the bare map is the game's exit question.
        Play("tap SideButtons/World\nwait 0.8");
        EXPECT_TRUE(ui->FIsPageOpen(PagesMenu::World));
        Play("tap World/Close\nwait 0.8\nback\nwait 0.2");
        EXPECT_EQ(exits.mCount, 1);
    }
}

// The menu bar folded out over the map is a popup too: back folds it; only then does back ask to leave.
TEST_F(MenuSession, BackFoldsTheMenuBar) {
    ExitCounter exits;
    Modules::Save().mIsFirstVisit = false;
    OpenMap();
    Play("wait 3\ntap DailyBonus/Collect\nwait 2.5\ntap Hud/Menu\nwait 1.2");
    UIManagerMenu* ui = UIManagerMenu::Instance();
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(ui->mPanelMenuBar->ActiveSelf());
    Play("back\nwait 1.2");
    EXPECT_FALSE(ui->mPanelMenuBar->ActiveSelf());
    EXPECT_EQ(exits.mCount, 0);
    // Folded by back, it opens again from its button, and a page from it still closes on back.
    Play("tap Hud/Menu\nwait 1.2\ntap MenuBar/Mail\nwait 0.8\nback\nwait 0.8");
    EXPECT_FALSE(ui->FIsPageOpen(PagesMenu::Mail));
    EXPECT_FALSE(ui->mPanelMenuBar->ActiveSelf());
    EXPECT_EQ(exits.mCount, 0);
    Play("back\nwait 0.2");
    EXPECT_EQ(exits.mCount, 1);
}

// A booster's info card lies over the shop: back closes the card and leaves the shop, a second back the shop.
TEST_F(MenuSession, BackClosesABoostersCardBeforeTheShop) {
    ExitCounter exits;
    SaveData& save = Modules::Save();
    save.mIsFirstVisit = false;
    save.mPowerUpsUnlocked.assign(size_t(Modules::mTotalPowerUps), 1);
    OpenMap();
    Play("wait 3\ntap DailyBonus/Collect\nwait 2.5\ntap Hud/Menu\nwait 1.2\ntap MenuBar/Store\nwait 0.8\ntap StorePowerUps/Info\nwait 0.8");
    UIManagerMenu* ui = UIManagerMenu::Instance();
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(ui->FIsPageOpen(PagesMenu::BoosterInfo));
    Play("back\nwait 0.8");
    EXPECT_FALSE(ui->FIsPageOpen(PagesMenu::BoosterInfo));
    EXPECT_TRUE(ui->FIsPageOpen(PagesMenu::StorePowerUps));
    EXPECT_FALSE(Modules::mInputLevelSelection);
    Play("tap StorePowerUps/Info\nwait 0.8");
    EXPECT_TRUE(ui->FIsPageOpen(PagesMenu::BoosterInfo)) << "the shop still answers";
    Play("back\nwait 0.8\nback\nwait 0.8");
    EXPECT_FALSE(ui->FIsPageOpen(PagesMenu::BoosterInfo));
    EXPECT_FALSE(ui->FIsPageOpen(PagesMenu::StorePowerUps));
    EXPECT_TRUE(Modules::mInputLevelSelection);
    EXPECT_EQ(exits.mCount, 0);
}

// The profile's name field as a text field works: Ctrl+A takes the whole name, and what the player does
// next acts on it. Each row starts from a field holding "Chef Bob".
TEST_F(MenuSession, SelectAllInTheNameFieldThenTheUsualEdits) {
    struct Case {
        const char* mName;
        std::function<void()> mAfter;
        const char* mWant;
    };
    const Case cases[] = {
        {"typing replaces it", [] { UIInput::TextInput("Ann"); }, "Ann"},
        {"backspace clears it, then typing", [] { UIInput::KeyDown(UIKey::Backspace); UIInput::TextInput("Zoë"); }, "Zoë"},
        {"delete clears it, then typing", [] { UIInput::KeyDown(UIKey::Delete); UIInput::TextInput("Li"); }, "Li"},
        {"left drops it at the start", [] { UIInput::KeyDown(UIKey::Left); UIInput::TextInput("Big "); }, "Big Chef Bob"},
        {"right drops it at the end", [] { UIInput::KeyDown(UIKey::Right); UIInput::TextInput("!"); }, "Chef Bob!"},
        {"home, then backspace does nothing", [] { UIInput::KeyDown(UIKey::Home); UIInput::KeyDown(UIKey::Backspace); }, "Chef Bob"},
        {"end, then backspace takes one letter", [] { UIInput::KeyDown(UIKey::End); UIInput::KeyDown(UIKey::Backspace); }, "Chef Bo"},
        {"twice, then typing", [] { UIInput::KeyDown(UIKey::SelectAll); UIInput::TextInput("Mo"); }, "Mo"},
    };
    Modules::Save().mIsFirstVisit = false;
    OpenMap();
    Play("wait 3\ntap DailyBonus/Collect\nwait 2.5");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mName);
        Play("tap SideButtons/ProfileBadge\nwait 0.8\ntap Profile/NameField");
        InputField* field = InputField::Focused();
        ASSERT_NE(field, nullptr);
        field->SetText("Chef Bob");
        UIInput::KeyDown(UIKey::SelectAll);
        EXPECT_EQ(field->SelectionStart(), 0);
        EXPECT_EQ(field->SelectionEnd(), 8);
        c.mAfter();
        EXPECT_EQ(field->TextValue(), c.mWant);
        Play("tap Profile/Save\nwait 0.8");
        EXPECT_EQ(Modules::Save().mNameProfile.value_or(""), c.mWant);
        if (UIManagerMenu::Instance()->FIsPageOpen(PagesMenu::Profile)) Play("tap Profile/Close\nwait 0.8");
    }
    // Without a focused field the key does nothing, and the selection never outlives the edit.
    Play("tap SideButtons/ProfileBadge\nwait 0.8\ntap Profile/NameField");
    InputField* field = InputField::Focused();
    ASSERT_NE(field, nullptr);
    UIInput::KeyDown(UIKey::SelectAll);
    UIInput::KeyDown(UIKey::Enter);
    EXPECT_FALSE(field->HasSelection());
    UIInput::TextInput("x");
    EXPECT_EQ(field->TextValue(), "Mo");
}

// A tap the player could not make stops the script at that line.
TEST_F(MenuSession, ScriptStopsAtATapThatCannotHappen) {
    Modules::Save().mIsFirstVisit = false;
    SceneManager::Load(SceneName::mGameMenu);
    Engine::Step(0);
    struct Case {
        const char* mScript;
        const char* mError;
    };
    const Case cases[] = {
        {"wait 1\ntap Hud/Menu\n", "line 2: no button at Hud/Menu"},  // the map is still hidden behind the title
        {"wait 1\ntap Menu/Nothing\n", "line 2: no button at Menu/Nothing"},
        {"tap\n", "line 1: tap takes one argument"},
        {"clock soon\n", "line 1: clock takes a span such as +4h, -30m, 90s or 1d"},
        {"jump 3\n", "line 1: unknown step \"jump\""},
    };
    for (const Case& c : cases) {
        std::vector<MenuScriptStep> steps;
        std::string error;
        if (MenuScript::Parse(c.mScript, steps, error)) MenuScript::Run(steps, error);
        EXPECT_EQ(error, c.mError) << c.mScript;
    }
}

}  // namespace
