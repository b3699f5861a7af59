/*
 * Builds the pictures of the sandwich kitchen from small coloured shapes and emoji hung under
 * scene groups. A station, a food or a dish is picked by its name string, and each kind has a
 * Known function telling whether the name has a drawing here. Stations are drawn into a group the
 * caller supplies, foods come back as a new group, and dishes as a layered picture whose parts are
 * filed under their TableDishes value. DishParts repeats those values without building anything,
 * so it must change together with the dish builders. The order number passed in is the base on
 * which the pieces stack.
 */
#include "scenes/art/SandwichArt.h"

#include "engine/SceneObject.h"
#include "scenes/art/ArtKit.h"

using namespace Palette;

namespace {

// The loaf, the cooked toast and the bread in both dishes take kToast as their crust, so a change
// here recolours station, food and dish alike.
constexpr Color kToast{236, 176, 96, 255}, kToastDark{196, 128, 60, 255};
constexpr Color kCrumb{255, 238, 200, 255}, kCrumbDark{240, 214, 164, 255};
// kFat is the fat of raw bacon, on the tray and in state 0; cooked strips use a warmer tone
// written out where they are drawn.
constexpr Color kBacon{214, 80, 70, 255}, kBaconDark{160, 44, 40, 255}, kFat{255, 214, 200, 255};
constexpr Color kEgg{255, 214, 70, 255}, kEggDark{240, 176, 30, 255};
constexpr Color kChrome{232, 236, 242, 255}, kChromeDark{168, 176, 188, 255};
constexpr Color kDiner{214, 58, 58, 255}, kDinerDark{170, 34, 40, 255};

// Trim and gloss default to off, so small details stay flat and a station's main piece passes in
// the trim of its level.
Sprite Box(Color top, Color bottom, float r, Trim trim = Trim::None, bool gloss = false) {
    return Sprite::Shape(ArtKit::Box(top, bottom, r, trim, gloss));
}
Sprite Disc(Color top, Color bottom, Trim trim = Trim::None, bool gloss = false) {
    return Sprite::Shape(ArtKit::Disc(top, bottom, trim, gloss));
}

using ArtKit::Group;

using ArtKit::Shade;

// A slice of bread: crumb inside a crust, toasted to the given crust colour.
void Slice(SceneObject* g, Color crust, Color crumb, Vec2 size, Vec2 at, int order) {
    // The lower colour is the crust at 82%, so a caller gives one crust colour and the shading
    // follows it, burnt slices included.
    ArtKit::Add(g, "Crust", Box(crust, Shade(crust, 0.82f), 0.16f, Trim::None, true), size, at, order);
    // The crumb is 78% of the slice, which leaves the crust as a rim: a slice 0.42 wide gets a
    // crumb of about 0.33, with 0.046 of crust on either side. Both pieces carry the same order
    // number, so the sequence of these two calls is all that sets the crumb after the crust.
    ArtKit::Add(g, "Crumb", Box(crumb, Shade(crumb, 0.94f), 0.12f), size * 0.78f, at + Vec2{0, -0.01f}, order);
}

void Rasher(SceneObject* g, Color meat, Color fat, Vec2 size, Vec2 at, int order) {
    ArtKit::Add(g, "Rasher", Box(meat, Shade(meat, 0.8f), 0.05f, Trim::None, true), size, at, order);
    ArtKit::Add(g, "Fat", Box(fat, Shade(fat, 0.92f), 0.02f), {size.x * 0.9f, size.y * 0.22f}, at + Vec2{0, 0.01f},
                order);
}

// Salt and pepper share this shape and differ in body colour and emoji. The level's trim goes on
// the body only.
void Shaker(SceneObject* g, Color body, Color cap, const char* letter, Trim trim, int order) {
    // The body spans y -0.5 to 0.22 and the cap starts at 0.18, so they overlap by 0.04 and no gap
    // opens between them.
    ArtKit::Add(g, "Body", Box(body, Shade(body, 0.86f), 0.16f, trim, true), {0.46f, 0.72f}, {0, -0.14f}, order, true);
    ArtKit::Add(g, "Cap", Box(cap, Shade(cap, 0.8f), 0.1f), {0.5f, 0.24f}, {0, 0.3f}, order);
    for (int i = 0; i < 3; ++i)
        ArtKit::Add(g, "Hole", Disc(Color{40, 40, 44, 255}, Color{40, 40, 44, 255}), {0.05f, 0.05f},
                    {-0.1f + 0.1f * i, 0.34f}, order);
    ArtKit::AddEmoji(g, "Label", letter, 0.24f, {0, -0.14f}, order);
}

}  // namespace

namespace SandwichArt {

// Compares the exact, case-sensitive name with the stations drawn below. A new station needs an
// entry here as well as a branch in StationBody, since neither function consults the other.
bool KnownStation(const std::string& art) {
    static const char* kArts[] = {"SlicedLoaf", "Toaster", "SandwichBoard", "Griddle", "BaconTray", "SaladBowl",
                                  "EggCarton", "OmelettePlate", "SaltShaker", "PepperShaker", "ParsleyPot",
                                  "EspressoMachine", "CoffeeCup"};
    for (const char* a : kArts)
        if (art == a) return true;
    return false;
}

// Nominal width and height of a station, kept by hand apart from the shapes in StationBody.
// Resizing a drawing therefore means revisiting its entry here.
Vec2 StationSize(const std::string& art) {
    if (art == "SlicedLoaf" || art == "BaconTray" || art == "EggCarton") return {1.2f, 0.95f};
    if (art == "Toaster") return {1.2f, 1.1f};
    if (art == "SandwichBoard" || art == "OmelettePlate") return {1.2f, 0.95f};
    if (art == "Griddle") return {1.25f, 1.05f};
    if (art == "SaladBowl" || art == "ParsleyPot") return {1.0f, 0.9f};
    if (art == "SaltShaker" || art == "PepperShaker") return {0.55f, 1.0f};
    if (art == "EspressoMachine") return {1.3f, 1.35f};
    if (art == "CoffeeCup") return {0.7f, 0.75f};
    // An unknown name gets a unit square instead of an error.
    return {1, 1};
}

// Offset from the station's origin at which food sits on it; stations without an entry use the
// origin.
Vec2 StationFoodAnchor(const std::string& art) {
    // The slots lie at y 0.26, x -0.25 and 0.25, and Food spaces its two toast slices by the same
    // x values, so slices placed at this anchor stand in the slots.
    if (art == "Toaster") return {0, 0.3f};
    if (art == "Griddle") return {0, 0.04f};
    if (art == "SandwichBoard" || art == "OmelettePlate") return {0, 0.02f};
    if (art == "CoffeeCup") return {0, 0.04f};
    return {0, 0};
}

// Adds the station's pieces to g and returns true; an unknown name adds nothing and returns false.
// The upgrade level affects only the trim, never the shape or size. Pieces reach at most order +
// 3, in the sliced loaf.
bool StationBody(SceneObject* g, const std::string& art, int level, int order) {
    const Trim trim = ArtKit::TrimForLevel(level);
    if (art == "SlicedLoaf") {
        ArtKit::Add(g, "Board", Box(kWood, kWoodDark, 0.14f, trim), {1.2f, 0.6f}, {0, -0.22f}, order, true);
        ArtKit::Add(g, "Loaf", Box(kToast, kToastDark, 0.26f, Trim::None, true), {0.7f, 0.56f}, {-0.18f, 0.08f}, order);
        // Each slice moves 0.12 right and 0.02 down and gets a higher order, so it overlaps the
        // one before. The last is centred at x 0.38 and ends at 0.59, just inside the board's edge
        // at 0.6.
        for (int i = 0; i < 3; ++i)
            Slice(g, kToast, kCrumb, {0.42f, 0.5f}, {0.14f + 0.12f * i, 0.02f - 0.02f * i}, order + i + 1);
    } else if (art == "Toaster") {
        ArtKit::Add(g, "Body", Box(kChrome, kChromeDark, 0.3f, trim, true), {1.15f, 0.85f}, {0, -0.1f}, order, true);
        ArtKit::Add(g, "Band", Box(kDiner, kDinerDark, 0.06f), {1.15f, 0.16f}, {0, -0.28f}, order);
        for (int i = 0; i < 2; ++i)
            ArtKit::Add(g, "Slot", Box(Color{50, 50, 56, 255}, Color{30, 30, 34, 255}, 0.04f), {0.38f, 0.1f},
                        {-0.25f + 0.5f * i, 0.26f}, order);
        ArtKit::Add(g, "Lever", Box(Color{40, 40, 44, 255}, Color{20, 20, 24, 255}, 0.03f), {0.1f, 0.2f},
                    {0.62f, 0.0f}, order);
        ArtKit::Add(g, "Dial", Disc(Color{255, 180, 60, 255}, Color{230, 130, 30, 255}), {0.14f, 0.14f}, {0.35f, -0.02f},
                    order);
    } else if (art == "SandwichBoard") {
        ArtKit::Add(g, "Board", Box(Color{222, 160, 100, 255}, Color{186, 124, 70, 255}, 0.2f, trim, true),
                    {1.15f, 0.78f}, {0, -0.06f}, order, true);
        ArtKit::Add(g, "Paper", Box(Color{255, 250, 236, 255}, Color{244, 234, 214, 255}, 0.06f), {0.86f, 0.54f},
                    {0, -0.04f}, order);
        // The bands are half transparent, so the paper shows through. They lie at y -0.24, -0.11,
        // 0.02 and 0.15, within the paper's span of -0.31 to 0.23.
        for (int i = 0; i < 4; ++i)
            ArtKit::Add(g, "Check", Box(Color{214, 58, 58, 140}, Color{214, 58, 58, 140}, 0.01f), {0.86f, 0.04f},
                        {0, -0.24f + 0.13f * i}, order);
    } else if (art == "Griddle") {
        ArtKit::Add(g, "Base", Box(kChrome, kChromeDark, 0.12f, trim, true), {1.25f, 1.0f}, {0, -0.02f}, order, true);
        ArtKit::Add(g, "Plate", Box(Color{70, 70, 78, 255}, Color{44, 44, 50, 255}, 0.08f), {1.05f, 0.72f}, {0, 0.04f},
                    order);
        // The dark plate ends at y -0.32 and the base at -0.52, so knobs at -0.42 sit in the
        // middle of the bare strip between.
        for (int i = 0; i < 2; ++i)
            ArtKit::Add(g, "Knob", Disc(kDiner, kDinerDark), {0.12f, 0.12f}, {-0.3f + 0.6f * i, -0.42f}, order);
    } else if (art == "BaconTray") {
        ArtKit::Add(g, "Tray", Box(kSteel, kSteelDark, 0.12f, trim, true), {1.2f, 0.76f}, {0, -0.12f}, order, true);
        ArtKit::Add(g, "Paper", Box(Color{250, 240, 226, 255}, Color{236, 222, 204, 255}, 0.06f), {1.0f, 0.56f},
                    {0, -0.1f}, order);
        // The meat and fat colours are those of bacon in state 0 in Food, so a strip looks the
        // same on the tray and when it is first put on to cook.
        for (int i = 0; i < 3; ++i)
            Rasher(g, Color{244, 130, 130, 255}, kFat, {0.84f, 0.14f}, {0, -0.26f + 0.15f * i}, order);
    } else if (art == "SaladBowl" || art == "ParsleyPot") {
        // One bowl shape serves both: wide and white for salad, 0.74 wide and terracotta for
        // parsley.
        const bool salad = art == "SaladBowl";
        ArtKit::Add(g, "Bowl", Box(salad ? Color{250, 250, 252, 255} : Color{214, 120, 80, 255},
                                   salad ? Color{210, 218, 228, 255} : Color{170, 86, 56, 255}, 0.3f, trim, true),
                    {salad ? 1.0f : 0.74f, 0.5f}, {0, -0.2f}, order, true);
        if (salad) {
            ArtKit::AddEmoji(g, "Lettuce", "🥬", 0.5f, {-0.16f, 0.1f}, order);
            ArtKit::AddEmoji(g, "Leaf", "🥗", 0.44f, {0.2f, 0.08f}, order);
        } else {
            ArtKit::AddEmoji(g, "Parsley", "🌿", 0.62f, {0, 0.14f}, order);
        }
    } else if (art == "EggCarton") {
        ArtKit::Add(g, "Carton", Box(Color{220, 200, 170, 255}, Color{190, 166, 130, 255}, 0.1f, trim, true),
                    {1.15f, 0.56f}, {0, -0.18f}, order, true);
        // Three columns of two eggs. The rows are 0.14 apart while an egg is 0.34 tall, so they
        // overlap, and order + j settles it by putting the upper row in front.
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 2; ++j)
                ArtKit::Add(g, "Egg", Disc(Color{255, 248, 236, 255}, Color{236, 222, 200, 255}, Trim::None, true),
                            {0.28f, 0.34f}, {-0.32f + 0.32f * i, -0.02f + 0.14f * j}, order + j);
    } else if (art == "OmelettePlate") {
        ArtKit::Add(g, "Plate", Disc(kWhite, Color{222, 228, 236, 255}, trim, true), {1.15f, 0.82f}, {0, -0.05f}, order,
                    true);
        ArtKit::Add(g, "Rim", Sprite::Shape(Shapes::Ring(Color{90, 160, 220, 255}, 4)), {0.98f, 0.68f}, {0, -0.05f},
                    order);
    } else if (art == "SaltShaker") {
        Shaker(g, Color{250, 252, 255, 235}, kChrome, "🧂", trim, order);
    } else if (art == "PepperShaker") {
        Shaker(g, Color{70, 60, 58, 255}, kChrome, "🌶", trim, order);
    } else if (art == "EspressoMachine") {
        ArtKit::Add(g, "Body", Box(kDiner, kDinerDark, 0.16f, trim, true), {1.25f, 1.25f}, {0, 0.02f}, order, true);
        ArtKit::Add(g, "Top", Box(kChrome, kChromeDark, 0.08f), {1.1f, 0.26f}, {0, 0.5f}, order);
        ArtKit::AddEmoji(g, "Logo", "☕", 0.26f, {0, 0.5f}, order);
        // The bay's top edge is at y 0.08 and the head spans 0.04 to 0.16, so the head hangs over
        // the opening.
        ArtKit::Add(g, "Bay", Box(Color{40, 30, 28, 255}, Color{60, 46, 40, 255}, 0.06f), {0.92f, 0.56f}, {0, -0.2f},
                    order);
        ArtKit::Add(g, "Head", Box(kChrome, kChromeDark, 0.04f), {0.4f, 0.12f}, {0, 0.1f}, order);
        ArtKit::Add(g, "Gauge", Disc(kWhite, Color{220, 220, 226, 255}), {0.16f, 0.16f}, {0.42f, 0.22f}, order);
    } else if (art == "CoffeeCup") {
        ArtKit::Add(g, "Saucer", Disc(kWhite, Color{226, 230, 236, 255}, trim), {0.66f, 0.24f}, {0, -0.28f}, order);
        // Handle and cup have the same sizes and offsets as in the Coffee dish, only see-through.
        // Change both places together to keep the empty cup matching the full one.
        ArtKit::Add(g, "Handle", Sprite::Shape(Shapes::Ring(Color{255, 255, 255, 170}, 7)), {0.2f, 0.24f},
                    {0.25f, -0.06f}, order);
        ArtKit::Add(g, "Cup", Box(Color{255, 255, 255, 170}, Color{236, 238, 244, 150}, 0.1f), {0.46f, 0.4f},
                    {0, -0.06f}, order);
    } else {
        // Reached only by names without a branch above, before any piece has been added.
        return false;
    }
    return true;
}

// Omelette is both a food and a dish; Food draws it on the stove and Dish draws the plated version
// with its extras.
bool KnownFood(const std::string& name) { return name == "Toast" || name == "Bacon" || name == "Omelette"; }

// Builds one food at one stage of cooking as a new group under parent. State must be 0 (raw), 1
// (cooked) or 2 (burned), because toast and bacon use it directly as an array index. An unknown
// name still returns a group, but an empty one.
SceneObject* Food(const std::string& name, SceneObject* parent, int state, int order) {
    SceneObject* g = Group(parent, state == 0 ? "Raw" : state == 1 ? "Cooked" : "Burned", order);
    if (name == "Toast") {
        // Indexed by state, so the raw, cooked, burned sequence must hold in both arrays.
        const Color crust[] = {Color{246, 214, 150, 255}, kToast, kBurnt};
        const Color crumb[] = {kCrumb, Color{250, 204, 130, 255}, kBurntDark};
        for (int i = 0; i < 2; ++i) Slice(g, crust[state], crumb[state], {0.36f, 0.42f}, {-0.25f + 0.5f * i, 0}, order);
    } else if (name == "Bacon") {
        const Color meat[] = {Color{244, 130, 130, 255}, kBacon, kBurnt};
        const Color fat[] = {kFat, Color{255, 226, 190, 255}, kBurntDark};
        for (int i = 0; i < 2; ++i) Rasher(g, meat[state], fat[state], {0.86f, 0.15f}, {0, -0.1f + 0.2f * i}, order);
    } else if (name == "Omelette") {
        // A raw omelette is a fried-egg shape of white and yolk; from state 1 on it becomes a
        // folded one, so the change of shape shows progress as well as the colour.
        if (state == 0) {
            ArtKit::Add(g, "White", Disc(Color{255, 252, 246, 255}, Color{240, 236, 228, 255}), {0.76f, 0.56f}, {0, 0},
                        order);
            ArtKit::Add(g, "Yolk", Disc(kEgg, kEggDark, Trim::None, true), {0.28f, 0.24f}, {0, 0.02f}, order);
        } else {
            // Cooked and burned share the fold and differ in these colours and in the gloss, which
            // only the cooked one has. The crease is shaded from the lower colour, so it follows
            // without a case of its own.
            const Color top = state == 1 ? kEgg : kBurnt, low = state == 1 ? kEggDark : kBurntDark;
            ArtKit::Add(g, "Fold", Box(top, low, 0.3f, Trim::None, state == 1), {0.8f, 0.46f}, {0, 0}, order);
            ArtKit::Add(g, "Edge", Box(Shade(low, 0.95f), Shade(low, 0.9f), 0.03f), {0.68f, 0.05f}, {0, -0.06f},
                        order);
        }
    }
    return g;
}

namespace {

// Creates a dish part under the picture's root and files it under its item, so that the part can
// be reached separately. The root must be set before the first call. Using one item twice would
// leave only the later group on file.
SceneObject* Part(LayeredPicture& p, TableDishes item, const char* name, Vec2 at, int order) {
    SceneObject* g = Group(p.mRoot, name, order);
    g->SetLocalPosition(at);
    p.mLayers[item] = g;
    return g;
}

// An open toasted sandwich: the toast, then lettuce, cheese and bacon piled on it.
LayeredPicture Sandwich(SceneObject* parent, int order) {
    LayeredPicture p;
    // The layers take order to order + 3, from toast up to bacon, so anything meant to lie over
    // the sandwich has to start above that.
    p.mRoot = Group(parent, "Sandwich", order);
    SceneObject* toast = Part(p, TableDishes::SandwichBreadSlices, "Toast", {0, -0.08f}, order);
    Slice(toast, kToast, Color{250, 210, 140, 255}, {0.86f, 0.5f}, {0, 0}, order);
    SceneObject* salad = Part(p, TableDishes::SandwichSalad, "Salad", {0, 0.04f}, order + 1);
    for (int i = 0; i < 3; ++i)
        ArtKit::Add(salad, "Leaf", Disc(kLettuce, kLettuceDark, Trim::None, true), {0.34f, 0.2f},
                    {-0.24f + 0.24f * i, 0.02f * float(i % 2)}, order + 1);
    SceneObject* cheese = Part(p, TableDishes::SandwichCheese, "Cheese", {0, 0.1f}, order + 2);
    ArtKit::Add(cheese, "Slice", Box(kCheese, kCheeseDark, 0.04f, Trim::None, true), {0.7f, 0.14f}, {0, 0}, order + 2);
    // Hangs below the cheese: the slice's lower edge is at y -0.07 inside this part, and the drip
    // reaches -0.15.
    ArtKit::Add(cheese, "Drip", Box(kCheese, kCheeseDark, 0.04f), {0.12f, 0.14f}, {0.2f, -0.08f}, order + 2);
    SceneObject* bacon = Part(p, TableDishes::SandwichBacon, "Bacon", {0, 0.18f}, order + 3);
    // The second strip lies 0.12 higher and 0.08 further left; strips are 0.11 tall, so both stay
    // visible.
    for (int i = 0; i < 2; ++i)
        Rasher(bacon, kBacon, Color{255, 226, 190, 255}, {0.66f, 0.11f}, {0.04f - 0.08f * i, 0.12f * i}, order + 3);
    return p;
}

// A folded omelette with a slice of bread beside it, parsley on top and a pinch of salt and pepper.
LayeredPicture Omelette(SceneObject* parent, int order) {
    LayeredPicture p;
    p.mRoot = Group(parent, "Omelette", order);
    // The bread sits behind the egg. Its right edge is at x -0.13 and the fold begins at -0.28, so
    // 0.15 of the slice is tucked under.
    SceneObject* bread = Part(p, TableDishes::SandwichBread, "Bread", {-0.3f, 0.06f}, order);
    Slice(bread, kToast, kCrumb, {0.34f, 0.4f}, {0, 0}, order);
    SceneObject* egg = Part(p, TableDishes::SandwichEggs, "Omelette", {0.08f, -0.04f}, order + 1);
    ArtKit::Add(egg, "Fold", Box(kEgg, kEggDark, 0.3f, Trim::None, true), {0.72f, 0.4f}, {0, 0}, order + 1);
    SceneObject* salt = Part(p, TableDishes::SandwichSalt, "Salt", {0.08f, 0.02f}, order + 2);
    for (int i = 0; i < 6; ++i)
        ArtKit::Add(salt, "Grain", Disc(kWhite, kWhite), {0.045f, 0.045f},
                    {-0.22f + 0.09f * i, 0.05f * float(i % 2)}, order + 2);
    SceneObject* pepper = Part(p, TableDishes::SandwichPepper, "Pepper", {0.1f, -0.04f}, order + 2);
    // The zigzag starts on its high grain where the salt starts on its low one, and the part lies
    // slightly lower, so the two seasonings don't cover each other.
    for (int i = 0; i < 6; ++i)
        ArtKit::Add(pepper, "Grain", Disc(Color{40, 34, 30, 255}, Color{40, 34, 30, 255}), {0.045f, 0.045f},
                    {-0.2f + 0.085f * i, 0.05f * float((i + 1) % 2)}, order + 2);
    SceneObject* parsley = Part(p, TableDishes::SandwichParsley, "Parsley", {0.2f, 0.1f}, order + 3);
    for (int i = 0; i < 3; ++i)
        ArtKit::Add(parsley, "Leaf", Disc(Color{70, 170, 70, 255}, Color{40, 130, 50, 255}, Trim::None, true),
                    {0.13f, 0.1f}, {-0.08f + 0.08f * i, 0.03f * float(i % 2)}, order + 3);
    return p;
}

// A cup of milky coffee with a heart drawn in the foam.
LayeredPicture Coffee(SceneObject* parent, int order) {
    LayeredPicture p;
    p.mRoot = Group(parent, "SandwichCoffee", order);
    // The whole cup is a single part, because the drink is served complete and has one item value.
    SceneObject* cup = Part(p, TableDishes::SandwichCoffee, "Coffee", {0, 0}, order);
    ArtKit::Add(cup, "Handle", Sprite::Shape(Shapes::Ring(Color{214, 58, 58, 255}, 7)), {0.2f, 0.24f}, {0.25f, -0.06f},
                order);
    ArtKit::Add(cup, "Cup", Box(kDiner, kDinerDark, 0.1f, Trim::None, true), {0.46f, 0.4f}, {0, -0.06f}, order);
    // The foam is centred at y 0.14, exactly the top edge of the cup (-0.06 plus half of 0.4), so
    // it reads as the surface of the drink.
    ArtKit::Add(cup, "Foam", Disc(Color{214, 170, 120, 255}, Color{190, 140, 96, 255}), {0.42f, 0.12f}, {0, 0.14f},
                order + 1);
    ArtKit::Add(cup, "Heart", Disc(kCream, kCream), {0.12f, 0.07f}, {0, 0.14f}, order + 2);
    return p;
}

// Resizes a finished dish through its root, so the parts keep their places relative to each other.
// The picture is passed by value, but its pointers still refer to the same scene objects, so the
// entries in mLayers stay usable.
LayeredPicture Scaled(LayeredPicture p, float scale, Vec2 at) {
    p.mRoot->SetLocalScale(scale);
    p.mRoot->SetLocalPosition(at);
    return p;
}

}  // namespace

bool KnownDish(const std::string& art) { return art == "Sandwich" || art == "Omelette" || art == "SandwichCoffee"; }

// The item values a dish consists of, matching the Part calls of its builder. The sequence is not
// the drawing order: the omelette lists eggs first, though its bread is drawn behind them. An
// unknown name gives an empty list.
std::vector<TableDishes> DishParts(const std::string& art) {
    using T = TableDishes;
    if (art == "Sandwich") return {T::SandwichBreadSlices, T::SandwichSalad, T::SandwichCheese, T::SandwichBacon};
    if (art == "Omelette")
        return {T::SandwichEggs, T::SandwichBread, T::SandwichSalt, T::SandwichPepper, T::SandwichParsley};
    if (art == "SandwichCoffee") return {T::SandwichCoffee};
    return {};
}

// With bubble set, the same drawing is shrunk and nudged instead of being built differently. The
// sandwich's toast, 0.86 wide, becomes about 0.67.
LayeredPicture Dish(const std::string& art, SceneObject* parent, int order, bool bubble) {
    if (art == "Sandwich") return bubble ? Scaled(Sandwich(parent, order), 0.78f, {0, -0.02f}) : Sandwich(parent, order);
    if (art == "Omelette") return bubble ? Scaled(Omelette(parent, order), 0.8f, {0.02f, 0}) : Omelette(parent, order);
    // Any name other than the two above ends up as coffee, so callers should ask KnownDish first.
    // In the bubble the cup keeps its size and moves left, because the handle makes it reach from
    // x -0.23 to 0.35.
    return bubble ? Scaled(Coffee(parent, order), 1.0f, {-0.03f, -0.04f}) : Coffee(parent, order);
}

}  // namespace SandwichArt
