/*
 * Builds the pictures of the level map out of UI nodes, panels, circles and emoji. Callers give
 * positions in map units, which Px turns into pixels; the sizes and offsets inside most pieces are
 * plain pixels around the piece's own centre. Environment paints one backdrop from back to front,
 * with its restaurant drawn by Landmark, while the other functions each add one piece under a
 * given parent. Apart from the backdrop and the path, they return the new root so the caller can
 * fill in and show what the game state needs.
 */
#include "scenes/art/MapArt.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/ui/CachedLayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "game/presentation/LanguageHandler.h"
#include "game/ui/menu/MenuArt.h"
#include "game/ui/widgets/PageBuilder.h"

using namespace PageBuilder;

namespace MapArt {
namespace {
Vec2 Px(Vec2 units) { return {units.x * kUnit, units.y * kUnit}; }

// Runs from a at t = 0 to b at t = 1, so t must stay within that range; a channel of 100 mixed
// with 255 at 0.72 gives 211. The result is opaque whatever the inputs' alpha, so transparency has
// to be applied afterwards.
Color Mix(Color a, Color b, float t) {
    auto m = [t](uint8_t x, uint8_t y) { return uint8_t(float(x) + (float(y) - float(x)) * t); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), 255};
}

void Landmark(SceneObject* env, const MapEnvironment& e) {
    // Node is written with its namespace because MapArt has a Node of its own, which hides the one
    // from the using directive.
    SceneObject* shop = PageBuilder::Node(env, "Landmark", Px(e.mLandmark));
    const Color wall = Mix(e.mAccent, Color{255, 255, 255, 255}, 0.72f);
    const Color wallDark = Mix(e.mAccent, Color{255, 255, 255, 255}, 0.5f);
    Panel(shop, "Wall", {0, -10}, {540, 250}, wall, wallDark, 26, true);
    // Striped awning.
    for (int i = 0; i < 7; ++i) {
        // Even stripes take the accent, so with seven stripes both ends are coloured. They are 84
        // wide at steps of 80 and overlap by 4 pixels, and the row reaches 282 to each side, a
        // little past the wall's 270.
        const bool dark = i % 2 == 0;
        Panel(shop, "Awning", {-240.0f + 80.0f * float(i), 130}, {84, 70}, dark ? e.mAccent : Color{255, 252, 246, 255},
              dark ? Mix(e.mAccent, Color{0, 0, 0, 255}, 0.2f) : Color{236, 230, 220, 255}, 14, false);
    }
    Panel(shop, "Roof", {0, 176}, {580, 36}, Mix(e.mAccent, Color{0, 0, 0, 255}, 0.25f), Mix(e.mAccent, Color{0, 0, 0, 255}, 0.4f), 16, true);
    Panel(shop, "Door", {0, -60}, {100, 150}, {150, 92, 54, 255}, {110, 64, 36, 255}, 16, false);
    Circle(shop, "Knob", {30, -64}, 14, Theme::kYellow, Theme::kYellowDark, false);
    for (int s : {-1, 1}) {
        Image* win = Panel(shop, "Window", {float(s) * 170, -20}, {150, 110}, {200, 236, 255, 255}, {150, 200, 240, 255}, 16, false, true);
        Panel(win->Object(), "Sill", {0, -62}, {170, 18}, {255, 255, 255, 255}, {230, 226, 220, 255}, 8, false);
    }
    Image* sign = Circle(shop, "Sign", {0, 236}, 120, {255, 255, 255, 255}, {240, 232, 220, 255}, true);
    Emoji(sign->Object(), "Emblem", e.mSign, {0, 0}, 84);
    Image* banner = Panel(shop, "Banner", {0, 66}, {380, 54}, e.mAccent, Mix(e.mAccent, Color{0, 0, 0, 255}, 0.25f), 24, true, true);
    Text* name = Label(banner->Object(), "Name", TextKey{MenuArt::RestaurantName(e.mRestaurant)},
                       {0, 2}, 34, Color::White(), Theme::kInk, 3);
    // The name is looked up by key and its length varies with the language, so it is fitted into a
    // box that leaves 10 pixels of banner at each side.
    name->mSize = {360, 50};
    name->mBestFit = true;
}
}  // namespace

// `before` is the left neighbour, or null when there is nothing to blend with. Without props the
// landmark is still drawn.
void Environment(SceneObject* parent, const MapEnvironment& e, bool withProps, const MapEnvironment* before) {
    // Nothing in the backdrop moves on its own: it is kept as one prepared picture, and a scrolling
    // map copies that picture instead of composing the sky, hills, ground and scenery every frame.
    SceneObject* env = PageBuilder::Node(parent, "Backdrop", {0, 0});
    env->AddComponent<CachedLayer>();
    // The sky only above the horizon (y = 100 px) and the hills cut off at it: what the ground covers
    // is never painted, which is most of a software frame's cost while the map scrolls.
    Panel(env, "Sky", {0, 310}, {1930, 460}, e.mSkyTop, Mix(e.mSkyTop, e.mSkyBottom, 0.9f), 0, false);
    // Centred at 320 and 440 high, this area ends at y = 100, exactly where the ground's top edge
    // lies. Moving one means moving the other, and the sky, which reaches 20 pixels below that
    // line.
    SceneObject* hills = PageBuilder::Node(env, "Hills", {0, 320});
    hills->AddComponent<Image>(Sprite{}, Vec2{1930, 440});
    // The image above has no picture and serves as the mask's rectangle; hiding the graphic leaves
    // just the clipping.
    hills->AddComponent<Mask>()->mShowGraphic = false;
    // Rolling hills on the horizon, lighter than the ground in front, inside the environment's own
    // width so neighbours never paint over each other.
    const Color hill = Mix(e.mGroundTop, Color{255, 255, 255, 255}, 0.25f);
    // The circles span -960 to 958, inside the backdrop's 965 to each side. Every second one is 30
    // lower, so the tops alternate between y = 420 and 390.
    for (int i = 0; i < 4; ++i)
        Circle(hills, "Hill", {-580.0f + 386.0f * float(i), -280 - 30.0f * float(i % 2)}, 760, hill, e.mGroundTop, false, false);
    Panel(env, "Ground", {0, -220}, {1930, 640}, e.mGroundTop, e.mGroundBottom, 0, false);
    if (before) {
        // The left neighbour's sky and ground laid over this one's start in narrow strips, each less
        // opaque than the one before: the seam becomes a blend (drawn once, into the prepared picture).
        constexpr int kStrips = 24;
        // kLeft is half the backdrop's width of 1930, so the first strip starts at its left edge.
        // If the width changes, this must follow.
        constexpr float kBlend = 360, kLeft = -965;
        const float w = kBlend / kStrips;
        auto fade = [](Color c, float a) {
            c.a = uint8_t(std::lround(255.0f * a));
            return c;
        };
        SceneObject* blend = PageBuilder::Node(env, "Blend", {0, 0});
        for (int i = 0; i < kStrips; ++i) {
            const float t = (float(i) + 0.5f) / kStrips;
            // A smooth fall instead of a straight one, taken at the strip's middle: the first
            // strip rounds to alpha 255 and the last to 0, so neither end of the blend shows an
            // edge.
            const float a = 1.0f - t * t * (3 - 2 * t);
            const float x = kLeft + w * (float(i) + 0.5f);
            // The colours are mixed first and faded second, since Mix would reset the alpha. One
            // extra pixel of width overlaps the next strip and prevents hairline gaps, and the
            // height matches the full sky so the horizons line up.
            Panel(blend, "Sky", {x, 310}, {w + 1, 460}, fade(before->mSkyTop, a),
                  fade(Mix(before->mSkyTop, before->mSkyBottom, 0.9f), a), 0, false);
            Panel(blend, "Ground", {x, -220}, {w + 1, 640}, fade(before->mGroundTop, a), fade(before->mGroundBottom, a), 0, false);
        }
    }
    // Drawn after the blend, so the neighbour's colours do not tint the restaurant.
    Landmark(env, e);
    if (!withProps) return;
    for (const MapProp& p : e.mProps) Emoji(env, "Prop", p.mGlyph, Px(p.mPos), p.mSize * kUnit);
}

// Lays the stones flat along the x axis of a node at the midpoint and turns that node. For a step
// of 300 by 400 pixels the length is 500 and the angle about 53 degrees. Two equal points give a
// short round stone, as nothing is divided by the length.
void PathSegment(SceneObject* parent, Vec2 a, Vec2 b, Color colour) {
    const Vec2 pa = Px(a), pb = Px(b);
    const float dx = pb.x - pa.x, dy = pb.y - pa.y;
    const float len = std::sqrt(dx * dx + dy * dy);
    const float angle = std::atan2(dy, dx) * 180.0f / 3.14159265f;
    SceneObject* seg = PageBuilder::Node(parent, "Path", {(pa.x + pb.x) / 2, (pa.y + pb.y) / 2});
    seg->SetLocalRotation(angle);
    // Both panels are longer than the segment, by 15 and 12 pixels at each end, so their round
    // ends overlap where segments meet. The edge sits 4 pixels lower and shows as a thicker rim on
    // one side.
    Panel(seg, "Edge", {0, -4}, {len + 30, 40}, Mix(colour, Color{90, 60, 40, 255}, 0.35f), Mix(colour, Color{90, 60, 40, 255}, 0.45f), 20, false);
    Panel(seg, "Stone", {0, 0}, {len + 24, 30}, colour, Mix(colour, Color{200, 170, 130, 255}, 0.3f), 15, false);
}

SceneObject* Node(SceneObject* parent, Vec2 pos) {
    SceneObject* n = PageBuilder::Node(parent, "Level", Px(pos));
    // A node is drawn as one small picture (badge, shadow, number, stars, ticket, lock) until it moves
    // on its own: the key level breathes and is drawn piece by piece.
    n->AddComponent<CachedLayer>();
    Image* icon = n->AddComponent<Image>(Sprite::Shape(Shapes::Circle(Theme::kGreen, Theme::kGreenDark, Trim::None, true)), Vec2{68, 68});
    icon->mShadow = true;
    // Left empty for the caller to fill. The stars, ticket and lock below start shown, so the
    // caller also has to hide those that do not apply.
    Label(n, "Number", "", {0, 1}, 32, Color::White(), Theme::kInk, 4);
    SceneObject* stars = PageBuilder::Node(n, "Stars", {0, 44});
    for (int i = 0; i < 3; ++i) Emoji(stars, "Star", "⭐", {-24.0f + 24.0f * float(i), i == 1 ? 6.0f : 0.0f}, 26);
    Emoji(n, "Ticket", "🎫", {36, -28}, 34);
    // Shares the lower right corner with the ticket, so showing both makes them overlap.
    Emoji(n, "Lock", "🔒", {28, -26}, 28);
    return n;
}

SceneObject* Locker(SceneObject* parent, Vec2 pos, const char* nextEmblem) {
    SceneObject* l = PageBuilder::Node(parent, "Locker", Px(pos));
    Image* gate = l->AddComponent<Image>(Sprite::Shape(Shapes::Panel({150, 110, 80, 255}, {104, 70, 46, 255}, 26, Trim::None, true)),
                                         Vec2{170, 250});
    gate->mShadow = true;
    for (int i = 0; i < 3; ++i) Panel(l, "Bar", {-50.0f + 50.0f * float(i), 0}, {16, 230}, {92, 60, 40, 255}, {70, 44, 28, 255}, 8, false);
    // Added after the bars, so it covers the middle one.
    Image* plaque = Circle(l, "Plaque", {0, 60}, 100, {255, 255, 255, 255}, {236, 226, 214, 255}, true);
    Emoji(plaque->Object(), "Next", nextEmblem, {0, 0}, 70);
    Emoji(l, "Lock", "🔒", {0, -26}, 70);
    Image* pill = Panel(l, "Tickets", {0, -104}, {170, 54}, Theme::kYellow, Theme::kYellowDark, 26, true, true);
    Emoji(pill->Object(), "Ticket", "🎫", {-58, 0}, 40);
    // A placeholder until the caller writes the real ticket count.
    Label(pill->Object(), "Count", "0/0", {18, 1}, 30, Color::White(), Theme::kInk, 3);
    return l;
}

SceneObject* UpgradeButton(SceneObject* parent, Vec2 pos, Color accent) {
    SceneObject* b = PageBuilder::Node(parent, "ButtonUpgrade", Px(pos));
    b->SetTag("ButtonUpgrade");
    Image* face = b->AddComponent<Image>(Sprite::Shape(Shapes::Panel(Theme::kBlue, Theme::kBlueDark, 40, Trim::None, true)), Vec2{250, 92});
    face->mShadow = true;
    Emoji(b, "Icon", "🔧", {-82, 2}, 60);
    Text* t = Label(b, "Caption", TextKey{"UPGRADE"}, {30, 2}, 34, Color::White(), Theme::kInk, 3);
    // The box spans -50 to 110, just right of the icon's edge at -52, so a long translation
    // shrinks instead of running into the wrench.
    t->mSize = {160, 60};
    t->mBestFit = true;
    (void)accent;
    return b;
}

// Has the upgrade button's size and icon place, so it fits the same spot, but carries no
// "ButtonUpgrade" tag and is not found as one.
SceneObject* AllMaxBadge(SceneObject* parent, Vec2 pos) {
    SceneObject* b = PageBuilder::Node(parent, "AllMax", Px(pos));
    Image* face = b->AddComponent<Image>(Sprite::Shape(Shapes::Panel(Theme::kYellow, Theme::kYellowDark, 40, Trim::Gold, true)), Vec2{250, 92});
    face->mShadow = true;
    Emoji(b, "Icon", "🏆", {-82, 2}, 60);
    Label(b, "Caption", TextKey{"MAX"}, {30, 2}, 40, Color::White(), Theme::kInk, 3);
    return b;
}

SceneObject* PowerPickup(SceneObject* parent, Vec2 pos, const char* glyph) {
    SceneObject* p = PageBuilder::Node(parent, "PowerPickup", Px(pos));
    // The disc is on the root itself, so its 96 pixel size is that of the whole pickup, with the
    // glyph as a child on top.
    Image* glow = p->AddComponent<Image>(Sprite::Shape(Shapes::Circle({255, 244, 180, 255}, {255, 196, 60, 255}, Trim::Gold, true)), Vec2{96, 96});
    glow->mShadow = true;
    Emoji(p, "Icon", glyph, {0, 2}, 66);
    return p;
}

}  // namespace MapArt
