// The video ad's sound on the real mixer (SDL's dummy driver): heard at the sound volume setting,
// following it while it plays, silent with sound off, gone when its panel or page hides.
#include <cstdlib>

#include "ServicesFixture.h"
#include "game/data/LoadDataHandler.h"
#include "game/data/SceneName.h"
#include "scenes/MenuScene.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/ui/Image.h"
#include "game/presentation/AudioManager.h"
#include "services/ads/HouseAdPlayer.h"
#include "services/ads/HouseAds.h"
#include "services/promo/GifAdLoadingHandler.h"
#include "services/promo/GifAdShowingHandler.h"
#include "services/promo/PromoFiles.h"
#include "services/promo/PromoVideo.h"
#include "support/TestClip.h"

namespace {

class VideoAdSoundTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!AudioDevice::Open(false)) GTEST_SKIP() << "no mixer: " << AudioDevice::Error();
        AudioManager::sSavedSoundVolume = [this] { return mSoundVolume; };
        IronSourceHandler::sMakeMediation = nullptr;  // the desktop's house ads
        StartServices();
        plugin->isInternetAvailable = true;
        std::filesystem::create_directories(mDir);
        ASSERT_TRUE(MakeClip(PromoFiles::PathOf(GifAdLoadingHandler::kFile), 20, true));
        ServerDataHandler::Instance()->CommonData.GifAd = GifAd{"", "com.maker.pizza", "Pizza Party"};
        GifAdLoadingHandler::Instance()->isDownloaded = true;
    }
    void TearDown() override {
        AudioManager::sSavedSoundVolume = nullptr;
        ServicesTest::TearDown();
        AudioLibrary::Clear();  // the clicks' chunks belong to the mixer closed next
        AudioDevice::Close();
    }
    GifAdShowingHandler* ShowPanel() {
        SceneObject* menu = SceneObject::Create("Menu");
        menu->SetActive(false);
        GifAdShowingHandler* panel = GifAdShowingHandler::Build(menu, {0, 0});
        menu->SetActive(true);
        return panel;
    }
    float mSoundVolume = 0.6f;
};

TEST_F(VideoAdSoundTest, ThePanelsSoundFollowsTheSettingAndStopsWhenThePanelHides) {
    GifAdShowingHandler* panel = ShowPanel();
    ASSERT_TRUE(RunUntil([&] { return panel->isLoaded; }));
    ASSERT_TRUE(panel->videoPlayer->HasSound());
    const uint64_t sound = panel->videoPlayer->SoundHandle();
    EXPECT_NEAR(AudioDevice::Volume(sound), 0.6f, 0.01f);
    mSoundVolume = 0;  // sound switched off on the settings page while the clip plays
    Run(0.05f);
    EXPECT_EQ(AudioDevice::Volume(sound), 0.0f);
    EXPECT_TRUE(AudioDevice::IsPlaying(sound)) << "muted, still in time with the pictures";
    mSoundVolume = 1;
    Run(0.05f);
    EXPECT_NEAR(AudioDevice::Volume(sound), 1.0f, 0.01f);
    panel->HideAd();
    EXPECT_FALSE(AudioDevice::IsPlaying(sound));

    // Shown again with sound off: it starts silent.
    mSoundVolume = 0;
    panel->showAd();
    ASSERT_TRUE(RunUntil([&] { return panel->isLoaded && panel->videoPlayer->HasSound(); }));
    EXPECT_EQ(AudioDevice::Volume(panel->videoPlayer->SoundHandle()), 0.0f);
}

TEST_F(VideoAdSoundTest, TheHouseAdsVideoStopsItsSoundWithThePage) {
    // The menu's first frame asks for the video, as in play.
    std::string error;
    ASSERT_TRUE(LoadDataHandler::LoadAll(SIZZLE_CONTENT_DIR, error)) << error;
    ASSERT_TRUE(RegisterMenuScene(SIZZLE_CONTENT_DIR, error)) << error;
    SceneManager::Load(SceneName::mGameMenu);
    Engine::Step(0);
    Run(0.1f);
    plugin->ShowRewardedVideoAd(RewardType_Torvane::Energy);
    auto* house = dynamic_cast<HouseAds*>(IronSourceHandler::Instance()->mMediation.get());
    ASSERT_TRUE(house && house->Player());
    HouseAdPlayer* player = house->Player();
    ASSERT_TRUE(RunUntil([&] { return player->mClip && player->mClip->HasSound(); }));
    const uint64_t sound = player->mClip->SoundHandle();
    EXPECT_NEAR(AudioDevice::Volume(sound), 0.6f, 0.01f);
    player->Close();
    EXPECT_FALSE(AudioDevice::IsPlaying(sound));
}

}  // namespace
