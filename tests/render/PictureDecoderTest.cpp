#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/render/PictureDecoder.h"

namespace {

// A small picture with a gradient, written by SDL_image itself in the format asked for.
std::vector<uint8_t> MakePicture(bool png, int w = 24, int h = 16) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = uint8_t(x * 10);
            p[1] = uint8_t(y * 15);
            p[2] = 200;
            p[3] = 255;
        }
    const auto path = std::filesystem::temp_directory_path() / ("sizzle-picture-" + std::to_string(::getpid()) + (png ? ".png" : ".jpg"));
    if (png) IMG_SavePNG(s, path.c_str());
    else IMG_SaveJPG(s, path.c_str(), 90);
    SDL_FreeSurface(s);
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    return bytes;
}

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
        EXPECT_NEAR(c.r, 100, png ? 0 : 12);
        EXPECT_NEAR(c.g, 60, png ? 0 : 12);
        EXPECT_EQ(c.a, 255);
    }
}

TEST(PictureDecoder, RefusesWhatIsNotASmallPngOrJpeg) {
    auto png = MakePicture(true);
    auto huge = png;
    huge[16] = 0x00, huge[17] = 0x01, huge[18] = 0x00, huge[19] = 0x00;  // width 65536 in the header
    const std::vector<uint8_t> gif = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0};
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
    std::mt19937 rng(1234);
    for (bool png : {true, false}) {
        const auto original = MakePicture(png);
        int decoded = 0;
        for (int round = 0; round < 600; ++round) {
            auto bytes = original;
            switch (round % 4) {
                case 0:  // flipped bytes
                    for (int k = 0; k < 1 + round % 7; ++k) bytes[rng() % bytes.size()] ^= uint8_t(1 + rng() % 255);
                    break;
                case 1:  // cut short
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
        EXPECT_GT(decoded, 0) << "some mutations leave a readable picture";
    }
}

}  // namespace
