// The emoji atlas draws its common set on worker threads while the first screen is being built. Whoever
// asks first, and for whichever glyph, the atlas must come out the same, and a device closed before
// anyone asked must neither wait forever nor leak what the workers drew.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "RenderFixture.h"
#include "engine/render/EmojiAtlas.h"
#include "engine/render/FrontEnd.h"

namespace {
const std::string kEmojiFont = FrontEndOptions{}.mEmojiPath;

// Every texel of a region, for comparing pictures across two atlases.
std::vector<uint32_t> Texels(const TextureRegion& r) {
    std::vector<uint32_t> out;
    void* px = nullptr;
    int pitch = 0;
    if (!r || SDL_LockTexture(r.mTexture, nullptr, &px, &pitch) != 0) return out;
    for (int y = r.mY; y < r.mY + r.mH; ++y)
        for (int x = r.mX; x < r.mX + r.mW; ++x)
            out.push_back(static_cast<const uint32_t*>(px)[size_t(y) * size_t(pitch / 4) + size_t(x)]);
    SDL_UnlockTexture(r.mTexture);
    return out;
}

struct Cell {
    int x, y, w, h;
    std::vector<uint32_t> texels;
    bool operator==(const Cell&) const = default;
};
Cell CellOf(EmojiAtlas& atlas, const std::string& glyph) {
    const TextureRegion r = atlas.Get(glyph);
    return {r.mX, r.mY, r.mW, r.mH, Texels(r)};
}
}  // namespace

class EmojiAtlasTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        if (!mDevice->Emoji().Open(kEmojiFont)) GTEST_SKIP() << "no emoji font at " << kEmojiFont;
    }
};

TEST_F(EmojiAtlasTest, TheFirstQuestionGetsAFinishedPictureAndTheSameAtlasWhicheverGlyphItIs) {
    const std::vector<std::string>& set = EmojiAtlas::CommonSet();
    // Asked at once, before the workers can have finished: the last glyph of the set first.
    const Cell lastFirst = CellOf(mDevice->Emoji(), set.back());
    EXPECT_GT(lastFirst.w, 0);
    EXPECT_FALSE(lastFirst.texels.empty());
    EXPECT_GE(mDevice->Emoji().Count(), set.size());

    // A second device asks in the set's order, after its workers had all the time they wanted.
    RenderDevice other;
    ASSERT_TRUE(other.Open(true, "other")) << other.Error();
    ASSERT_TRUE(other.Emoji().Open(kEmojiFont));
    SDL_Delay(200);
    for (const std::string& g : set) {
        SCOPED_TRACE(g);
        EXPECT_EQ(CellOf(other.Emoji(), g), CellOf(mDevice->Emoji(), g));
    }
    // A glyph beyond the set is still drawn on first use, after the set's cells.
    const TextureRegion pizza = mDevice->Emoji().Get("🍕");
    EXPECT_TRUE(pizza);
    EXPECT_EQ(mDevice->Emoji().Count(), set.size() + 1);
}

TEST_F(EmojiAtlasTest, ADeviceClosedBeforeAnyPictureWasAskedForEndsCleanly) {
    // The workers may still be drawing: closing waits for them and frees what they drew (the sanitizer
    // build reports a leak or a use after free here).
    mDevice->Close();
    RenderDevice again;
    ASSERT_TRUE(again.Open(true, "again")) << again.Error();
    ASSERT_TRUE(again.Emoji().Open(kEmojiFont));
    EXPECT_TRUE(again.Emoji().Get(EmojiAtlas::CommonSet().front()));
}
