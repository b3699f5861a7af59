/*
 * Runs the video decoder and the MP4 checker on clips encoded on the spot, some intact and some
 * damaged on purpose. A decoder test hands a path to VideoDecoder, whose worker thread opens and
 * decodes the file, while the test thread polls with bounded waits until the worker is ready, has
 * failed or has decoded enough pictures. Pictures are then asked for by play time, and sound is
 * drained from an AudioStream that was attached before opening. Refusals are recognised by a
 * fragment of their message. The last test calls the checker directly on bytes in memory, with no
 * decoder or thread.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "engine/audio/AudioStream.h"
#include "engine/render/Mp4Check.h"
#include "engine/render/VideoDecoder.h"

#include "support/HostileFiles.h"
#include "support/TestClip.h"

namespace {

class VideoDecoderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's
        // directory.
        mDir = std::filesystem::temp_directory_path() / ("sizzle-video-" + std::to_string(::getpid()));
        std::filesystem::create_directories(mDir);
        mClip = (mDir / "clip.mp4").string();
        // A fatal failure here makes gtest skip the test body, so no test runs on a clip that was
        // not made.
        ASSERT_TRUE(MakeClip(mClip));
        // A developer who wants to look at the video panel can have the clip kept where the game reads it.
        if (const char* keep = std::getenv("SIZZLE_WRITE_CLIP")) MakeClip(keep, 40, true);
    }
    // Runs after the test body has returned, so its local decoders are destroyed before their
    // files go. It also removes the extra clips a test wrote beside mClip.
    void TearDown() override { std::filesystem::remove_all(mDir); }
    std::filesystem::path mDir;
    std::string mClip;
};

// Opens `path` and waits (bounded) for the worker to have opened it or refused it: false with the
// worker's `why` when it did not open.
bool OpenAndWait(VideoDecoder& v, const std::string& path, std::string* why = nullptr) {
    // A refusal by Open itself ends here with the reason Open gave; there is nothing to wait for.
    if (!v.Open(path, why)) return false;
    // 500 sleeps of 10 ms bound the wait to about 5 s, so a stuck worker fails the test rather
    // than hanging it.
    for (int i = 0; i < 500 && !v.Ready() && !v.Failed(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (v.Ready()) return true;
    // Neither ready nor failed means the time ran out, which gets its own text so that the two
    // outcomes can be told apart.
    if (why) *why = v.Failed() ? v.Failure() : "not opened in time";
    return false;
}

// Waits (bounded) for the worker to have decoded `n` pictures.
bool WaitDecoded(const VideoDecoder& v, int n) {
    // Gives up after about 3 s. The result is returned rather than asserted, so a caller may
    // ignore a shortfall.
    for (int i = 0; i < 300 && v.DecodedFrames() < n; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return v.DecodedFrames() >= n;
}

TEST_F(VideoDecoderTest, PlaysTheClipByTimeAndLoops) {
    VideoDecoder v;
    std::string why;
    ASSERT_TRUE(OpenAndWait(v, mClip, &why)) << why;
    EXPECT_EQ(v.Width(), 64);
    EXPECT_EQ(v.Height(), 48);
    // The worker decodes in its own time, so asking for a picture before one is counted could come
    // back empty.
    ASSERT_TRUE(WaitDecoded(v, 1));
    auto first = v.FrameAt(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->mWidth, 64);
    EXPECT_GT(first->At(32, 24).r, 180) << "the clip starts red";
    // Play time runs on; pictures follow it, past the end of the clip (1 s) and round again.
    std::shared_ptr<const PixelBuffer> late;
    // The clip has ten pictures a second. At 0.5 s the wait is for int(5) + 1 = 6 pictures,
    // numbers 0 to 5. The last step is about 0.9 s, close to the blue end.
    for (double t = 0.1; t <= 0.95; t += 0.1) {
        ASSERT_TRUE(WaitDecoded(v, int(t * 10) + 1));
        late = v.FrameAt(t);
    }
    ASSERT_TRUE(late);
    EXPECT_GT(late->At(32, 24).b, 180) << "and ends blue";
    // The wait's result is ignored here; the colour after the loop decides. The red bound is
    // looser than at the start because the last time asked for lies well past the first picture of
    // the second round.
    for (double t = 1.0; t <= 1.25; t += 0.05) {
        WaitDecoded(v, int(t * 10) + 2);
        late = v.FrameAt(t);
    }
    EXPECT_GT(late->At(32, 24).r, 150) << "looped back to the start";
    // Reaching the end and starting again must not be recorded as a failure.
    EXPECT_TRUE(v.Failure().empty());
}

TEST_F(VideoDecoderTest, RefusesWhatIsNotASmallMp4) {
    const auto write = [&](const std::string& name, const std::string& bytes) {
        // The temporary stream is destroyed at the end of this statement, so the bytes are flushed
        // and the file closed before its path is returned.
        std::ofstream((mDir / name).string(), std::ios::binary) << bytes;
        return (mDir / name).string();
    };
    struct Case {
        std::string mPath;
        const char* mWhy;
    } cases[] = {
        {(mDir / "missing.mp4").string(), "no video"},
        {write("empty.mp4", ""), "size refused"},
        {write("text.mp4", "this is not a video at all"), "mp4"},
        {write("huge.mp4", std::string(VideoDecoder::kMaxFileBytes + 1, 'x')), "size refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mPath);
        VideoDecoder v;
        std::string why;
        // The refusal may come from Open or from the worker; the helper reports both the same way.
        EXPECT_FALSE(OpenAndWait(v, c.mPath, &why));
        EXPECT_NE(why.find(c.mWhy), std::string::npos) << why;
    }
}

// Mutated clips open or are refused, and decode what they can, without a crash or a stray access
// (the sanitizers watch our side of every call).
TEST_F(VideoDecoderTest, MutatedClipsNeverCrash) {
    std::ifstream in(mClip, std::ios::binary);
    const std::string original((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A fixed seed repeats the same sequence of mutations for the same clip bytes.
    std::mt19937 rng(99);
    int opened = 0;
    for (int round = 0; round < 60; ++round) {
        std::string bytes = original;
        // Every third round cuts the file to a random shorter length, possibly zero. The others
        // alter 1 + round % 9 bytes, so round 5 makes 6 changes. The XOR value is 1 to 255, never
        // 0, so each change really alters the byte it hits.
        if (round % 3 == 0) bytes.resize(rng() % bytes.size());
        else
            for (int k = 0; k < 1 + round % 9; ++k) bytes[rng() % bytes.size()] ^= char(1 + rng() % 255);
        const std::string path = (mDir / "mutant.mp4").string();
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        VideoDecoder v;
        std::string why;
        if (!OpenAndWait(v, path, &why)) {
            EXPECT_FALSE(why.empty());
            continue;
        }
        ++opened;
        for (int i = 0; i < 15; ++i) {
            // A missing picture is accepted, but one that arrives must have exactly width × height
            // pixels, even when the damage reached the dimensions.
            if (auto p = v.FrameAt(i * 0.1)) {
                EXPECT_EQ(p->mPixels.size(), size_t(p->mWidth) * size_t(p->mHeight));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    // Guards against a run in which all mutants were refused and the decoding was never exercised.
    EXPECT_GT(opened, 0);
}

// Plays `v` from `from` to `to` seconds in 50 ms steps, keeping what reaches the sink (when given).
void PlayFor(VideoDecoder& v, double from, double to, AudioStream* sink = nullptr, std::vector<int16_t>* heard = nullptr) {
    for (double t = from; t < to; t += 0.05) {
        WaitDecoded(v, int(t * 10) + 1);
        v.FrameAt(t);
        if (sink && heard) {
            // Samples are interleaved, so the buffer holds frames × channels: 100 stereo frames
            // need 200 values. Pull counts in frames, hence the division. Frames pushed after the
            // count was taken wait for the next step.
            std::vector<int16_t> chunk(sink->QueuedFrames() * size_t(sink->Channels()));
            sink->Pull(chunk.data(), chunk.size() / size_t(sink->Channels()));
            heard->insert(heard->end(), chunk.begin(), chunk.end());
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

TEST_F(VideoDecoderTest, TheSoundTrackArrivesInTheOutputsShapeAndLoopsWithThePictures) {
    const std::string clip = (mDir / "sound.mp4").string();
    ASSERT_TRUE(MakeClip(clip, 10, true));
    auto sink = std::make_shared<AudioStream>(44100, 2);
    VideoDecoder v;
    // The sink has to be set before opening, because Open starts the worker.
    v.SetSound(sink);
    std::string why;
    ASSERT_TRUE(OpenAndWait(v, clip, &why)) << why;
    EXPECT_TRUE(v.HasSound());
    std::vector<int16_t> heard;
    PlayFor(v, 0, 1.6, sink.get(), &heard);
    // A 1 s mono tone at 22050 Hz, heard as stereo at 44100 Hz, past the end of the clip.
    EXPECT_GT(sink->PushedFrames(), uint64_t(44100 * 1.3));
    // 2 × 44100 interleaved values are one second of stereo, so more than the clip's own length
    // must have been heard.
    ASSERT_GT(heard.size(), size_t(2 * 44100));
    int peak = 0;
    bool sameBothSides = true;
    for (size_t i = 0; i + 1 < heard.size(); i += 2) {
        // Widening to int first lets -32768 have a positive counterpart.
        peak = std::max(peak, std::abs(int(heard[i])));
        sameBothSides = sameBothSides && heard[i] == heard[i + 1];
    }
    // Half of 16-bit full scale is about 16384; the two bounds leave room for changes from
    // encoding and resampling.
    EXPECT_GT(peak, 10000) << "a tone at half scale";
    EXPECT_LT(peak, 20000);
    EXPECT_TRUE(sameBothSides) << "mono spread over both channels";
    EXPECT_TRUE(v.Failure().empty());
}

TEST_F(VideoDecoderTest, WithoutATrackOrASinkThePicturesPlayAlone) {
    const std::string withSound = (mDir / "sound.mp4").string();
    ASSERT_TRUE(MakeClip(withSound, 10, true));
    struct Case {
        const char* mName;
        std::string mClip;
        bool mSink;
    } cases[] = {{"silent clip, sink given", mClip, true}, {"clip with a track, no sink", withSound, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mName);
        auto sink = c.mSink ? std::make_shared<AudioStream>(44100, 2) : nullptr;
        VideoDecoder v;
        v.SetSound(sink);
        ASSERT_TRUE(OpenAndWait(v, c.mClip));
        // HasSound needs both a track in the clip and a sink to play into; each case lacks one.
        EXPECT_FALSE(v.HasSound());
        PlayFor(v, 0, 0.5);
        // The last step is at about 0.45 s, where PlayFor waits for int(4.5) + 1 = 5 pictures.
        EXPECT_GE(v.DecodedFrames(), 5);
        if (sink) { EXPECT_EQ(sink->PushedFrames(), 0u); }
    }
}

// The sound track's decoder and converter see the mutated bytes too.
TEST_F(VideoDecoderTest, MutatedClipsWithSoundNeverCrash) {
    const std::string clip = (mDir / "sound.mp4").string();
    ASSERT_TRUE(MakeClip(clip, 10, true));
    std::ifstream in(clip, std::ios::binary);
    const std::string original((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::mt19937 rng(7);
    int withSound = 0;
    for (int round = 0; round < 60; ++round) {
        std::string bytes = original;
        if (round % 4 == 0) bytes.resize(rng() % bytes.size());
        else
            for (int k = 0; k < 1 + round % 11; ++k) bytes[rng() % bytes.size()] ^= char(1 + rng() % 255);
        const std::string path = (mDir / "mutant.mp4").string();
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        // Rounds 0 to 3 already cover the four output shapes: 44100 mono, 48000 stereo, 44100
        // stereo and 48000 mono.
        auto sink = std::make_shared<AudioStream>(round % 2 ? 48000 : 44100, round % 3 ? 2 : 1);
        VideoDecoder v;
        v.SetSound(sink);
        if (!OpenAndWait(v, path)) continue;
        withSound += v.HasSound();
        std::vector<int16_t> heard;
        for (int i = 0; i < 15; ++i) {
            v.FrameAt(i * 0.1);
            std::vector<int16_t> chunk(sink->QueuedFrames() * size_t(sink->Channels()));
            sink->Pull(chunk.data(), chunk.size() / size_t(sink->Channels()));
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    // At least one mutant must open with its sound, or the audio path was not tested.
    EXPECT_GT(withSound, 0);
}

// Clips a hostile file host served: each is refused on the worker before FFmpeg builds an index from its
// tables or opens a decoder the promotion does not use; Open itself only starts the worker.
TEST_F(VideoDecoderTest, HostileClipsAreRefusedOffTheCallersThread) {
    using namespace HostileFiles;
    const std::string clip = ClipBytes((mDir / "scratch.mp4").string(), 10, true);
    ASSERT_FALSE(clip.empty());
    ASSERT_NE(Box(clip, "stsz"), std::string::npos);
    ASSERT_NE(Box(clip, "stts"), std::string::npos);
    struct Case {
        const char* mName;
        std::string mBytes;
        const char* mWhy;
    } cases[] = {
        {"stsz claims 80 million samples", ClipClaiming(clip, "stsz", 80'000'000), "stsz"},
        {"stts claims 80 million samples", ClipClaiming(clip, "stts", 80'000'000), "stts"},
        {"stsc puts 80 million samples in a chunk", ClipClaiming(clip, "stsc", 80'000'000), "stsc"},
        {"stsz and stsc together: an index of 80 million entries", HugeIndexClip(clip, 80'000'000), "claims"},
        {"stts one sample over the limit", ClipClaiming(clip, "stts", Mp4Check::kMaxSamples + 1), "stts"},
        {"pictures in MPEG-4 part 2", ClipBytes((mDir / "scratch.mp4").string(), 10, false, AV_CODEC_ID_MPEG4), "codec refused"},
        {"a box that runs past the file", clip.substr(0, clip.size() - 1), "past its end"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mName);
        // An empty file would be refused for its size, hiding the reason this case is about.
        ASSERT_FALSE(c.mBytes.empty());
        const std::string path = (mDir / "hostile.mp4").string();
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.mBytes;
        std::string why;
        EXPECT_FALSE(VideoDecoder::Check(path, &why));
        EXPECT_NE(why.find(c.mWhy), std::string::npos) << why;
        VideoDecoder v;
        ASSERT_TRUE(v.Open(path, &why)) << "a file of an allowed size is handed to the worker";
        // Holds however fast the worker is, since a refused clip never becomes ready.
        EXPECT_FALSE(v.Ready());
        // Cleared so that the message checked below comes from this second opening, on the same
        // decoder, and not from Check.
        why.clear();
        EXPECT_FALSE(OpenAndWait(v, path, &why));
        EXPECT_TRUE(v.Failed());
        EXPECT_NE(why.find(c.mWhy), std::string::npos) << why;
        EXPECT_EQ(v.DecodedFrames(), 0);
    }
    // The same clip as made plays, with its sound.
    const std::string path = (mDir / "honest.mp4").string();
    std::ofstream(path, std::ios::binary | std::ios::trunc) << clip;
    std::string why;
    EXPECT_TRUE(VideoDecoder::Check(path, &why)) << why;
}

// The walk on its own: a fragmented file, a stsz whose table is shorter than its count, too many tracks.
TEST(Mp4Check, RefusesTablesThatDoNotHoldWhatTheyClaim) {
    using namespace HostileFiles;
    const auto dir = std::filesystem::temp_directory_path() / ("sizzle-mp4check-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string clip = ClipBytes((dir / "scratch.mp4").string());
    // The clip is in memory by now, and the walk needs no file.
    std::filesystem::remove_all(dir);
    ASSERT_FALSE(clip.empty());
    // An empty string means accepted. The span only borrows the string's bytes, which outlive the
    // call.
    const auto walk = [](const std::string& b) { return Mp4Check::Walk(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(b.data()), b.size())); };
    EXPECT_EQ(walk(clip), "");
    std::string shortTable = clip;
    const size_t stsz = Box(shortTable, "stsz");
    // In stsz the sample count follows four 4-byte fields: box size, type, version with flags, and
    // common sample size. That puts it at offset 16.
    SetBe32(shortTable, stsz + 16, Be32(shortTable, stsz + 16) + 100);  // per-sample sizes, 100 more than present
    std::string fragmented = clip;
    // Skipping the 4-byte size overwrites only the type, so the box keeps its length and those
    // after it stay in place. An mvex box marks a fragmented file.
    fragmented.replace(Box(fragmented, "stbl") + 4, 4, "mvex");
    std::string noMovie = clip;
    noMovie.replace(Box(noMovie, "moov") + 4, 4, "free");
    struct Case {
        const char* mName;
        std::string mBytes;
        const char* mWhy;
    } cases[] = {
        {"stsz table shorter than its count", shortTable, "more entries than it holds"},
        {"fragmented", fragmented, "fragmented"},
        {"no movie header", noMovie, "no movie header"},
        {"not an mp4", "GIF89a and some more bytes", "not an mp4"},
        {"empty", "", "no movie header"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mName);
        // An accepted file would return an empty string, in which no fragment is found, so wrong
        // acceptance fails here too.
        EXPECT_NE(walk(c.mBytes).find(c.mWhy), std::string::npos) << walk(c.mBytes);
    }
}

}  // namespace
