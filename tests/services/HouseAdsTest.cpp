// The desktop's house ads played headless through the real wrapper: a rewarded promotion watched to the
// end pays one energy, one closed early pays nothing; the interstitial card cannot be closed for 5 s.
#include "ServicesFixture.h"
#include "game/data/LoadDataHandler.h"
#include "game/data/SceneName.h"
#include "scenes/MenuScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/ads/HouseAdPlayer.h"
#include "services/ads/HouseAds.h"
#include "engine/SceneObject.h"
#include "game/ui/menu/PageEnergy.h"
#include "services/ads/PromotionCreatives.h"
#include "services/promo/GifAdLoadingHandler.h"
#include "services/promo/PromoFiles.h"
#include "services/promo/PromoVideo.h"
#include "support/TestClip.h"
#include "support/TestPicture.h"
#include "engine/Log.h"
#include "game/data/ContentError.h"

#include <fstream>

namespace {

class HouseAdsTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        IronSourceHandler::sMakeMediation = nullptr;  // the real desktop network
        StartServices();
        plugin->isInternetAvailable = true;
        // No request of our own: the video the menu asks for on its first frame is the one shown.
        std::string error;
        ASSERT_TRUE(LoadDataHandler::LoadAll(SIZZLE_CONTENT_DIR, error)) << error;
        ASSERT_TRUE(RegisterMenuScene(SIZZLE_CONTENT_DIR, error)) << error;
        SceneManager::Load(SceneName::mGameMenu);
        Engine::Step(0);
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
    // Two seconds short of the full length, so the reward is not yet earned when the page is
    // closed.
    Run(HouseAds::kVideoSeconds - 2);
    player->mRewardedClose->Click();
    // The outcome reaches the plugin over the following frames, and so does the request for the
    // next video that the second half depends on.
    Run(0.2f);
    EXPECT_EQ(Modules::FTotalEnergy(), 2) << "closed 2 s before the end";
    EXPECT_FALSE(player->mRewardedPage.Get()->ActiveSelf());
    ASSERT_EQ(plugin->LoadedRewardedAd, ADS::IRONSOURCE) << "the next video is requested";

    plugin->ShowRewardedVideoAd(RewardType_Torvane::Energy);
    // Set after the video is already showing, so only the running promotion is affected.
    Time::SetTimeScale(0);  // a paused screen behind it: the promotion plays on real time
    Run(HouseAds::kVideoSeconds + 0.1f);
    EXPECT_TRUE(player->mRewardEarned);
    EXPECT_EQ(Modules::FTotalEnergy(), 2) << "paid when closed, not before";
    player->mRewardedClose->Click();
    Run(0.2f);
    EXPECT_EQ(Modules::FTotalEnergy(), 3);
    // The test itself set the scale to 0, so the 1 here comes from closing the promotion.
    EXPECT_EQ(Time::TimeScale(), 1.0f);
}

// The refill page's video button, present once the layer is up, pays one point through the same path.
TEST_F(HouseAdsTest, TheRefillPagesVideoButtonPaysOnePoint) {
    ASSERT_TRUE(PageRefillEnergy::sShowEnergyVideo);
    SceneObject* canvas = SceneObject::Create("Canvas");
    SceneObject* page = PageRefillEnergy::Build(canvas, nullptr);
    page->SetActive(true);
    SceneObject* button = nullptr;
    // The button sits below one of the page's direct children, so each is searched until the first
    // hit.
    for (size_t i = 0; i < page->ChildCount() && !button; ++i) button = page->Child(i)->Find("FreeEnergy");
    ASSERT_NE(button, nullptr);
    Modules::FTotalEnergy(1);
    button->GetComponent<Button>()->Click();
    HouseAdPlayer* player = house->Player();
    ASSERT_TRUE(player && player->mRewardedPage.Get()->ActiveSelf());
    Run(HouseAds::kVideoSeconds + 0.1f);
    player->mRewardedClose->Click();
    Run(0.2f);
    // Starts at 1 and ends at 2: the page's button gives the same single point as a direct call
    // with the energy reward.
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
    // Calling Close directly is ignored during the lock as well, so the rule does not rest on the
    // hidden button alone.
    player->Close();
    EXPECT_TRUE(player->mInterstitialPage.Get()->ActiveSelf());
    EXPECT_FALSE(player->mInterstitialClose->Object()->ActiveSelf());
    // 4.5 s and 0.6 s make 5.1 s, just past the lock.
    Run(0.6f);
    EXPECT_TRUE(player->mInterstitialClose->Object()->ActiveSelf());
    player->mInterstitialClose->Click();
    // Checked without running a frame: the card goes away with the click, and the loaded
    // interstitial counts as used up.
    EXPECT_FALSE(player->mInterstitialPage.Get()->ActiveSelf());
    EXPECT_EQ(plugin->LoadedAd, ADS::NONE);
}

// The promotion's downloads in the data folder, as its handlers leave them.
class HouseAdsPromotionTest : public HouseAdsTest {
protected:
    void SetUp() override {
        HouseAdsTest::SetUp();
        PromotionCreatives::ForgetPictures();
        std::filesystem::create_directories(mDir);
    }
    void Write(const std::string& name, const std::string& bytes) {
        std::ofstream(PromoFiles::PathOf(name), std::ios::binary) << bytes;
    }
    // The creatives once the pictures asked for have been decoded on the worker.
    static std::vector<HouseAdCreative> OnDiskDecoded() {
        PromotionCreatives::OnDisk();
        RunUntilDecoded();
        return PromotionCreatives::OnDisk();
    }
    void RecordSet(std::vector<std::string> set) {
        GameDataHandler::Instance()->GameData->miniMoregames = std::move(set);
    }
    HouseAdPlayer* ShowCard() {
        plugin->RequestInterstitial();
        Run(0.1f);
        plugin->ShowInterstialAd();
        return house->Player();
    }
    void CloseCard(HouseAdPlayer* player) {
        Run(HouseAds::kInterstitialLockSeconds + 0.1f);
        player->Close();
    }
};

TEST_F(HouseAdsPromotionTest, TheCardShowsTheMoreGamesBannersThatDecodeAndNotInstalledGames) {
    Write(PromoFiles::Banner(0), PngBytes(90, 40));
    Write(PromoFiles::Icon(0), PngBytes(20, 20));
    Write(PromoFiles::Banner(1), "<html>not a picture</html>");
    Write(PromoFiles::Banner(2), PngBytes(90, 40));
    RecordSet({"com.maker.pizza", "com.maker.sushi", "com.maker.tacos"});
    mBridge->mInstalled.insert("com.maker.tacos");
    EXPECT_EQ(house->Offered().size(), house->Creatives().size()) << "banners still decoding: the packaged cards meanwhile";
    ASSERT_TRUE(RunUntilDecoded());
    const auto offered = house->Offered();
    ASSERT_EQ(offered.size(), 1u) << "a broken banner and an installed game are left out";
    EXPECT_EQ(offered[0].mPackage, "com.maker.pizza");

    HouseAdPlayer* player = ShowCard();
    ASSERT_TRUE(player && player->mInterstitialPage.Get()->ActiveSelf());
    ASSERT_TRUE(player->mCardMedia->Object()->ActiveSelf());
    ASSERT_EQ(player->mCardMedia->mSprite.mKind, Sprite::Kind::Picture);
    EXPECT_EQ(player->mCardMedia->mSprite.mPicture->mWidth, 90);
    EXPECT_TRUE(player->mInterstitialPage.Get()->Find("Pop/Card/GameIcon")->ActiveSelf()) << "the game's own icon beside its banner";
    mBridge->mCalls.clear();
    player->mInterstitialPage.Get()->Find("Pop/Card/Play")->GetComponent<Button>()->Click();
    EXPECT_EQ(mBridge->mCalls, std::vector<std::string>{"openUrl market://details?id=com.maker.pizza"});
    CloseCard(player);

    // Every game of the set installed: back to the packaged cards, with their emoji and no picture.
    mBridge->mInstalled.insert("com.maker.pizza");
    EXPECT_EQ(house->Offered().size(), house->Creatives().size());
    player = ShowCard();
    ASSERT_TRUE(player->mInterstitialPage.Get()->ActiveSelf());
    EXPECT_FALSE(player->mCardMedia->Object()->ActiveSelf());
    EXPECT_TRUE(player->mInterstitialPage.Get()->Find("Pop/Card/Icon")->ActiveSelf());
    EXPECT_FALSE(player->mInterstitialPage.Get()->Find("Pop/Card/GameIcon")->ActiveSelf()) << "no picture: no empty icon frame";
}

TEST_F(HouseAdsPromotionTest, WithoutARecordedSetOrAConfiguredGameNothingOnDiskIsShown) {
    // Files lying in the folder do not make a creative: the set must be recorded, the menu ad configured.
    auto& common = ServerDataHandler::Instance()->CommonData;
    common.MenuAd.reset();
    common.GifAd.reset();
    Write(PromoFiles::Banner(0), PngBytes());
    Write(PromoFiles::kMenuAd, PngBytes());
    Write(GifAdLoadingHandler::kFile, "not looked at");
    EXPECT_TRUE(OnDiskDecoded().empty());
    // Configured menu ad with its picture: one creative; a package that is no package id: none.
    common.MenuAd = MenuAd{{}, Torvane{"", "", "com.maker.pizza"}};
    ASSERT_EQ(OnDiskDecoded().size(), 1u);
    EXPECT_EQ(PromotionCreatives::OnDisk()[0].mPackage, "com.maker.pizza");
    common.MenuAd->TorvaneAd->PackageName = "x&evil=1";
    EXPECT_TRUE(PromotionCreatives::OnDisk().empty());
    // A picture replaced by a broken file is noticed, not served from memory.
    common.MenuAd->TorvaneAd->PackageName = "com.maker.pizza";
    Write(PromoFiles::kMenuAd, PngBytes().substr(0, 60));
    std::filesystem::last_write_time(PromoFiles::PathOf(PromoFiles::kMenuAd),
                                     std::filesystem::file_time_type::clock::now() + std::chrono::seconds(5));
    EXPECT_TRUE(OnDiskDecoded().empty());
}

TEST_F(HouseAdsPromotionTest, TheRewardedVideoPlaysTheVideoAdAndStillPaysOnlyAtTheEnd) {
    ASSERT_TRUE(MakeClip(PromoFiles::PathOf(GifAdLoadingHandler::kFile), 20));
    ServerDataHandler::Instance()->CommonData.GifAd = GifAd{"", "com.maker.pizza", "Pizza Party"};
    GifAdLoadingHandler::Instance()->isDownloaded = true;
    Modules::FTotalEnergy(2);
    plugin->ShowRewardedVideoAd(RewardType_Torvane::Energy);
    HouseAdPlayer* player = house->Player();
    ASSERT_TRUE(player && player->mRewardedPage.Get()->ActiveSelf());
    ASSERT_TRUE(player->mClip && player->mClip->IsOpen());
    ASSERT_TRUE(RunUntil([&] { return player->mVideoMedia->mSprite.mKind == Sprite::Kind::Picture; }));
    EXPECT_EQ(player->mVideoMedia->mSprite.mPicture->mWidth, 64);
    for (const char* art : {"Pop/Stage/Hero", "Pop/Stage/HeroBack", "Pop/Stage/Tagline"})
        EXPECT_FALSE(player->mRewardedPage.Get()->Find(art)->ActiveSelf()) << art << " over the clip";
    Run(HouseAds::kVideoSeconds);
    EXPECT_TRUE(player->mRewardEarned) << "a 2 s clip loops for the whole promotion";
    player->mRewardedClose->Click();
    Run(0.2f);
    EXPECT_EQ(Modules::FTotalEnergy(), 3);
    EXPECT_FALSE(player->mClip->IsOpen()) << "the clip stops with the page";

    // A clip that no longer opens leaves the stage's own art with the game's name, never a blank stage.
    std::ofstream(PromoFiles::PathOf(GifAdLoadingHandler::kFile), std::ios::binary) << "garbage";
    Run(0.2f);
    plugin->ShowRewardedVideoAd(RewardType_Torvane::Energy);
    ASSERT_TRUE(player->mRewardedPage.Get()->ActiveSelf());
    // The worker refuses it while the page shows; the page then fills again without the clip.
    ASSERT_TRUE(RunUntil([&] { return player->mRewardedPage.Get()->Find("Pop/Stage/Hero")->ActiveSelf(); }));
    EXPECT_TRUE(player->mRewardedPage.Get()->Find("Pop/Stage/HeroBack")->ActiveSelf());
    EXPECT_FALSE(player->mVideoMedia->Object()->ActiveSelf());
    EXPECT_FALSE(player->mClip->IsOpen());
}

}  // namespace

// The creatives file is read like the authored content: a wrong kind, an unknown field or a colour that
// is no channel stops with one line naming file, entry and field; nothing throws past the reader.
TEST(HouseAdsFile, WrongKindsAndBadColoursAreOneLineNamingTheField) {
    const std::string good = R"({"_note": "x", "mCreatives": [
        {"mName": "A", "mIcon": "🍜", "mPictures": ["🍜", "🥟"], "mColor": [236, 96, 64], "_why": 1},
        {"mName": "", "mIcon": "🥐"}]})";
    std::vector<HouseAdCreative> read = ParseHouseAdCreatives(good, "content/house_ads.json");
    ASSERT_EQ(read.size(), 1u);  // the nameless one is left out
    EXPECT_EQ(read[0].mPictures, (std::vector<std::string>{"🍜", "🥟"}));
    EXPECT_EQ(read[0].mColor.r, 236);
    EXPECT_EQ(read[0].mColor.b, 64);

    struct Case {
        const char* name;
        const char* text;
        const char* where;
    } cases[] = {
        {"a list for a name", R"({"mCreatives": [{"mName": ["x"], "mIcon": "a"}]})", "mCreatives[0], field mName: expected text, found array"},
        {"a number for an icon", R"({"mCreatives": [{"mName": "x", "mIcon": 5}]})", "mCreatives[0], field mIcon: expected text"},
        {"a huge colour", R"({"mCreatives": [{"mName": "x", "mIcon": "a", "mColor": [1e30, 0, 0]}]})", "field mColor[0]: expected a whole number 0..255"},
        {"a negative colour", R"({"mCreatives": [{"mName": "x", "mIcon": "a", "mColor": [0, -1, 0]}]})", "field mColor[1]"},
        {"a channel above 255", R"({"mCreatives": [{"mName": "x", "mIcon": "a", "mColor": [0, 0, 256]}]})", "field mColor[2]"},
        {"a text channel", R"({"mCreatives": [{"mName": "x", "mIcon": "a", "mColor": [0, "0", 0]}]})", "field mColor[1]"},
        {"two channels", R"({"mCreatives": [{"mName": "x", "mIcon": "a", "mColor": [0, 0]}]})", "field mColor: expected a list of 3"},
        {"a picture that is no text", R"({"mCreatives": [{"mName": "x", "mIcon": "a", "mPictures": ["a", {}]}]})", "field mPictures[1]"},
        {"a misspelt field", R"({"mCreatives": [{"mNmae": "x", "mIcon": "a"}]})", "mCreatives[0], field mNmae: unknown field"},
        {"creatives not a list", R"({"mCreatives": {"mName": "x"}})", "(top level), field mCreatives: expected a list"},
        {"an entry not an object", R"({"mCreatives": [7]})", "mCreatives[0]: expected an object"},
        {"no creatives", R"({})", "field mCreatives: missing"},
        {"not JSON", R"({"mCreatives": [)", "(whole file): not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            ParseHouseAdCreatives(c.text, "content/house_ads.json");
            ADD_FAILURE() << "accepted";
        } catch (const ContentError& e) {
            const std::string line = e.what();
            EXPECT_EQ(line.rfind("content/house_ads.json: ", 0), 0u) << line;
            EXPECT_NE(line.find(c.where), std::string::npos) << line;
            EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        }
    }

    // The start-up check stops on a bad packaged file and passes the real one; the run-time reader
    // falls back to no creatives with one log line.
    std::string error;
    EXPECT_TRUE(CheckHouseAdsFile(SIZZLE_CONTENT_DIR, error)) << error;
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("sizzle-houseads-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / kHouseAdsFile) << cases[0].text;
    EXPECT_FALSE(CheckHouseAdsFile(dir.string(), error));
    EXPECT_NE(error.find("house_ads.json: mCreatives[0], field mName"), std::string::npos) << error;
    std::vector<std::string> lines;
    Log::SetSink([&](Log::Level, const std::string& line) { lines.push_back(line); });
    EXPECT_TRUE(LoadHouseAdCreatives((dir / kHouseAdsFile).string()).empty());
    Log::SetSink(nullptr);
    std::filesystem::remove_all(dir);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("field mName"), std::string::npos) << lines[0];
}
