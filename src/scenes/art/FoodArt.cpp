/*
 * Draws food from simple coloured shapes, each item a small tree of objects under one group.
 * Burger and Hotdog return a LayeredPicture: one group per item, keyed by TableDishes so it can be
 * shown or hidden alone, plus tables of bun positions by item count. The other builders return
 * just their group, and the cooker foods take a state that selects colours and details. CookerFood
 * picks a builder by name and passes other names on to SandwichArt and SeafoodArt. Parts overlap
 * by small offsets added to the caller's order.
 */
#include "scenes/art/FoodArt.h"

#include "engine/SceneObject.h"
#include "scenes/art/ArtKit.h"
#include "scenes/art/SandwichArt.h"
#include "scenes/art/SeafoodArt.h"

using namespace Palette;

namespace {

constexpr float kStep = 0.12f;  // height each filling adds to a burger

using ArtKit::Group;

Sprite Box(Color top, Color bottom, float r, bool gloss = false) {
    return Sprite::Shape(ArtKit::Box(top, bottom, r, Trim::None, gloss));
}

}  // namespace

namespace FoodArt {

// Burger copies this sequence into mFillings, leaving out the bun, so moving an entry here changes
// the order of the fillings there. The list is built on the first call and lives until the program
// ends, so callers may keep the reference.
const std::vector<TableDishes>& BurgerOrder() {
    static const std::vector<TableDishes> k = {TableDishes::BurgerShopBurgers, TableDishes::BurgerShopCutlets,
                                               TableDishes::BurgerShopCheese,  TableDishes::BurgerShopTomatoes,
                                               TableDishes::BurgerShopLettuce, TableDishes::BurgerShopKetchup,
                                               TableDishes::BurgerShopMustard};
    return k;
}

// These are the same four keys that Hotdog fills in mLayers. Hotdog places its parts itself
// without reading this list, so a new item has to be added in both places.
const std::vector<TableDishes>& HotdogOrder() {
    static const std::vector<TableDishes> k = {TableDishes::BurgerShopHotdogs, TableDishes::BurgerShopSausages,
                                               TableDishes::BurgerShopKetchup, TableDishes::BurgerShopMustard};
    return k;
}

// The picture uses orders from order to order + 9: the bottom bun lowest, the fillings from + 1 to
// + 6, the top bun at + 8 and its seeds at + 9. Anything drawn in front of a burger needs a higher
// order than that. The top bun and filling groups are not positioned here; the heights and the
// filling list are only recorded in the result.
LayeredPicture Burger(SceneObject* parent, float scale, int order) {
    LayeredPicture p;
    p.mRoot = Group(parent, "Burger", order);
    p.mRoot->SetLocalScale(scale);
    SceneObject* root = p.mRoot;
    // The bun: bottom half here, the top half a child so it shows and hides with it.
    SceneObject* bun = Group(root, "Bun", order);
    ArtKit::Add(bun, "Bottom", Box(kBunTop, kBunBottom, 0.1f), {1.0f, 0.24f}, {0, -0.16f}, order);
    SceneObject* top = Group(bun, "Top", order + 8);
    ArtKit::Add(top, "Dome", Box(Color{248, 178, 84, 255}, kBunBottom, 0.2f, true), {1.06f, 0.42f}, {0, 0}, order + 8);
    for (int i = 0; i < 5; ++i) {
        // Five seeds run from x = -0.32 to 0.32, the odd ones higher and tilted the other way so
        // the row looks scattered.
        float x = -0.32f + 0.16f * i, y = (i % 2) ? 0.1f : 0.04f;
        SceneObject* seed = ArtKit::Add(top, "Seed", Sprite::Shape(ArtKit::Disc(kCream, Color{240, 226, 200, 255})),
                                        {0.07f, 0.04f}, {x, y}, order + 9);
        seed->SetLocalRotation(i % 2 ? 20.f : -15.f);
    }
    p.mLayers[TableDishes::BurgerShopBurgers] = bun;
    p.mTop = top;

    // Makes the group for one item and registers it under its key before anything is drawn into
    // it. Every shape of an item must go inside the returned group, or it would stay visible when
    // the item is hidden.
    auto layer = [&](TableDishes t, const char* name) {
        SceneObject* g = Group(root, name, order + 1);
        p.mLayers[t] = g;
        return g;
    };
    ArtKit::Add(layer(TableDishes::BurgerShopCutlets, "Patty"), "Meat", Box(kPattyCooked, kPattyCookedDark, 0.09f),
                {0.96f, 0.2f}, {0, 0}, order + 1);
    // The slice is 1.08 wide against 0.96 for the patty, so cheese shows 0.06 past the meat on
    // each side. The drips are children of the same group and appear with it.
    SceneObject* cheese = layer(TableDishes::BurgerShopCheese, "Cheese");
    ArtKit::Add(cheese, "Slice", Box(kCheese, kCheeseDark, 0.03f), {1.08f, 0.09f}, {0, 0.02f}, order + 2);
    ArtKit::Add(cheese, "Drip", Box(kCheese, kCheeseDark, 0.04f), {0.12f, 0.16f}, {-0.25f, -0.04f}, order + 2);
    ArtKit::Add(cheese, "Drip", Box(kCheese, kCheeseDark, 0.04f), {0.1f, 0.12f}, {0.3f, -0.03f}, order + 2);
    // Two 0.46 wide slices centred at -0.25 and 0.25 leave a gap of 0.04 and together span 0.96,
    // the width of the patty.
    SceneObject* tomato = layer(TableDishes::BurgerShopTomatoes, "Tomato");
    ArtKit::Add(tomato, "Slice", Box(kTomato, kTomatoDark, 0.05f), {0.46f, 0.1f}, {-0.25f, 0}, order + 3);
    ArtKit::Add(tomato, "Slice", Box(kTomato, kTomatoDark, 0.05f), {0.46f, 0.1f}, {0.25f, 0}, order + 3);
    SceneObject* lettuce = layer(TableDishes::BurgerShopLettuce, "Lettuce");
    ArtKit::Add(lettuce, "Leaf", Box(kLettuce, kLettuceDark, 0.05f), {1.12f, 0.09f}, {0, 0}, order + 4);
    // The frills sit at x = -0.48, -0.24, 0, 0.24 and 0.48, slightly below the leaf, which breaks
    // up its straight lower edge.
    for (int i = 0; i < 5; ++i)
        ArtKit::Add(lettuce, "Frill", Sprite::Shape(ArtKit::Disc(kLettuce, kLettuceDark)), {0.2f, 0.12f},
                    {-0.48f + 0.24f * i, -0.04f}, order + 4);
    ArtKit::Drizzle(layer(TableDishes::BurgerShopKetchup, "Ketchup"), kKetchup, 0.8f, order + 5);
    ArtKit::Drizzle(layer(TableDishes::BurgerShopMustard, "Mustard"), kMustard, 0.7f, order + 6);

    // Top bun height per item count (the bun itself is the first item).
    for (int k = 0; k <= 8; ++k) p.mTopY.push_back(0.1f + kStep * float(k > 1 ? k - 1 : 0));
    p.mAssembly = DishAssembly::Stack;
    // Runs after all the layers exist because it looks each one up in mLayers. The bun is left out
    // since it is the frame around the fillings and its top half is moved through mTop.
    for (TableDishes t : BurgerOrder())
        if (t != TableDishes::BurgerShopBurgers) p.mFillings.push_back(p.mLayers[t]);
    return p;
}

// The fillings have orders between those of the two bun halves, + 1 to + 3 against 0 and + 6, so
// the front half covers their lower part. Both halves are children of one bun group and show or
// hide together.
LayeredPicture Hotdog(SceneObject* parent, float scale, int order) {
    LayeredPicture p;
    p.mRoot = Group(parent, "Hotdog", order);
    p.mRoot->SetLocalScale(scale);
    SceneObject* bun = Group(p.mRoot, "Bun", order);
    SceneObject* back = Group(bun, "Back", order);
    ArtKit::Add(back, "Half", Box(kBunTop, kBunBottom, 0.17f), {1.3f, 0.36f}, {0, 0}, order);
    SceneObject* front = Group(bun, "Front", order + 6);
    ArtKit::Add(front, "Half", Box(Color{250, 184, 96, 255}, kBunBottom, 0.15f, true), {1.34f, 0.3f}, {0, 0}, order + 6);
    p.mLayers[TableDishes::BurgerShopHotdogs] = bun;
    // mTop holds the back half here, not a lid as in Burger; the HotDog assembly pairs it with
    // mBackPos, and mFront with mFrontPos.
    p.mTop = back;
    p.mFront = front;
    // At 1.5 long the link sticks out 0.08 past each end of the 1.34 wide front half.
    SceneObject* sausage = Group(p.mRoot, "Sausage", order + 1);
    ArtKit::Add(sausage, "Link", Box(Color{204, 88, 62, 255}, Color{150, 56, 40, 255}, 0.11f, true), {1.5f, 0.22f},
                {0, 0.04f}, order + 1);
    p.mLayers[TableDishes::BurgerShopSausages] = sausage;
    SceneObject* ketchup = Group(p.mRoot, "Ketchup", order + 2);
    ketchup->SetLocalPosition({0, 0.1f});
    ArtKit::Drizzle(ketchup, kKetchup, 1.1f, order + 2);
    p.mLayers[TableDishes::BurgerShopKetchup] = ketchup;
    // Sits 0.03 above the ketchup and one order in front, so both sauces can be seen when both are
    // on.
    SceneObject* mustard = Group(p.mRoot, "Mustard", order + 3);
    mustard->SetLocalPosition({0, 0.13f});
    ArtKit::Drizzle(mustard, kMustard, 0.95f, order + 3);
    p.mLayers[TableDishes::BurgerShopMustard] = mustard;
    // The halves part a little as fillings go in, so the hot dog looks fuller.
    for (int k = 0; k <= 5; ++k) {
        // As in Burger, the bun counts as the first item, so the spread starts with the second.
        // With four items it is 0.06, which puts the back half at 0.16 and the front at -0.13, as
        // the front moves only half as far.
        float spread = 0.02f * float(k > 1 ? k - 1 : 0);
        p.mBackPos.push_back({0, 0.1f + spread});
        p.mFrontPos.push_back({0, -0.1f - spread * 0.5f});
    }
    p.mAssembly = DishAssembly::HotDog;
    return p;
}

SceneObject* Fries(SceneObject* parent, float scale, int order) {
    SceneObject* g = Group(parent, "Fries", order);
    g->SetLocalScale(scale);
    const float xs[] = {-0.22f, -0.11f, 0.0f, 0.11f, 0.22f, -0.05f, 0.16f};
    const float hs[] = {0.55f, 0.62f, 0.66f, 0.6f, 0.52f, 0.5f, 0.46f};
    // xs and hs are read in step, so both need an entry for each of the seven sticks. A taller
    // stick is also placed higher: height 0.66 gives y = 0.352, while 0.46 gives 0.312.
    for (int i = 0; i < 7; ++i) {
        SceneObject* s = ArtKit::Add(g, "Stick", Box(Color{255, 214, 90, 255}, Color{240, 170, 40, 255}, 0.03f),
                                     {0.09f, hs[i]}, {xs[i], 0.22f + hs[i] * 0.2f}, order);
        // The angle grows with distance from the middle and changes sign across it, 8.8 at x =
        // -0.22 and -8.8 at 0.22, so the sticks fan out instead of standing parallel.
        s->SetLocalRotation(xs[i] * -40.f);
    }
    return g;
}

SceneObject* Cola(SceneObject* parent, float scale, int order) {
    SceneObject* g = Group(parent, "Cola", order);
    g->SetLocalScale(scale);
    ArtKit::Add(g, "Cup", Box(Color{240, 60, 60, 255}, Color{200, 30, 40, 255}, 0.08f, true), {0.5f, 0.62f}, {0, 0}, order);
    ArtKit::Add(g, "Band", Box(kWhite, Color{236, 236, 236, 255}, 0.03f), {0.5f, 0.12f}, {0, 0.02f}, order + 1);
    ArtKit::Add(g, "Lid", Box(kWhite, Color{220, 224, 230, 255}, 0.05f), {0.58f, 0.1f}, {0, 0.34f}, order + 1);
    // The straw shares the cup's order, one below the lid, so the lid hides its lower end and it
    // seems to pass through.
    SceneObject* straw = ArtKit::Add(g, "Straw", Box(Color{255, 230, 90, 255}, Color{240, 190, 40, 255}, 0.02f),
                                     {0.06f, 0.42f}, {0.08f, 0.52f}, order);
    straw->SetLocalRotation(-14.f);
    return g;
}

// The state indexes the colour tables directly, so it must be 0 for raw, 1 for cooked or 2 for
// burned; the same holds for the other builders that take a state. Only the cooked look gets gloss
// and grill marks, and only the burned one gets the char spot.
SceneObject* Patty(SceneObject* parent, int state, int order) {
    static const Color tops[] = {kPattyRaw, kPattyCooked, kBurnt};
    static const Color bottoms[] = {kPattyRawDark, kPattyCookedDark, kBurntDark};
    SceneObject* g = Group(parent, state == 0 ? "Raw" : state == 1 ? "Cooked" : "Burned", order);
    ArtKit::Add(g, "Meat", Sprite::Shape(ArtKit::Disc(tops[state], bottoms[state], Trim::None, state == 1)),
                {1.0f, 0.62f}, {0, 0}, order);
    if (state == 1)
        for (int i = 0; i < 3; ++i)
            ArtKit::Add(g, "Mark", Box(Color{80, 40, 20, 200}, Color{80, 40, 20, 200}, 0.02f), {0.62f, 0.05f},
                        {0, -0.12f + 0.12f * i}, order + 1)
                ->SetLocalRotation(-12.f);
    if (state == 2)
        ArtKit::Add(g, "Char", Sprite::Shape(ArtKit::Disc(Color{20, 16, 14, 255}, Color{20, 16, 14, 255})),
                    {0.5f, 0.26f}, {0.1f, 0.05f}, order + 1);
    return g;
}

// The cooked colours equal those of the link in Hotdog, so the sausage keeps its look when it goes
// from cooker to bun. Change both together. This one is shorter, 1.05 against 1.5.
SceneObject* Sausage(SceneObject* parent, int state, int order) {
    static const Color tops[] = {Color{244, 150, 150, 255}, Color{204, 88, 62, 255}, kBurnt};
    static const Color bottoms[] = {Color{214, 112, 118, 255}, Color{150, 56, 40, 255}, kBurntDark};
    SceneObject* g = Group(parent, state == 0 ? "Raw" : state == 1 ? "Cooked" : "Burned", order);
    ArtKit::Add(g, "Link", Box(tops[state], bottoms[state], 0.11f, state == 1), {1.05f, 0.24f}, {0, 0}, order);
    return g;
}

SceneObject* Skewer(SceneObject* parent, int state, int order) {
    static const Color tops[] = {Color{236, 120, 116, 255}, Color{150, 74, 36, 255}, kBurnt};
    static const Color bottoms[] = {Color{200, 84, 86, 255}, Color{108, 50, 24, 255}, kBurntDark};
    SceneObject* g = Group(parent, state == 0 ? "Raw" : state == 1 ? "Cooked" : "Burned", order);
    ArtKit::Add(g, "Stick", Box(Color{222, 186, 130, 255}, Color{190, 150, 96, 255}, 0.02f), {1.25f, 0.06f}, {0, 0},
                order);
    for (int i = 0; i < 4; ++i) {
        // The chunks are centred at -0.39, -0.13, 0.13 and 0.39. Adding half the 0.26 spacing puts
        // each vegetable midway between two of them, and the i < 3 test stops one from appearing
        // after the last chunk.
        const float x = -0.39f + 0.26f * i;
        ArtKit::Add(g, "Chunk", Box(tops[state], bottoms[state], 0.07f, state == 1), {0.22f, 0.24f}, {x, 0.0f},
                    order + 1);
        // A pepper or onion between the chunks, so a skewer does not read as a sausage.
        if (i < 3 && state < 2)
            ArtKit::Add(g, "Veg", Box(i % 2 ? Color{250, 240, 220, 255} : Color{110, 190, 70, 255},
                                      i % 2 ? Color{230, 214, 190, 255} : Color{70, 150, 50, 255}, 0.03f),
                        {0.06f, 0.2f}, {x + 0.13f, 0}, order + 1);
    }
    if (state == 1)
        for (int i = 0; i < 4; ++i)
            ArtKit::Add(g, "Mark", Box(Color{70, 34, 14, 200}, Color{70, 34, 14, 200}, 0.01f), {0.04f, 0.2f},
                        {-0.39f + 0.26f * i, 0}, order + 2)
                ->SetLocalRotation(30.f);
    return g;
}

SceneObject* Steak(SceneObject* parent, int state, int order) {
    static const Color tops[] = {Color{214, 70, 76, 255}, Color{140, 72, 40, 255}, kBurnt};
    static const Color bottoms[] = {Color{170, 40, 52, 255}, Color{100, 48, 26, 255}, kBurntDark};
    SceneObject* g = Group(parent, state == 0 ? "Raw" : state == 1 ? "Cooked" : "Burned", order);
    // The fat rim first, the meat a little inside it.
    const Color rim = state == 2 ? Color{70, 56, 50, 255} : state == 1 ? Color{236, 200, 150, 255} : Color{250, 228, 220, 255};
    ArtKit::Add(g, "Fat", Sprite::Shape(ArtKit::Disc(rim, rim)), {1.0f, 0.66f}, {0, 0}, order);
    // The meat is smaller than the fat and shifted left, which leaves a rim 0.04 wide on the left
    // and 0.08 on the right, so the fat looks uneven.
    ArtKit::Add(g, "Meat", Sprite::Shape(ArtKit::Disc(tops[state], bottoms[state], Trim::None, state == 1)),
                {0.88f, 0.56f}, {-0.02f, -0.01f}, order + 1);
    if (state == 1)
        for (int i = 0; i < 3; ++i)
            ArtKit::Add(g, "Mark", Box(Color{80, 36, 16, 210}, Color{80, 36, 16, 210}, 0.02f), {0.56f, 0.05f},
                        {-0.02f, -0.13f + 0.13f * i}, order + 2)
                ->SetLocalRotation(-24.f);
    if (state == 2)
        ArtKit::Add(g, "Char", Sprite::Shape(ArtKit::Disc(Color{20, 16, 14, 255}, Color{20, 16, 14, 255})),
                    {0.44f, 0.24f}, {0.08f, 0.04f}, order + 2);
    return g;
}

SceneObject* Pie(SceneObject* parent, int state, int order) {
    static const Color crust[] = {Color{250, 230, 190, 255}, Color{236, 170, 80, 255}, kBurnt};
    static const Color crustLow[] = {Color{236, 210, 168, 255}, Color{200, 128, 50, 255}, kBurntDark};
    SceneObject* g = Group(parent, state == 0 ? "Raw" : state == 1 ? "Cooked" : "Burned", order);
    ArtKit::Add(g, "Tin", Sprite::Shape(ArtKit::Disc(Color{200, 204, 212, 255}, Color{150, 156, 166, 255})), {1.0f, 0.66f},
                {0, -0.03f}, order);
    ArtKit::Add(g, "Crust", Sprite::Shape(ArtKit::Disc(crust[state], crustLow[state], Trim::None, state == 1)),
                {0.88f, 0.56f}, {0, 0}, order + 1);
    if (state < 2) {
        // A lattice top: the berries show through it once baked.
        const Color fill = state == 1 ? Color{170, 40, 70, 255} : Color{220, 150, 170, 255};
        // The filling is a little smaller than the lattice, 0.62 by 0.36 against strips 0.66 and
        // 0.4 long, so the strip ends reach onto the crust. A burned pie skips both and shows a
        // char spot on plain crust.
        ArtKit::Add(g, "Filling", Sprite::Shape(ArtKit::Disc(fill, fill)), {0.62f, 0.36f}, {0, 0.01f}, order + 1);
        for (int i = 0; i < 3; ++i) {
            ArtKit::Add(g, "Strip", Box(crust[state], crustLow[state], 0.02f), {0.07f, 0.4f}, {-0.2f + 0.2f * i, 0.01f},
                        order + 2);
            ArtKit::Add(g, "Strip", Box(crust[state], crustLow[state], 0.02f), {0.66f, 0.06f}, {0, -0.12f + 0.12f * i},
                        order + 2);
        }
    } else {
        ArtKit::Add(g, "Char", Sprite::Shape(ArtKit::Disc(Color{20, 16, 14, 255}, Color{20, 16, 14, 255})),
                    {0.46f, 0.24f}, {0.06f, 0.04f}, order + 2);
    }
    return g;
}

SceneObject* Waffle(SceneObject* parent, int state, int order) {
    static const Color top[] = {Color{255, 240, 190, 255}, Color{240, 176, 70, 255}, kBurnt};
    static const Color low[] = {Color{246, 222, 160, 255}, Color{208, 136, 44, 255}, kBurntDark};
    SceneObject* g = Group(parent, state == 0 ? "Raw" : state == 1 ? "Cooked" : "Burned", order);
    ArtKit::Add(g, "Cake", Box(top[state], low[state], 0.14f, state == 1), {0.9f, 0.62f}, {0, 0}, order);
    // Raw batter stays smooth; cooked and burned waffles get a grid of three by two pockets. Each
    // pocket is filled with the darker lower colour of its own state, so it reads as a dent.
    if (state > 0)
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 2; ++j)
                ArtKit::Add(g, "Pocket", Box(low[state], low[state], 0.03f), {0.2f, 0.18f},
                            {-0.26f + 0.26f * i, -0.12f + 0.24f * j}, order + 1);
    return g;
}

SceneObject* Pancake(SceneObject* parent, int state, int order) {
    static const Color top[] = {Color{255, 244, 214, 255}, Color{236, 172, 84, 255}, kBurnt};
    static const Color low[] = {Color{246, 226, 184, 255}, Color{200, 130, 50, 255}, kBurntDark};
    SceneObject* g = Group(parent, state == 0 ? "Raw" : state == 1 ? "Cooked" : "Burned", order);
    ArtKit::Add(g, "Cake", Sprite::Shape(ArtKit::Disc(top[state], low[state], Trim::None, state == 1)), {0.86f, 0.56f},
                {0, 0}, order);
    // Bubbles mark only the raw batter, at x = -0.2, -0.06, 0.08 and 0.22 with every second one
    // raised by 0.05.
    if (state == 0)
        for (int i = 0; i < 4; ++i)
            ArtKit::Add(g, "Bubble", Sprite::Shape(ArtKit::Disc(Color{236, 214, 170, 255}, Color{236, 214, 170, 255})),
                        {0.08f, 0.06f}, {-0.2f + 0.14f * i, 0.05f * float(i % 2)}, order + 1);
    return g;
}

SceneObject* Cupcake(SceneObject* parent, int flavour, int order) {
    static const Color cakes[] = {{250, 216, 150, 255}, {140, 84, 50, 255}, {246, 160, 170, 255}};
    static const Color creams[] = {{255, 252, 246, 255}, {120, 70, 44, 255}, {255, 190, 214, 255}};
    static const Color papers[] = {{120, 180, 240, 255}, {250, 200, 80, 255}, {240, 110, 150, 255}};
    SceneObject* g = Group(parent, "Cupcake", order);
    // Flavours past the third wrap around, so 4 looks like 1. The remainder of a negative number
    // is negative in C++ and would index before the tables, so flavour must be zero or more.
    const int f = flavour % 3;
    // The lower edge of the paper is its own colour at 80 percent, so 120, 180, 240 shades down to
    // 96, 144, 192 and a new paper colour needs no second entry.
    ArtKit::Add(g, "Paper", Box(papers[f], Color{uint8_t(papers[f].r * 0.8f), uint8_t(papers[f].g * 0.8f),
                                                 uint8_t(papers[f].b * 0.8f), 255}, 0.06f),
                {0.34f, 0.24f}, {0, -0.13f}, order);
    ArtKit::Add(g, "Cake", Sprite::Shape(ArtKit::Disc(cakes[f], cakes[f])), {0.4f, 0.18f}, {0, -0.01f}, order);
    ArtKit::Add(g, "Swirl", Sprite::Shape(ArtKit::Disc(creams[f], creams[f], Trim::None, true)), {0.38f, 0.2f},
                {0, 0.06f}, order + 1);
    ArtKit::Add(g, "Peak", Sprite::Shape(ArtKit::Disc(creams[f], creams[f], Trim::None, true)), {0.22f, 0.16f},
                {0, 0.16f}, order + 1);
    ArtKit::Add(g, "Cherry", Sprite::Shape(ArtKit::Disc(Color{230, 30, 60, 255}, Color{180, 16, 40, 255}, Trim::None, true)),
                {0.1f, 0.1f}, {0.02f, 0.25f}, order + 2);
    return g;
}

// Accepts exactly the names CookerFood can build, so a food added to one must be added to the
// other. Matching is case-sensitive.
bool KnownCookerFood(const std::string& name) {
    return name == "Patty" || name == "Sausage" || name == "Skewer" || name == "Steak" || name == "Pie" ||
           name == "Waffle" || name == "Pancake" || SandwichArt::KnownFood(name) ||
           SeafoodArt::KnownFood(name);
}

// The names drawn in this file are tested first and win over the same name in SandwichArt or
// SeafoodArt. An unknown name creates nothing and returns null, so callers must check the result
// or ask KnownCookerFood beforehand.
SceneObject* CookerFood(const std::string& name, SceneObject* parent, int state, int order) {
    if (name == "Patty") return Patty(parent, state, order);
    if (name == "Sausage") return Sausage(parent, state, order);
    if (name == "Skewer") return Skewer(parent, state, order);
    if (name == "Steak") return Steak(parent, state, order);
    if (name == "Pie") return Pie(parent, state, order);
    if (name == "Waffle") return Waffle(parent, state, order);
    if (name == "Pancake") return Pancake(parent, state, order);
    if (SandwichArt::KnownFood(name)) return SandwichArt::Food(name, parent, state, order);
    if (SeafoodArt::KnownFood(name)) return SeafoodArt::Food(name, parent, state, order);
    return nullptr;
}

}  // namespace FoodArt
