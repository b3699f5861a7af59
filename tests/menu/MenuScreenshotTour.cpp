// Headless pictures of the menu for eyeballing: set SIZZLE_SHOTS=<dir> and run
//   menu_tests --gtest_filter=MenuScreenshotTour.*
// SIZZLE_SHOTS_LANGUAGE=Russian (a column of the text table) takes them in that language.
// Without SIZZLE_SHOTS the test is skipped.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/FrontEnd.h"
#include "support/PictureCheck.h"
#include "game/data/LoadDataHandler.h"
#include "game/data/Modules.h"
#include "game/data/SceneName.h"
#include "game/presentation/LanguageHandler.h"
#include "game/ui/framework/UIManagerMenu.h"
#include "game/ui/menu/LevelSelectionController.h"
#include "game/ui/menu/PageLevelTargetMenu.h"
#include "platform/AppInfo.h"
#include "platform/DateTimeText.h"
#include "scenes/GameScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/MenuScene.h"

namespace {
// Walks the menu along a fixed route with a prepared save and takes a picture at each stop, from
// the title and the map through the level, upgrade and purchase pages to the store and a few
// popups. The stops share one running scene, the save and the static fields of Modules, so values
// are set before the page is shown and pages are closed before the next group. Frames plays the
// tweens between stops in steps of 1/60 s, rounded to the nearest whole step, and renders once at
// the end: 0.2 s gives int(12.5) = 12 steps and one picture-ready frame.
void Frames(FrontEnd& front, float seconds) {
    int n = int(seconds * 60 + 0.5f);
    for (int i = 0; i < n; ++i) Engine::Step(1.0f / 60);
    front.Render();
}
}  // namespace

TEST(MenuScreenshotTour, MenuScreens) {
    PictureCheck pictures("menu");
    // Skips before any global state is touched, so a normal test run is unaffected.
    if (!pictures.Enabled()) GTEST_SKIP() << "set SIZZLE_SHOTS to a folder to take the pictures";
    const std::string out = pictures.Folder();
    AppInfo::SetDataPath(out + "/data");
    FrontEnd front;
    FrontEndOptions fo;
    fo.mHeadless = true;
    ASSERT_TRUE(front.Open(fo)) << front.Error();
    std::string error;
    ASSERT_TRUE(LoadDataHandler::LoadAll(SIZZLE_CONTENT_DIR, error)) << error;
    ASSERT_TRUE(RegisterGameScene(SIZZLE_CONTENT_DIR, error)) << error;
    ASSERT_TRUE(RegisterMenuScene(SIZZLE_CONTENT_DIR, error)) << error;
    RegisterLoadingScene(SIZZLE_CONTENT_DIR);
    // A fixed clock keeps time-dependent text the same from run to run. It has to be set before
    // the energy refill time below, which is computed from Clock::LocalNow.
    Clock::SetFake(Clock::FromLocal({2026, 12, 23, 11, 0, 0}));
    GameScene::EnsureSaveHandler();
    SaveData& save = Modules::Save();
    save.mLevelsCompleted = 9;
    // Cycles through 1, 2, 3 so the nine finished levels show every degree of completion; index 9,
    // the next level, gets 1 below.
    for (int i = 0; i < 9; ++i) save.mSubLevelCompleted[size_t(i)] = 1 + i % 3;
    save.mSubLevelCompleted[9] = 1;
    save.mTotalTickets = 13;
    save.mTotalCoins = 2400;
    save.mTotalDiamonds = 30;
    save.mTotalEnergy = 2;
    save.mUpgradeIntroShown = true;
    // Both lists run in the same order: entries 0 and 2 are unlocked with stock, while 1, 6 and 7
    // are unlocked with none.
    save.mPowerUpsUnlocked = {1, 1, 1, 0, 0, 0, 1, 1, 0};
    save.mPowerUpsAvailable = {2, 0, 3, 0, 0, 0, 0, 0, 0};
    save.mTableItemsLevel[size_t(TableDishes::BurgerShopCheese)] = 2;
    save.mTableItemsLevel[size_t(TableDishes::BurgerShopBurgers)] = 3;
    save.mEnergyRefillTime = DateTimeText::Format(DateTimeText::Add(Clock::LocalNow(), std::chrono::seconds(-400)));

    SceneManager::Load(SceneName::mGameMenu);
    // A step of zero seconds brings the loaded scene up without using any time, so the language
    // can be set before the first timed frames.
    Engine::Step(0);
    if (const char* language = std::getenv("SIZZLE_SHOTS_LANGUAGE")) {
        LanguageHandler::SetLanguageIndex(language);
        pictures.EyeballOnly();  // the references are the English screens
    }
    Frames(front, 1.5f);
    pictures.Take(front, out + "/title.png");
    auto* ui = UIManagerMenu::Instance();
    ASSERT_NE(ui, nullptr);
    // Leaves the title for the map; the 2.5 s also cover the daily bonus page opening, which must
    // be up before it can be closed.
    ui->FButtonsMenu(0);
    Frames(front, 2.5f);
    ui->FClosePage(PagesMenu::DailyBonus, 0);  // the day's bonus opens by itself; the pictures want the map
    Frames(front, 0.6f);
    pictures.Take(front, out + "/map_burger.png");
    auto* map = LevelSelectionController::Instance();
    ASSERT_NE(map, nullptr);
    const char* names[] = {"burger", "bbq", "bakery", "icecream", "sandwich", "seafood"};
    // Starts at 1 because the burger map is already taken. Restaurants lie 19.2 units apart, so r
    // = 2 moves the map to -38.4.
    for (int r = 1; r < 6; ++r) {
        map->SetMapX(-19.2f * float(r));
        Frames(front, 0.2f);
        pictures.Take(front, out + "/map_" + names[r] + ".png");
    }
    // Stops at -10.56, a little over halfway from the first restaurant to the second.
    map->SetMapX(-19.2f * 0.55f);
    Frames(front, 0.2f);
    pictures.Take(front, out + "/locker.png");
    map->SetMapX(0);
    Frames(front, 0.2f);

    // Level 12's last sub-level: a condition, a free power-up and a ticket.
    Modules::Save().mSubLevelCompleted[11] = 2;
    // Counts from zero, so 11 is level 12, the same index as in the save line above.
    Modules::mLevelNoCurrent = 11;
    ui->FShowPage(PagesMenu::LevelTarget);
    Frames(front, 2.0f);
    pictures.Take(front, out + "/target.png");
    // The one-time hint that sends a player to the kitchen first.
    ui->FClosePage(PagesMenu::LevelTarget, 0);
    Frames(front, 0.6f);
    // Cleared only now, since the earlier target picture needed the page without the hint.
    Modules::Save().mUpgradeIntroShown = false;
    ui->FShowPage(PagesMenu::LevelTarget);
    Frames(front, 2.0f);
    pictures.Take(front, out + "/target_upgrade_hint.png");
    ui->mRestaurant = Restaurant::Burger;
    // Presses the target page's own Upgrade button when its component is found, and otherwise
    // opens the upgrade page directly.
    if (auto* target = ui->FPageObject(PagesMenu::LevelTarget)->GetComponent<PageLevelTargetMenu>())
        target->FButtons(int(PageLevelTargetMenu::Buttons::Upgrade));
    else
        ui->FShowPage(PagesMenu::Upgrade);
    Frames(front, 1.0f);
    pictures.Take(front, out + "/upgrade.png");
    // No dish is tapped here, so the purchase page's fields are filled by hand. Level 2 matches
    // the save: pay is looked up for levels 2 and 3, the cost with the current level 2.
    Modules::mItemSelected = TableDishes::BurgerShopCheese;
    Modules::mItemName = "CHEESE";
    Modules::mItemLevel = 2;
    Modules::mItemPayCurrent = Modules::DishPay(TableDishes::BurgerShopCheese, 2);
    Modules::mItemPayUpgrade = Modules::DishPay(TableDishes::BurgerShopCheese, 3);
    Modules::mItemUpgradeCost = Modules::DishUpgradeCost(TableDishes::BurgerShopCheese, 2);
    ui->FShowPage(PagesMenu::Purchase);
    Frames(front, 1.0f);
    pictures.Take(front, out + "/purchase.png");
    // Closed from the top down, the reverse of the order they were opened in.
    ui->FClosePage(PagesMenu::Purchase);
    ui->FClosePage(PagesMenu::Upgrade);
    ui->FClosePage(PagesMenu::LevelTarget);
    Frames(front, 0.6f);
    ui->FShowPage(PagesMenu::RefillEnergy);
    Frames(front, 1.0f);
    pictures.Take(front, out + "/refill_energy.png");
    ui->FClosePage(PagesMenu::RefillEnergy);
    Frames(front, 0.5f);
    ui->FCallLevelSelectionAni(UIManagerMenu::kTweenIn);
    ui->FButtonsLevelSelection(int(UIManagerMenu::ButtonsLevelSelection::Menu));
    Frames(front, 0.8f);
    pictures.Take(front, out + "/menu_bar.png");
    ui->FButtonsLevelSelection(int(UIManagerMenu::ButtonsLevelSelection::StorePowerUps));
    Frames(front, 1.0f);
    pictures.Take(front, out + "/store.png");
    ui->FClosePage(PagesMenu::StorePowerUps);
    Frames(front, 0.5f);
    for (auto [page, name] : {std::pair{PagesMenu::ChestBox, "chest_box"}, std::pair{PagesMenu::FindAJob, "find_a_job"},
                              std::pair{PagesMenu::FullEnergy, "full_energy"}, std::pair{PagesMenu::NewRestaurant, "new_restaurant"}}) {
        // Set before the page is shown; 14 tickets against the 13 in the save leaves the chest one
        // short.
        Modules::mTargetTicketsChestBox = 14;
        Modules::mRewardChestBox = 50;
        Modules::mRestaurantUnlocked = Restaurant::BBQ;
        ui->FShowPage(page);
        Frames(front, 1.0f);
        pictures.Take(front, out + "/" + name + ".png");
        ui->FClosePage(page);
        Frames(front, 0.5f);
    }
    Engine::Reset();
    // The fake clock is global and would otherwise carry over into later tests in the same
    // process.
    Clock::ClearFake();
    front.Close();
}
