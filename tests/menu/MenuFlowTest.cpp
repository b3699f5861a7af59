// The game loop through the real menu scene: title, map, target page, energy, lockers, upgrades.
// The level scene is a stub that records which level it was asked for.
#include <gtest/gtest.h>

#include "engine/Log.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <vector>
#include <string>

#include "engine/Body1D.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIInput.h"
#include "game/data/LoadDataHandler.h"
#include "game/data/Modules.h"
#include "game/data/SceneName.h"
#include "game/data/meta/DailyBonus.h"
#include "game/ui/framework/BackButtonHandler.h"
#include "game/ui/framework/UIManagerMenu.h"
#include "game/ui/menu/ItemLevelController.h"
#include "game/ui/menu/LevelSelectionController.h"
#include "game/ui/menu/PageLevelTargetMenu.h"
#include "game/ui/menu/PageStorePowerUps.h"
#include "game/ui/menu/PageUpgrade.h"
#include "game/data/meta/StoredTime.h"
#include "platform/AppInfo.h"
#include "platform/DateTimeText.h"
#include "scenes/AutoplayMenu.h"
#include "scenes/GameScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/MenuScene.h"
#include "scenes/MenuScript.h"
#include "support/GameHarness.h"

namespace {

class MenuFlow : public GameTest {
protected:
    MenuFlow() { mGame.mFolder = "sizzle-menu"; }
    void SetUp() override {
        GameTest::SetUp();
        if (HasFatalFailure()) return;
        SceneManager::Register(SceneName::mGameMain, [this](Scene&) { mLevelBuilt = Modules::mLevelNoCurrent; });
        // A new save's first map entry is due a daily bonus: every flow here meets the bonus page as a
        // player does, and takes it through its own button.
        Modules::Save().mIsFirstVisit = false;
    }
    static void Run(float seconds) { Engine::RunFrames(int(seconds * 60 + 0.5f)); }
    void OpenMenu(bool fromLevel = false) {
        if (fromLevel) {
            Modules::mOpenSpecialPageMenu = true;
            Modules::mOpenMenuPage = int(PagesMenu::LevelSelection);
        }
        SceneManager::Load(SceneName::mGameMenu);
        Engine::Step(0);
        Run(0.1f);
        mUi = UIManagerMenu::Instance();
        ASSERT_NE(mUi, nullptr);
    }
    void ToMap() {
        mUi->FButtonsMenu(int(UIManagerMenu::ButtonsMenu::Play));
        Run(2.5f);  // the map builds, scrolls to the key level; the day's bonus opens over it
        CollectBonus();
    }
    // A tap script through the real pointer (see MenuScript.h); a failed step fails the test.
    static void Script(const std::string& script) {
        std::vector<MenuScriptStep> steps;
        std::string error;
        ASSERT_TRUE(MenuScript::Parse(script, steps, error)) << error;
        ASSERT_TRUE(MenuScript::Run(steps, error)) << error;
    }
    // The day's bonus that opened by itself, taken with Collect; the page is gone afterwards.
    void CollectBonus() {
        ASSERT_TRUE(Engine::RunUntil([this] { return mUi->FIsPageOpen(PagesMenu::DailyBonus); }, 240));
        Script("wait 0.5\ntap DailyBonus/Collect\nwait 2");
        ASSERT_FALSE(mUi->FIsPageOpen(PagesMenu::DailyBonus));
    }
    static void Tap(Vec2 canvas) {
        UIInput::PointerDownCanvas(canvas);
        Engine::Step(1.0f / 60);
        UIInput::PointerUpCanvas(canvas);
        Engine::Step(1.0f / 60);
    }
    static void TapNode(int level) {
        auto* map = LevelSelectionController::Instance();
        Tap(map->mLevels[size_t(level)]->GetComponent<Image>()->CanvasCenter());
    }
    static void TapButton(SceneObject* page, const char* path) {
        SceneObject* o = page->Find(path);
        ASSERT_NE(o, nullptr) << path;
        Tap(o->GetComponent<Button>()->CanvasCenter());
    }
    SceneObject* Page(PagesMenu p) const { return mUi->FPageObject(p); }

    // Null until OpenMenu has run; Page and ToMap use it without a check.
    UIManagerMenu* mUi = nullptr;
    int mLevelBuilt = -1;
};

TEST_F(MenuFlow, ColdStartTitleMapTargetPlaySpendsEnergyAndLoadsTheLevel) {
    OpenMenu();
    Run(0.6f);
    EXPECT_TRUE(mUi->FIsPageOpen(PagesMenu::Menu));
    EXPECT_FALSE(mUi->mLevelSelection->ActiveSelf());
    EXPECT_FALSE(mUi->FIsPageOpen(PagesMenu::Loading));
    ToMap();
    EXPECT_TRUE(mUi->FIsPageOpen(PagesMenu::LevelSelection));
    EXPECT_TRUE(Modules::mInputLevelSelection);
    auto* map = LevelSelectionController::Instance();
    EXPECT_EQ(map->mLevels[0]->GetComponent<ItemLevelController>()->mState.mLook, NodeLook::Frontier);
    EXPECT_FALSE(map->mLevels[15]->ActiveSelf());
    for (int n : {0, 14})
        EXPECT_EQ(map->mLevels[size_t(n)]->GetComponent<ItemLevelController>()->mTextLevelNo->mText, std::to_string(n + 1));
    // A locked node does nothing.
    TapNode(3);
    Run(0.5f);
    EXPECT_FALSE(mUi->FIsPageOpen(PagesMenu::LevelTarget));
    TapNode(0);
    Run(1.0f);
    ASSERT_TRUE(mUi->FIsPageOpen(PagesMenu::LevelTarget));
    EXPECT_FALSE(Modules::mInputLevelSelection);
    auto* target = Page(PagesMenu::LevelTarget)->GetComponent<PageLevelTargetMenu>();
    EXPECT_EQ(target->mTextLevelNo->mText, "LEVEL 1-1");
    EXPECT_FALSE(target->mButtonUpgrade->mInteractable);
    TapButton(Page(PagesMenu::LevelTarget), "Pop/Play");
    TapButton(Page(PagesMenu::LevelTarget), "Pop/Play");  // a second press starts nothing more
    EXPECT_EQ(Modules::FTotalEnergy(), 4);
    EXPECT_EQ(Modules::Save().mEnergyRefillTime, DateTimeText::Format(Clock::LocalNow()));
    ASSERT_TRUE(Engine::RunUntil([] { return SceneManager::ActiveSceneName() == SceneName::mGameMain; }, 120));
    EXPECT_EQ(mLevelBuilt, 0);
    EXPECT_EQ(Modules::mLoadSceneName, SceneName::mGameMain);
}

TEST_F(MenuFlow, BackFromALevelTheMapOpensAndTheFrontierTargetPageFollows) {
    SaveData& save = Modules::Save();
    save.mLevelsCompleted = 2;
    save.mSubLevelCompleted[0] = 3;
    save.mSubLevelCompleted[1] = 1;
    save.mPowerUpsUnlocked[0] = 1;  // the booster due at two levels is already collected
    Modules::mOpenLevelTarget = true;
    OpenMenu(true);
    EXPECT_FALSE(mUi->FIsPageOpen(PagesMenu::Menu));
    // The day's bonus comes first; the next level's target page follows once it is collected.
    Run(2.5f);
    EXPECT_FALSE(mUi->FIsPageOpen(PagesMenu::LevelTarget));
    EXPECT_TRUE(Modules::mOpenLevelTarget);
    CollectBonus();
    ASSERT_TRUE(mUi->FIsPageOpen(PagesMenu::LevelTarget));
    EXPECT_EQ(Modules::mLevelNoCurrent, 2);
    EXPECT_FALSE(Modules::mOpenLevelTarget);
    // Closing gives the map back; a finished level opens the find-a-job page, whose Find goes to the frontier.
    TapButton(Page(PagesMenu::LevelTarget), "Pop/Close");
    Run(0.6f);
    EXPECT_TRUE(Modules::mInputLevelSelection);
    auto* map = LevelSelectionController::Instance();
    map->SetMapX(0);
    Run(0.1f);
    TapNode(0);
    Run(0.8f);
    ASSERT_TRUE(mUi->FIsPageOpen(PagesMenu::FindAJob));
    TapButton(Page(PagesMenu::FindAJob), "Pop/Find");
    Run(2.0f);
    EXPECT_NEAR(map->MapX(), std::clamp(-map->NodeX(2), map->mFinalPos, 0.0f), 0.01f);
}

// Home from a lost level: the next target page marks one booster the player holds (thumb ring), never
// one that is out of stock or locked, and only on that first opening.
TEST_F(MenuFlow, HomeFromALostLevelTheTargetPageRecommendsOneBoosterInStock) {
    SaveData& save = Modules::Save();
    save.mLevelsCompleted = 2;
    save.mSubLevelCompleted[0] = 3;
    save.mSubLevelCompleted[1] = 3;
    save.mSubLevelCompleted[2] = 2;
    for (int i = 0; i < 6; ++i) {
        save.mPowerUpsUnlocked[size_t(i)] = i < 3;  // 3 to 5 locked, with stock
        save.mPowerUpsAvailable[size_t(i)] = i == 0 ? 0 : 3;  // 0 open but none left
    }
    Modules::mOpenLevelTarget = true;
    Modules::mShowRecommendedPowerUp = true;  // as the fail page's Home leaves it
    OpenMenu(true);
    Run(2.5f);
    CollectBonus();
    ASSERT_TRUE(mUi->FIsPageOpen(PagesMenu::LevelTarget));
    auto* target = Page(PagesMenu::LevelTarget)->GetComponent<PageLevelTargetMenu>();
    auto ringed = [target] {
        std::vector<int> out;
        for (ItemPowerData* item : target->mItemPowerData)
            if (item->mPanelRecommended->ActiveSelf()) out.push_back(ToInt(item->mPowerUp));
        return out;
    };
    const std::vector<int> first = ringed();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_TRUE(first[0] == 1 || first[0] == 2) << "ringed booster " << first[0];
    // A star for each sub-level; the two played are filled in turn.
    Run(2.0f);
    EXPECT_EQ(target->mStarsFill.size(), 3u);
    EXPECT_EQ(target->mStarsFilled, 2);
    EXPECT_EQ(target->mTextLevelNo->mText, "LEVEL 3-3");
    TapButton(Page(PagesMenu::LevelTarget), "Pop/Close");
    Run(0.6f);
    TapNode(2);
    Run(1.0f);
    ASSERT_TRUE(mUi->FIsPageOpen(PagesMenu::LevelTarget));
    EXPECT_TRUE(ringed().empty()) << "the recommendation shows once";
}

// The booster is picked up first and the day's bonus follows it; after both the map answers again.
TEST_F(MenuFlow, AWaitingBoosterHoldsTheMapUntilItIsCollectedThenTheBonusFollows) {
    Modules::Save().mLevelsCompleted = 2;
    OpenMenu(true);
    Run(2.5f);
    auto* map = LevelSelectionController::Instance();
    ASSERT_TRUE(map->FIsAwaitingPickup());
    EXPECT_FALSE(mUi->FIsPageOpen(PagesMenu::DailyBonus));
    EXPECT_FALSE(Modules::mInputLevelSelection);
    EXPECT_TRUE(mUi->mPageHighlighter->ActiveSelf());
    TapNode(2);  // the map ignores everything but the pick-up
    Run(0.8f);
    EXPECT_FALSE(mUi->FIsPageOpen(PagesMenu::LevelTarget));
    SceneObject* pick = map->mPowerUps[0];
    // Nor does the wheel move it, even with the gate open again (a page over it closed): the pick-up
    // would scroll away from under its highlight.
    Modules::mInputLevelSelection = true;
    const Vec2 pickAt = pick->GetComponent<Image>()->CanvasCenter();
    for (int i = 0; i < 6; ++i) UIInput::Wheel(-3.0f);
    Run(1.0f);
    EXPECT_NEAR(pick->GetComponent<Image>()->CanvasCenter().x, pickAt.x, 1.0f);
    Modules::mInputLevelSelection = false;
    Tap(pick->GetComponent<Image>()->CanvasCenter());
    EXPECT_EQ(Modules::Save().mPowerUpsUnlocked[0], 1);
    EXPECT_FALSE(mUi->mPageHighlighter->ActiveSelf());
    Run(1.2f);
    EXPECT_FALSE(pick->ActiveSelf());
    EXPECT_FALSE(map->FIsAwaitingPickup());
    CollectBonus();
    EXPECT_TRUE(Modules::mInputLevelSelection);
    EXPECT_TRUE(mUi->mHud->LocalPosition() == mUi->mHudRest);
    TapNode(2);
    Run(0.8f);
    EXPECT_TRUE(mUi->FIsPageOpen(PagesMenu::LevelTarget));
}

// The back key on any popup the player can see presses that popup's own way out, one popup at a time
// from the top; the last one to close gives the map back (HUD in, map answering). Never the exit
// question over a page, never the page below closed in its place.
TEST_F(MenuFlow, TheBackKeyClosesTheTopPopupAndTheLastOneGivesTheMapBack) {
    SaveData& save = Modules::Save();
    save.mLevelsCompleted = 6;  // the kitchen's upgrades are open, its hot dogs still packed
    for (int i = 0; i < 6; ++i) save.mSubLevelCompleted[size_t(i)] = 3;
    save.mPowerUpsUnlocked.assign(size_t(Modules::mTotalPowerUps), 1);
    save.mUpgradeIntroShown = true;
    OpenMenu();
    ToMap();
    auto* map = LevelSelectionController::Instance();
    int exitQuestions = 0;
    auto exitRules = BackButtonHandler::sExitRules;
    BackButtonHandler::sExitRules = [&exitQuestions] { ++exitQuestions; };

    auto showNode = [map](int level) {
        map->SetMapX(std::clamp(-map->NodeX(level), map->mFinalPos, 0.0f));
        Run(0.1f);
    };
    auto openUpgrade = [&] {
        SceneObject* button = map->mRestaurantUpgradeData[0].mButtonUpgrade;
        ASSERT_TRUE(button->ActiveSelf());
        map->SetMapX(std::clamp(-(button->Position().x - map->mParent->Position().x) / LevelSelectionController::kUnit,
                                map->mFinalPos, 0.0f));
        Run(0.1f);
        Tap(button->GetComponent<Image>()->CanvasCenter());
        Run(0.8f);
        ASSERT_TRUE(mUi->FIsPageOpen(PagesMenu::Upgrade));
    };
    auto tapCard = [this](bool packed) {
        auto* up = Page(PagesMenu::Upgrade)->GetComponent<PageUpgrade>();
        for (ItemDishData* c : up->mItemDishData[0])
            if (c->mPacked == packed) {
                Tap(c->Object()->GetComponent<Button>()->CanvasCenter());
                Run(0.8f);
                return;
            }
        FAIL() << "no card with packed = " << packed;
    };
    struct Case {
        const char* mName;
        std::function<void()> mOpen;
        std::vector<PagesMenu> mTopFirst;  // open after mOpen, the top one first
    };
    const Case cases[] = {
        {"profile", [] { Script("tap SideButtons/ProfileBadge\nwait 0.8"); }, {PagesMenu::Profile}},
        {"achievements", [] { Script("tap SideButtons/Achievements\nwait 0.8"); }, {PagesMenu::Achievements}},
        {"the bonus in view mode", [] { Script("tap SideButtons/DailyBonus\nwait 0.8"); }, {PagesMenu::DailyBonus}},
        {"guide", [] { Script("tap Hud/Menu\nwait 1.2\ntap MenuBar/Guide\nwait 0.8"); }, {PagesMenu::Guide}},
        {"mail", [] { Script("tap Hud/Menu\nwait 1.2\ntap MenuBar/Mail\nwait 0.8"); }, {PagesMenu::Mail}},
        {"shield", [] { Script("tap Hud/Menu\nwait 1.2\ntap MenuBar/Shield\nwait 0.8"); }, {PagesMenu::Shield}},
        {"all stars", [&] { showNode(0); TapNode(0); Run(0.8f); }, {PagesMenu::FindAJob}},
        {"a booster's card over the shop",
         [] { Script("tap Hud/Menu\nwait 1.2\ntap MenuBar/Store\nwait 0.8\ntap StorePowerUps/Info\nwait 0.8"); },
         {PagesMenu::BoosterInfo, PagesMenu::StorePowerUps}},
        {"a purchase over the kitchen", [&] { openUpgrade(); tapCard(false); }, {PagesMenu::Purchase, PagesMenu::Upgrade}},
        {"a packed item's note over the kitchen", [&] { openUpgrade(); tapCard(true); },
         {PagesMenu::UpgradeItemUnlock, PagesMenu::Upgrade}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mName);
        c.mOpen();
        for (size_t i = 0; i < c.mTopFirst.size(); ++i) {
            for (size_t j = i; j < c.mTopFirst.size(); ++j) ASSERT_TRUE(mUi->FIsPageOpen(c.mTopFirst[j])) << j;
            EXPECT_FALSE(Modules::mInputLevelSelection);
            Script("back\nwait 0.8");
            EXPECT_FALSE(mUi->FIsPageOpen(c.mTopFirst[i]));
        }
        EXPECT_EQ(exitQuestions, 0);
        EXPECT_EQ(mUi->mPagesMenuOpened, std::vector<PagesMenu>{PagesMenu::LevelSelection});
        EXPECT_TRUE(Modules::mInputLevelSelection);
        EXPECT_TRUE(mUi->mHud->LocalPosition() == mUi->mHudRest);
    }
    // With nothing over the map the key is the game's own: the exit question.
    Script("back");
    EXPECT_EQ(exitQuestions, 1);
    BackButtonHandler::sExitRules = exitRules;
}

// Leaving the bonus that opened by itself with the back key costs nothing: the day stays due (no tick,
// no grant time, no play day counted), the bonus button offers it to collect, and so does the next entry.
TEST_F(MenuFlow, BackOnTheBonusThatOpenedByItselfKeepsTheDayDue) {
    SaveData& save = Modules::Save();
    save.mDailyBonusDay = 3;
    const std::string granted = StoredTime::FromNow(-25 * 3600);
    save.mDailyBonusCollectedTime = granted;
    const size_t playDays = size_t(ToInt(AchievementsTypes::PlayDays));
    save.mAchievementsCollectedData.resize(std::max(save.mAchievementsCollectedData.size(), playDays + 1));
    const int playDaysBefore = save.mAchievementsCollectedData[playDays];
    const int coins = Modules::FTotalCoins();
    OpenMenu(true);
    ASSERT_TRUE(Engine::RunUntil([this] { return mUi->FIsPageOpen(PagesMenu::DailyBonus); }, 240));
    EXPECT_EQ(save.mDailyBonusDay, 4);
    Script("wait 0.5\nback\nwait 0.8");
    EXPECT_FALSE(mUi->FIsPageOpen(PagesMenu::DailyBonus));
    EXPECT_EQ(save.mDailyBonusDay, 3);
    EXPECT_EQ(save.mDailyBonusCollectedTime, granted);
    EXPECT_EQ(save.mAchievementsCollectedData[playDays], playDaysBefore);
    EXPECT_EQ(Modules::FTotalCoins(), coins);
    Run(1.0f);
    EXPECT_TRUE(Modules::mInputLevelSelection);

    // Another entry offers the same day again.
    OpenMenu(true);
    CollectBonus();
    EXPECT_EQ(save.mDailyBonusDay, 4);
    EXPECT_EQ(Modules::FTotalCoins(), coins + 150);  // day 4 pays 150 coins
    EXPECT_EQ(save.mAchievementsCollectedData[playDays], playDaysBefore + 1);
    // Once paid, back on the view is only a close.
    Script("tap SideButtons/DailyBonus\nwait 0.8\nback\nwait 0.8");
    EXPECT_EQ(save.mDailyBonusDay, 4);
}

TEST_F(MenuFlow, MenuBarOpensOnceAndItsShopSellsBoostersForDiamonds) {
    OpenMenu();
    ToMap();
    TapButton(mUi->mHud, "Menu");
    EXPECT_TRUE(mUi->mMenuBarOpened);
    EXPECT_FALSE(mUi->mButtonMenu->mInteractable);
    TapButton(mUi->mHud, "Menu");  // ignored: the bar is still folding out
    Run(0.5f);
    ASSERT_TRUE(mUi->mMenuBarOpened);
    EXPECT_TRUE(mUi->mPanelMenuBar->ActiveSelf());
    TapButton(mUi->mPanelMenuBar, "Store");
    Run(0.6f);
    ASSERT_TRUE(mUi->FIsPageOpen(PagesMenu::StorePowerUps));
    EXPECT_FALSE(mUi->mMenuBarOpened);  // any other button folds the bar away at once
    SceneObject* offer = Page(PagesMenu::StorePowerUps)->Find("Pop/Offers/Offer");
    ASSERT_NE(offer, nullptr);
    auto* item = offer->GetComponent<ItemStorePowersData>();
    const int stock = Modules::FGetPowerUp(item->mPowerUp);
    Modules::FTotalDiamonds(item->mCost - 1);
    TapButton(offer, "Buy");
    EXPECT_EQ(Modules::FGetPowerUp(item->mPowerUp), stock);
    Modules::FTotalDiamonds(item->mCost);
    TapButton(offer, "Buy");
    EXPECT_EQ(Modules::FTotalDiamonds(), 0);
    EXPECT_EQ(Modules::FGetPowerUp(item->mPowerUp), stock + 3);
    TapButton(Page(PagesMenu::StorePowerUps), "Pop/Close");
    Run(0.5f);
    EXPECT_TRUE(Modules::mInputLevelSelection);

    // The offer's shine is drawn anew at each showing, about one in two.
    int shone = 0;
    for (int i = 0; i < 200; ++i) {
        item->OnShown();
        shone += item->mShineButton->ActiveSelf();
    }
    EXPECT_GT(shone, 60);
    EXPECT_LT(shone, 140);
}

// The target page that follows the day's bonus opens while the bonus is still popping out: the bonus
// leaving must take its own back action, not the target page's, or back does nothing on the target
// page and, on the bare map afterwards, runs the bonus's long-gone Close instead of asking to leave.
TEST_F(MenuFlow, BackClosesTheTargetPageThatFollowsTheDailyBonus) {
    int exits = 0;
    const BackButtonHandler::Function before = BackButtonHandler::sExitRules;
    BackButtonHandler::sExitRules = [&exits] { ++exits; };
    SaveData& save = Modules::Save();
    save.mLevelsCompleted = 2;
    save.mSubLevelCompleted[0] = 3;
    save.mSubLevelCompleted[1] = 1;
    save.mPowerUpsUnlocked[0] = 1;
    Modules::mOpenLevelTarget = true;
    OpenMenu(true);
    Run(2.5f);
    CollectBonus();
    ASSERT_TRUE(mUi->FIsPageOpen(PagesMenu::LevelTarget));
    Script("back\nwait 0.8");
    EXPECT_FALSE(mUi->FIsPageOpen(PagesMenu::LevelTarget));
    EXPECT_TRUE(Modules::mInputLevelSelection);
    EXPECT_EQ(exits, 0);
    EXPECT_TRUE(BackButtonHandler::Instance()->functions.empty()) << "a closed page's action stayed behind";
    Script("back\nwait 0.2");
    EXPECT_EQ(exits, 1);
    BackButtonHandler::sExitRules = before;
}

TEST_F(MenuFlow, WithoutEnergyANodeOpensTheRefillPageAndDiamondsRefill) {
    Modules::Save().mTotalEnergy = 0;
    // One diamond less than the price of 25, so the first Buy is refused and the second, with 25
    // held, goes through.
    Modules::Save().mTotalDiamonds = 24;
    Modules::Save().mEnergyRefillTime = DateTimeText::Format(Clock::LocalNow());
    OpenMenu();
    ToMap();
    // The period started just now, so a full 15 minutes remain.
    EXPECT_EQ(mUi->mTextRefillTime->mText, "15:00");
    TapNode(0);
    Run(0.8f);
    ASSERT_TRUE(mUi->FIsPageOpen(PagesMenu::RefillEnergy));
    EXPECT_FALSE(mUi->FIsPageOpen(PagesMenu::LevelTarget));
    TapButton(Page(PagesMenu::RefillEnergy), "Pop/Buy");
    EXPECT_EQ(Modules::FTotalEnergy(), 0);
    EXPECT_EQ(Modules::FTotalDiamonds(), 24);
    Modules::FTotalDiamonds(25);
    TapButton(Page(PagesMenu::RefillEnergy), "Pop/Buy");
    EXPECT_EQ(Modules::FTotalEnergy(), 5);
    EXPECT_EQ(Modules::FTotalDiamonds(), 0);
    // A full bar has nothing to count down: the refill flag drops and the text changes in the same
    // tap, without a further Run.
    EXPECT_FALSE(mUi->mRefillEnergy);
    EXPECT_EQ(mUi->mTextRefillTime->mText, "FULL");
}

TEST_F(MenuFlow, EnergyCatchesUpOnEntryAndTheCountdownGrantsAPoint) {
    Modules::Save().mTotalEnergy = 2;
    // Forty minutes hold two full periods of 15, so 2 points become 4. The 10 minutes left over
    // are kept by moving the start forward 30 minutes, which leaves 5 on the countdown.
    Modules::Save().mEnergyRefillTime = DateTimeText::Format(DateTimeText::Add(Clock::LocalNow(), std::chrono::seconds(-40 * 60)));
    OpenMenu();
    ToMap();
    EXPECT_EQ(Modules::FTotalEnergy(), 4);
    EXPECT_EQ(mUi->mTextRefillTime->mText, "05:00");
    EXPECT_EQ(*Modules::Save().mEnergyRefillTime,
              DateTimeText::Format(DateTimeText::Add(Clock::LocalNow(), std::chrono::seconds(-10 * 60))));
    // Exactly the remaining time. The point is granted by the menu's own update, so some frames
    // must run after the clock has moved.
    Clock::Advance(std::chrono::seconds(5 * 60));
    Run(0.1f);
    EXPECT_EQ(Modules::FTotalEnergy(), 5);
    EXPECT_EQ(mUi->mTextRefillTime->mText, "FULL");
    EXPECT_FALSE(mUi->mTextEnergy->ActiveSelf());
}

// With the map open, a long gap between two frames (a device asleep, a clock moved) pays every whole
// period in it, and the part period left keeps running; a clock set back restarts the period.
TEST_F(MenuFlow, TheOpenMapPaysEveryPeriodOfALongGap) {
    struct Case {
        const char* mGap;
        int mEnergy;
        int mWant;
        const char* mText;
        int mStartMinutesAgo;  // where the running period began, after the gap
    };
    const Case cases[] = {
        {"+40m", 2, 4, "05:00", 10},
        {"+70m", 2, 5, "FULL", 0},
        {"+15m", 4, 5, "FULL", 0},
        {"+1d", 0, 5, "FULL", 0},
        {"+14m", 3, 3, "01:00", 14},
        {"-1d", 2, 2, "15:00", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mGap);
        TearDown();
        SetUp();
        Modules::Save().mTotalEnergy = c.mEnergy;
        Modules::Save().mEnergyRefillTime = DateTimeText::Format(Clock::LocalNow());
        OpenMenu();
        ToMap();
        ASSERT_TRUE(mUi->mRefillEnergy);
        Script(std::string("clock ") + c.mGap + "\nwait 0.1");
        EXPECT_EQ(Modules::FTotalEnergy(), c.mWant);
        EXPECT_EQ(mUi->mTextRefillTime->mText, c.mText);
        if (c.mWant < Modules::mTotalEnergy) {
            EXPECT_EQ(*Modules::Save().mEnergyRefillTime,
                      DateTimeText::Format(DateTimeText::Add(Clock::LocalNow(), std::chrono::seconds(-60 * c.mStartMinutesAgo))));
            // The next point comes when the running period ends, not a whole period after the gap.
            Script("clock +" + std::to_string(15 - c.mStartMinutesAgo) + "m\nwait 0.1");
            EXPECT_EQ(Modules::FTotalEnergy(), c.mWant + 1);
        } else {
            EXPECT_FALSE(mUi->mRefillEnergy);
            EXPECT_FALSE(mUi->mTextEnergy->ActiveSelf());
        }
    }
}

// Full energy reads the same on the pill however it came: full on entry, filled by the clock or by
// diamonds (above), or at the end of unlimited energy.
TEST_F(MenuFlow, FullEnergyReadsTheSameWhicheverWayItCame) {
    Modules::Save().mTotalEnergy = 5;
    OpenMenu();
    ToMap();
    EXPECT_EQ(mUi->mTextRefillTime->mText, "FULL") << "full on entry";
    mUi->mIsUnlimitedEnergy = true;
    mUi->mTimeUnlimitedEnergy = DateTimeText::Add(Clock::LocalNow(), std::chrono::seconds(30));
    Run(0.1f);
    EXPECT_EQ(mUi->mTextRefillTime->mText, "00:30");
    Clock::Advance(std::chrono::seconds(31));
    Run(0.1f);
    EXPECT_FALSE(mUi->mIsUnlimitedEnergy);
    EXPECT_EQ(mUi->mTextRefillTime->mText, "FULL") << "unlimited energy ended";
}

TEST_F(MenuFlow, MissingPointsWithoutAStoredStartBeginTheirPeriodOnEntry) {
    Modules::Save().mTotalEnergy = 3;
    // Text that cannot be read as a time counts as no start: no points are granted for the past,
    // and the period begins now and replaces the stored text.
    Modules::Save().mEnergyRefillTime = "not a time";
    OpenMenu();
    ToMap();
    EXPECT_TRUE(mUi->mRefillEnergy);
    EXPECT_EQ(mUi->mTextRefillTime->mText, "15:00");
    EXPECT_EQ(Modules::Save().mEnergyRefillTime, DateTimeText::Format(Clock::LocalNow()));
}

TEST_F(MenuFlow, TheAutoplayerGoesThroughTheMenuAndWaitsOutAnEmptyEnergyBar) {
    Modules::Save().mTotalEnergy = 0;
    // With one minute of the period gone, 14 are still to wait, so a single move of the clock is
    // enough to bring the point.
    Modules::Save().mEnergyRefillTime = DateTimeText::Format(DateTimeText::Add(Clock::LocalNow(), std::chrono::seconds(-60)));
    OpenMenu();
    SceneObject* o = SceneObject::Create("Driver");
    // The driver must outlive the change from the menu to the level scene, since its counter is
    // read after that change.
    SceneManager::DontDestroyOnLoad(o);
    auto* driver = o->AddComponent<AutoplayMenu>();
    driver->FOpen(0);
    ASSERT_TRUE(Engine::RunUntil([] { return SceneManager::ActiveSceneName() == SceneName::mGameMain; }, 60 * 40));
    EXPECT_EQ(mLevelBuilt, 0);
    EXPECT_EQ(driver->mClockAdvances, 1);
    EXPECT_EQ(Modules::FTotalEnergy(), 0);  // the point the clock brought went into this level
    EXPECT_EQ(Modules::mLoadSceneName, SceneName::mGameMain);
}

TEST_F(MenuFlow, ALockerOpensTheNextRestaurantWhenItsLevelsExist) {
    // Levels 16-40 stand in as copies of level 1, so the barbecue has levels to open.
    while (Modules::mLevelData.size() < 40) Modules::mLevelData.push_back(Modules::mLevelData[0]);
    SaveData& save = Modules::Save();
    save.mLevelsCompleted = 15;
    for (int i = 0; i < 15; ++i) save.mSubLevelCompleted[size_t(i)] = 3;
    save.mTotalTickets = 14;
    const int diamonds = save.mTotalDiamonds;
    OpenMenu(true);
    Run(0.2f);
    EXPECT_EQ(save.mLockersOpened, 1);
    EXPECT_EQ(save.mRestaurantsUnlocked[1], 1);
    EXPECT_EQ(Modules::FTotalDiamonds(), diamonds + 50);
    // The new restaurant's first node, the one to play, grows in and then breathes about its own
    // size: it never shrinks back towards nothing.
    auto* map = LevelSelectionController::Instance();
    SceneObject* first = map->mLevels[15];
    Run(1.5f);
    ASSERT_TRUE(first->ActiveSelf());
    ASSERT_EQ(first->GetComponent<ItemLevelController>()->mState.mLook, NodeLook::Frontier);
    float smallest = 10, largest = 0;
    for (int f = 0; f < 150; ++f) {
        Engine::RunFrames(1);
        smallest = std::min(smallest, first->LocalScale().x);
        largest = std::max(largest, first->LocalScale().x);
    }
    EXPECT_GE(smallest, 0.99f);
    EXPECT_GT(largest, 1.05f) << "it still breathes";
    Run(2.5f - 150.f / 60);
    EXPECT_TRUE(map->mLevels[15]->ActiveSelf());
    EXPECT_FALSE(map->mLevels[39]->ActiveSelf());  // one node every 0.3 s
    Run(8.0f);
    EXPECT_TRUE(map->mLevels[39]->ActiveSelf());
    EXPECT_FALSE(map->mLevels[40]->ActiveSelf());
    // The day's bonus opened on the same entry: the new restaurant's page comes over it, and only the
    // last of the two to close gives the map back.
    ASSERT_TRUE(mUi->FIsPageOpen(PagesMenu::NewRestaurant));
    ASSERT_TRUE(mUi->FIsPageOpen(PagesMenu::DailyBonus));
    const int coins = Modules::FTotalCoins();
    Script("tap NewRestaurant/Awesome\nwait 1");
    EXPECT_FALSE(mUi->FIsPageOpen(PagesMenu::NewRestaurant));
    EXPECT_FALSE(Modules::mInputLevelSelection);
    EXPECT_FALSE(mUi->mHud->LocalPosition() == mUi->mHudRest);
    Script("tap DailyBonus/Collect\nwait 2.5");
    EXPECT_EQ(Modules::FTotalCoins(), coins + 50);
    EXPECT_TRUE(Modules::mInputLevelSelection);
    EXPECT_TRUE(mUi->mHud->LocalPosition() == mUi->mHudRest);
    // The barbecue brought the cupcake: its button on the map works on this visit already.
    Script("tap SideButtons/Cake\nwait 0.8");
    EXPECT_TRUE(mUi->FIsPageOpen(PagesMenu::CupCake));
}

TEST_F(MenuFlow, ALockerWaitsForTicketsAndForItsRestaurantsLevels) {
    SaveData& save = Modules::Save();
    save.mLevelsCompleted = 15;
    Modules::mLevelData.resize(15);
    save.mTotalTickets = 14;  // enough, but the barbecue's levels are not in this content
    const int diamonds = save.mTotalDiamonds;
    OpenMenu(true);
    Run(2.5f);
    CollectBonus();
    EXPECT_EQ(save.mLockersOpened, 0);
    EXPECT_EQ(Modules::FTotalDiamonds(), diamonds);
    auto* map = LevelSelectionController::Instance();
    SceneObject* locker = map->mRestaurantUpgradeData[0].mLocker;
    ASSERT_TRUE(locker->ActiveSelf());
    EXPECT_EQ(locker->Find("Tickets/Count")->GetComponent<Text>()->mText, "14/14");
    Tap(locker->GetComponent<Image>()->CanvasCenter());
    Run(0.8f);
    EXPECT_TRUE(mUi->FIsPageOpen(PagesMenu::ChestBox));
}

TEST_F(MenuFlow, FirstTargetPageAfterFiveLevelsGoesThroughTheKitchen) {
    SaveData& save = Modules::Save();
    save.mLevelsCompleted = 5;
    save.mPowerUpsUnlocked[0] = 1;  // the first booster is collected, no pick-up waits
    save.mPowerUpsUnlocked[1] = 1;
    save.mPowerUpsAvailable[0] = 0;  // its "+" shows
    Modules::mOpenLevelTarget = true;
    OpenMenu(true);
    Run(2.5f);
    CollectBonus();
    Modules::FTotalCoins(150);
    ASSERT_TRUE(mUi->FIsPageOpen(PagesMenu::LevelTarget));
    auto* target = Page(PagesMenu::LevelTarget)->GetComponent<PageLevelTargetMenu>();
    EXPECT_TRUE(target->mShowingUpgradeIntro);
    EXPECT_TRUE(save.mUpgradeIntroShown);
    // The ring shows, over UPGRADE and in front of it: the one way on is plain to see.
    SceneObject* ring = mUi->mPageHighlighter;
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->ActiveInHierarchy());
    Button* upgrade = Page(PagesMenu::LevelTarget)->Find("Pop/Upgrade")->GetComponent<Button>();
    EXPECT_LT((ring->GetComponent<Image>()->CanvasCenter() - upgrade->CanvasCenter()).Length(), 2.f);
    EXPECT_GT(ring->GetComponent<Image>()->CanvasSize().x, upgrade->CanvasSize().x * 0.5f);
    std::vector<SceneObject*> order;
    Engine::CollectDrawOrder(order);
    const auto at = [&](SceneObject* o) { return std::find(order.begin(), order.end(), o) - order.begin(); };
    EXPECT_GT(at(ring), at(upgrade->Object()));
    TapButton(Page(PagesMenu::LevelTarget), "Pop/Play");
    EXPECT_EQ(Modules::FTotalEnergy(), 5);  // ignored while the hint shows
    ItemPowerData* first = target->mItemPowerData[0];
    ASSERT_TRUE(first->mButtonPlus->ActiveInHierarchy());
    Tap(first->mButtonPlus->GetComponent<Button>()->CanvasCenter());
    EXPECT_EQ(Modules::FGetPowerUp(first->mPowerUp), 0);  // and so is the "+"
    TapButton(Page(PagesMenu::LevelTarget), "Pop/Upgrade");
    Run(0.8f);
    ASSERT_TRUE(mUi->FIsPageOpen(PagesMenu::Upgrade));
    EXPECT_FALSE(target->mShowingUpgradeIntro);
    // Cheese at level 1: 150 coins; buying with exactly that leaves none and the card moves on.
    auto* up = Page(PagesMenu::Upgrade)->GetComponent<PageUpgrade>();
    ItemDishData* cheese = nullptr;
    for (ItemDishData* c : up->mItemDishData[0])
        if (c->mTableDish == TableDishes::BurgerShopCheese) cheese = c;
    ASSERT_NE(cheese, nullptr);
    EXPECT_EQ(cheese->mCost, 150);
    Tap(cheese->Object()->GetComponent<Button>()->CanvasCenter());
    Run(0.6f);
    ASSERT_TRUE(mUi->FIsPageOpen(PagesMenu::Purchase));
    // Buy names the price it takes, above it what a dish pays now and after.
    SceneObject* price = Page(PagesMenu::Purchase)->Find("Pop/Buy/Purchase");
    ASSERT_NE(price, nullptr);
    EXPECT_TRUE(price->ActiveInHierarchy());
    EXPECT_EQ(price->Find("Cost")->GetComponent<Text>()->mText, "150");
    SceneObject* pays = Page(PagesMenu::Purchase)->Find("Pop/Price/UpgradePrice");
    ASSERT_NE(pays, nullptr);
    EXPECT_TRUE(pays->ActiveInHierarchy());
    EXPECT_EQ(pays->Find("A")->GetComponent<Text>()->mText,
              std::to_string(Modules::mItemPayCurrent));
    EXPECT_GT(std::stoi(pays->Find("B")->GetComponent<Text>()->mText), Modules::mItemPayCurrent);
    TapButton(Page(PagesMenu::Purchase), "Pop/Buy");
    Run(0.8f);
    EXPECT_EQ(Modules::FTotalCoins(), 0);
    EXPECT_EQ(save.mTableItemsLevel[size_t(TableDishes::BurgerShopCheese)], 2);
    EXPECT_EQ(cheese->mCost, Modules::DishUpgradeCost(TableDishes::BurgerShopCheese, 2));
    // Not enough for the next: the page stays and nothing changes.
    Tap(cheese->Object()->GetComponent<Button>()->CanvasCenter());
    Run(0.6f);
    TapButton(Page(PagesMenu::Purchase), "Pop/Buy");
    Run(0.3f);
    EXPECT_TRUE(mUi->FIsPageOpen(PagesMenu::Purchase));
    EXPECT_EQ(save.mTableItemsLevel[size_t(TableDishes::BurgerShopCheese)], 2);
    // The kitchen page gone from under the purchase (a random walk got there): Buy still buys, and
    // the kitchen's refresh is left to its next opening instead of a sequence on a hidden page.
    std::vector<std::string> errors;
    Log::SetSink([&](Log::Level level, const std::string& line) {
        if (level == Log::Level::Error) errors.push_back(line);
    });
    Modules::FTotalCoins(Modules::mItemUpgradeCost);
    mUi->FClosePage(PagesMenu::Upgrade);
    Run(0.6f);
    ASSERT_FALSE(mUi->FIsPageOpen(PagesMenu::Upgrade));
    TapButton(Page(PagesMenu::Purchase), "Pop/Buy");
    Run(0.8f);
    Log::SetSink(nullptr);
    EXPECT_EQ(save.mTableItemsLevel[size_t(TableDishes::BurgerShopCheese)], 3);
    EXPECT_EQ(Modules::FTotalCoins(), 0);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(MenuFlow, ABadSaveOpensTheMapClampedAndStaysAsStored) {
    SaveData& save = Modules::Save();
    save.mLevelsCompleted = 999;
    save.mLockersOpened = 9;
    save.mSubLevelCompleted[0] = 7;
    save.mTableItemsLevel[0] = 0;
    // A copy, unlike save, which is a reference. Comparing the two shows whether opening the map
    // wrote clamped values back.
    const SaveData before = save;
    OpenMenu(true);
    Run(2.5f);
    auto* map = LevelSelectionController::Instance();
    ASSERT_TRUE(map->FIsBuilt());
    // 999 completed levels are read as 200 and 9 lockers as 5, which opens every restaurant. A
    // star count of 7 is read as 3 in the same way.
    EXPECT_EQ(map->mProgress.mVisibleCount, 200);
    EXPECT_EQ(map->mLevels[0]->GetComponent<ItemLevelController>()->mSubLevelNo, 3);
    EXPECT_EQ(save.mLevelsCompleted, before.mLevelsCompleted);
    EXPECT_EQ(save.mLockersOpened, before.mLockersOpened);
    EXPECT_EQ(save.mSubLevelCompleted, before.mSubLevelCompleted);
    EXPECT_EQ(save.mTableItemsLevel, before.mTableItemsLevel);
    // A node beyond the authored levels opens nothing.
    const int unauthored = int(Modules::mLevelData.size());
    // The index equal to the number of loaded levels is the first node without content. The check
    // applies only while fewer than 200 levels are loaded.
    if (unauthored < 200) {
        map->SetMapX(-map->NodeX(unauthored));
        Run(0.1f);
        TapNode(unauthored);
        Run(0.8f);
        EXPECT_FALSE(mUi->FIsPageOpen(PagesMenu::LevelTarget));
    }
}

TEST_F(MenuFlow, AFlingIsCappedAndTheMapStopsAtItsEnds) {
    OpenMenu();
    ToMap();
    auto* map = LevelSelectionController::Instance();
    auto* body = map->mParent->GetComponent<Body1D>();
    float fastest = 0;
    for (float dir : {-1.0f, 1.0f}) {
        float fastestThisWay = 0;
        UIInput::PointerDownCanvas({dir * -600, -200});
        for (int i = 1; i <= 30; ++i) {
            UIInput::PointerMoveCanvas({dir * (-600 + 40.0f * float(i)), -200});
            Engine::Step(1.0f / 60);
            fastestThisWay = std::max(fastestThisWay, std::fabs(body->Velocity()) / LevelSelectionController::kUnit);
        }
        UIInput::PointerUpCanvas({dir * 600, -200});
        for (int i = 0; i < 600; ++i) {
            Engine::Step(1.0f / 60);
            fastestThisWay = std::max(fastestThisWay, std::fabs(body->Velocity()) / LevelSelectionController::kUnit);
            ASSERT_GE(map->MapX(), map->mFinalPos - 1e-3f);
            ASSERT_LE(map->MapX(), 1e-3f);
        }
        // A fling moves the map either way, back towards the start as well as on.
        EXPECT_GT(fastestThisWay, 10.0f) << dir;
        fastest = std::max(fastest, fastestThisWay);
    }
    EXPECT_LE(fastest, LevelSelectionController::kMaxSpeed + 1e-3f);
    // The wheel scrolls too.
    map->SetMapX(-20);
    const float before = map->MapX();
    UIInput::Wheel(-1);
    Run(0.3f);
    EXPECT_LT(map->MapX(), before);
}

}  // namespace
