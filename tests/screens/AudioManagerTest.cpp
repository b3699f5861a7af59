/*
 * Drives AudioManager with fake players that make no sound, and separately measures the sound
 * files it names. The fixture gives the manager four effect players, two music players and volume
 * hooks that read the fixture's own fields. A test calls the manager, moves time on with Run where
 * pitch depends on it, then reads the players by index. Which player a sound lands on depends on
 * which are free, so the order of calls matters. The file tests decode the samples themselves and
 * check length, loudness and how loops join.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <set>

#include "ScreensFixture.h"
#include "engine/audio/AudioClip.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/RestaurantMusic.h"

namespace {

// A voice that plays for a fixed second of real time after its delay and logs starts.
struct FakeVoice : AudioVoice {
    std::string mClip;
    float mVolume = 0, mPitch = 0;
    // mPlaying turns false only through Stop or when a test clears it. Passing time does not end a
    // sound here, so a player stays busy until then.
    bool mLoop = false, mPlaying = false;
    int mStarts = 0;
    // The last argument, unnamed, is ignored: the player counts as busy from the moment of the
    // call.
    void Play(const std::string& clip, float volume, float pitch, bool loop, float) override {
        mClip = clip, mVolume = volume, mPitch = pitch, mLoop = loop, mPlaying = true;
        ++mStarts;
    }
    void Stop() override { mPlaying = false; }
    void SetVolume(float v) override { mVolume = v; }
    bool IsPlaying() const override { return mPlaying; }
    const std::string& Clip() const override { return mClip; }
    float Volume() const override { return mVolume; }
    float Pitch() const override { return mPitch; }
    bool Loop() const override { return mLoop; }
};

// Holds the saved volumes that the manager reads, and looks into its players. gtest makes a new
// fixture for each test, so both volumes start at 1 every time.
class AudioTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // The hooks capture the fixture and read its field when called, so a test changes the
        // saved volume by plain assignment. They are in place before the manager is created below.
        AudioManager::sSavedSoundVolume = [this] { return mSound; };
        AudioManager::sSavedMusicVolume = [this] { return mMusic; };
        // Four effect players and two music players, all made by this factory. The tests count on
        // these sizes, for example when they fill the pool with four sounds.
        mAudio = SceneObject::Create("Audio")->AddComponent<AudioManager>(
            4, 2, [] { return std::make_unique<FakeVoice>(); });
    }
    void TearDown() override {
        // The hooks are static and point into this fixture, so they would outlive it and dangle if
        // they were not cleared here.
        AudioManager::sSavedSoundVolume = nullptr;
        AudioManager::sSavedMusicVolume = nullptr;
        ScreensTest::TearDown();
    }
    // The cast holds because the factory in SetUp makes nothing but FakeVoice. The index is not
    // checked: below 4 here, below 2 for Music.
    FakeVoice& Sfx(size_t i) { return static_cast<FakeVoice&>(*mAudio->mComponentsSoundSfx[i]); }
    FakeVoice& Music(size_t i) { return static_cast<FakeVoice&>(*mAudio->mComponentsSoundMusic[i]); }
    int PlayingSfx() {
        int n = 0;
        for (size_t i = 0; i < mAudio->mComponentsSoundSfx.size(); ++i) n += Sfx(i).mPlaying;
        return n;
    }
    float mSound = 1, mMusic = 1;
    AudioManager* mAudio = nullptr;
};

// The samples of one of the synthesised clips (16-bit mono PCM), scaled to -1..1; empty if unreadable.
std::vector<float> ReadClip(const std::string& name) {
    // Expects the plain 44-byte header with "data" at offset 36. A file with a further chunk
    // before its samples gives an empty result, just as a missing file does.
    std::ifstream f(std::string(SIZZLE_ASSET_DIR) + "/sounds/" + name + ".wav", std::ios::binary);
    char head[44];
    if (!f.read(head, sizeof head) || std::string(head, 4) != "RIFF" || std::string(head + 36, 4) != "data") return {};
    uint16_t channels, bits;
    uint32_t bytes;
    // Copied by memcpy because a char buffer need not be aligned for wider types. WAV fields are
    // little-endian, so this reads them properly on a little-endian machine only.
    std::memcpy(&channels, head + 22, 2);
    std::memcpy(&bits, head + 34, 2);
    std::memcpy(&bytes, head + 40, 4);
    if (channels != 1 || bits != 16) return {};
    std::vector<int16_t> raw(bytes / 2);
    // A file that ends before the size given in its header counts as unreadable, so a cut-off clip
    // is not measured as if it were whole.
    if (!f.read(reinterpret_cast<char*>(raw.data()), std::streamsize(raw.size() * 2))) return {};
    std::vector<float> out(raw.size());
    // Dividing by 32768 maps the lowest sample, -32768, to exactly -1, while the highest, 32767,
    // stays just under 1.
    for (size_t i = 0; i < raw.size(); ++i) out[i] = float(raw[i]) / 32768.f;
    return out;
}

// The largest distance from zero on either side; 0 for an empty clip.
float Peak(const std::vector<float>& s) {
    float m = 0;
    for (float v : s) m = std::max(m, std::fabs(v));
    return m;
}

}  // namespace

TEST_F(AudioTest, EveryRoleHasAClipOfItsOwnThatTheBuildMade) {
    std::set<std::string> seen;
    for (const AudioManager::Role& role : mAudio->Roles()) {
        SCOPED_TRACE(role.mName);
        ASSERT_FALSE(role.mClip.empty());
        // Shared clips would cut each other off: playing one stops every player of the same clip.
        EXPECT_TRUE(seen.insert(role.mClip).second) << role.mClip << " serves two roles";
        const std::vector<float> samples = ReadClip(role.mClip);
        ASSERT_FALSE(samples.empty()) << role.mClip << ".wav missing or not 16-bit mono";
        // The rate is assumed here, not read from the header: 132300 samples count as 3 s. The
        // comparison with the loader's length further down checks this figure.
        const float seconds = float(samples.size()) / 44100.f;
        // rfind with position 0 can match only at the start, so this tests for a prefix and takes
        // in the whole numbered or named family of gameplay loops.
        const bool music = role.mName == "mClipMenuBG" || role.mName.rfind("mClipGamePlayBG", 0) == 0;
        if (music) {
            EXPECT_GE(seconds, 8.f) << "a loop this short repeats too audibly";
        } else {
            EXPECT_LE(seconds, 3.f) << "an effect this long blocks a player";
        }
        // Audible, and not clipped.
        EXPECT_GT(Peak(samples), 0.3f);
        EXPECT_LT(Peak(samples), 0.95f);
        // The game's own loader reads it too.
        auto clip = AudioClip::Load(std::string(SIZZLE_ASSET_DIR) + "/sounds/" + role.mClip + ".wav", role.mClip);
        ASSERT_NE(clip, nullptr);
        EXPECT_NEAR(clip->Length(), seconds, 0.01f);
    }
    EXPECT_EQ(mAudio->mClipReward.size(), 3u) << "one collect sound per TargetType";
}

TEST_F(AudioTest, EachRestaurantHasItsOwnLoopThatJoinsWithoutAClick) {
    // Must hold before the loop below, which indexes the list once per restaurant.
    ASSERT_EQ(mAudio->mClipGamePlayBG.size(), size_t(kRestaurantCount));
    std::vector<std::string> loops = {mAudio->mClipMenuBG};
    for (int r = 0; r < kRestaurantCount; ++r) {
        EXPECT_EQ(mAudio->mClipGamePlayBG[size_t(r)], RestaurantMusic(Restaurant(r)));
        loops.push_back(mAudio->mClipGamePlayBG[size_t(r)]);
    }
    // One past the last restaurant and one before the first both give an empty name, which
    // FPlayAudioMusic takes as nothing to play.
    EXPECT_STREQ(RestaurantMusic(Restaurant(kRestaurantCount)), "");
    EXPECT_STREQ(RestaurantMusic(Restaurant(-1)), "");
    for (const std::string& name : loops) {
        SCOPED_TRACE(name);
        const std::vector<float> s = ReadClip(name);
        // More than one second of samples also keeps the quarter-second windows below inside the
        // clip, so s.size() - quarter cannot wrap around.
        ASSERT_GT(s.size(), 44100u);
        // The step from the last sample back to the first is no larger than the steps inside the
        // music: the loop neither clicks nor drops out where it repeats.
        std::vector<float> steps;
        for (size_t i = 1; i < s.size(); ++i) steps.push_back(std::fabs(s[i] - s[i - 1]));
        // The step that 99.9 percent of the others do not exceed: 440999 steps give index 440558.
        // Taking the largest step instead would let a single sharp attack in the music excuse a
        // click at the join.
        auto p999 = steps.begin() + std::ptrdiff_t(steps.size() * 999 / 1000);
        // Puts just that one element in its sorted place, which is cheaper than sorting every
        // step. It reorders steps, but s keeps its order for the checks that follow.
        std::nth_element(steps.begin(), p999, steps.end());
        EXPECT_LE(std::fabs(s.front() - s.back()), *p999);
        // Sound goes on across the join: no fade-out before it, no silence after it.
        auto rms = [&s](size_t from, size_t n) {
            // Summed in double, since adding thousands of small squares in float would lose
            // precision.
            double sum = 0;
            for (size_t i = from; i < from + n; ++i) sum += double(s[i]) * s[i];
            return std::sqrt(sum / double(n));
        };
        const size_t quarter = 11025;  // 0.25 s
        EXPECT_GT(rms(0, quarter), 0.02);
        EXPECT_GT(rms(s.size() - quarter, quarter), 0.02);
    }
}

TEST_F(AudioTest, RolesDoNotCutEachOtherOff) {
    // A dish tapped and a button pressed in the same moment are both heard.
    mAudio->FPlayAudioSfx(mAudio->mClipDishClick);
    mAudio->FPlayAudioSfx(mAudio->mClipButton);
    mAudio->FPlayAudioSfx(mAudio->mClipNewOrder);
    mAudio->FPlayAudioSfx(mAudio->mClipDustbin);
    // Four sounds on four players: a clip shared by two of these roles would have stopped the
    // earlier one and left fewer.
    EXPECT_EQ(PlayingSfx(), 4);
}

// The pitch starts at 0.75 and rises by 0.04 to 0.95 on the sixth sound (0.75 + 5 * 0.04), where
// the seventh stays.
TEST_F(AudioTest, CollectPitchRisesByStepsCapsAndResetsAfterAPause) {
    const float expected[] = {0.75f, 0.79f, 0.83f, 0.87f, 0.91f, 0.95f, 0.95f};
    for (float want : expected) {
        // With every player free the next sound lands on player 0, which is the one read below.
        for (size_t i = 0; i < 4; ++i) Sfx(i).mPlaying = false;  // keep players free
        mAudio->FPlayAudioSfx("coin", false, 0, true);
        EXPECT_NEAR(Sfx(0).mPitch, want, 1e-4f);
        // A gap of 0.2 s keeps the run of collections going; the 0.6 s reached after the loop ends
        // it.
        Run(0.2f);
    }
    Run(0.4f);  // 0.6 s after the last one
    Sfx(0).mPlaying = false;
    mAudio->FPlayAudioSfx("coin", false, 0, true);
    EXPECT_NEAR(Sfx(0).mPitch, 0.75f, 1e-4f);
    // Other sounds keep pitch 1.
    mAudio->FPlayAudioSfx("click");
    // Player 0 is still busy with the coin, so the click is found on player 1.
    EXPECT_FLOAT_EQ(Sfx(1).mPitch, 1.0f);
}

// A last collection at time 0 must not be mistaken for no collection at all, or the second coin
// would start again at 0.75 in place of 0.79.
TEST_F(AudioTest, FirstCollectionAtTimeZeroStartsTheRun) {
    mAudio->FPlayAudioSfx("coin", false, 0, true);  // game time 0
    Run(0.1f);
    mAudio->FPlayAudioSfx("coin", false, 0, true);
    EXPECT_NEAR(Sfx(1).mPitch, 0.79f, 1e-4f);
}

TEST_F(AudioTest, RepeatedEffectRestartsButCollectionSoundsOverlap) {
    mAudio->FPlayAudioSfx(mAudio->mClipButton);
    mAudio->FPlayAudioSfx(mAudio->mClipButton);  // two buttons in one frame
    EXPECT_EQ(PlayingSfx(), 1);
    mAudio->FPlayAudioSfx("coin", false, 0, true);
    mAudio->FPlayAudioSfx("coin", false, 0, true);
    // The restarted button holds one player and the two coins hold one each.
    EXPECT_EQ(PlayingSfx(), 3);
}

TEST_F(AudioTest, BusyPoolDropsTheSoundAndMissingClipsPlayNothing) {
    for (const char* c : {"a", "b", "c", "d"}) mAudio->FPlayAudioSfx(c);
    EXPECT_EQ(PlayingSfx(), 4);
    mAudio->FPlayAudioSfx("e");
    // The fifth sound is dropped, and does not take over a player from one already running.
    for (size_t i = 0; i < 4; ++i) EXPECT_NE(Sfx(i).mClip, "e");
    EXPECT_EQ(PlayingSfx(), 4);
    // Frees the players first, so that the zero below shows that an empty name plays nothing and
    // not that the pool was full.
    mAudio->FStopAllSfx();
    mAudio->FPlayAudioSfx("");
    mAudio->FPlayAudioMusic("");
    EXPECT_EQ(PlayingSfx(), 0);
    EXPECT_FALSE(Music(0).mPlaying);
}

TEST_F(AudioTest, SavedVolumesApplyAtStartAndMusicFollowsAdjustments) {
    mSound = 0;
    mMusic = 0;
    mAudio->FPlayAudioSfx("click");
    mAudio->FPlayAudioMusic(mAudio->mClipMenuBG);
    EXPECT_EQ(Sfx(0).mVolume, 0);
    EXPECT_EQ(Music(0).mVolume, 0);
    EXPECT_TRUE(Music(0).mLoop);
    mMusic = 0.6f;
    // Brings the new saved volume to the music already playing, without starting it again.
    mAudio->FAdjustVolumeMusic();
    EXPECT_FLOAT_EQ(Music(0).mVolume, 0.6f);
    // Starting the same music again restarts it on one player.
    mAudio->FPlayAudioMusic(mAudio->mClipMenuBG);
    EXPECT_TRUE(Music(0).mPlaying);
    EXPECT_FALSE(Music(1).mPlaying);
    // Player 0 still holds the click that began at volume 0, so this shows that a running effect
    // is changed too.
    mAudio->FSetAllSfxVolume(0.25f);
    EXPECT_FLOAT_EQ(Sfx(0).mVolume, 0.25f);
    mAudio->FStopAudioMusic(mAudio->mClipMenuBG);
    EXPECT_FALSE(Music(0).mPlaying);
}
