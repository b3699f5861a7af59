// The mediation rules as event sequences through the scriptable ad network.
#include "ServicesFixture.h"
#include "game/ui/widgets/ToastController.h"

namespace {

// Adds to the services fixture a start with chosen ad lists and a way to pass frames. The tests
// fire network callbacks on mAds themselves and then call Frames, because a callback's effect on
// the slots is checked after the game thread has had its turn.
class AdRulesTest : public ServicesTest {
protected:
    // StartServices has to come first: it loads the packaged configuration and maps its lists to
    // one network. Writing the lists afterwards lets a test keep entries such as VUNGLE that the
    // mapping would replace.
    void Online(std::vector<ADS> interstitials, std::vector<ADS> rewarded, ADSHOWINGTYPE mode = ADSHOWINGTYPE::ROTATIONAL) {
        StartServices();
        plugin->isInternetAvailable = true;
        BaseData& b = ServerDataHandler::Instance()->BaseData;
        b.InterstitialAds = std::move(interstitials);
        b.RewardVideoAds = std::move(rewarded);
        b.InterstitialAdsShowingType = b.RewardedAdsShowingType = mode;
        // The two 1 s values are the level-complete and level-failed delays that the tests below
        // wait out.
        b.AdsDelay = AdsDelay{30, 1, 1};
        ASSERT_TRUE(mAds);
    }
    // The step runs the scene and the pass runs work handed to the game thread. The second round
    // lets a step see what the first pass changed.
    void Frames(int n = 2) {
        for (int i = 0; i < n; ++i) {
            Engine::Step(1.0f / 60);
            MainThreadQueue::RunPass();
        }
    }
};

TEST_F(AdRulesTest, PackagedListsAllBecomeTheOneNetworkWithALoader) {
    StartServices();
    const BaseData& b = ServerDataHandler::Instance()->BaseData;
    // Without this check an empty list would pass the loop below without testing anything.
    ASSERT_FALSE(b.InterstitialAds.empty());
    for (ADS a : b.InterstitialAds) EXPECT_EQ(a, ADS::IRONSOURCE);
    for (ADS a : b.RewardVideoAds) EXPECT_EQ(a, ADS::IRONSOURCE);
}

TEST_F(AdRulesTest, InterstitialLoadsShowsAndFreesTheSlot) {
    Online({ADS::IRONSOURCE}, {ADS::IRONSOURCE});
    plugin->RequestInterstitial();
    EXPECT_EQ(plugin->RotationInterstitialAdsPreference, 0) << "a single entry wraps back to position 0";
    EXPECT_EQ(plugin->LoadedAd, ADS::LOADING);
    Frames();
    EXPECT_EQ(mAds->mLoads, 1);
    // The ready callback fills the slot; until then LoadedAd stays LOADING and the ad cannot be
    // shown from it.
    mAds->FireInterstitialReady();
    Frames();
    EXPECT_EQ(plugin->LoadedAd, ADS::IRONSOURCE);
    plugin->RequestInterstitial();  // a second level start before showing: nothing new
    Frames();
    EXPECT_EQ(mAds->mLoads, 1);
    EXPECT_EQ(plugin->RotationInterstitialAdsPreference, 0);
    plugin->ShowLevelCompletedInterstitialAd();
    Run(0.9f);
    EXPECT_EQ(mAds->mInterstitialShows, 0) << "the level-complete delay is 1 s";
    // 0.9 + 0.2 = 1.1 s, just past the 1 s delay.
    Run(0.2f);
    EXPECT_EQ(mAds->mInterstitialShows, 1);
    // Showing empties the slot, which is what allows the next request to load again.
    EXPECT_EQ(plugin->LoadedAd, ADS::NONE);
}

TEST_F(AdRulesTest, FailuresFallBackAlongTheList) {
    Online({ADS::IRONSOURCE, ADS::IRONSOURCE, ADS::IRONSOURCE}, {ADS::IRONSOURCE});
    plugin->RequestInterstitial();
    Frames();
    EXPECT_EQ(plugin->RequestInterstitialIndex, 0);
    std::vector<int> walked;
    // Each failure asks for the next entry by itself, so the slot goes back to LOADING. The index
    // walks 0, 1, 2, 0, 1, wrapping after the third entry, and the first request plus four retries
    // make five loads.
    for (int i = 0; i < 4; ++i) {
        mAds->FireInterstitialFailed("no fill");
        Frames();
        walked.push_back(plugin->RequestInterstitialIndex);
        EXPECT_EQ(plugin->LoadedAd, ADS::LOADING);
    }
    EXPECT_EQ(walked, (std::vector<int>{1, 2, 0, 1}));
    EXPECT_EQ(mAds->mLoads, 5);
}

TEST_F(AdRulesTest, ANetworkWithoutALoaderHoldsItsSlot) {
    Online({ADS::VUNGLE}, {ADS::ADMOB});
    plugin->RequestInterstitial();
    plugin->RequestRewardedVideoAd();
    Frames();
    // The request claims the slot even though no load reaches the network, so LOADING alone does
    // not prove that an ad is on its way.
    EXPECT_EQ(plugin->LoadedAd, ADS::LOADING);
    EXPECT_EQ(plugin->LoadedRewardedAd, ADS::LOADING);
    EXPECT_EQ(mAds->mLoads, 0);
}

TEST_F(AdRulesTest, EveryOtherLevelFailureOffersAnInterstitialUnderAlternation) {
    Online({ADS::IRONSOURCE}, {ADS::IRONSOURCE});
    std::vector<std::string> pages;
    // The sink is static and captures a local vector by reference, so it must be cleared before
    // the test returns.
    PluginManager::mReachedPageSink = [&](const std::string& p) { pages.push_back(p); };
    ServerDataHandler::Instance()->BaseData.isalterAds = true;
    // All four failures are counted, but two of them report the page.
    for (int i = 0; i < 4; ++i) plugin->ShowLevelFailedInterstitialAd();
    EXPECT_EQ(PluginManager::LevelFailCount, 4);
    EXPECT_EQ(pages, (std::vector<std::string>{"LF_page", "LF_page"}));
    ServerDataHandler::Instance()->BaseData.isalterAds = false;
    plugin->ShowLevelFailedInterstitialAd();
    EXPECT_EQ(pages.size(), 3u);
    PluginManager::mReachedPageSink = nullptr;
}

// Failure by failure: under alternation the 1st and 3rd failures of a run show the loaded interstitial
// after the level-failed delay, the 2nd and 4th show nothing; without it every failure does.
TEST_F(AdRulesTest, AlternationShowsTheInterstitialOnTheFirstAndThirdFailure) {
    Online({ADS::IRONSOURCE}, {ADS::IRONSOURCE});
    std::vector<std::string> pages;
    PluginManager::mReachedPageSink = [&](const std::string& p) { pages.push_back(p); };
    plugin->RequestInterstitial();
    Frames();
    // Plays one failure and returns true when it both showed an interstitial and reported one
    // "LF_page". The slot is refilled only when needed: after a failure that shows nothing, the
    // loaded ad is still there.
    auto failure = [&] {
        if (plugin->LoadedAd != ADS::IRONSOURCE) {
            plugin->RequestInterstitial();
            Frames();
            mAds->FireInterstitialReady();
            Frames();
        }
        EXPECT_EQ(plugin->LoadedAd, ADS::IRONSOURCE);
        const int shows = mAds->mInterstitialShows;
        pages.clear();
        plugin->ShowLevelFailedInterstitialAd();
        Run(1.2f);  // the level-failed delay is 1 s
        return mAds->mInterstitialShows > shows && pages == std::vector<std::string>{"LF_page"};
    };
    ServerDataHandler::Instance()->BaseData.isalterAds = true;
    std::vector<bool> shown;
    for (int i = 0; i < 4; ++i) shown.push_back(failure());
    EXPECT_EQ(shown, (std::vector<bool>{true, false, true, false}));
    ServerDataHandler::Instance()->BaseData.isalterAds = false;
    shown.clear();
    // Failures five and six: the sixth would be skipped under alternation, so two shows in a row
    // prove that the setting is read at each failure.
    for (int i = 0; i < 2; ++i) shown.push_back(failure());
    EXPECT_EQ(shown, (std::vector<bool>{true, true}));
    // A new run starts the count again: its first failure shows one.
    PluginManager::ResetRunCounters();
    ServerDataHandler::Instance()->BaseData.isalterAds = true;
    EXPECT_TRUE(failure());
    PluginManager::mReachedPageSink = nullptr;
}

TEST_F(AdRulesTest, RewardedVideoPaysOnlyWhenItsRewardCameBeforeTheClose) {
    Online({ADS::IRONSOURCE}, {ADS::IRONSOURCE});
    Modules::FTotalEnergy(3);
    plugin->RequestRewardedVideoAd();
    Frames();
    // Rewarded videos are found by asking for availability, not by a ready callback, so the slot
    // waits in LOADING.
    EXPECT_EQ(plugin->LoadedRewardedAd, ADS::LOADING) << "nothing available yet: checked again every frame";
    // While loading: the toast, nothing shown, the slot stays as it is.
    plugin->ShowRewardedVideoAd(RewardType_Torvane::Energy);
    EXPECT_EQ(mAds->mRewardedShows, 0);
    EXPECT_EQ(plugin->LoadedRewardedAd, ADS::LOADING);
    EXPECT_EQ(ToastController::Instance()->mToastMessages.back(), "Please Wait Ad Loading");

    // The next frames' check sees the flag and fills the slot without a new request.
    mAds->mRewardedAvailable = true;
    Frames();
    ASSERT_EQ(plugin->LoadedRewardedAd, ADS::IRONSOURCE);
    plugin->ShowRewardedVideoAd(RewardType_Torvane::Energy);
    EXPECT_EQ(mAds->mRewardedShows, 1);
    // The close arrives without a reward before it, so energy stays at 3.
    mAds->FireRewardedClosed();  // closed early
    Frames();
    EXPECT_EQ(Modules::FTotalEnergy(), 3);
    EXPECT_EQ(plugin->LoadedRewardedAd, ADS::IRONSOURCE) << "an early close asks for the next video";

    plugin->ShowRewardedVideoAd(RewardType_Torvane::Energy);
    // The reward comes first and the close second; after both, one energy is added, 3 to 4.
    mAds->FireRewarded();
    mAds->FireRewardedClosed();
    Frames();
    EXPECT_EQ(Modules::FTotalEnergy(), 4);
    EXPECT_EQ(ToastController::Instance()->mToastMessages.back(), "Energy Added Successfully");

    // The scale is set to 0 before the show, as on a paused screen. The callbacks must still get
    // through, since Frames does not depend on game time.
    Time::SetTimeScale(0);
    plugin->ShowRewardedVideoAd(RewardType_Torvane::Diamonds);
    // Read after the show but before the reward, so the gain of 2 can be put down to the
    // callbacks.
    const int diamonds = Modules::FTotalDiamonds();
    mAds->FireRewarded();
    mAds->FireRewardedClosed();
    Frames();
    EXPECT_EQ(Time::TimeScale(), 1.0f) << "a paused screen resumes before paying";
    EXPECT_EQ(Modules::FTotalDiamonds(), diamonds + 2);
}

TEST_F(AdRulesTest, OfflineNothingLoadsAndTheButtonSaysSo) {
    Online({ADS::IRONSOURCE}, {ADS::IRONSOURCE});
    // Set after Online, which switches the connection on.
    plugin->isInternetAvailable = false;
    plugin->RequestRewardedVideoAd();
    plugin->RequestInterstitial();
    Frames();
    // Offline the slot stays NONE instead of LOADING, so a request made later is not blocked by
    // this one.
    EXPECT_EQ(plugin->LoadedRewardedAd, ADS::NONE);
    EXPECT_EQ(mAds->mLoads, 0);
    plugin->ShowRewardedVideoAd(RewardType_Torvane::Energy);
    EXPECT_EQ(ToastController::Instance()->mToastMessages.back(), "Network Not Available");
}

TEST_F(AdRulesTest, BackupRotationStaysInsideItsRange) {
    Online({ADS::IRONSOURCE, ADS::IRONSOURCE, ADS::IRONSOURCE}, {ADS::IRONSOURCE}, ADSHOWINGTYPE::BACKUP_ROTATIONAL);
    // Rotation is limited to the first two of the three entries, so index 2 must not appear.
    ServerDataHandler::Instance()->BaseData.BackupRotationalInterstitialAdsCount = 2;
    std::vector<int> used;
    for (int i = 0; i < 4; ++i) {
        plugin->RequestInterstitial();
        used.push_back(plugin->RequestInterstitialIndex);
        // A request is ignored while the slot is taken, so it is freed by hand to let the rotation
        // advance: 0, 1, then back to 0.
        plugin->LoadedAd = ADS::NONE;  // as if shown
    }
    EXPECT_EQ(used, (std::vector<int>{0, 1, 0, 1}));
}

}  // namespace
