/*
 * Draws the dishes by name, once as the plate on the counter and once as the smaller picture in an
 * order bubble. Each builder returns a LayeredPicture: a root object plus a map from dish item to
 * the object that shows it, so a dish can be filled by switching those objects on. Plate and Order
 * ask SandwichArt and SeafoodArt first and then the registry here. Attach is a separate step after
 * building; it adds the components that arrange movable pieces, and without it those pieces stay
 * where the builder put them.
 */
#include "scenes/art/DishArt.h"

#include <functional>
#include <map>

#include "engine/SceneObject.h"
#include "game/level/stations/DishBurgerController.h"
#include "game/level/stations/DishCupCakeController.h"
#include "game/level/stations/DishHotDogController.h"
#include "scenes/art/ArtKit.h"
#include "scenes/art/SandwichArt.h"
#include "scenes/art/SeafoodArt.h"
#include "scenes/art/StackArt.h"

using namespace Palette;

namespace {

using ArtKit::Group;

Sprite Box(Color top, Color bottom, float r, bool gloss = false) {
    return Sprite::Shape(ArtKit::Box(top, bottom, r, Trim::None, gloss));
}
Sprite Disc(Color top, Color bottom, bool gloss = false) { return Sprite::Shape(ArtKit::Disc(top, bottom, Trim::None, gloss)); }

// A picture with one fixed place per item.
LayeredPicture Fixed(SceneObject* parent, const char* name, int order) {
    // Only the root is made here. The builders add their parts through Part, and the picture keeps
    // its default assembly unless they choose another.
    LayeredPicture p;
    p.mRoot = Group(parent, name, order);
    return p;
}

// Creates the group for one item and enters it in mLayers. A second call with the same item would
// replace the entry and leave the first group out of reach of the map, so each item gets one
// group, and everything drawn for it goes inside.
SceneObject* Part(LayeredPicture& p, TableDishes item, const char* name, Vec2 at, int order) {
    SceneObject* g = Group(p.mRoot, name, order);
    g->SetLocalPosition(at);
    p.mLayers[item] = g;
    return g;
}

// A skewer on a flatbread with a line of barbecue sauce.
LayeredPicture Barbeque(SceneObject* parent, int order) {
    LayeredPicture p = Fixed(parent, "Barbeque", order);
    // The bread takes the base order, the meat the next one and the sauce +4, so the dish looks
    // right in whichever order its parts are switched on.
    SceneObject* bread = Part(p, TableDishes::BBQBread, "Bread", {0, -0.12f}, order);
    ArtKit::Add(bread, "Flat", Box(Color{244, 206, 140, 255}, Color{214, 164, 96, 255}, 0.16f, true), {1.2f, 0.36f},
                {0, 0}, order);
    // The four spots lie at x -0.4, -0.13, 0.14 and 0.41, alternately 0.04 below and above the
    // middle.
    for (int i = 0; i < 4; ++i)
        ArtKit::Add(bread, "Spot", Disc(Color{190, 130, 70, 200}, Color{170, 110, 60, 200}), {0.1f, 0.06f},
                    {-0.4f + 0.27f * i, 0.04f * (i % 2 ? 1 : -1)}, order);
    SceneObject* meat = Part(p, TableDishes::BBQBarbequeMeat, "Meat", {0, 0.06f}, order + 1);
    FoodArt::Skewer(meat, 1, order + 1);
    SceneObject* sauce = Part(p, TableDishes::BBQSauce, "Sauce", {0, 0.1f}, order + 4);
    ArtKit::Drizzle(sauce, Color{120, 44, 24, 255}, 0.95f, order + 4);
    return p;
}

// A steak with a mound of rice and tomato slices beside it.
LayeredPicture Steak(SceneObject* parent, int order) {
    LayeredPicture p = Fixed(parent, "Steak", order);
    SceneObject* rice = Part(p, TableDishes::BBQRice, "Rice", {-0.45f, 0.06f}, order);
    // The two arrays are read in pairs and must stay the same length as the loop: three mounds at
    // the bottom, two in the middle and one on top form a heap.
    const float xs[] = {-0.14f, 0.0f, 0.14f, -0.07f, 0.07f, 0.0f};
    const float ys[] = {-0.06f, -0.07f, -0.06f, 0.04f, 0.04f, 0.12f};
    for (int i = 0; i < 6; ++i)
        ArtKit::Add(rice, "Grains", Disc(kWhite, Color{236, 232, 220, 255}, true), {0.2f, 0.17f}, {xs[i], ys[i]}, order);
    SceneObject* steak = Part(p, TableDishes::BBQSteakMeat, "Steak", {0.16f, 0.0f}, order + 1);
    // Shrinks the steak to 82% so that the rice on its left stays visible.
    FoodArt::Steak(steak, 1, order + 1)->SetLocalScale(0.82f);
    SceneObject* tomato = Part(p, TableDishes::BBQTomatoes, "Tomato", {-0.3f, -0.2f}, order + 4);
    // Each slice is a pair of discs with the same centre, at x -0.12 and 0.10. The seeds are one
    // order higher, or the slice could cover them.
    for (int i = 0; i < 2; ++i) {
        ArtKit::Add(tomato, "Slice", Disc(kTomato, kTomatoDark, true), {0.26f, 0.2f}, {-0.12f + 0.22f * i, 0}, order + 4);
        ArtKit::Add(tomato, "Seeds", Disc(Color{255, 190, 150, 255}, Color{250, 170, 130, 255}), {0.12f, 0.08f},
                    {-0.12f + 0.22f * i, 0}, order + 5);
    }
    return p;
}

// A tall glass of lemonade with a lemon wheel and a straw.
LayeredPicture Lemonade(SceneObject* parent, int order) {
    LayeredPicture p = Fixed(parent, "Lemonade", order);
    // Glass, straw and fruit all hang under the one lemonade item, so the drink appears as a whole
    // and has no half-filled state.
    SceneObject* drink = Part(p, TableDishes::BBQLemonade, "Lemonade", {0, 0}, order);
    // The straw has the lowest order and stands behind the glass. Its top reaches about 0.6 while
    // the rim is at 0.32, so only the upper part sticks out clearly.
    SceneObject* straw = ArtKit::Add(drink, "Straw", Box(Color{120, 210, 120, 255}, Color{70, 170, 80, 255}, 0.02f),
                                     {0.06f, 0.5f}, {0.1f, 0.36f}, order);
    straw->SetLocalRotation(-12.f);
    ArtKit::Add(drink, "Glass", Box(Color{235, 248, 255, 230}, Color{200, 226, 240, 230}, 0.06f), {0.46f, 0.64f},
                {0, 0}, order + 1);
    ArtKit::Add(drink, "Juice", Box(Color{255, 236, 110, 255}, Color{250, 200, 40, 255}, 0.05f, true), {0.38f, 0.5f},
                {0, -0.04f}, order + 1);
    ArtKit::Add(drink, "Lemon", Disc(Color{255, 240, 120, 255}, Color{240, 210, 40, 255}), {0.26f, 0.26f},
                {-0.2f, 0.28f}, order + 2);
    ArtKit::Add(drink, "Pulp", Disc(Color{255, 252, 200, 255}, Color{255, 246, 170, 255}), {0.16f, 0.16f},
                {-0.2f, 0.28f}, order + 3);
    return p;
}

// A pie with a drizzle of honey.
LayeredPicture Pie(SceneObject* parent, int order) {
    LayeredPicture p = Fixed(parent, "Pie", order);
    SceneObject* pie = Part(p, TableDishes::BakeryDough, "Pie", {0, 0}, order);
    FoodArt::Pie(pie, 1, order);
    // The honey is a part of its own above the pie, so the pie can be shown with or without it.
    SceneObject* honey = Part(p, TableDishes::BakeryBottleHoney, "Honey", {0, 0.12f}, order + 4);
    ArtKit::Drizzle(honey, Color{250, 180, 30, 255}, 0.7f, order + 4);
    return p;
}

// A waffle with honey and chocolate lines.
LayeredPicture Waffle(SceneObject* parent, int order) {
    LayeredPicture p = Fixed(parent, "Waffle", order);
    SceneObject* waffle = Part(p, TableDishes::BakeryWaffleDough, "Waffle", {0, 0}, order);
    FoodArt::Waffle(waffle, 1, order);
    // Honey runs at 0.1 and chocolate at -0.1, so both lines can be seen when a waffle has both.
    // The different orders settle which one is in front where the strokes come close.
    SceneObject* honey = Part(p, TableDishes::BakeryBottleHoney, "Honey", {0, 0.1f}, order + 4);
    ArtKit::Drizzle(honey, Color{250, 180, 30, 255}, 0.72f, order + 4);
    SceneObject* choc = Part(p, TableDishes::BakeryBottleChocolate, "Chocolate", {0, -0.1f}, order + 5);
    ArtKit::Drizzle(choc, Color{96, 50, 26, 255}, 0.72f, order + 5);
    return p;
}

// A soft-serve cup with chocolate sauce over the swirl.
LayeredPicture SoftServe(SceneObject* parent, int order) {
    LayeredPicture p = Fixed(parent, "IceCream", order);
    SceneObject* ice = Part(p, TableDishes::BakeryIceCream, "IceCream", {0, 0}, order);
    ArtKit::Add(ice, "Cup", Box(Color{250, 150, 180, 255}, Color{220, 100, 140, 255}, 0.06f, true), {0.44f, 0.34f},
                {0, -0.14f}, order);
    // Three discs of shrinking width, 0.5, 0.36 and 0.18, rise from 0.06 to 0.32 and form the
    // swirl. The lowest one reaches down to -0.09, below the cup's edge at 0.03, and is drawn in
    // front, so no gap shows between cup and ice.
    ArtKit::Add(ice, "Swirl", Disc(kCream, Color{240, 228, 210, 255}, true), {0.5f, 0.3f}, {0, 0.06f}, order + 1);
    ArtKit::Add(ice, "Swirl", Disc(kCream, Color{240, 228, 210, 255}, true), {0.36f, 0.24f}, {0, 0.2f}, order + 1);
    ArtKit::Add(ice, "Tip", Disc(kCream, Color{240, 228, 210, 255}, true), {0.18f, 0.16f}, {0.02f, 0.32f}, order + 1);
    SceneObject* choc = Part(p, TableDishes::BakeryBottleChocolate, "Chocolate", {0, 0.18f}, order + 3);
    ArtKit::Drizzle(choc, Color{96, 50, 26, 255}, 0.42f, order + 3);
    return p;
}

// A box of up to three cupcakes; the ones there close ranks from the middle outwards.
LayeredPicture CupCakes(SceneObject* parent, int order) {
    LayeredPicture p = Fixed(parent, "CupCake", order);
    const TableDishes kinds[] = {TableDishes::BakeryCupCake1, TableDishes::BakeryCupCake2, TableDishes::BakeryCupCake3};
    // All three cupcakes are built on the same spot. Their places come later from mPiecesX,
    // through the DishCupCakeController that Attach adds.
    for (int i = 0; i < 3; ++i) {
        SceneObject* c = Part(p, kinds[i], "Cupcake", {0, 0.02f}, order + i);
        FoodArt::Cupcake(c, i, order + i);
        p.mPieces.push_back(c);
    }
    // The places run from the middle outwards: centre, right, left. They are 0.4 apart.
    p.mPiecesX = {0.0f, 0.4f, -0.4f};
    // Attach decides by this value. Left at its default, the lists set above would not be used.
    p.mAssembly = DishAssembly::CupCake;
    return p;
}

// A layer cake: whichever creams are there stack from the bottom, the top one with its cherry.
LayeredPicture Cake(SceneObject* parent, int order) {
    LayeredPicture p = Fixed(parent, "Cake", order);
    const TableDishes kinds[] = {TableDishes::BakeryCream1, TableDishes::BakeryCream2, TableDishes::BakeryCream3};
    const Color creams[] = {{255, 250, 240, 255}, {255, 182, 206, 255}, {126, 74, 46, 255}};
    for (int i = 0; i < 3; ++i) {
        // Every layer is built at the origin, since its height depends on which other creams are
        // there; StackArt receives the layers to stack them.
        SceneObject* layer = Part(p, kinds[i], "Layer", {0, 0}, order + i);
        ArtKit::Add(layer, "Sponge", Box(Color{250, 214, 150, 255}, Color{230, 184, 116, 255}, 0.06f), {0.9f, 0.22f},
                    {0, 0}, order + i);
        ArtKit::Add(layer, "Cream", Box(creams[i], creams[i], 0.05f, true), {0.96f, 0.1f}, {0, 0.1f}, order + i);
        // The drops sit at x -0.36, -0.12, 0.12 and 0.36 on the lower edge of the cream and hang
        // over the sponge.
        for (int k = 0; k < 4; ++k)
            ArtKit::Add(layer, "Drop", Disc(creams[i], creams[i]), {0.12f, 0.1f}, {-0.36f + 0.24f * k, 0.05f}, order + i);
        p.mFillings.push_back(layer);
    }
    p.mFillingBaseY = -0.14f;
    // A layer reaches from -0.11 to 0.15, which is 0.26 high. A step of 0.24 lets the next sponge
    // sink 0.02 into the cream below, so no gap opens between them. Change the step together with
    // the sizes above.
    p.mFillingStep = 0.24f;
    p.mAssembly = DishAssembly::Stack;
    return p;
}

// A glass of orange juice with a slice on the rim.
LayeredPicture Juice(SceneObject* parent, int order) {
    LayeredPicture p = Fixed(parent, "Juice", order);
    // One item covers the whole drink, as with the lemonade. The orders rise from glass to juice
    // to slice to pulp, so the fruit lies in front of the rim.
    SceneObject* drink = Part(p, TableDishes::IceCreamJuice, "Juice", {0, 0}, order);
    ArtKit::Add(drink, "Glass", Box(Color{235, 248, 255, 230}, Color{200, 226, 240, 230}, 0.06f), {0.44f, 0.62f}, {0, 0},
                order);
    ArtKit::Add(drink, "Juice", Box(Color{255, 190, 60, 255}, Color{250, 140, 30, 255}, 0.05f, true), {0.36f, 0.48f},
                {0, -0.04f}, order + 1);
    ArtKit::Add(drink, "Slice", Disc(Color{255, 170, 50, 255}, Color{240, 130, 20, 255}), {0.26f, 0.26f}, {0.2f, 0.28f},
                order + 2);
    ArtKit::Add(drink, "Pulp", Disc(Color{255, 220, 120, 255}, Color{255, 200, 90, 255}), {0.16f, 0.16f}, {0.2f, 0.28f},
                order + 3);
    return p;
}

// A mug of coffee with a scoop of ice cream floating on it and chocolate over the scoop.
LayeredPicture IceCreamCoffee(SceneObject* parent, int order) {
    LayeredPicture p = Fixed(parent, "IceCreamCoffee", order);
    SceneObject* coffee = Part(p, TableDishes::IceCreamCoffee, "Coffee", {0, 0}, order);
    ArtKit::Add(coffee, "Handle", Sprite::Shape(Shapes::Ring(Color{240, 240, 246, 255}, 7)), {0.22f, 0.26f}, {0.26f, -0.04f},
                order);
    ArtKit::Add(coffee, "Mug", Box(kWhite, Color{226, 230, 236, 255}, 0.08f, true), {0.48f, 0.46f}, {0, -0.06f}, order);
    ArtKit::Add(coffee, "Coffee", Disc(Color{120, 70, 40, 255}, Color{90, 50, 28, 255}), {0.42f, 0.12f}, {0, 0.16f},
                order + 1);
    // The scoop reaches down to 0.12, below the middle of the coffee surface at 0.16, and is drawn
    // in front of it, so it seems to float in the mug.
    SceneObject* scoop = Part(p, TableDishes::IceCreamCupIceCream, "Scoop", {0, 0.22f}, order + 2);
    ArtKit::Add(scoop, "Scoop", Disc(kCream, Color{240, 228, 210, 255}, true), {0.34f, 0.24f}, {0, 0.02f}, order + 2);
    SceneObject* choc = Part(p, TableDishes::IceCreamChocoSyrup, "Chocolate", {0, 0.26f}, order + 4);
    ArtKit::Drizzle(choc, Color{96, 50, 26, 255}, 0.3f, order + 4);
    return p;
}

// A cup of ice cream: one cup of the colour chosen, a scoop, and toppings over it.
LayeredPicture IceCreamCup(SceneObject* parent, int order) {
    LayeredPicture p = Fixed(parent, "IceCreamCup", order);
    struct Cup {
        TableDishes item;
        Color top, low;
    } cups[] = {{TableDishes::IceCreamCupBlue, {110, 180, 240, 255}, {70, 140, 210, 255}},
                {TableDishes::IceCreamCupPink, {250, 150, 190, 255}, {226, 110, 160, 255}},
                {TableDishes::IceCreamCupYellow, {255, 220, 90, 255}, {240, 186, 40, 255}}};
    // The three cups share one place and one order, but each has its own item. The picture is
    // meant for one cup at a time; with several switched on they would cover each other.
    for (const Cup& c : cups) {
        SceneObject* cup = Part(p, c.item, "Cup", {0, -0.16f}, order);
        ArtKit::Add(cup, "Cup", Box(c.top, c.low, 0.08f, true), {0.52f, 0.34f}, {0, 0}, order);
        ArtKit::Add(cup, "Rim", Box(kWhite, Color{236, 236, 240, 255}, 0.04f), {0.58f, 0.07f}, {0, 0.17f}, order);
    }
    // The scoop's lower edge at -0.10 lies below the cup's top at about 0.01. One order higher
    // than the cup, it overlaps the rim instead of hovering over it.
    SceneObject* scoop = Part(p, TableDishes::IceCreamIceCream, "Scoop", {0, 0.08f}, order + 1);
    ArtKit::Add(scoop, "Scoop", Disc(Color{255, 214, 226, 255}, Color{240, 180, 200, 255}, true), {0.5f, 0.36f}, {0, 0},
                order + 1);
    SceneObject* berries = Part(p, TableDishes::IceCreamBerriesGrapes, "Berries", {0, 0.2f}, order + 3);
    const Color berry[] = {{120, 60, 160, 255}, {220, 40, 70, 255}, {90, 40, 130, 255}};
    // Each berry fades to 70% of its own colour, and the middle one sits 0.02 higher than its
    // neighbours.
    for (int i = 0; i < 3; ++i)
        ArtKit::Add(berries, "Berry", Disc(berry[i], Color{uint8_t(berry[i].r * 0.7f), uint8_t(berry[i].g * 0.7f),
                                                            uint8_t(berry[i].b * 0.7f), 255}, true),
                    {0.13f, 0.13f}, {-0.12f + 0.12f * i, 0.02f * float(i % 2)}, order + 3);
    // Built after the berries but ordered below them: scoop +1, chocolate +2, berries +3,
    // sprinkles +4. The order number decides the layering here, not the sequence of the calls.
    SceneObject* choc = Part(p, TableDishes::IceCreamChocoSyrup, "Chocolate", {0, 0.12f}, order + 2);
    ArtKit::Drizzle(choc, Color{96, 50, 26, 255}, 0.42f, order + 2);
    SceneObject* sprinkles = Part(p, TableDishes::IceCreamSprinklers, "Sprinkles", {0, 0.06f}, order + 4);
    const Color bits[] = {{255, 80, 80, 255}, {80, 200, 255, 255}, {255, 230, 60, 255}, {120, 220, 110, 255}};
    // Colour repeats every 4 bits, height every 3, and the angle comes from a remainder: -45, -8,
    // 29, -24 and so on. That looks scattered but is the same for every cup, without random
    // numbers.
    for (int i = 0; i < 6; ++i)
        ArtKit::Add(sprinkles, "Bit", Box(bits[i % 4], bits[i % 4], 0.01f), {0.07f, 0.025f},
                    {-0.17f + 0.07f * i, 0.04f * float(i % 3) - 0.02f}, order + 4)
            ->SetLocalRotation(float(i * 37 % 90) - 45.f);
    return p;
}

// Pancakes on a glass plate with chocolate and sprinkles.
LayeredPicture PancakeGlass(SceneObject* parent, int order) {
    LayeredPicture p = Fixed(parent, "IceCreamGlass", order);
    SceneObject* stack = Part(p, TableDishes::IceCreamDough, "Pancakes", {0, 0}, order);
    for (int i = 0; i < 3; ++i) {
        SceneObject* cake = FoodArt::Pancake(stack, 1, order + i);
        // The pancakes lie at -0.1, 0 and 0.1, each one order above the last. They are squashed to
        // 60% of their height, as if seen from the side, so that the stack stays low.
        cake->SetLocalPosition({0, -0.1f + 0.1f * i});
        cake->SetLocalScale(Vec2{1.0f, 0.6f});
    }
    ArtKit::Add(stack, "Butter", Box(Color{255, 240, 150, 255}, Color{250, 220, 100, 255}, 0.03f), {0.18f, 0.1f},
                {0.04f, 0.2f}, order + 3);
    SceneObject* choc = Part(p, TableDishes::IceCreamChocoSyrup, "Chocolate", {0, 0.12f}, order + 4);
    ArtKit::Drizzle(choc, Color{96, 50, 26, 255}, 0.6f, order + 4);
    SceneObject* sprinkles = Part(p, TableDishes::IceCreamSprinklers, "Sprinkles", {0, 0.16f}, order + 5);
    const Color bits[] = {{255, 80, 80, 255}, {80, 200, 255, 255}, {255, 230, 60, 255}, {120, 220, 110, 255}};
    // Seven bits from x -0.3 to 0.3, spread like those on the ice cream cup but turned in steps of
    // 41 degrees: -45, -4, 37, -12.
    for (int i = 0; i < 7; ++i)
        ArtKit::Add(sprinkles, "Bit", Box(bits[i % 4], bits[i % 4], 0.01f), {0.08f, 0.03f},
                    {-0.3f + 0.1f * i, 0.04f * float(i % 3) - 0.04f}, order + 5)
            ->SetLocalRotation(float(i * 41 % 90) - 45.f);
    return p;
}

// A whole picture as one part for each of the given items.
LayeredPicture Whole(SceneObject* whole, std::vector<TableDishes> items) {
    // Every item points to the same object, so switching any one of them switches the whole
    // picture. The root is that object too, which means hiding the part also hides the picture.
    LayeredPicture p;
    p.mRoot = whole;
    for (TableDishes t : items) p.mLayers[t] = whole;
    return p;
}

LayeredPicture Emoji(SceneObject* parent, const char* name, const char* glyph, std::vector<TableDishes> items, int order) {
    SceneObject* root = Group(parent, name, order);
    SceneObject* whole = ArtKit::AddEmoji(root, name, glyph, 0.8f, {0, 0}, order);
    LayeredPicture p = Whole(whole, std::move(items));
    // Replaces the root that Whole set. With the group as root and the glyph as the item's layer,
    // the picture and its part can be switched separately, which DishSlot relies on when it hides
    // the root and lists the part as an order item.
    p.mRoot = root;
    return p;
}

// Both functions take the parent and the base drawing order. mParts names the items of the dish
// and has to agree with the layers the two functions create, because callers look the items up in
// mLayers.
struct Entry {
    std::vector<TableDishes> mParts;
    std::function<LayeredPicture(SceneObject*, int)> mPlate;
    std::function<LayeredPicture(SceneObject*, int)> mOrder;
};

// Sets the root's scale and place outright, replacing earlier values. Only the root changes, so
// the layers keep their positions relative to each other.
LayeredPicture Scaled(LayeredPicture p, float scale, Vec2 at) {
    p.mRoot->SetLocalScale(scale);
    p.mRoot->SetLocalPosition(at);
    return p;
}

// The table is built on the first call and kept from then on. The key is the art name that callers
// pass in, which may differ from the name of the object built: "Coke" creates "Cola". A new dish
// needs its parts, a plate builder and an order builder, the last one usually the same picture
// made smaller to fit a bubble slot.
const std::map<std::string, Entry>& Registry() {
    using T = TableDishes;
    static const std::map<std::string, Entry> k = {
        {"Burger",
         {FoodArt::BurgerOrder(), [](SceneObject* g, int o) { return FoodArt::Burger(g, 1.0f, o); },
          [](SceneObject* g, int o) { return Scaled(FoodArt::Burger(g, 0.74f, o), 0.74f, {0, -0.02f}); }}},
        {"Hotdog",
         {FoodArt::HotdogOrder(), [](SceneObject* g, int o) { return FoodArt::Hotdog(g, 0.85f, o); },
          [](SceneObject* g, int o) { return Scaled(FoodArt::Hotdog(g, 0.6f, o), 0.6f, {0, 0.02f}); }}},
        {"Fries",
         {{T::BurgerShopFries}, [](SceneObject* g, int o) { return Whole(FoodArt::Fries(g, 1.0f, o), {T::BurgerShopFries}); },
          [](SceneObject* g, int o) { return Emoji(g, "Fries", "🍟", {T::BurgerShopFries}, o); }}},
        {"Coke",
         {{T::BurgerShopCokes}, [](SceneObject* g, int o) { return Whole(FoodArt::Cola(g, 1.0f, o), {T::BurgerShopCokes}); },
          [](SceneObject* g, int o) { return Emoji(g, "Cola", "🥤", {T::BurgerShopCokes}, o); }}},
        {"Barbeque",
         {{T::BBQBread, T::BBQBarbequeMeat, T::BBQSauce}, [](SceneObject* g, int o) { return Barbeque(g, o); },
          [](SceneObject* g, int o) { return Scaled(Barbeque(g, o), 0.7f, {0, 0.02f}); }}},
        {"Steak",
         {{T::BBQRice, T::BBQSteakMeat, T::BBQTomatoes}, [](SceneObject* g, int o) { return Steak(g, o); },
          [](SceneObject* g, int o) { return Scaled(Steak(g, o), 0.68f, {0.02f, 0.02f}); }}},
        {"Lemonade",
         {{T::BBQLemonade}, [](SceneObject* g, int o) { return Lemonade(g, o); },
          [](SceneObject* g, int o) { return Scaled(Lemonade(g, o), 1.05f, {0, -0.02f}); }}},
        {"Pie",
         {{T::BakeryDough, T::BakeryBottleHoney}, [](SceneObject* g, int o) { return Pie(g, o); },
          [](SceneObject* g, int o) { return Scaled(Pie(g, o), 0.75f, {0, 0}); }}},
        {"Waffle",
         {{T::BakeryWaffleDough, T::BakeryBottleHoney, T::BakeryBottleChocolate},
          [](SceneObject* g, int o) { return Waffle(g, o); },
          [](SceneObject* g, int o) { return Scaled(Waffle(g, o), 0.8f, {0, 0}); }}},
        {"IceCream",
         {{T::BakeryIceCream, T::BakeryBottleChocolate}, [](SceneObject* g, int o) { return SoftServe(g, o); },
          [](SceneObject* g, int o) { return Scaled(SoftServe(g, o), 1.0f, {0, -0.04f}); }}},
        {"CupCake",
         {{T::BakeryCupCake1, T::BakeryCupCake2, T::BakeryCupCake3}, [](SceneObject* g, int o) { return CupCakes(g, o); },
          [](SceneObject* g, int o) { return Scaled(CupCakes(g, o), 0.78f, {0, -0.04f}); }}},
        {"Cake",
         {{T::BakeryCream1, T::BakeryCream2, T::BakeryCream3}, [](SceneObject* g, int o) { return Cake(g, o); },
          [](SceneObject* g, int o) { return Scaled(Cake(g, o), 0.7f, {0, -0.04f}); }}},
        {"Juice",
         {{T::IceCreamJuice}, [](SceneObject* g, int o) { return Juice(g, o); },
          [](SceneObject* g, int o) { return Scaled(Juice(g, o), 1.05f, {0, -0.02f}); }}},
        {"IceCreamCoffee",
         {{T::IceCreamCoffee, T::IceCreamCupIceCream, T::IceCreamChocoSyrup},
          [](SceneObject* g, int o) { return IceCreamCoffee(g, o); },
          [](SceneObject* g, int o) { return Scaled(IceCreamCoffee(g, o), 1.0f, {-0.03f, -0.06f}); }}},
        {"IceCreamCup",
         {{T::IceCreamCupBlue, T::IceCreamCupPink, T::IceCreamCupYellow, T::IceCreamIceCream, T::IceCreamBerriesGrapes,
           T::IceCreamChocoSyrup, T::IceCreamSprinklers},
          [](SceneObject* g, int o) { return IceCreamCup(g, o); },
          [](SceneObject* g, int o) { return Scaled(IceCreamCup(g, o), 1.0f, {0, -0.02f}); }}},
        {"IceCreamGlass",
         {{T::IceCreamDough, T::IceCreamChocoSyrup, T::IceCreamSprinklers},
          [](SceneObject* g, int o) { return PancakeGlass(g, o); },
          [](SceneObject* g, int o) { return Scaled(PancakeGlass(g, o), 0.78f, {0, 0}); }}},
    };
    return k;
}

}  // namespace

namespace DishArt {

bool Known(const std::string& art) {
    // Has to cover the same three sources as Parts, Plate and Order below, so that a known name
    // can also be drawn.
    return Registry().count(art) > 0 || SandwichArt::KnownDish(art) || SeafoodArt::KnownDish(art);
}

std::vector<TableDishes> Parts(const std::string& art) {
    // A name known to SandwichArt or SeafoodArt takes precedence over the registry. Plate and
    // Order ask in the same sequence; if they differed, the parts listed could belong to another
    // picture than the one drawn.
    if (SandwichArt::KnownDish(art)) return SandwichArt::DishParts(art);
    if (SeafoodArt::KnownDish(art)) return SeafoodArt::DishParts(art);
    auto it = Registry().find(art);
    // An unknown name gives an empty list, not an error.
    return it == Registry().end() ? std::vector<TableDishes>{} : it->second.mParts;
}

LayeredPicture Plate(const std::string& art, SceneObject* parent, int order) {
    if (SandwichArt::KnownDish(art)) return SandwichArt::Dish(art, parent, order, false);
    if (SeafoodArt::KnownDish(art)) return SeafoodArt::Dish(art, parent, order, false);
    auto it = Registry().find(art);
    // An unknown name still gets a root, only without layers, so a caller can position or hide the
    // result without testing it for null.
    if (it == Registry().end()) return Fixed(parent, art.c_str(), order);
    return it->second.mPlate(parent, order);
}

LayeredPicture Order(const std::string& art, SceneObject* parent, int order) {
    // The last argument is the only difference from Plate here: true asks for the bubble picture,
    // false for the plate.
    if (SandwichArt::KnownDish(art)) return SandwichArt::Dish(art, parent, order, true);
    if (SeafoodArt::KnownDish(art)) return SeafoodArt::Dish(art, parent, order, true);
    auto it = Registry().find(art);
    if (it == Registry().end()) return Fixed(parent, art.c_str(), order);
    return it->second.mOrder(parent, order);
}

void Attach(const LayeredPicture& p, SceneObject* on) {
    // The components go on `on` if one is given, otherwise on the picture's own root, as the dish
    // slots of the order bubble do it.
    SceneObject* target = on ? on : p.mRoot;
    switch (p.mAssembly) {
        case DishAssembly::None: break;
        case DishAssembly::Stack: {
            // A stack may come without a top piece: the cake sets none and gets only StackArt,
            // while a picture with a top also gets the controller for that piece.
            if (p.mTop) {
                auto* stack = target->AddComponent<DishBurgerController>();
                stack->mPieceTop = p.mTop;
                stack->mPositionsY = p.mTopY;
            }
            auto* fill = target->AddComponent<StackArt>();
            fill->mFillings = p.mFillings;
            fill->mBaseY = p.mFillingBaseY;
            fill->mStep = p.mFillingStep;
            break;
        }
        case DishAssembly::HotDog: {
            auto* hd = target->AddComponent<DishHotDogController>();
            // For a hot dog, mTop holds the back piece, although its name fits the stacked dishes
            // better.
            hd->mPieceBack = p.mTop;
            hd->mPieceFront = p.mFront;
            hd->mPositionsBackPiece = p.mBackPos;
            hd->mPositionsFrontPiece = p.mFrontPos;
            break;
        }
        case DishAssembly::CupCake: {
            auto* cc = target->AddComponent<DishCupCakeController>();
            // Pieces and places go over together; CupCakes fills three of each.
            cc->mPieces = p.mPieces;
            cc->mPositionsX = p.mPiecesX;
            break;
        }
    }
}

}  // namespace DishArt
