/*
 * Feeds PictureDecoder with picture bytes and checks both sides of its contract: a good PNG or
 * JPEG comes back with its own size and colours, and anything else comes back empty with a reason.
 * The inputs go from real encoder output, through random damage to it, to files built to break one
 * limit each, and last to decodes with no time or a raised stop flag. Refusals are matched by a
 * fragment of the reason text, so rewording a decoder message can fail a test here.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <atomic>
#include <chrono>
#include <random>

#include "engine/render/PictureDecoder.h"
#include "support/HostileFiles.h"
#include "support/TestPicture.h"

namespace {

// A small picture with a gradient, written by SDL_image itself in the format asked for.
std::vector<uint8_t> MakePicture(bool png, int w = 24, int h = 16) {
    // RGBA32 names the byte order in memory, not a packed integer, so p[0] below is red on any
    // machine.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Rows are stepped by pitch, which is in bytes and may be more than w * 4.
            auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            // Colour encodes position, so a test can work out any pixel. The cast wraps past 255:
            // red holds up to 26 columns and green up to 18 rows, which the default 24 x 16 stays
            // within.
            p[0] = uint8_t(x * 10);
            p[1] = uint8_t(y * 15);
            p[2] = 200;
            p[3] = 255;
        }
    // The process id keeps test processes running side by side off each other's file. Calls within
    // one process share the path, so they must not overlap.
    const auto path = std::filesystem::temp_directory_path() / ("sizzle-picture-" + std::to_string(::getpid()) + (png ? ".png" : ".jpg"));
    if (png) IMG_SavePNG(s, path.c_str());
    else IMG_SaveJPG(s, path.c_str(), 90);
    SDL_FreeSurface(s);
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses round the first iterator stop this from being parsed as a function
    // declaration.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    return bytes;
}

// PNG is lossless, so its colours must match exactly; JPEG gets a tolerance of 12 per channel. It
// also stores no alpha, so 255 has to be filled in.
TEST(PictureDecoder, DecodesPngAndJpegToTheirOwnSize) {
    for (bool png : {true, false}) {
        SCOPED_TRACE(png ? "png" : "jpeg");
        const auto bytes = MakePicture(png);
        ASSERT_GT(bytes.size(), 30u);
        std::string why;
        auto pixels = PictureDecoder::Decode(bytes, &why);
        ASSERT_TRUE(pixels) << why;
        EXPECT_EQ(pixels->mWidth, 24);
        EXPECT_EQ(pixels->mHeight, 16);
        const Rgba8 c = pixels->At(10, 4);
        // Column 10 gives red 10 * 10 = 100, and row 4 gives green 4 * 15 = 60.
        EXPECT_NEAR(c.r, 100, png ? 0 : 12);
        EXPECT_NEAR(c.g, 60, png ? 0 : 12);
        EXPECT_EQ(c.a, 255);
    }
}

TEST(PictureDecoder, RefusesWhatIsNotASmallPngOrJpeg) {
    auto png = MakePicture(true);
    auto huge = png;
    // The width is big-endian at byte 16: 8 bytes of signature, 4 of chunk length and 4 of chunk
    // type come first. The chunk's checksum is left stale, so the size has to be the reason
    // reported, not the checksum.
    huge[16] = 0x00, huge[17] = 0x01, huge[18] = 0x00, huge[19] = 0x00;  // width 65536 in the header
    const std::vector<uint8_t> gif = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0};
    // One byte over the cap, and starting as a real PNG, so that length is what gets it refused.
    std::vector<uint8_t> tooBig(PictureDecoder::kMaxBytes + 1, 0);
    std::copy(png.begin(), png.end(), tooBig.begin());
    struct Case {
        const char* mName;
        std::vector<uint8_t> mBytes;
        const char* mWhy;
    } cases[] = {
        {"empty", {}, "empty"},
        {"gif", gif, "not a PNG or JPEG"},
        {"huge header", huge, "too large"},
        {"over the byte cap", tooBig, "larger than"},
        {"header only", std::vector<uint8_t>(png.begin(), png.begin() + 40), "ends before its last chunk"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mName);
        std::string why;
        EXPECT_FALSE(PictureDecoder::Decode(c.mBytes, &why));
        EXPECT_NE(why.find(c.mWhy), std::string::npos) << why;
    }
}

// Every mutation of a real file either decodes to a sane picture or is refused; under the sanitizers
// this also proves no read or write goes astray in our checks or in the copy out of the decoder.
TEST(PictureDecoder, MutatedFilesNeverCrashOrGrow) {
    // A fixed seed repeats the same sequence of random numbers on every run.
    std::mt19937 rng(1234);
    for (bool png : {true, false}) {
        const auto original = MakePicture(png);
        int decoded = 0;
        for (int round = 0; round < 600; ++round) {
            auto bytes = original;
            // 600 rounds give each of the four kinds of damage 150 turns per format.
            switch (round % 4) {
                case 0:  // flipped bytes
                    // One to seven flips. The XOR value is 1 to 255, never 0, so each flip really
                    // changes its byte.
                    for (int k = 0; k < 1 + round % 7; ++k) bytes[rng() % bytes.size()] ^= uint8_t(1 + rng() % 255);
                    break;
                case 1:  // cut short
                    // The new length is 0 to size - 1, so at least one byte is lost and an empty
                    // file is possible.
                    bytes.resize(rng() % bytes.size());
                    break;
                case 2:  // random bytes in the header
                    for (int k = 0; k < 4; ++k) bytes[rng() % std::min<size_t>(bytes.size(), 40)] = uint8_t(rng());
                    break;
                case 3:  // a slice repeated
                {
                    const size_t at = rng() % bytes.size();
                    bytes.insert(bytes.begin() + at, bytes.begin(), bytes.begin() + std::min<size_t>(at, 64));
                    break;
                }
            }
            std::string why;
            if (auto p = PictureDecoder::Decode(bytes, &why)) {
                ++decoded;
                EXPECT_LE(p->mWidth, PictureDecoder::kMaxSide);
                EXPECT_LE(p->mHeight, PictureDecoder::kMaxSide);
                EXPECT_EQ(p->mPixels.size(), size_t(p->mWidth) * size_t(p->mHeight));
            } else {
                EXPECT_FALSE(why.empty());
            }
        }
        // Without this the loop would also pass if every file were refused.
        EXPECT_GT(decoded, 0) << "some mutations leave a readable picture";
    }
}

// The files a hostile picture host served: each breaks a limit and is refused before a decoder spends
// its time on it; the same pictures within the limits decode.
TEST(PictureDecoder, HostileFilesAreRefusedAndTheirHonestTwinsDecode) {
    using namespace HostileFiles;
    const std::string png = TestPicture::Png(2048, 2048, Rgba8{30, 160, 90, 255});
    ASSERT_NE(PngChunk(png, "IDAT"), std::string::npos);
    // The scan cases sit either side of the limit: kMaxJpegScans - 10 is accepted and one more is
    // refused. For the chunk length, 13 extra bytes are just enough when only the 12-byte IEND
    // follows the data: the chunk's own checksum then ends one byte past the file.
    struct Case {
        const char* mName;
        std::string mBytes;
        const char* mWhy;  // null: decodes
    } cases[] = {
        {"progressive JPEG, one scan repeated 2000 times", ProgressiveJpeg(2048, 2048, 2000, false), "scans"},
        {"progressive JPEG, one scan over the limit", ProgressiveJpeg(256, 256, PictureDecoder::kMaxJpegScans - 9), "scans"},
        {"progressive JPEG at the scan limit", ProgressiveJpeg(256, 256, PictureDecoder::kMaxJpegScans - 10), nullptr},
        {"plain progressive JPEG of 2048 x 2048", ProgressiveJpeg(2048, 2048), nullptr},
        {"PNG whose data chunk claims 2 GB", PngWithDataLength(png, 0x7ffffff0u), "runs past the end"},
        {"PNG whose data chunk claims one byte more than the file", PngWithDataLength(png, Be32(png, PngChunk(png, "IDAT")) + 13), "runs past the end"},
        {"PNG with more chunks than allowed", PngWithChunks(TestPicture::Png(8, 8, Rgba8{1, 2, 3, 255}), PictureDecoder::kMaxPngChunks), "chunks"},
        {"PNG of 2048 x 2048", png, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mName);
        ASSERT_LE(c.mBytes.size(), PictureDecoder::kMaxBytes) << "within the byte cap: the structure is what is wrong";
        std::string why;
        const auto* data = reinterpret_cast<const uint8_t*>(c.mBytes.data());
        // Time enough for the honest ones under the sanitizers on a busy machine: the structure is tested here.
        PictureDecoder::Limits roomy;
        roomy.mMaxMs = 20000;
        auto picture = PictureDecoder::Decode(std::span<const uint8_t>(data, c.mBytes.size()), &why, roomy);
        if (!c.mWhy) {
            ASSERT_TRUE(picture) << why;
            EXPECT_EQ(picture->mPixels.size(), size_t(picture->mWidth) * size_t(picture->mHeight));
            continue;
        }
        EXPECT_FALSE(picture);
        EXPECT_NE(why.find(c.mWhy), std::string::npos) << why;
        // Refused by the walk itself, before any decoder ran.
        PictureDecoder::Format format;
        int w = 0, h = 0;
        // Peek must succeed even on these broken files, because CheckStructure needs the format it
        // finds.
        ASSERT_TRUE(PictureDecoder::Peek(std::span<const uint8_t>(data, c.mBytes.size()), format, w, h));
        EXPECT_NE(PictureDecoder::CheckStructure(std::span<const uint8_t>(data, c.mBytes.size()), format).find(c.mWhy), std::string::npos);
    }
}

// The decode time and the stop flag end a decode that is under way, in both decoders.
TEST(PictureDecoder, ADecodeStopsAtItsDeadlineOrWhenCancelled) {
    const std::string jpeg = HostileFiles::ProgressiveJpeg(1024, 1024);
    const std::string png = TestPicture::Png(1024, 1024, Rgba8{200, 10, 10, 255});
    // Raised before any decode starts, so no second thread or timing is involved.
    std::atomic<bool> cancel{true};
    // A limit of 0 ms means no time at all, not unlimited time. The cancelled cases keep the
    // normal time limit, so the two ways of stopping can be told apart by their reasons.
    struct Case {
        const char* mName;
        const std::string* mBytes;
        PictureDecoder::Limits mLimits;
        const char* mWhy;
    } cases[] = {
        {"jpeg, no time", &jpeg, {0, nullptr}, "too long"},
        {"png, no time", &png, {0, nullptr}, "too long"},
        {"jpeg, cancelled", &jpeg, {PictureDecoder::kMaxDecodeMs, &cancel}, "abandoned"},
        {"png, cancelled", &png, {PictureDecoder::kMaxDecodeMs, &cancel}, "abandoned"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mName);
        std::string why;
        const auto* data = reinterpret_cast<const uint8_t*>(c.mBytes->data());
        EXPECT_FALSE(PictureDecoder::Decode(std::span<const uint8_t>(data, c.mBytes->size()), &why, c.mLimits));
        EXPECT_NE(why.find(c.mWhy), std::string::npos) << why;
    }
}

}  // namespace
