/*
 * Turns sizes in world units into shape styles and builds the sprite children that the room's
 * pictures consist of. Add is the base that AddEmoji and Drizzle go through, while Group makes a
 * holder without a sprite. Drawing order is set per object, so moving a finished picture forward
 * or back takes ShiftOrder once or an OrderFollow on each part.
 */
#include "scenes/art/ArtKit.h"

#include "engine/SceneObject.h"
#include "engine/render/SpriteRenderer.h"

namespace ArtKit {

ShapeStyle Box(Color top, Color bottom, float radius, Trim trim, bool gloss, Color outline, float outlineWidth) {
    ShapeStyle s = Shapes::Panel(top, bottom, radius * 100.f, trim, gloss);
    s.mOutline = Shapes::ToRgba(outline);
    s.mOutlineWidth = outlineWidth * 100.f;
    return s;
}

ShapeStyle Disc(Color top, Color bottom, Trim trim, bool gloss, Color outline, float outlineWidth) {
    ShapeStyle s = Shapes::Circle(top, bottom, trim, gloss);
    s.mOutline = Shapes::ToRgba(outline);
    s.mOutlineWidth = outlineWidth * 100.f;
    return s;
}

Trim TrimForLevel(int level) {
    // Levels above 3 stay gold, and 0 or less counts as plain.
    if (level >= 3) return Trim::Gold;
    if (level == 2) return Trim::Silver;
    return Trim::Plain;
}

SceneObject* Add(SceneObject* parent, const char* name, const Sprite& sprite, Vec2 size, Vec2 pos, int order,
                 bool shadow) {
    SceneObject* o = SceneObject::Create(name, parent);
    o->SetLocalPosition(pos);
    o->SetOrder(order);
    auto* r = o->AddComponent<SpriteRenderer>(sprite, size);
    r->mShadow = shadow;
    return o;
}

SceneObject* AddEmoji(SceneObject* parent, const char* name, const char* glyph, float size, Vec2 pos, int order) {
    return Add(parent, name, Sprite::Emoji(glyph), {size, size}, pos, order);
}

void ShiftOrder(SceneObject* obj, int delta) {
    if (!obj) return;
    obj->SetOrder(obj->Order() + delta);
    for (auto& c : obj->Children()) ShiftOrder(c.get(), delta);
}

SceneObject* Group(SceneObject* parent, const char* name, int order) {
    SceneObject* g = SceneObject::Create(name, parent);
    g->SetOrder(order);
    return g;
}

Color Shade(Color c, float f) { return Color{uint8_t(c.r * f), uint8_t(c.g * f), uint8_t(c.b * f), c.a}; }

void Drizzle(SceneObject* parent, Color c, float width, int order) {
    const int n = 5;
    for (int i = 0; i < n; ++i) {
        // Width 1 puts the centres at -0.4, -0.2, 0, 0.2 and 0.4. Each stroke is 0.26 long, so
        // neighbours overlap and the zigzag has no holes.
        float x = -width / 2 + width * (i + 0.5f) / n;
        SceneObject* s = Add(parent, "Stroke", Sprite::Shape(Box(c, c, 0.03f)), {width / n + 0.06f, 0.065f}, {x, 0}, order);
        s->SetLocalRotation(i % 2 ? 22.f : -22.f);
    }
}

}  // namespace ArtKit

void OrderFollow::OnFrame(float) {
    // An object without a parent keeps the order it has.
    SceneObject* o = Object();
    if (o && o->Parent()) o->SetOrder(o->Parent()->Order() + mOffset);
}
