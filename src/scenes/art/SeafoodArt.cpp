/*
 * Draws the seafood kitchen from shapes and emoji: stations into a caller's group, foods as a
 * group per cooking state, and dishes as layered pictures. Names select the drawing, and the Known
 * functions report which names are covered. The helpers for a mussel, an octopus and a shrimp are
 * shared by foods and dishes, and some stations use them too, so changing one alters the
 * ingredient wherever it is drawn. Dishes file each part under its TableDishes value, and
 * DishParts must list the same values.
 */
#include "scenes/art/SeafoodArt.h"

#include "engine/SceneObject.h"
#include "scenes/art/ArtKit.h"

using namespace Palette;

namespace {

constexpr Color kSea{50, 140, 200, 255}, kSeaDark{30, 100, 160, 255};
// Raw and cooked mussels share this shell colour; only the visible meat tells them apart.
constexpr Color kShell{60, 50, 80, 255}, kShellDark{36, 30, 52, 255};
constexpr Color kMussel{255, 160, 90, 255}, kMusselDark{230, 120, 60, 255};
constexpr Color kOctopus{236, 120, 150, 255}, kOctopusDark{200, 80, 116, 255};
constexpr Color kShrimp{255, 140, 100, 255}, kShrimpDark{230, 100, 70, 255};
// An alpha of 235 leaves the drink slightly see-through, both in the jug and in the glass.
constexpr Color kLemonade{255, 246, 170, 235}, kLemonadeDark{250, 226, 110, 235};

Sprite Box(Color top, Color bottom, float r, Trim trim = Trim::None, bool gloss = false) {
    return Sprite::Shape(ArtKit::Box(top, bottom, r, trim, gloss));
}
Sprite Disc(Color top, Color bottom, Trim trim = Trim::None, bool gloss = false) {
    return Sprite::Shape(ArtKit::Disc(top, bottom, trim, gloss));
}

using ArtKit::Group;

using ArtKit::Shade;

// A small blue-and-white bowl of one garnish, shown by its emoji so it reads at a glance.
void GarnishBowl(SceneObject* g, const char* glyph, Trim trim, int order) {
    // Its width of 0.82 equals the fallback width in StationSize, which is what the garnish
    // stations report.
    ArtKit::Add(g, "Bowl", Box(kWhite, Color{214, 226, 240, 255}, 0.26f, trim, true), {0.82f, 0.42f}, {0, -0.2f}, order,
                true);
    ArtKit::Add(g, "Band", Box(kSea, kSeaDark, 0.03f), {0.82f, 0.07f}, {0, -0.12f}, order);
    ArtKit::AddEmoji(g, "Food", glyph, 0.5f, {0, 0.08f}, order);
}

// One mussel, closed (raw) or open with its orange meat (cooked).
void Mussel(SceneObject* g, bool open, Color shell, Vec2 at, float rot, int order) {
    // The darker half of the shell is derived from the colour passed in, so a burnt shell needs no
    // second colour.
    SceneObject* m = ArtKit::Add(g, "Shell", Box(shell, Shade(shell, 0.7f), 0.12f, Trim::None, true), {0.3f, 0.17f}, at,
                                 order);
    m->SetLocalRotation(rot);
    // The meat takes the same rotation as its shell but goes one order higher, so in a heap every
    // piece of meat lies above all the shells, neighbours included. Callers putting something on
    // top need order + 2 or more.
    if (open)
        ArtKit::Add(g, "Meat", Disc(kMussel, kMusselDark, Trim::None, true), {0.18f, 0.1f}, at + Vec2{0, 0.02f},
                    order + 1)
            ->SetLocalRotation(rot);
}

// Five tentacles fan out from x -0.24 to 0.24, turned from -30 to 30 in steps of 15, so the middle
// one hangs straight. Scale applies to sizes and positions but not to the angles or the corner
// radius.
void Octopus(SceneObject* g, Color body, int order, float scale = 1.0f) {
    for (int i = 0; i < 5; ++i)
        ArtKit::Add(g, "Tentacle", Box(body, Shade(body, 0.82f), 0.05f, Trim::None, true), Vec2{0.1f, 0.34f} * scale,
                    Vec2{-0.24f + 0.12f * i, -0.12f} * scale, order)
            ->SetLocalRotation(-30.f + 15.f * i);
    // The head reaches down to y -0.08 while the tentacles go up to 0.05, so drawing it one order
    // higher hides where they begin.
    ArtKit::Add(g, "Head", Disc(body, Shade(body, 0.85f), Trim::None, true), Vec2{0.44f, 0.36f} * scale,
                Vec2{0, 0.1f} * scale, order + 1);
}

// The body is a ring and rot turns only that; the tail stays upright at a fixed offset from the
// given position.
void Shrimp(SceneObject* g, Color body, Vec2 at, float rot, int order) {
    SceneObject* s = ArtKit::Add(g, "Shrimp", Sprite::Shape(Shapes::Ring(body, 9)), {0.3f, 0.3f}, at, order);
    s->SetLocalRotation(rot);
    ArtKit::Add(g, "Tail", Box(Shade(body, 0.85f), Shade(body, 0.7f), 0.03f), {0.1f, 0.08f}, at + Vec2{0.14f, -0.1f},
                order);
}

}  // namespace

namespace SeafoodArt {

// Must list the same names as the branches of StationBody; a name present in only one of them
// would be reported wrongly or not drawn.
bool KnownStation(const std::string& art) {
    static const char* kArts[] = {"MusselNet", "SteamPot", "SeaPlate", "LemonDish", "OliveDish", "SeaParsley",
                                  "OctopusTray", "Plancha", "CucumberDish", "SeaTomatoDish", "ShrimpBowl", "BoilPot",
                                  "SeaLettuceDish", "CherryDish", "OnionDish", "LemonadeJug", "SeaGlass"};
    for (const char* a : kArts)
        if (art == a) return true;
    return false;
}

// Sizes are kept by hand beside the drawings, with stations of like shape sharing a line.
Vec2 StationSize(const std::string& art) {
    if (art == "MusselNet" || art == "OctopusTray" || art == "ShrimpBowl") return {1.05f, 0.9f};
    if (art == "SteamPot" || art == "Plancha" || art == "BoilPot") return {1.05f, 0.95f};
    if (art == "SeaPlate") return {1.05f, 0.82f};
    if (art == "LemonadeJug") return {1.0f, 1.1f};
    if (art == "SeaGlass") return {0.55f, 0.8f};
    // Unknown names end here too, so a new station that is not a garnish bowl needs its own line
    // above.
    return {0.82f, 0.8f};  // the garnish bowls
}

// Where food rests relative to the station's origin. For the pots and the plancha this is close to
// the centre of the cooking surface, at y 0.05 and 0.04 in StationBody.
Vec2 StationFoodAnchor(const std::string& art) {
    if (art == "SteamPot" || art == "BoilPot" || art == "Plancha") return {0, 0.06f};
    if (art == "SeaPlate") return {0, 0.02f};
    if (art == "SeaGlass") return {0, 0.06f};
    return {0, 0};
}

// Adds the pieces of the named station to g and returns whether the name was known; for an unknown
// one g is left as it was. The level only chooses the trim. The highest piece is the octopus head
// on its tray, at order + 2.
bool StationBody(SceneObject* g, const std::string& art, int level, int order) {
    const Trim trim = ArtKit::TrimForLevel(level);
    if (art == "MusselNet") {
        ArtKit::Add(g, "Bucket", Box(kSea, kSeaDark, 0.2f, trim, true), {0.95f, 0.55f}, {0, -0.18f}, order, true);
        ArtKit::Add(g, "Rope", Box(Color{236, 220, 180, 255}, Color{210, 190, 150, 255}, 0.03f), {0.95f, 0.06f},
                    {0, 0.04f}, order);
        // Five closed shells alternate between y 0.14 and 0.19 and turn from -20 to 20, which
        // makes an even row look like a loose heap. At order + 1 they lie over the bucket and its
        // rope.
        for (int i = 0; i < 5; ++i)
            Mussel(g, false, kShell, {-0.3f + 0.15f * i, 0.14f + 0.05f * float(i % 2)}, -20.f + 10.f * i, order + 1);
    } else if (art == "SteamPot" || art == "BoilPot") {
        // Both pots have the same hob, flame and handles; the boiling one is red with pale water,
        // the steaming one dark inside.
        const bool boil = art == "BoilPot";
        ArtKit::Add(g, "Hob", Box(Color{60, 60, 68, 255}, Color{36, 36, 42, 255}, 0.12f, trim, true), {1.05f, 0.9f},
                    {0, -0.04f}, order, true);
        // As wide as the pot but reaching down to y -0.28 against the pot's -0.27, so only a thin
        // edge of flame shows below it.
        ArtKit::Add(g, "Flame", Disc(Color{120, 180, 255, 200}, Color{60, 110, 240, 200}), {0.84f, 0.6f}, {0, 0.02f},
                    order);
        ArtKit::Add(g, "Pot", Disc(boil ? Color{214, 80, 60, 255} : Color{90, 90, 100, 255},
                                   boil ? Color{170, 50, 40, 255} : Color{54, 54, 62, 255}, Trim::None, true),
                    {0.84f, 0.62f}, {0, 0.04f}, order);
        ArtKit::Add(g, "Inside", Disc(boil ? Color{190, 220, 240, 255} : Color{40, 40, 46, 255},
                                      boil ? Color{160, 200, 230, 255} : Color{30, 30, 36, 255}),
                    {0.66f, 0.46f}, {0, 0.05f}, order);
        // The factor 0.96 mirrors the second handle: x is -0.48 for the first and 0.48 for the
        // second.
        for (int i = 0; i < 2; ++i)
            ArtKit::Add(g, "Handle", Box(Color{40, 40, 44, 255}, Color{20, 20, 24, 255}, 0.03f), {0.14f, 0.08f},
                        {-0.48f + 0.96f * i, 0.06f}, order);
    } else if (art == "SeaPlate") {
        ArtKit::Add(g, "Plate", Disc(kWhite, Color{222, 230, 240, 255}, trim, true), {1.05f, 0.76f}, {0, -0.05f}, order,
                    true);
        ArtKit::Add(g, "Rim", Sprite::Shape(Shapes::Ring(kSea, 5)), {0.9f, 0.62f}, {0, -0.05f}, order);
    } else if (art == "OctopusTray") {
        ArtKit::Add(g, "Tray", Box(kSteel, kSteelDark, 0.12f, trim, true), {1.0f, 0.62f}, {0, -0.14f}, order, true);
        ArtKit::Add(g, "Ice", Box(Color{236, 248, 255, 255}, Color{210, 232, 246, 255}, 0.08f), {0.84f, 0.44f},
                    {0, -0.12f}, order);
        // The octopus gets a group of its own so that it can be moved as one piece. Its colour is
        // the raw one from Food, so it looks the same before and after it leaves the tray.
        SceneObject* o = Group(g, "Octopus", order + 1);
        o->SetLocalPosition({0, 0.02f});
        Octopus(o, Color{240, 170, 190, 255}, order + 1, 0.9f);
    } else if (art == "Plancha") {
        ArtKit::Add(g, "Base", Box(kSteel, kSteelDark, 0.12f, trim, true), {1.05f, 0.9f}, {0, -0.02f}, order, true);
        ArtKit::Add(g, "Plate", Box(Color{70, 70, 78, 255}, Color{44, 44, 50, 255}, 0.08f), {0.88f, 0.64f}, {0, 0.04f},
                    order);
        // The bars lie at y -0.18, -0.04, 0.10 and 0.24, inside the plate's span of -0.28 to 0.36.
        for (int i = 0; i < 4; ++i)
            ArtKit::Add(g, "Bar", Box(Color{96, 98, 108, 255}, Color{80, 82, 90, 255}, 0.02f), {0.78f, 0.04f},
                        {0, -0.18f + 0.14f * i}, order);
    } else if (art == "ShrimpBowl") {
        ArtKit::Add(g, "Bowl", Box(kWhite, Color{214, 226, 240, 255}, 0.3f, trim, true), {1.0f, 0.5f}, {0, -0.18f}, order,
                    true);
        ArtKit::Add(g, "Band", Box(kSea, kSeaDark, 0.03f), {1.0f, 0.07f}, {0, -0.1f}, order);
        ArtKit::AddEmoji(g, "Shrimp", "🦐", 0.42f, {-0.18f, 0.12f}, order + 1);
        ArtKit::AddEmoji(g, "Shrimp", "🦐", 0.42f, {0.2f, 0.16f}, order + 1);
    } else if (art == "LemonadeJug") {
        // The stand ends at y -0.38 and the jar begins at -0.4, so the jar rests on it without a
        // gap.
        ArtKit::Add(g, "Stand", Box(kWood, kWoodDark, 0.06f, trim), {0.9f, 0.16f}, {0, -0.46f}, order, true);
        ArtKit::Add(g, "Jar", Box(kLemonade, kLemonadeDark, 0.2f, trim, true), {0.8f, 0.8f}, {0, 0.0f}, order);
        // The middle lemon sits 0.1 higher than the outer two, and order + 1 places all three over
        // the jar's own colour.
        for (int i = 0; i < 3; ++i)
            ArtKit::AddEmoji(g, "Lemon", "🍋", 0.22f, {-0.2f + 0.2f * i, -0.05f + 0.1f * float(i % 2)}, order + 1);
        ArtKit::Add(g, "Lid", Box(kSea, kSeaDark, 0.06f), {0.84f, 0.14f}, {0, 0.44f}, order);
        // Straddles the lower edge of the jar, so it needs the higher order to stay in front of
        // both jar and stand.
        ArtKit::Add(g, "Tap", Box(kSteel, kSteelDark, 0.03f), {0.14f, 0.12f}, {0.0f, -0.36f}, order + 1);
    } else if (art == "SeaGlass") {
        ArtKit::Add(g, "Coaster", Disc(Color{200, 160, 110, 255}, Color{170, 130, 86, 255}, trim), {0.5f, 0.18f},
                    {0, -0.32f}, order);
        // A faint outline of a glass, with alpha falling from 90 to 60, marks the empty place
        // where the drink goes.
        ArtKit::Add(g, "Ghost", Box(Color{255, 255, 255, 90}, Color{255, 255, 255, 60}, 0.07f), {0.4f, 0.52f},
                    {0, -0.02f}, order);
    } else if (art == "LemonDish") {
        // The remaining stations differ only in their emoji; the bowl, its band and the trim all
        // come from GarnishBowl.
        GarnishBowl(g, "🍋", trim, order);
    } else if (art == "OliveDish") {
        GarnishBowl(g, "🫒", trim, order);
    } else if (art == "SeaParsley") {
        GarnishBowl(g, "🌿", trim, order);
    } else if (art == "CucumberDish") {
        GarnishBowl(g, "🥒", trim, order);
    } else if (art == "SeaTomatoDish") {
        GarnishBowl(g, "🍅", trim, order);
    } else if (art == "SeaLettuceDish") {
        GarnishBowl(g, "🥬", trim, order);
    } else if (art == "CherryDish") {
        GarnishBowl(g, "🍒", trim, order);
    } else if (art == "OnionDish") {
        GarnishBowl(g, "🧅", trim, order);
    } else {
        return false;
    }
    return true;
}

// These names are also dish names, but Dish draws the plated versions with garnishes, so the two
// checks are not interchangeable.
bool KnownFood(const std::string& name) { return name == "Mussels" || name == "Octopus" || name == "Shrimp"; }

// Builds a food in state 0 (raw), 1 (cooked) or 2 (burned) under parent. Mussels and octopus also
// use order + 1, for the meat and the head. An unknown name gives an empty group.
SceneObject* Food(const std::string& name, SceneObject* parent, int state, int order) {
    SceneObject* g = Group(parent, state == 0 ? "Raw" : state == 1 ? "Cooked" : "Burned", order);
    if (name == "Mussels") {
        // Only state 1 opens the shells. Raw and burned mussels both stay closed and differ by
        // shell colour alone.
        for (int i = 0; i < 5; ++i)
            Mussel(g, state == 1, state == 2 ? kBurnt : kShell, {-0.24f + 0.12f * i, 0.06f * float(i % 2)},
                   -30.f + 15.f * i, order);
    } else if (name == "Octopus") {
        Octopus(g, state == 0 ? Color{240, 170, 190, 255} : state == 1 ? kOctopus : kBurnt, order);
    } else if (name == "Shrimp") {
        // Raw shrimp are grey and turn orange when cooked, so colour alone carries the state; the
        // shape does not change.
        const Color c = state == 0 ? Color{190, 196, 206, 255} : state == 1 ? kShrimp : kBurnt;
        // Each shrimp is turned 25 further than the last, giving 0, 25 and 50, and the middle one
        // sits 0.04 higher.
        for (int i = 0; i < 3; ++i) Shrimp(g, c, {-0.22f + 0.22f * i, 0.04f * float(i % 2)}, 25.f * i, order);
    }
    return g;
}

namespace {

// Hangs a part under the root and files it by item, so mRoot has to exist first. Offsets of pieces
// added to the returned group are measured from the part's own position, not from the dish.
SceneObject* Part(LayeredPicture& p, TableDishes item, const char* name, Vec2 at, int order) {
    SceneObject* g = Group(p.mRoot, name, order);
    g->SetLocalPosition(at);
    p.mLayers[item] = g;
    return g;
}

// A part that is a single emoji. The emoji sits at the part's origin, so at alone decides where
// the garnish appears on the dish.
void Garnish(LayeredPicture& p, TableDishes item, const char* name, const char* glyph, Vec2 at, int order) {
    SceneObject* g = Part(p, item, name, at, order);
    ArtKit::AddEmoji(g, name, glyph, 0.24f, {0, 0}, order);
}

// Steamed mussels with a wedge of lemon, olives and parsley.
LayeredPicture Mussels(SceneObject* parent, int order) {
    LayeredPicture p;
    p.mRoot = Group(parent, "Mussels", order);
    SceneObject* m = Part(p, TableDishes::SeafoodMussels, "Mussels", {0, -0.02f}, order);
    // Six open mussels from x -0.25 to 0.25, turned from -30 to 30 and alternating by 0.08 in
    // height. They use order and order + 1, which is why the garnishes start at order + 2.
    for (int i = 0; i < 6; ++i)
        Mussel(m, true, kShell, {-0.25f + 0.1f * i, -0.04f + 0.08f * float(i % 2)}, -30.f + 12.f * i, order);
    Garnish(p, TableDishes::SeafoodLemon, "Lemon", "🍋", {0.3f, 0.1f}, order + 2);
    Garnish(p, TableDishes::SeafoodOlive, "Olive", "🫒", {-0.3f, 0.12f}, order + 2);
    Garnish(p, TableDishes::SeafoodParsley, "Parsley", "🌿", {0.0f, 0.16f}, order + 3);
    return p;
}

// A grilled octopus with cucumber and tomato beside it.
LayeredPicture OctopusDish(SceneObject* parent, int order) {
    LayeredPicture p;
    // The builder is not named after the dish because it calls the file-level Octopus helper,
    // which a function of that name in this namespace would hide.
    p.mRoot = Group(parent, "Octopus", order);
    // Shifted 0.06 to the right to leave room for the two garnishes on the left. It starts at
    // order + 1, so its tentacles pass over them.
    SceneObject* o = Part(p, TableDishes::SeafoodOctopus, "Octopus", {0.06f, 0}, order + 1);
    Octopus(o, kOctopus, order + 1, 0.9f);
    Garnish(p, TableDishes::SeafoodCucumber, "Cucumber", "🥒", {-0.32f, -0.06f}, order);
    Garnish(p, TableDishes::SeafoodTomatoes, "Tomato", "🍅", {-0.3f, 0.14f}, order);
    return p;
}

// Shrimp on lettuce with cherries and onion.
LayeredPicture ShrimpDish(SceneObject* parent, int order) {
    LayeredPicture p;
    p.mRoot = Group(parent, "Shrimp", order);
    // The bed of lettuce takes the lowest order, with the shrimp above it and the cherries and
    // onion on top at either side.
    SceneObject* lettuce = Part(p, TableDishes::SeafoodLettuce, "Lettuce", {0, -0.06f}, order);
    for (int i = 0; i < 3; ++i)
        ArtKit::Add(lettuce, "Leaf", Disc(kLettuce, kLettuceDark, Trim::None, true), {0.3f, 0.2f},
                    {-0.22f + 0.22f * i, 0.02f * float(i % 2)}, order);
    SceneObject* s = Part(p, TableDishes::SeafoodShrimp, "Shrimp", {0, 0.04f}, order + 1);
    // Almost the same row as the cooked food, but set closer, 0.2 apart instead of 0.22, to fit on
    // the lettuce.
    for (int i = 0; i < 3; ++i) Shrimp(s, kShrimp, {-0.2f + 0.2f * i, 0.03f * float(i % 2)}, 25.f * i, order + 1);
    Garnish(p, TableDishes::SeafoodCherries, "Cherries", "🍒", {0.32f, 0.14f}, order + 2);
    Garnish(p, TableDishes::SeafoodOnion, "Onion", "🧅", {-0.32f, 0.14f}, order + 2);
    return p;
}

// A glass of lemonade with a slice of lemon on the rim.
LayeredPicture Lemonade(SceneObject* parent, int order) {
    LayeredPicture p;
    p.mRoot = Group(parent, "SeafoodLemonade", order);
    // The glass, drink, straw and lemon slice all belong to this one part, so the drink can only
    // be shown or hidden as a whole.
    SceneObject* d = Part(p, TableDishes::SeafoodLemonade, "Lemonade", {0, 0}, order);
    ArtKit::Add(d, "Glass", Box(Color{235, 248, 255, 230}, Color{200, 226, 240, 230}, 0.06f), {0.42f, 0.6f}, {0, 0},
                order);
    // Smaller than the glass by 0.04 on each side, and it stops at y 0.19 while the glass goes on
    // to 0.3, so the glass looks not quite full.
    ArtKit::Add(d, "Drink", Box(kLemonade, kLemonadeDark, 0.05f, Trim::None, true), {0.34f, 0.46f}, {0, -0.04f},
                order + 1);
    // Before it is tilted the straw spans y 0.06 to 0.46, so its lower part stands in the drink
    // and its tip sticks out 0.16 above the rim.
    ArtKit::Add(d, "Straw", Box(kSea, kSeaDark, 0.02f), {0.05f, 0.4f}, {0.08f, 0.26f}, order + 2)->SetLocalRotation(-12.f);
    ArtKit::AddEmoji(d, "Slice", "🍋", 0.2f, {-0.18f, 0.28f}, order + 3);
    return p;
}

// Changes only the root's scale and position. It needs a finished picture with its root set, and
// the scene objects themselves are altered, not copied.
LayeredPicture Scaled(LayeredPicture p, float scale, Vec2 at) {
    p.mRoot->SetLocalScale(scale);
    p.mRoot->SetLocalPosition(at);
    return p;
}

}  // namespace

bool KnownDish(const std::string& art) {
    return art == "Mussels" || art == "Octopus" || art == "Shrimp" || art == "SeafoodLemonade";
}

// Has to agree with the items the builders pass to Part and Garnish. The main ingredient comes
// first whatever its drawing order; for shrimp the lettuce is built earlier but listed second. An
// unknown name yields an empty list.
std::vector<TableDishes> DishParts(const std::string& art) {
    using T = TableDishes;
    if (art == "Mussels") return {T::SeafoodMussels, T::SeafoodLemon, T::SeafoodOlive, T::SeafoodParsley};
    if (art == "Octopus") return {T::SeafoodOctopus, T::SeafoodCucumber, T::SeafoodTomatoes};
    if (art == "Shrimp") return {T::SeafoodShrimp, T::SeafoodLettuce, T::SeafoodCherries, T::SeafoodOnion};
    if (art == "SeafoodLemonade") return {T::SeafoodLemonade};
    return {};
}

// A name that matches none of the first three is drawn as lemonade, so check it with KnownDish
// beforehand.
LayeredPicture Dish(const std::string& art, SceneObject* parent, int order, bool bubble) {
    LayeredPicture p = art == "Mussels"   ? Mussels(parent, order)
                       : art == "Octopus" ? OctopusDish(parent, order)
                       : art == "Shrimp"  ? ShrimpDish(parent, order)
                                          : Lemonade(parent, order);
    if (!bubble) return p;
    // The plated dishes shrink to 0.8, while the slim glass grows a little: 0.42 by 0.6 becomes
    // about 0.44 by 0.63.
    return art == "SeafoodLemonade" ? Scaled(p, 1.05f, {0, -0.02f}) : Scaled(p, 0.8f, {0, 0});
}

}  // namespace SeafoodArt
