// Pages a player reaches only through a door of another page or of the map: each door pressed as the
// player presses it, with the day's bonus due on entering the map as it is for a new day.
#include "support/MenuSessionFixture.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/UIInput.h"
#include "game/ui/menu/LevelSelectionController.h"

namespace {

class MenuDoors : public MenuSessionFixture {
protected:
    // Into the map, where the day's bonus opens first, and past it.
    UIManagerMenu* MapPastTheBonus() {
        Modules::Save().mIsFirstVisit = false;
        UIManagerMenu* ui = OpenMap();
        Play(R"(
            wait 1.5
            tap DailyBonus/Collect
            wait 2.5
        )");
        return ui;
    }
    // A level node pressed where the player sees it.
    static void TapNode(int level) {
        auto* map = LevelSelectionController::Instance();
        ASSERT_NE(map, nullptr);
        map->SetMapX(std::clamp(-map->NodeX(level), map->mFinalPos, 0.0f));
        Engine::Step(1.0f / 60);
        const Vec2 at = map->mLevels[size_t(level)]->GetComponent<Image>()->CanvasCenter();
        UIInput::PointerDownCanvas(at);
        Engine::Step(1.0f / 60);
        UIInput::PointerUpCanvas(at);
        Engine::Step(1.0f / 60);
    }
};

TEST_F(MenuDoors, TheFriendsPageFromTheMapAndBackToIt) {
    UIManagerMenu* ui = MapPastTheBonus();
    ASSERT_NE(ui, nullptr);
    Play(R"(
        tap SideButtons/InviteFriends
        wait 0.8
        shot friends_from_map.png
    )");
    EXPECT_TRUE(ui->FIsPageOpen(PagesMenu::Friends));
    EXPECT_FALSE(Modules::mInputLevelSelection);
    Play(R"(
        tap Friends/Close
        wait 0.8
    )");
    EXPECT_FALSE(ui->FIsPageOpen(PagesMenu::Friends));
    EXPECT_TRUE(Modules::mInputLevelSelection);
}

// Both energy pages send the player to the friends; closing the friends page, by its button or the
// back key, comes back to the energy page with the map still shut, and that page's own close opens it.
TEST_F(MenuDoors, TheFriendsPageOverEachEnergyPageClosesBackOntoIt) {
    struct Case {
        const char* mName;
        int mEnergy;
        PagesMenu mPage;
        const char* mSendTap;
        const char* mFriendsClose;
        const char* mPageClose;
    };
    const Case cases[] = {
        {"full energy, friends closed by its button", 5, PagesMenu::FullEnergy, "tap FullEnergy/SendEnergy",
         "tap Friends/Close", "tap FullEnergy/Close"},
        {"full energy, friends closed by the back key", 5, PagesMenu::FullEnergy, "tap FullEnergy/SendEnergy", "back",
         "back"},
        {"energy to refill, friends closed by its button", 2, PagesMenu::RefillEnergy, "tap RefillEnergy/SendEnergy",
         "tap Friends/Close", "tap RefillEnergy/Close"},
        {"energy to refill, friends closed by the back key", 2, PagesMenu::RefillEnergy,
         "tap RefillEnergy/SendEnergy", "back", "back"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mName);
        TearDown();
        SetUp();
        Modules::Save().mTotalEnergy = c.mEnergy;
        UIManagerMenu* ui = MapPastTheBonus();
        ASSERT_NE(ui, nullptr);
        Play(std::string("tap Hud/Energy\nwait 0.8\nshot energy_") + std::to_string(c.mEnergy) + ".png\n" + c.mSendTap +
             "\nwait 0.8\nshot friends_over_energy.png\n");
        EXPECT_TRUE(ui->FIsPageOpen(PagesMenu::Friends));
        EXPECT_TRUE(ui->FIsPageOpen(c.mPage));
        Play(std::string(c.mFriendsClose) + "\nwait 0.8\n");
        EXPECT_FALSE(ui->FIsPageOpen(PagesMenu::Friends));
        EXPECT_TRUE(ui->FIsPageOpen(c.mPage));
        EXPECT_FALSE(Modules::mInputLevelSelection) << "the map took input under the energy page";
        Play(std::string(c.mPageClose) + "\nwait 0.8\n");
        EXPECT_FALSE(ui->FIsPageOpen(c.mPage));
        EXPECT_TRUE(Modules::mInputLevelSelection);
    }
}

// A finished level's page points to the next level; with all of them done there is none, and the page
// says so instead of a button that only closes it.
TEST_F(MenuDoors, TheAllStarsPageSaysWhenEveryLevelIsDone) {
    struct Case {
        const char* mName;
        int mCompleted;
        const char* mText;
        const char* mButton;
    };
    const Case cases[] = {
        {"levels still to play", 150, "This kitchen is spotless. New customers wait further on!", "NEXT LEVEL"},
        {"every level done", Modules::mTotalLevels, "Every level is done! New kitchens are on their way.", "OK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mName);
        TearDown();
        SetUp();
        SaveData& save = Modules::Save();
        save.mLevelsCompleted = c.mCompleted;
        save.mSubLevelCompleted.assign(size_t(Modules::mTotalLevels), 0);
        for (int i = 0; i < c.mCompleted; ++i) save.mSubLevelCompleted[size_t(i)] = 3;
        save.mPowerUpsUnlocked.assign(size_t(Modules::mTotalPowerUps), 1);
        save.mRestaurantsUnlocked.assign(6, 1);
        save.mLockersOpened = 5;
        save.mUpgradeIntroShown = true;
        UIManagerMenu* ui = MapPastTheBonus();
        ASSERT_NE(ui, nullptr);
        TapNode(c.mCompleted - 1);
        Play("wait 0.8\nshot all_stars.png\n");
        ASSERT_TRUE(ui->FIsPageOpen(PagesMenu::FindAJob));
        EXPECT_EQ(Shown("Canvas/FindAJob/Pop/Text"), c.mText);
        EXPECT_EQ(Shown("Canvas/FindAJob/Pop/Find/Caption"), c.mButton);
        Play("tap FindAJob/Find\nwait 2\n");
        EXPECT_FALSE(ui->FIsPageOpen(PagesMenu::FindAJob));
        EXPECT_TRUE(Modules::mInputLevelSelection);
    }
}

}  // namespace
