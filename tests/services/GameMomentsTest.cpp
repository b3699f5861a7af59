// The moments of play that reach the service layer through the game's hooks, once the layer connected
// them: a level completed for the first time (rating and sharing), leaving a level from its pause page
// (an interstitial), the settings page's doors, the games service's reports, and the update prompt as
// the configuration arrives.
#include "ServicesFixture.h"
#include "game/data/meta/AchievementBoard.h"
#include "game/data/meta/GamesServiceReports.h"
#include "game/ui/level/ResultReports.h"
#include "game/ui/meta/PageSettings.h"
#include "services/bridge/AppIdentity.h"
#include "services/promo/RatePopHandler.h"
#include "social/GamesServicePage.h"
#include "social/GooglePlayGamesHandler.h"

namespace {

class GameMomentsTest : public ReachedPagesTest {
protected:
    static bool RatePopupShown() {
        RatePopHandler* r = RatePopHandler::Instance();
        return r && r->RatePopObj.Get() && r->RatePopObj.Get()->ActiveSelf();
    }
};

const std::string kShareDialog = std::string("showAlertDialog ") + AppIdentity::kProductName + "|Share us!|Share|Cancel|false";

// The first completion of a level offers the star popup at the rating levels (until rated) and the
// share dialog at the sharing levels; other levels offer nothing.
TEST_F(GameMomentsTest, AFirstCompletionOffersRatingAndSharingAtTheirLevels) {
    StartServices();
    plugin->isInternetAvailable = true;
    Base().RatePopUp = RatePopUp{true, {3, 7, 10}, "", 0, true};
    Base().SharePopUp = SharePopUp{{5, 8, 9}, "Share us!", 0};
    struct Case {
        int mLevel;
        bool mRated;
        bool mRate;
        bool mShare;
    };
    const Case cases[] = {
        {1, false, false, false}, {3, false, true, false}, {4, false, false, false}, {5, false, false, true},
        {7, false, true, false},  {8, false, false, true}, {10, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mLevel);
        if (RatePopHandler::Instance()->RatePopObj.Get()) RatePopHandler::Instance()->RatePopObj.Get()->SetActive(false);
        GameDataHandler::Instance()->GameData->isRated = c.mRated;
        Calls();
        ResultReports::LevelCompletedFirstTime(c.mLevel);
        EXPECT_EQ(RatePopupShown(), c.mRate);
        EXPECT_EQ(Calls() == std::vector<std::string>{kShareDialog}, c.mShare);
    }
}

TEST_F(GameMomentsTest, LeavingALevelFromThePauseOffersTheInterstitial) {
    StartServices();
    plugin->isInternetAvailable = true;
    mPages.clear();
    ResultReports::ShowPauseToHomeInterstitialAd();
    EXPECT_EQ(mPages, std::vector<std::string>{"Pause_To_Home"});
}

// Each door of the settings page opens what it names; the games service's pages open on the game's
// own screen on this computer.
TEST_F(GameMomentsTest, TheSettingsDoorsOpenTheirServices) {
    StartServices();
    plugin->isInternetAvailable = true;
    ServerDataHandler::Instance()->CommonData.MoreGames = "com.maker.pizza";
    const auto& doors = PageSettingsController::sServiceDoors;
    ASSERT_TRUE(doors.mRate && doors.mPromoCode && doors.mMoreGames && doors.mGamesAchievements && doors.mGamesLeaderboards);

    doors.mRate();
    EXPECT_TRUE(RatePopupShown()) << "the player's own request needs no rating level";
    Calls();
    doors.mPromoCode();
    EXPECT_EQ(Calls(), std::vector<std::string>{std::string("showAlertDialog ") + AppIdentity::kProductName +
                                                "|Enter PromoCode|Apply|Cancel|true"});
    doors.mMoreGames();
    EXPECT_EQ(Calls(), std::vector<std::string>{"openUrl market://details?id=com.maker.pizza"});
    doors.mGamesAchievements();
    ASSERT_NE(GamesServicePage::Current(), nullptr);
    EXPECT_EQ(GamesServicePage::Current()->mKind, GamesServicePage::Kind::Achievements);
    doors.mGamesLeaderboards();
    ASSERT_NE(GamesServicePage::Current(), nullptr);
    EXPECT_EQ(GamesServicePage::Current()->mKind, GamesServicePage::Kind::Leaderboards);
}

// A tier taken reports the achievement's share of its three tiers; a won level reports the best scores,
// and the service keeps the best of what it was told.
TEST_F(GameMomentsTest, AchievementTiersAndBestScoresReachTheGamesService) {
    StartServices();
    plugin->isInternetAvailable = true;
    GooglePlayGamesHandler* games = GooglePlayGamesHandler::Instance();
    ASSERT_NE(games, nullptr);
    games->SignIn(GooglePlayGamesHandler::SignInType::NONE);
    ASSERT_TRUE(games->isSignIn);

    Modules::mAchievementsData.assign(size_t(Modules::mTotalAchievements), AchievementsData{});
    Modules::mAchievementsData[0].mAchievementTitle = "Cheese Lover";
    Modules::mAchievementsData[0].mTarget = {2, 4, 6};
    Modules::mAchievementsReward = {1, 2, 3};
    SaveData& save = Modules::Save();
    save.mAchievements.assign(size_t(Modules::mTotalAchievements), 0);
    save.mAchievementsCollectedData.assign(size_t(Modules::mTotalAchievements), 0);
    save.mAchievementsCollectedData[0] = 5;
    EXPECT_EQ(GamesServiceReports::AchievementId(0), "cheese_lover");
    AchievementBoard::TakeReward(0);
    EXPECT_NEAR(games->mService->Achievements()["cheese_lover"], 100.0 / 3, 1e-9);
    AchievementBoard::TakeReward(0);
    AchievementBoard::TakeReward(0);  // not ready: 5 of 6
    EXPECT_NEAR(games->mService->Achievements()["cheese_lover"], 200.0 / 3, 1e-9);

    save.mLevelsCompleted = 4;
    save.mSubLevelCompleted = {3, 3, 2, 1};
    GamesServiceReports::LevelWon(120);
    save.mLevelsCompleted = 5;
    save.mSubLevelCompleted = {3, 3, 2, 1, 1};
    GamesServiceReports::LevelWon(80);
    const auto scores = games->mService->BestScores();
    EXPECT_EQ(scores.at(GamesServiceReports::kLevelsCompleted), 5);
    EXPECT_EQ(scores.at(GamesServiceReports::kTotalStars), 10);
    EXPECT_EQ(scores.at(GamesServiceReports::kBestLevelCoins), 120);
}

// The configuration's arrival is the moment of the update check: another version stops the start-up
// at the prompt, the same one goes straight on.
TEST_F(GameMomentsTest, TheConfigurationsArrivalChecksForAnUpdate) {
    StartServices();
    plugin->isInternetAvailable = true;
    for (const char* version : {"9.9", AppIdentity::kVersion}) {
        SCOPED_TRACE(version);
        Base().version = Version{version, ""};
        SceneManager::Load("Start");
        Engine::Step(1.0f / 60);
        Calls();
        plugin->OnServerDataLoaded();
        Engine::Step(1.0f / 60);
        const bool other = std::string(version) != AppIdentity::kVersion;
        EXPECT_EQ(SceneManager::ActiveSceneName(), other ? "Start" : "Next");
        const auto calls = Calls();
        EXPECT_EQ(!calls.empty() && calls[0].find("Please Update The Game") != std::string::npos, other);
    }
}

}  // namespace
