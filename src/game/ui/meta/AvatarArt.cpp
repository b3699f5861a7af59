/*
 * Draws a framed avatar from two indices, one for the face and one for the ring with its emblem.
 * Build creates the pieces once with placeholder looks, and Set then swaps their sprites in place,
 * so a portrait can be restyled without rebuilding it. Out-of-range indices fall back to the
 * nearest end of each table.
 */
#include "game/ui/meta/AvatarArt.h"

#include <array>

#include "engine/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/ui/widgets/PageBuilder.h"

using namespace PageBuilder;

namespace AvatarArt {

namespace {
const std::array<std::string, 12> kAvatars{"🧑‍🍳", "👩‍🍳", "👨‍🍳", "👩🏽‍🍳", "👨🏾‍🍳", "🧑🏻‍🍳",
                                           "👸",   "🤴",   "🦸",   "🧙",     "🥷",     "🤖"};
const std::array<Color, 6> kFrames{Color{176, 112, 64, 255}, Color{196, 204, 214, 255}, Color{255, 196, 40, 255},
                                   Color{96, 200, 96, 255},  Color{170, 100, 240, 255}, Color{80, 210, 250, 255}};
// Paired by index with kFrames, so both tables must keep the same order and length.
const std::array<std::string, 6> kEmblems{"", "⭐", "🌟", "🍀", "👑", "💎"};
int Clamp(int i, int n) { return i < 0 ? 0 : (i >= n ? n - 1 : i); }
}  // namespace

// The 12 here and the 6 below repeat the table sizes and must change with them.
const std::string& AvatarGlyph(int index) { return kAvatars[size_t(Clamp(index, 12))]; }
Color FrameColour(int index) { return kFrames[size_t(Clamp(index, 6))]; }
const std::string& FrameEmblem(int index) { return kEmblems[size_t(Clamp(index, 6))]; }

Portrait Build(SceneObject* parent, const char* name, Vec2 pos, float diameter) {
    Portrait p;
    p.mRoot = Node(parent, name, pos);
    Circle(p.mRoot, "Disc", {0, 0}, diameter, {255, 240, 214, 255}, {246, 214, 170, 255}, true, false);
    p.mFace = Emoji(p.mRoot, "Face", AvatarGlyph(0), {0, 0}, diameter * 0.72f);
    p.mRing = Ring(p.mRoot, "Ring", {0, 0}, diameter, FrameColour(0), diameter * 0.09f);
    // The star is a placeholder that stays until Set picks the frame's own emblem or hides it.
    p.mEmblem = Emoji(p.mRoot, "Emblem", "⭐", {0, -diameter * 0.46f}, diameter * 0.26f);
    return p;
}

void Set(const Portrait& p, int avatar, int frame) {
    if (p.mFace) p.mFace->mSprite = Sprite::Emoji(AvatarGlyph(avatar));
    if (p.mRing) {
        // The portrait does not store its diameter, so the ring's width supplies it; 0.09 matches
        // the thickness ratio in Build.
        const float d = p.mRing->mSize.x;
        p.mRing->mSprite = Sprite::Shape(Shapes::Ring(FrameColour(frame), d * 0.09f));
    }
    if (p.mEmblem) {
        const std::string& e = FrameEmblem(frame);
        p.mEmblem->Object()->SetActive(!e.empty());
        if (!e.empty()) p.mEmblem->mSprite = Sprite::Emoji(e);
    }
}

}  // namespace AvatarArt
