// Small helpers the room's pictures are made with: a sprite child in one call, the Burger palette,
// the trim of an upgrade level, and a component that keeps a part drawn with the object it belongs to.
//
//   SceneObject* bun = ArtKit::Add(food, "Bun", Sprite::Shape(ArtKit::Box(Palette::kBun, ...)),
//                                  {1.2f, 0.3f}, {0, -0.1f}, Layer::kFood);
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/Sprite.h"

class SceneObject;
class SpriteRenderer;

// Drawing orders of the room, back to front. Customers switch between 0 and 1 themselves.
namespace Layer {
constexpr int kBackdrop = -100;
constexpr int kCustomer = 0;
constexpr int kCounter = 10;
constexpr int kStation = 20;
constexpr int kFood = 24;
constexpr int kTimer = 30;
constexpr int kBubble = 40;
constexpr int kBubbleFood = 42;
constexpr int kEffect = 50;
constexpr int kFlying = 80;
}  // namespace Layer

namespace Palette {
constexpr Color kBunTop{242, 166, 72, 255}, kBunBottom{214, 128, 45, 255};
constexpr Color kPattyRaw{232, 112, 120, 255}, kPattyRawDark{196, 78, 92, 255};
constexpr Color kPattyCooked{128, 70, 38, 255}, kPattyCookedDark{92, 48, 26, 255};
constexpr Color kBurnt{52, 40, 36, 255}, kBurntDark{28, 22, 20, 255};
constexpr Color kCheese{255, 206, 64, 255}, kCheeseDark{240, 170, 30, 255};
constexpr Color kTomato{236, 64, 52, 255}, kTomatoDark{196, 40, 36, 255};
constexpr Color kLettuce{120, 200, 80, 255}, kLettuceDark{70, 160, 60, 255};
constexpr Color kKetchup{214, 34, 30, 255}, kMustard{250, 196, 20, 255};
constexpr Color kSteel{214, 220, 228, 255}, kSteelDark{150, 160, 172, 255};
constexpr Color kGrill{58, 60, 68, 255}, kGrillDark{34, 36, 42, 255};
constexpr Color kWood{196, 124, 70, 255}, kWoodDark{150, 88, 48, 255};
constexpr Color kWhite{255, 255, 255, 255}, kCream{255, 248, 236, 255};
constexpr Color kShadowInk{60, 40, 30, 255};
}  // namespace Palette

namespace ArtKit {
// A rounded box style; radius in world units (drawn at 100 px per unit).
ShapeStyle Box(Color top, Color bottom, float radius, Trim trim = Trim::None, bool gloss = false,
               Color outline = Color::Clear(), float outlineWidth = 0);
ShapeStyle Disc(Color top, Color bottom, Trim trim = Trim::None, bool gloss = false, Color outline = Color::Clear(),
                float outlineWidth = 0);
// Upgrade level 1..3 -> plain, silver, gold.
Trim TrimForLevel(int level);
// A child object with a sprite of `size` world units at local `pos`, drawn at `order`.
SceneObject* Add(SceneObject* parent, const char* name, const Sprite& sprite, Vec2 size, Vec2 pos, int order,
                 bool shadow = false);
SceneObject* AddEmoji(SceneObject* parent, const char* name, const char* glyph, float size, Vec2 pos, int order);
// Sets the drawing order of an object and all of its descendants, keeping their offsets from `obj`.
void ShiftOrder(SceneObject* obj, int delta);
// An empty child drawn at `order`, to hold the pieces of one picture.
SceneObject* Group(SceneObject* parent, const char* name, int order);
// `c` darkened (f < 1) or lightened (f > 1) channel by channel, alpha kept.
Color Shade(Color c, float f);
// A wavy sauce line of `width` world units: short tilted strokes side by side.
void Drizzle(SceneObject* parent, Color c, float width, int order);
}  // namespace ArtKit

// Keeps this object's drawing order at its parent's plus an offset, so the parts of a figure, a
// bottle or a flying dish stay together when the game moves the whole thing forward or back.
class OrderFollow : public Component {
public:
    explicit OrderFollow(int offset = 0) : mOffset(offset) {}
    int mOffset;
    void OnFrame(float) override;
    void OnShown() override { OnFrame(0); }
};
