// The desktop's house ads played headless through the real wrapper: a rewarded promotion watched to the
// end pays one energy, one closed early pays nothing; the interstitial card cannot be closed for 5 s.
#include "ServicesFixture.h"
#include "engine/ui/Button.h"
#include "services/ads/HouseAdPlayer.h"
#include "services/ads/HouseAds.h"
#include "engine/SceneObject.h"
#include "game/ui/menu/PageEnergy.h"

namespace {

class HouseAdsTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        IronSourceHandler::sMakeMediation = nullptr;  // the real desktop network
        StartServices();
        plugin->isInternetAvailable = true;
        plugin->RequestRewardedVideoAd();
        Run(0.1f);
        house = dynamic_cast<HouseAds*>(IronSourceHandler::Instance()->mMediation.get());
        ASSERT_TRUE(house);
        ASSERT_FALSE(house->Creatives().empty()) << "packaged creatives";
        ASSERT_EQ(plugin->LoadedRewardedAd, ADS::IRONSOURCE);
    }
    HouseAds* house = nullptr;
};

TEST_F(HouseAdsTest, WatchedToTheEndPaysOneEnergyClosedEarlyPaysNothing) {
    Modules::FTotalEnergy(2);
    plugin->ShowRewardedVideoAd(RewardType_Torvane::Energy);
    HouseAdPlayer* player = house->Player();
    ASSERT_TRUE(player && player->mRewardedPage.Get()->ActiveSelf());
    Run(HouseAds::kVideoSeconds - 2);
    player->mRewardedClose->Click();
    Run(0.2f);
    EXPECT_EQ(Modules::FTotalEnergy(), 2) << "closed 2 s before the end";
    EXPECT_FALSE(player->mRewardedPage.Get()->ActiveSelf());
    ASSERT_EQ(plugin->LoadedRewardedAd, ADS::IRONSOURCE) << "the next video is requested";

    plugin->ShowRewardedVideoAd(RewardType_Torvane::Energy);
    Time::SetTimeScale(0);  // a paused screen behind it: the promotion plays on real time
    Run(HouseAds::kVideoSeconds + 0.1f);
    EXPECT_TRUE(player->mRewardEarned);
    EXPECT_EQ(Modules::FTotalEnergy(), 2) << "paid when closed, not before";
    player->mRewardedClose->Click();
    Run(0.2f);
    EXPECT_EQ(Modules::FTotalEnergy(), 3);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
}

// The refill page's video button, present once the layer is up, pays one point through the same path.
TEST_F(HouseAdsTest, TheRefillPagesVideoButtonPaysOnePoint) {
    ASSERT_TRUE(PageRefillEnergy::sShowEnergyVideo);
    SceneObject* canvas = SceneObject::Create("Canvas");
    SceneObject* page = PageRefillEnergy::Build(canvas, nullptr);
    page->SetActive(true);
    SceneObject* button = nullptr;
    for (size_t i = 0; i < page->ChildCount() && !button; ++i) button = page->Child(i)->Find("FreeEnergy");
    ASSERT_NE(button, nullptr);
    Modules::FTotalEnergy(1);
    button->GetComponent<Button>()->Click();
    HouseAdPlayer* player = house->Player();
    ASSERT_TRUE(player && player->mRewardedPage.Get()->ActiveSelf());
    Run(HouseAds::kVideoSeconds + 0.1f);
    player->mRewardedClose->Click();
    Run(0.2f);
    EXPECT_EQ(Modules::FTotalEnergy(), 2);
}

TEST_F(HouseAdsTest, InterstitialCardIsLockedForFiveSeconds) {
    plugin->RequestInterstitial();
    Run(0.1f);
    ASSERT_EQ(plugin->LoadedAd, ADS::IRONSOURCE);
    plugin->ShowInterstialAd();
    HouseAdPlayer* player = house->Player();
    ASSERT_TRUE(player->mInterstitialPage.Get()->ActiveSelf());
    Run(4.5f);
    player->Close();
    EXPECT_TRUE(player->mInterstitialPage.Get()->ActiveSelf());
    EXPECT_FALSE(player->mInterstitialClose->Object()->ActiveSelf());
    Run(0.6f);
    EXPECT_TRUE(player->mInterstitialClose->Object()->ActiveSelf());
    player->mInterstitialClose->Click();
    EXPECT_FALSE(player->mInterstitialPage.Get()->ActiveSelf());
    EXPECT_EQ(plugin->LoadedAd, ADS::NONE);
}

}  // namespace
