/*
 * Drives the rating, share, more-games, promo-code and update prompts and checks what the player
 * would be shown. A test typically starts the services, writes the server configuration in place,
 * empties the recorded bridge calls with Calls(), triggers a prompt and compares what was recorded
 * since. The player's reply is played back through mBridge->Answer, so a dialog test runs as
 * request, answer and resulting call. The outcome is then read from the saved game data through
 * Flags().
 */
#include "ServicesFixture.h"
#include "game/ui/framework/BackButtonHandler.h"
#include "services/bridge/AppIdentity.h"
#include "services/promo/RatePopHandler.h"
#include "services/promo/RatePopUp_Torvane.h"

namespace {

class PopupsTest : public ReachedPagesTest {
protected:
    // Looks the data up on each call because the promo-code test resets and reloads it; a
    // reference kept across that would be stale. GameData must hold a value when this is called.
    GameData& Flags() { return *GameDataHandler::Instance()->GameData; }
};

// The scripted bridge records a call as its name, a space and the arguments joined with '|', so
// title, message, both buttons and the closing flag must all match exactly.
const std::string kRateDialog = std::string("showAlertDialog ") + AppIdentity::kProductName + "|Please Rate this game|Rate US|Cancel|false";

TEST_F(PopupsTest, TheRateDialogIsOfferedAtConfiguredLevelsUntilRated) {
    StartServices();
    Base().RatePopUp = RatePopUp{true, {3, 7, 10}, "", 0, false};
    Calls();
    // The levels are a list to match, not a threshold: 8 lies past 7 and still offers nothing.
    plugin->ShowRatePopUp(8);
    EXPECT_TRUE(Calls().empty());
    plugin->ShowRatePopUp(7);
    EXPECT_EQ(Calls(), std::vector<std::string>{kRateDialog});
    mBridge->Answer("AlertCallback", "yes");
    EXPECT_EQ(Calls(), std::vector<std::string>{std::string("openUrl market://details?id=") + AppIdentity::kPackageName});
    EXPECT_TRUE(Flags().isRated);
    plugin->ShowRatePopUp(10);
    EXPECT_TRUE(Calls().empty()) << "once rated, the offers stay silent";

    // Clearing isRated leaves isEnabled as the only reason for silence, since level 3 is in the
    // list.
    Flags().isRated = false;
    Base().RatePopUp->isEnabled = false;
    plugin->ShowRatePopUp(3);
    EXPECT_TRUE(Calls().empty());
}

TEST_F(PopupsTest, TheShareDialogIsOfferedAtItsLevelsAndSharesTheStoreLink) {
    ServiceHosts::SetOverride("", "");
    StartServices();
    // StartServices was given no web host, which means offline, so the online state is set by
    // hand.
    plugin->isInternetAvailable = true;
    Base().SharePopUp = SharePopUp{{5}, "Cook with me!", 0};
    Calls();
    plugin->ShowSharePopUp(4);
    EXPECT_TRUE(Calls().empty());
    plugin->ShowSharePopUp(5);
    EXPECT_EQ(Calls(), std::vector<std::string>{std::string("showAlertDialog ") + AppIdentity::kProductName +
                                                "|Cook with me!|Share|Cancel|false"});
    mBridge->Answer("AlertCallback", "yes");
    EXPECT_EQ(Calls(), std::vector<std::string>{std::string("nativeIntentShare ") + AppIdentity::kStoreWebDetails +
                                                AppIdentity::kPackageName});
}

TEST_F(PopupsTest, MoreGamesOpensAGameOrThePublishersSearch) {
    StartServices();
    struct Case {
        const char* mConfigured;
        std::string mWant;
    } cases[] = {
        {"com.maker.pizza", "openUrl market://details?id=com.maker.pizza"},
        {"Maker Games", "openUrl market://search?q=pub:Maker Games"},
    };
    // Text shaped like a package id opens that game's page; other text becomes a publisher search,
    // with its space passed on unchanged.
    for (const Case& c : cases) {
        ServerDataHandler::Instance()->CommonData.MoreGames = c.mConfigured;
        Calls();
        plugin->MoreGames();
        EXPECT_EQ(Calls(), std::vector<std::string>{c.mWant});
    }
}

TEST_F(PopupsTest, APromoCodeIsCheckedWithoutCaseAndPaysOnce) {
    StartServices();
    Base().Promo = Promo{true, 100, "SizzLe50"};
    // The opening balance is the baseline, so mCoinsAfter is the total gain since then: it stays
    // 100 on the repeated code instead of rising to 200.
    const int coins = Modules::FTotalCoins();
    struct Step {
        bool mOnline;
        const char* mTyped;
        const char* mToast;
        int mCoinsAfter;
    } steps[] = {
        {false, "sizzle50", "showMessage Internet Not Available", 0},
        {true, "sizzle5", "showMessage Invalid PromoCode", 0},
        {true, "", "showMessage Invalid PromoCode", 0},
        {true, "SIZZLE50", "showMessage Promo Code Applied Successfully..!", 100},
        {true, "sizzle50", "showMessage Promo Code is valid for one time..!", 100},
    };
    // The steps share state and depend on their order: the offline try must not use the code up,
    // and the last step gets its "one time" answer only because the one before it paid.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.mTyped);
        plugin->isInternetAvailable = s.mOnline;
        Calls();
        mBridge->Answer("PromoCallback", s.mTyped);
        EXPECT_EQ(Calls(), std::vector<std::string>{s.mToast});
        EXPECT_EQ(Modules::FTotalCoins(), coins + s.mCoinsAfter);
    }
    EXPECT_TRUE(Flags().isPromoCodeApplied);
    // Remembered on disk, not only for this run.
    GameDataHandler::Instance()->GameData.reset();
    GameDataHandler::Instance()->NoInternetLoadGameData();
    EXPECT_TRUE(Flags().isPromoCodeApplied);
}

TEST_F(PopupsTest, AnUnconfiguredPromoCodeAcceptsNothing) {
    StartServices();
    plugin->isInternetAvailable = true;
    Base().Promo = Promo{true, 100, ""};
    Calls();
    // The typed text equals the configured one here, both being empty, so a plain comparison would
    // accept it and pay 100 coins. An empty configured code has to count as no code.
    mBridge->Answer("PromoCallback", "");
    EXPECT_EQ(Calls(), std::vector<std::string>{"showMessage Invalid PromoCode"});
    EXPECT_FALSE(Flags().isPromoCodeApplied);
}

TEST_F(PopupsTest, TheUpdatePromptAppearsOnlyForAnotherVersion) {
    StartServices();
    const std::string prompt = std::string("showAlertDialog ") + AppIdentity::kProductName +
                               "|Please Update The Game To Latest Version!!!|Update|Cancel|false";
    struct Case {
        bool mOnline;
        std::optional<Version> mVersion;
        bool mPrompt;
    } cases[] = {
        {true, Version{AppIdentity::kVersion, ""}, false},
        {true, Version{"1.1", ""}, true},
        {false, Version{"1.1", ""}, false},
        {true, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mVersion ? c.mVersion->armv7 : "none");
        plugin->isInternetAvailable = c.mOnline;
        Base().version = c.mVersion;
        // A case ends in "Next", so the start scene is loaded again before the following one.
        SceneManager::Load("Start");
        Engine::Step(1.0f / 60);
        Calls();
        plugin->CheckGameUpdatedVersion();
        Engine::Step(1.0f / 60);
        // One line covers both outcomes: a prompt case needs exactly this one dialog, while the
        // others only need the calls to differ from it.
        EXPECT_EQ(Calls() == std::vector<std::string>{prompt}, c.mPrompt);
        EXPECT_EQ(SceneManager::ActiveSceneName(), c.mPrompt ? "Start" : "Next");
        if (c.mPrompt) {
            mBridge->Answer("AlertCallback", "no");
            Engine::Step(1.0f / 60);
            EXPECT_EQ(SceneManager::ActiveSceneName(), "Next") << "cancel goes on to the game";
        }
    }
}

TEST_F(PopupsTest, TheStarPopupSendsHighRatingsToTheStoreAndThanksTheRest) {
    StartServices();
    // The last field turns the Later button on; the next test sets it to false and expects the
    // button hidden.
    Base().RatePopUp = RatePopUp{true, {3}, "", 0, true};
    auto* handler = RatePopHandler::Instance();
    ASSERT_TRUE(handler);
    EXPECT_FALSE(handler->ShowRatePopUp(4));
    ASSERT_TRUE(handler->ShowRatePopUp(3));
    auto* popup = handler->RatePopObj.Get()->GetComponent<RatePopUp_Torvane>();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->LaterButton->ActiveSelf());
    EXPECT_FALSE(popup->RateButton->ActiveSelf());
    EXPECT_FALSE(popup->ThankYouButton->ActiveSelf());
    struct Tap {
        int mStar;
        bool mRate;
    } taps[] = {{2, false}, {3, true}, {4, true}, {0, false}};
    // Stars are indexed from 0, so index 2 is a three-star rating and gets the thank-you button,
    // while index 3 is four stars and gets the rate button. The closing tap on index 0 checks that
    // a lower choice empties the stars above it and swaps the button back.
    for (const Tap& t : taps) {
        SCOPED_TRACE(t.mStar);
        popup->OnClickRate(popup->Stars[t.mStar]);
        EXPECT_EQ(popup->selectedStars, t.mStar + 1);
        EXPECT_EQ(popup->RateButton->ActiveSelf(), t.mRate);
        EXPECT_EQ(popup->ThankYouButton->ActiveSelf(), !t.mRate);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(popup->mFilled[i]->ActiveSelf(), i <= t.mStar) << i;
    }
    // The last tap left one star selected, so four are chosen again before the rate button is
    // pressed.
    popup->OnClickRate(popup->Stars[3]);
    Calls();
    popup->RateButtonClicked(popup->Object());
    // Half a second is 30 frames at 1/60, enough for the closing popup to become inactive.
    Run(0.5f);
    EXPECT_FALSE(popup->Object()->ActiveSelf());
    EXPECT_TRUE(Flags().isRated);
    EXPECT_EQ(mPages, std::vector<std::string>{"New_RatePop_Rate_Button_Clicked"});
    EXPECT_EQ(Calls(), std::vector<std::string>{std::string("openUrl market://details?id=") + AppIdentity::kPackageName});
    EXPECT_FALSE(handler->ShowRatePopUp(3)) << "rated: not offered again";
}

TEST_F(PopupsTest, TheStarPopupsOtherAnswersAndItsLaterRule) {
    StartServices();
    Base().RatePopUp = RatePopUp{true, {3}, "", 0, false};
    auto* handler = RatePopHandler::Instance();
    ASSERT_TRUE(handler->ShowRatePopUp(3));
    auto* popup = handler->RatePopObj.Get()->GetComponent<RatePopUp_Torvane>();
    EXPECT_FALSE(popup->LaterButton->ActiveSelf()) << "no later button unless configured";
    // The back key closes it like "later": reported, not rated.
    EXPECT_TRUE(BackButtonHandler::FPressBack());
    Run(0.5f);
    EXPECT_FALSE(popup->Object()->ActiveSelf());
    EXPECT_FALSE(Flags().isRated);
    // It can open again at the same level because the back key left isRated unset.
    ASSERT_TRUE(handler->ShowRatePopUp(3));
    popup->OnClickRate(popup->Stars[1]);
    popup->ThankYouButtonClicked(popup->Object());
    Run(0.5f);
    EXPECT_TRUE(Flags().isRated);
    EXPECT_EQ(mPages, (std::vector<std::string>{"New_RatePop_later_Button_Clicked", "New_RatePop_Thankyou_Button_Clicked"}));
    EXPECT_FALSE(BackButtonHandler::FPressBack()) << "a closed popup leaves no back action behind";
}

}  // namespace
