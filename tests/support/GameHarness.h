// The whole game set up for a test, as the program sets it up at start: a clean engine, the shipped
// content, the menu and loading scenes (and the level's, where asked), a fresh data folder of the
// test's own and the wall clock held at a fixed morning. A fixture derives from GameTest, says in its
// constructor what it needs (mGame), and adds its own steps after GameTest::SetUp().
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/render/FrontEnd.h"
#include "game/data/LoadDataHandler.h"
#include "game/data/Modules.h"
#include "game/data/SaveData.h"
#include "game/presentation/LanguageHandler.h"
#include "game/ui/framework/UIManagerMenu.h"
#include "platform/AppInfo.h"
#include "platform/DateTimeText.h"
#include "scenes/GameScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/MenuScene.h"

struct GameSetUp {
    const char* mFolder = "sizzle-game";  // the data folder's name under the temporary folder
    bool mFrontEnd = false;     // a headless front end (drawn text, pictures)
    bool mLevelScene = false;   // the real level scene; without it, entering a level loads nothing
    bool mSaveHandler = true;   // the save's owner, as the first scene makes it
};

class GameTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Time::SetTimeScale(1);
        Modules::ResetState();
        mDir = std::filesystem::temp_directory_path() / (std::string(mGame.mFolder) + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(mDir);  // the first start makes it, as on a new machine
        AppInfo::SetDataPath(mDir.string());
        if (mGame.mFrontEnd) {
            mFront = std::make_unique<FrontEnd>();
            FrontEndOptions fo;
            fo.mHeadless = true;
            ASSERT_TRUE(mFront->Open(fo)) << mFront->Error();
        }
        std::string error;
        ASSERT_TRUE(LoadDataHandler::LoadAll(SIZZLE_CONTENT_DIR, error)) << error;
        ASSERT_TRUE(RegisterMenuScene(SIZZLE_CONTENT_DIR, error)) << error;
        if (mGame.mLevelScene) {
            ASSERT_TRUE(RegisterGameScene(SIZZLE_CONTENT_DIR, error)) << error;
        }
        RegisterLoadingScene(SIZZLE_CONTENT_DIR);
        Clock::SetFake(Clock::FromLocal({2026, 12, 23, 11, 0, 0}));
        if (mGame.mSaveHandler) GameScene::EnsureSaveHandler();
    }
    void TearDown() override {
        Engine::Reset();
        if (mFront) mFront->Close();
        mFront.reset();
        LanguageHandler::SetLanguageIndex("English");
        Clock::ClearFake();
        Modules::ResetState();
        AppInfo::SetDataPath("");
        std::filesystem::remove_all(mDir);
    }

    // A player nine levels into the Burger shop: stars, tickets, coins, diamonds, some power-ups, two
    // energy points with a refill under way, past the map's first visit and the upgrade intro.
    static void PlayedNineLevels() {
        SaveData& save = Modules::Save();
        save.mIsFirstVisit = false;
        save.mLevelsCompleted = 9;
        for (int i = 0; i < 9; ++i) save.mSubLevelCompleted[size_t(i)] = 1 + i % 3;
        save.mTotalTickets = 13;
        save.mTotalCoins = 2400;
        save.mTotalDiamonds = 30;
        save.mTotalEnergy = 2;
        save.mUpgradeIntroShown = true;
        save.mPowerUpsUnlocked = {1, 1, 1, 0, 0, 0, 1, 1, 0};
        save.mPowerUpsAvailable = {2, 0, 3, 0, 0, 0, 0, 0, 0};
        save.mEnergyRefillTime = DateTimeText::Format(DateTimeText::Add(Clock::LocalNow(), std::chrono::seconds(-400)));
    }

    // What the item pages show when opened without their caller: the cheese of the Burger shop at level
    // 2 for the purchase, level 9 for the target page, a chest of 14 tickets, the barbecue as the new
    // restaurant.
    static void SamplePageState(UIManagerMenu* ui) {
        Modules::mLevelNoCurrent = 9;
        Modules::mItemSelected = TableDishes::BurgerShopCheese;
        Modules::mItemName = "CHEESE";
        Modules::mItemLevel = 2;
        Modules::mItemPayCurrent = Modules::DishPay(TableDishes::BurgerShopCheese, 2);
        Modules::mItemPayUpgrade = Modules::DishPay(TableDishes::BurgerShopCheese, 3);
        Modules::mItemUpgradeCost = Modules::DishUpgradeCost(TableDishes::BurgerShopCheese, 2);
        Modules::mTargetTicketsChestBox = 14;
        Modules::mRewardChestBox = 50;
        Modules::mRestaurantUnlocked = Restaurant::BBQ;
        ui->mRestaurant = Restaurant::Burger;
    }

    GameSetUp mGame;
    std::filesystem::path mDir;
    std::unique_ptr<FrontEnd> mFront;
};
