// The level plays the music of its own restaurant, whichever restaurant that is.
#include "game/presentation/AudioManager.h"
#include "game/presentation/RestaurantMusic.h"
#include "level/LevelFixture.h"

using namespace level_test;

namespace {

// Starts a level for one restaurant after another and checks that a single music voice plays, with
// the looped clip RestaurantMusic gives for that restaurant. The fake voice makes no sound: it
// keeps the last clip, the loop flag and the playing state, which the test reads back after one
// frame.
class MusicVoice : public AudioVoice {
public:
    void Play(const std::string& clip, float, float, bool loop, float) override {
        mClip = clip;
        mLoop = loop;
        mPlaying = true;
    }
    void Stop() override { mPlaying = false; }
    void SetVolume(float) override {}
    bool IsPlaying() const override { return mPlaying; }
    const std::string& Clip() const override { return mClip; }
    float Volume() const override { return 1; }
    float Pitch() const override { return 1; }
    bool Loop() const override { return mLoop; }

    std::string mClip;
    bool mLoop = false, mPlaying = false;
};

class LevelMusicTest : public LevelTest {
protected:
    // The volume getters are static and would outlive the test, so they are cleared here.
    void TearDown() override {
        AudioManager::sSavedSoundVolume = nullptr;
        AudioManager::sSavedMusicVolume = nullptr;
        LevelTest::TearDown();
    }
};

}  // namespace

TEST_F(LevelMusicTest, EachRestaurantsLevelPlaysThatRestaurantsLoop) {
    for (int r = 0; r < kRestaurantCount; ++r) {
        SCOPED_TRACE(r);
        // The framework has already run SetUp once, so each round first clears the previous scene.
        // The qualified call skips this class's override; the getters are replaced just below.
        LevelTest::TearDown();
        LevelTest::SetUp();
        AudioManager::sSavedSoundVolume = [] { return 1.f; };
        AudioManager::sSavedMusicVolume = [] { return 1.f; };
        auto* audio = SceneObject::Create("Audio")->AddComponent<AudioManager>(4, 2, [] { return std::make_unique<MusicVoice>(); });
        LevelData level = MakeLevel(MakeSub(LevelType::Customers, TargetType::Coins, 50, Customers(2)));
        level.mRestaurant = Restaurant(r);
        Build(level);
        gm->mRestaurantData.resize(size_t(kRestaurantCount), gm->mRestaurantData[0]);  // a room for every restaurant
        Engine::Step(kDt);
        std::vector<std::string> playing;
        for (auto& v : audio->mComponentsSoundMusic)
            if (v->IsPlaying()) playing.push_back(v->Clip());
        // Stops here on a wrong count, since playing[0] is read next.
        ASSERT_EQ(playing.size(), 1u);
        EXPECT_EQ(playing[0], RestaurantMusic(Restaurant(r)));
        EXPECT_TRUE(audio->mComponentsSoundMusic[0]->Loop());
    }
}
