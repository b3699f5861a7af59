// The screenshot tours are checks: every picture a tour takes is compared, at a quarter of its size,
// with the one committed under tests/reference/<tour>/, within a tolerance, so a change that moves,
// hides or recolours what a player sees fails where it shows.
//
//   SIZZLE_SHOTS=<dir>           the full-size pictures are written there too, for eyeballing
//   SIZZLE_REFRESH_PICTURES=1    after an intended change: the references are written anew from this
//                                build (`make refresh-pictures`); look at them before committing
//
// The tours draw with the headless compositor at fixed 1/60 s frames, so a picture is the same on
// every run of a build; the tolerance absorbs small differences between machines.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/FrontEnd.h"
#include "engine/render/PictureDecoder.h"
#include "engine/render/PngWriter.h"
#include "engine/render/ShapeRaster.h"

class PictureCheck {
public:
    static constexpr int kShrink = 4;                 // 1920x1080 compared as 480x270
    static constexpr int kPixelTolerance = 24;        // per channel, 0..255
    static constexpr double kMaxDifferingShare = 0.004;  // of the small picture's pixels

    explicit PictureCheck(const std::string& tour) : mTour(tour) {
        const char* shots = std::getenv("SIZZLE_SHOTS");
        mRefresh = std::getenv("SIZZLE_REFRESH_PICTURES") != nullptr;
#ifdef SIZZLE_PICTURE_CHECKS
        mCompare = true;
#endif
        mCompare = mCompare || mRefresh;
        namespace fs = std::filesystem;
        if (shots) {
            mFolder = shots;
        } else {
            mFolder = (fs::temp_directory_path() / ("sizzle-pictures-" + tour + "-" + std::to_string(::getpid()))).string();
            mTemporary = true;
        }
        std::error_code ec;
        fs::create_directories(mFolder, ec);
        mReferences = std::string(SIZZLE_SOURCE_DIR) + "/tests/reference/" + tour;
        if (mRefresh) fs::create_directories(mReferences, ec);
        mEnabled = shots || mCompare;
    }
    ~PictureCheck() {
        std::error_code ec;
        if (mTemporary && !mKeep) std::filesystem::remove_all(mFolder, ec);
    }
    PictureCheck(const PictureCheck&) = delete;
    PictureCheck& operator=(const PictureCheck&) = delete;

    // The optimised build checks the pictures; the sanitizer build would draw the same ones far slower.
    bool Enabled() const { return mEnabled; }
    const std::string& Folder() const { return mFolder; }
    // Pictures taken for looking at only (another language than the references'): nothing compared.
    void EyeballOnly() { mCompare = mRefresh = false; }

    // Takes the frame as `path` (inside Folder()) and checks it against its reference.
    void Take(FrontEnd& front, const std::string& path) {
        ASSERT_TRUE(front.SaveScreenshot(path)) << front.Error();
        if (!mCompare) return;
        const std::string name = std::filesystem::path(path).filename().string();
        SCOPED_TRACE(mTour + "/" + name);
        std::string why;
        auto shot = PictureDecoder::DecodeFile(path, &why);
        ASSERT_TRUE(shot) << why;
        PixelBuffer small = Shrink(*shot);
        const std::string reference = mReferences + "/" + name;
        if (mRefresh) {
            ASSERT_TRUE(WritePicture(reference, small, why)) << why;
            return;
        }
        auto expected = PictureDecoder::DecodeFile(reference, &why);
        if (!expected) {
            mKeep = true;
            ADD_FAILURE() << "no reference picture " << reference << " (" << why
                          << "): make refresh-pictures writes it from this build";
            return;
        }
        ASSERT_EQ(expected->mWidth, small.mWidth);
        ASSERT_EQ(expected->mHeight, small.mHeight);
        size_t differing = 0;
        for (size_t i = 0; i < small.mPixels.size(); ++i) {
            const Rgba8 a = small.mPixels[i], b = expected->mPixels[i];
            const int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            if (d > kPixelTolerance) ++differing;
        }
        const double share = double(differing) / double(small.mPixels.size());
        if (share > kMaxDifferingShare) {
            mKeep = true;
            const std::string seen = mFolder + "/seen-" + name;
            WritePicture(seen, small, why);
            ADD_FAILURE() << name << " differs from its reference in " << differing << " of " << small.mPixels.size()
                          << " pixels (" << share * 100 << " %): compare " << seen << " with " << reference
                          << "; after an intended change, make refresh-pictures";
        }
    }

private:
    // Each small pixel is the mean of a kShrink x kShrink block.
    static PixelBuffer Shrink(const PixelBuffer& big) {
        PixelBuffer s;
        s.mWidth = big.mWidth / kShrink;
        s.mHeight = big.mHeight / kShrink;
        s.mPixels.resize(size_t(s.mWidth) * size_t(s.mHeight));
        for (int y = 0; y < s.mHeight; ++y)
            for (int x = 0; x < s.mWidth; ++x) {
                int r = 0, g = 0, b = 0;
                for (int dy = 0; dy < kShrink; ++dy)
                    for (int dx = 0; dx < kShrink; ++dx) {
                        const Rgba8 p = big.At(x * kShrink + dx, y * kShrink + dy);
                        r += p.r;
                        g += p.g;
                        b += p.b;
                    }
                const int n = kShrink * kShrink;
                s.mPixels[size_t(y) * size_t(s.mWidth) + size_t(x)] = Rgba8{uint8_t(r / n), uint8_t(g / n), uint8_t(b / n), 255};
            }
        return s;
    }
    static bool WritePicture(const std::string& path, const PixelBuffer& p, std::string& why) {
        std::vector<uint32_t> argb(p.mPixels.size());
        for (size_t i = 0; i < argb.size(); ++i) {
            const Rgba8 c = p.mPixels[i];
            argb[i] = 0xff000000u | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | uint32_t(c.b);
        }
        return PngWriter::Write(path, argb.data(), p.mWidth, p.mHeight, p.mWidth, why, true);
    }

    std::string mTour, mFolder, mReferences;
    bool mRefresh = false, mCompare = false, mEnabled = false, mTemporary = false, mKeep = false;
};
