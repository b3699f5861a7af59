/*
 * Builds station pictures out of small boxes, discs, rings, emoji and ready-made food pictures,
 * all chosen by a station's name. Known, Size and FoodAnchor answer questions about a name, Body
 * draws the resting picture for one upgrade level, and Preparing draws the extra layer for cookers
 * that show work in progress. Names belonging to the sandwich and seafood kits are passed on to
 * them. Nothing is kept between calls, so the name string is the sole link: a new station here
 * needs an entry in Known, Size and Body, and in FoodAnchor if its food sits off centre.
 */
#include "scenes/art/StationArt.h"

#include "engine/SceneObject.h"
#include "scenes/art/ArtKit.h"
#include "scenes/art/FoodArt.h"
#include "scenes/art/SandwichArt.h"
#include "scenes/art/SeafoodArt.h"

using namespace Palette;

namespace {

// Turns the kit's box shape into a sprite, so the drawing code below can stay short. Left at the
// defaults it gives a plain part with no trim and no gloss; the main part of a station usually
// passes the level's trim instead.
Sprite Box(Color top, Color bottom, float r, Trim trim = Trim::None, bool gloss = false) {
    return Sprite::Shape(ArtKit::Box(top, bottom, r, trim, gloss));
}
Sprite Disc(Color top, Color bottom, Trim trim = Trim::None, bool gloss = false) {
    return Sprite::Shape(ArtKit::Disc(top, bottom, trim, gloss));
}

using ArtKit::Group;

// Shared base for the bowls and dishes. It takes no trim, so a station that should show its
// upgrade level on a saucer has to add that itself, as the patty and cream bowls do with a ring.
void Saucer(SceneObject* g, Vec2 size, int order) {
    ArtKit::Add(g, "Saucer", Disc(kWhite, Color{226, 230, 236, 255}), size, {0, -0.08f}, order);
    // The inner disc is 0.72 of the outer, so a 1.35 by 0.8 saucer gets one of about 0.97 by 0.58.
    // Its shading runs the other way, darker at the top, which makes the middle look sunken.
    ArtKit::Add(g, "Rim", Disc(Color{238, 240, 244, 255}, Color{250, 250, 252, 255}), size * 0.72f, {0, -0.06f}, order);
}

// Draws a squeeze bottle in the two colours given, with the level's trim on the body alone.
// Stacked up, the parts run from -0.595 to 0.7, about the 1.3 height that Size gives the ketchup,
// mustard and barbecue bottles.
void Bottle(SceneObject* g, Color body, Color dark, Trim trim, int order) {
    ArtKit::Add(g, "Body", Box(body, dark, 0.2f, trim, true), {0.5f, 0.95f}, {0, -0.12f}, order);
    ArtKit::Add(g, "Label", Box(kWhite, Color{240, 240, 240, 255}, 0.06f), {0.34f, 0.26f}, {0, -0.1f}, order);
    // Neighbouring parts overlap a little so no gap shows: the body ends at 0.355 and the neck
    // starts at 0.32, then the neck ends at 0.52 and the tip starts at 0.5. Move one and the
    // others must follow.
    ArtKit::Add(g, "Neck", Box(body, dark, 0.06f), {0.24f, 0.2f}, {0, 0.42f}, order);
    ArtKit::Add(g, "Tip", Box(kWhite, Color{220, 220, 220, 255}, 0.03f), {0.09f, 0.2f}, {0, 0.6f}, order);
}

}  // namespace

namespace StationArt {

// Tells whether some kit can draw this name. The match is exact and case-sensitive, and numbered
// or coloured variants are listed one by one, although Size and Body match several of them by
// prefix.
bool Known(const std::string& art) {
    static const char* kArts[] = {"BunBasket", "PattyBowl", "Grill", "BurgerTray", "CheeseDish", "TomatoDish",
                                  "LettuceDish", "KetchupBottle", "MustardBottle", "CokeMachine", "Cup", "Fryer",
                                  "FriesPacket", "HotdogBuns", "SausageBowl", "Heater", "HotdogPlate", "Dustbin",
                                  "SkewerTray", "CharcoalGrill", "WoodBoard", "BreadBasket", "BbqSauceBottle",
                                  "SteakTray", "GrillPan", "SizzlePlate", "RiceCooker", "LemonadeMachine", "Glass",
                                  "DoughBowl", "Oven", "PieDish", "HoneyBottle", "ChocolateBottle", "BatterBowl",
                                  "WaffleIron", "WafflePlate", "SoftServe", "IceCreamCup", "CupcakeTray1",
                                  "CupcakeTray2", "CupcakeTray3", "CupcakeBox", "CreamBowl1", "CreamBowl2",
                                  "CreamBowl3", "CakeStand", "HobPan", "GlassPlate", "CupStackBlue",
                                  "CupStackPink", "CupStackYellow", "CupTray", "ScoopMachine", "BerryBowl",
                                  "SprinkleShaker", "JuiceDispenser", "CoffeeMaker", "CoffeeMug", "FreezerTub"};
    // A plain walk through the table, comparing text; a name found here returns before the other
    // two kits are asked.
    for (const char* a : kArts)
        if (art == a) return true;
    return SandwichArt::KnownStation(art) || SeafoodArt::KnownStation(art);
}

// Gives the width and height of a station, in the same units as the part sizes in Body. These
// numbers are kept by hand and not measured from the drawing, so a change to a main part in Body
// may need a change here too.
Vec2 Size(const std::string& art) {
    // The two other kits are asked first, so a name they know takes its size from them even if it
    // also appears below. Body asks them in the same order, which keeps size and picture from the
    // same source.
    if (SandwichArt::KnownStation(art)) return SandwichArt::StationSize(art);
    if (SeafoodArt::KnownStation(art)) return SeafoodArt::StationSize(art);
    if (art == "HobPan") return {1.2f, 1.05f};
    if (art == "GlassPlate" || art == "CupTray") return {1.15f, 0.95f};
    // Searching backwards from position 0 can match at the very start alone, so this is a
    // starts-with test. It covers the blue, pink and yellow stacks, while CupTray does not match
    // and is handled above.
    if (art.rfind("CupStack", 0) == 0) return {0.7f, 1.0f};
    if (art == "ScoopMachine" || art == "CoffeeMaker") return {1.25f, 1.3f};
    if (art == "BerryBowl" || art == "FreezerTub") return {1.05f, 0.9f};
    if (art == "SprinkleShaker") return {0.55f, 1.05f};
    if (art == "JuiceDispenser") return {2.0f, 1.7f};
    if (art == "CoffeeMug") return {0.7f, 0.8f};
    if (art == "DoughBowl" || art == "BatterBowl") return {1.05f, 0.9f};
    if (art == "Oven") return {1.2f, 1.1f};
    if (art == "WaffleIron") return {1.15f, 1.05f};
    if (art == "PieDish" || art == "WafflePlate" || art == "CupcakeBox") return {1.15f, 0.95f};
    if (art == "HoneyBottle" || art == "ChocolateBottle") return {0.55f, 1.15f};
    if (art == "SoftServe") return {1.4f, 1.2f};
    if (art == "IceCreamCup") return {0.55f, 0.7f};
    // Both prefixes cover the variants ending in 1, 2 and 3. CupcakeBox shares just the first
    // letters with CupcakeTray and has its own size.
    if (art.rfind("CupcakeTray", 0) == 0 || art.rfind("CreamBowl", 0) == 0) return {0.95f, 0.85f};
    if (art == "CakeStand") return {1.25f, 1.05f};
    if (art == "SkewerTray" || art == "SteakTray") return {1.35f, 1.0f};
    if (art == "CharcoalGrill" || art == "GrillPan") return {1.35f, 1.15f};
    if (art == "WoodBoard") return {1.5f, 1.05f};
    if (art == "SizzlePlate") return {1.55f, 1.1f};
    if (art == "BreadBasket") return {1.3f, 1.0f};
    if (art == "BbqSauceBottle") return {0.6f, 1.3f};
    if (art == "RiceCooker") return {1.2f, 1.25f};
    if (art == "LemonadeMachine") return {2.0f, 1.7f};
    if (art == "Glass") return {0.6f, 0.85f};
    if (art == "BunBasket") return {1.45f, 1.05f};
    if (art == "PattyBowl") return {1.35f, 1.0f};
    if (art == "Grill") return {1.35f, 1.15f};
    if (art == "BurgerTray") return {1.55f, 1.25f};
    if (art == "CheeseDish" || art == "TomatoDish" || art == "LettuceDish") return {1.1f, 0.95f};
    if (art == "KetchupBottle" || art == "MustardBottle") return {0.6f, 1.3f};
    if (art == "CokeMachine") return {2.0f, 1.7f};
    if (art == "Cup") return {0.6f, 0.85f};
    if (art == "Fryer") return {1.25f, 1.3f};
    if (art == "FriesPacket") return {0.72f, 1.05f};
    if (art == "HotdogBuns") return {1.25f, 0.95f};
    if (art == "SausageBowl") return {1.2f, 0.95f};
    if (art == "Heater") return {1.3f, 1.05f};
    if (art == "HotdogPlate") return {1.35f, 1.0f};
    if (art == "Dustbin") return {0.7f, 1.05f};
    // A name without an entry gets a unit square instead of an error, so a forgotten station shows
    // up as a wrong size.
    return {1, 1};
}

// Gives the offset from the station's centre at which its food belongs. Where a station has a
// visible resting place, the value follows that part in Body, so the two should be moved together.
Vec2 FoodAnchor(const std::string& art) {
    if (SandwichArt::KnownStation(art)) return SandwichArt::StationFoodAnchor(art);
    if (SeafoodArt::KnownStation(art)) return SeafoodArt::StationFoodAnchor(art);
    if (art == "BurgerTray") return {0, 0.02f};
    if (art == "HotdogPlate") return {0, 0.0f};
    if (art == "FriesPacket") return {0, 0.05f};
    if (art == "Cup") return {0, 0.08f};
    if (art == "Grill" || art == "Heater" || art == "CharcoalGrill" || art == "GrillPan") return {0, 0.02f};
    if (art == "WoodBoard" || art == "SizzlePlate") return {0, 0.02f};
    if (art == "Glass") return {0, 0.08f};
    if (art == "Oven" || art == "WaffleIron") return {0, -0.02f};
    if (art == "IceCreamCup") return {0, 0.1f};
    if (art == "CakeStand") return {0, 0.12f};
    if (art == "CupcakeBox") return {0, 0.0f};
    // The same height as the centre of the pan disc in Body, so food lands in the middle of the
    // pan and not of the hob.
    if (art == "HobPan") return {0, 0.04f};
    if (art == "CupTray") return {0, 0.08f};
    if (art == "CoffeeMug") return {0, 0.04f};
    // Stations with no entry put their food at the exact centre.
    return {0, 0};
}

// Builds the resting picture for one level in a new group under `copy` and returns that group.
// Parts that share an order value are added back to front, so the sequence of the calls matters as
// much as the positions.
SceneObject* Body(SceneObject* copy, const std::string& art, int level, int order) {
    // Upgrade levels differ here by trim: most branches put it on one main part and draw the rest
    // the same at any level.
    const Trim trim = ArtKit::TrimForLevel(level);
    // The level is part of the group's name, for instance L2, so the groups of several levels can
    // sit under one parent and still be told apart.
    SceneObject* g = Group(copy, ("L" + std::to_string(level)).c_str(), order);
    // Each kit draws into the group already made and returns false for a name it does not draw.
    // The second is asked only if the first declines, and the chain below runs only if both do.
    if (SandwichArt::StationBody(g, art, level, order) || SeafoodArt::StationBody(g, art, level, order)) return g;
    if (art == "BunBasket") {
        ArtKit::Add(g, "Basket", Box(kWood, kWoodDark, 0.3f, trim), {1.45f, 0.8f}, {0, -0.15f}, order);
        ArtKit::Add(g, "Weave", Box(Color{220, 150, 90, 255}, Color{190, 120, 66, 255}, 0.22f), {1.2f, 0.5f},
                    {0, -0.1f}, order);
        // Two buns lie side by side at 0.05 and the third, added last, sits centred at 0.2, so it
        // seems to rest on the pair.
        const float xs[] = {-0.36f, 0.36f, 0.0f};
        const float ys[] = {0.05f, 0.05f, 0.2f};
        for (int i = 0; i < 3; ++i)
            ArtKit::Add(g, "Bun", Box(Color{248, 178, 84, 255}, kBunBottom, 0.2f, Trim::None, true), {0.7f, 0.4f},
                        {xs[i], ys[i]}, order);
    } else if (art == "PattyBowl" || art == "SausageBowl") {
        Saucer(g, {1.35f, 0.8f}, order);
        if (art == "PattyBowl")
            for (int i = 0; i < 3; ++i) {
                // Real food pictures are reused, shrunk to fit the bowl, so a change to the patty
                // picture shows here as well.
                SceneObject* p = FoodArt::Patty(g, 0, order);
                p->SetLocalScale(0.72f);
                // The pile climbs to the right: the patties land at (-0.1, -0.08), (0, 0.03) and
                // (0.1, 0.14), each partly covering the one before.
                p->SetLocalPosition({-0.1f + 0.1f * i, -0.08f + 0.11f * i});
            }
        else
            for (int i = 0; i < 3; ++i) {
                SceneObject* s = FoodArt::Sausage(g, 0, order);
                s->SetLocalScale(0.8f);
                // Sausages are stacked straight up at -0.14, -0.01 and 0.12, with no sideways
                // shift.
                s->SetLocalPosition({0, -0.14f + 0.13f * i});
            }
        // The saucer carries no trim, so a ring of the saucer's own size and position shows the
        // level: yellow for gold, pale grey for any other trim except Plain, which gets no ring.
        // Keep its numbers equal to those passed to Saucer.
        if (trim != Trim::Plain)
            ArtKit::Add(g, "Band", Sprite::Shape(Shapes::Ring(trim == Trim::Gold ? Color{236, 190, 60, 255}
                                                                                  : Color{190, 198, 210, 255},
                                                              6)),
                        {1.35f, 0.8f}, {0, -0.08f}, order);
    } else if (art == "Grill") {
        ArtKit::Add(g, "Base", Box(kGrill, kGrillDark, 0.14f, trim), {1.35f, 1.1f}, {0, 0}, order);
        // Five bars 0.18 apart, from -0.36 to 0.36, which keeps them inside the base's half height
        // of 0.55.
        for (int i = 0; i < 5; ++i)
            ArtKit::Add(g, "Bar", Box(Color{96, 98, 108, 255}, Color{70, 72, 80, 255}, 0.02f), {1.1f, 0.05f},
                        {0, -0.36f + 0.18f * i}, order);
    } else if (art == "Heater") {
        ArtKit::Add(g, "Base", Box(kSteel, kSteelDark, 0.14f, trim, true), {1.3f, 1.0f}, {0, 0}, order, true);
        for (int i = 0; i < 4; ++i)
            ArtKit::Add(g, "Roller", Box(Color{250, 170, 90, 255}, Color{200, 110, 60, 255}, 0.05f, Trim::None, true),
                        {1.05f, 0.11f}, {0, -0.3f + 0.2f * i}, order);
    } else if (art == "BurgerTray") {
        ArtKit::Add(g, "Plate", Disc(kWhite, Color{226, 230, 236, 255}, trim, true), {1.55f, 1.1f}, {0, -0.05f}, order,
                    true);
        // Shaded from darker to lighter, the reverse of the plate under it, so the centre reads as
        // a hollow for the food.
        ArtKit::Add(g, "Well", Disc(Color{242, 244, 248, 255}, kWhite), {1.15f, 0.78f}, {0, -0.05f}, order);
    } else if (art == "HotdogPlate") {
        ArtKit::Add(g, "Plate", Box(Color{255, 238, 170, 255}, Color{250, 220, 130, 255}, 0.4f, trim, true),
                    {1.35f, 0.9f}, {0, -0.05f}, order, true);
    } else if (art == "CheeseDish" || art == "TomatoDish" || art == "LettuceDish") {
        Saucer(g, {1.1f, 0.7f}, order);
        // Three dishes share one drawing and differ in the glyph; the last arm stands for lettuce,
        // since the branch condition lets no fourth name in.
        const char* glyph = art == "CheeseDish" ? "🧀" : art == "TomatoDish" ? "🍅" : "🥬";
        ArtKit::AddEmoji(g, "Food", glyph, 0.72f, {0, 0.1f}, order);
    } else if (art == "KetchupBottle") {
        Bottle(g, kKetchup, Color{170, 20, 20, 255}, trim, order);
    } else if (art == "MustardBottle") {
        Bottle(g, kMustard, Color{220, 160, 10, 255}, trim, order);
    } else if (art == "CokeMachine") {
        ArtKit::Add(g, "Body", Box(Color{232, 56, 56, 255}, Color{180, 28, 36, 255}, 0.18f, trim, true), {2.0f, 1.6f},
                    {0, 0.05f}, order, true);
        ArtKit::Add(g, "Panel", Box(Color{40, 40, 48, 255}, Color{24, 24, 30, 255}, 0.1f), {1.7f, 0.42f}, {0, 0.52f},
                    order);
        ArtKit::AddEmoji(g, "Logo", "🥤", 0.36f, {-0.55f, 0.52f}, order);
        ArtKit::Add(g, "Light", Disc(Color{120, 255, 140, 255}, Color{40, 200, 80, 255}), {0.14f, 0.14f}, {0.6f, 0.52f},
                    order);
        ArtKit::Add(g, "Bay", Box(Color{70, 20, 24, 255}, Color{110, 30, 36, 255}, 0.08f), {1.85f, 0.8f},
                    {0, -0.32f}, order);
        // Nozzles stand at -0.65, 0 and 0.65. They span -0.02 to 0.14 in height while the bay's
        // top edge is at 0.08, so they hang down into the opening.
        for (int i = 0; i < 3; ++i)
            ArtKit::Add(g, "Nozzle", Box(kSteel, kSteelDark, 0.03f), {0.14f, 0.16f}, {-0.65f + 0.65f * i, 0.06f},
                        order);
    } else if (art == "Cup") {
        ArtKit::Add(g, "Drip", Box(kSteel, kSteelDark, 0.05f, trim), {0.56f, 0.14f}, {0, -0.3f}, order);
        // A see-through shape marks where a cup stands while the place is empty; its low alpha
        // lets the counter show through.
        ArtKit::Add(g, "Ghost", Box(Color{255, 255, 255, 90}, Color{255, 255, 255, 60}, 0.07f), {0.44f, 0.52f},
                    {0, 0.02f}, order);
    } else if (art == "Fryer") {
        ArtKit::Add(g, "Body", Box(kSteel, kSteelDark, 0.16f, trim, true), {1.25f, 1.25f}, {0, 0}, order, true);
        ArtKit::Add(g, "Oil", Box(Color{230, 170, 40, 255}, Color{190, 120, 20, 255}, 0.1f), {0.95f, 0.6f},
                    {0, 0.12f}, order);
        ArtKit::Add(g, "Handle", Box(Color{40, 40, 44, 255}, Color{20, 20, 24, 255}, 0.04f), {0.5f, 0.1f},
                    {0, -0.42f}, order);
    } else if (art == "FriesPacket") {
        // The packet and its stripe sit two orders above the rest of the station, which leaves
        // room for fries drawn at `order` or one above to look tucked inside. Lowering this would
        // put the fries in front of the packet.
        ArtKit::Add(g, "Packet", Box(Color{236, 44, 44, 255}, Color{190, 24, 30, 255}, 0.1f, trim, true),
                    {0.62f, 0.62f}, {0, -0.18f}, order + 2);
        ArtKit::Add(g, "Stripe", Box(Color{255, 210, 60, 255}, Color{240, 180, 30, 255}, 0.04f), {0.62f, 0.09f},
                    {0, -0.12f}, order + 2);
    } else if (art == "HotdogBuns") {
        ArtKit::Add(g, "Board", Box(kWood, kWoodDark, 0.16f, trim), {1.25f, 0.8f}, {0, -0.1f}, order);
        for (int i = 0; i < 2; ++i)
            ArtKit::Add(g, "Bun", Box(Color{250, 184, 96, 255}, kBunBottom, 0.14f, Trim::None, true), {1.0f, 0.28f},
                        {0, -0.22f + 0.3f * i}, order);
    } else if (art == "SkewerTray" || art == "SteakTray") {
        ArtKit::Add(g, "Tray", Box(kSteel, kSteelDark, 0.14f, trim, true), {1.35f, 0.85f}, {0, -0.1f}, order, true);
        ArtKit::Add(g, "Paper", Box(Color{250, 240, 226, 255}, Color{236, 222, 204, 255}, 0.08f), {1.12f, 0.62f},
                    {0, -0.08f}, order);
        // The tray holds three skewers or two steaks, and the choice is made again for the
        // picture, the scale and the position below. All four have to agree if another food is
        // added.
        for (int i = 0; i < (art == "SkewerTray" ? 3 : 2); ++i) {
            SceneObject* f = art == "SkewerTray" ? FoodArt::Skewer(g, 0, order) : FoodArt::Steak(g, 0, order);
            f->SetLocalScale(art == "SkewerTray" ? 0.8f : 0.62f);
            // Skewers are stacked at -0.26, -0.09 and 0.08; steaks lie side by side at (-0.24,
            // -0.06) and (0.24, 0). Vec2 is spelled out because a bare brace list is not allowed
            // in a conditional expression.
            f->SetLocalPosition(art == "SkewerTray" ? Vec2{0, -0.26f + 0.17f * i} : Vec2{-0.24f + 0.48f * i, -0.06f + 0.06f * i});
        }
    } else if (art == "CharcoalGrill") {
        ArtKit::Add(g, "Kettle", Box(Color{40, 40, 44, 255}, Color{22, 22, 26, 255}, 0.3f, trim), {1.35f, 1.1f}, {0, 0},
                    order, true);
        ArtKit::Add(g, "Coals", Box(Color{255, 140, 40, 255}, Color{200, 60, 20, 255}, 0.2f), {1.1f, 0.86f}, {0, 0.02f},
                    order);
        // Embers move steadily right while their height cycles through three rows, which looks
        // scattered but is the same each time. Ember 4, for example, lands at x 0.12 and y -0.08.
        for (int i = 0; i < 7; ++i)
            ArtKit::Add(g, "Ember", Disc(Color{255, 220, 90, 255}, Color{255, 150, 40, 255}), {0.16f, 0.12f},
                        {-0.4f + 0.13f * i, -0.25f + 0.17f * float(i % 3)}, order);
        // The bars come after coals and embers so that the fire appears to glow from below them.
        for (int i = 0; i < 5; ++i)
            ArtKit::Add(g, "Bar", Box(Color{120, 122, 130, 255}, Color{80, 82, 90, 255}, 0.02f), {1.15f, 0.05f},
                        {0, -0.34f + 0.17f * i}, order);
    } else if (art == "GrillPan") {
        // Added before the pan so the pan hides the join: the handle reaches up to -0.42 and the
        // pan's lower edge is at -0.53.
        ArtKit::Add(g, "Handle", Box(Color{60, 40, 30, 255}, Color{40, 26, 20, 255}, 0.04f), {0.12f, 0.4f},
                    {0, -0.62f}, order);
        ArtKit::Add(g, "Pan", Box(Color{62, 60, 66, 255}, Color{36, 34, 40, 255}, 0.16f, trim, true), {1.3f, 1.1f},
                    {0, 0.02f}, order, true);
        for (int i = 0; i < 6; ++i)
            ArtKit::Add(g, "Ridge", Box(Color{86, 84, 92, 255}, Color{70, 68, 76, 255}, 0.02f), {0.05f, 0.86f},
                        {-0.45f + 0.18f * i, 0.02f}, order);
    } else if (art == "WoodBoard") {
        // The handle starts at 0.57 and the board ends at 0.65, so the board, added next, covers
        // the overlap. Both carry the trim and therefore change together with the level.
        ArtKit::Add(g, "Handle", Box(kWood, kWoodDark, 0.08f, trim), {0.3f, 0.3f}, {0.72f, -0.05f}, order);
        ArtKit::Add(g, "Board", Box(Color{214, 150, 90, 255}, Color{180, 116, 64, 255}, 0.2f, trim, true), {1.4f, 0.9f},
                    {-0.05f, -0.05f}, order, true);
        // One colour at both ends with partial alpha gives flat, faint lines; each is shifted by
        // 0.06 so they do not line up like a ruled pattern.
        for (int i = 0; i < 3; ++i)
            ArtKit::Add(g, "Grain", Box(Color{170, 106, 58, 120}, Color{170, 106, 58, 120}, 0.01f), {0.9f, 0.03f},
                        {-0.1f + 0.06f * i, -0.3f + 0.25f * i}, order);
    } else if (art == "SizzlePlate") {
        ArtKit::Add(g, "Base", Box(kWood, kWoodDark, 0.22f, trim), {1.55f, 1.05f}, {0, -0.06f}, order, true);
        ArtKit::Add(g, "Iron", Disc(Color{118, 112, 120, 255}, Color{78, 74, 82, 255}, Trim::None, true), {1.36f, 0.88f},
                    {0, -0.02f}, order);
        ArtKit::Add(g, "Well", Disc(Color{92, 88, 96, 255}, Color{120, 114, 122, 255}), {1.1f, 0.68f}, {0, -0.02f}, order);
    } else if (art == "BreadBasket") {
        ArtKit::Add(g, "Basket", Box(kWood, kWoodDark, 0.3f, trim), {1.3f, 0.75f}, {0, -0.15f}, order);
        ArtKit::Add(g, "Cloth", Box(Color{230, 70, 60, 255}, Color{200, 50, 44, 255}, 0.1f), {1.05f, 0.2f},
                    {0, -0.3f}, order);
        // The breads fan out: tilts of -6, 0 and 6 degrees, with sideways shifts of -0.04, 0 and
        // 0.04. The rotation is set on the object that Add returns.
        for (int i = 0; i < 3; ++i)
            ArtKit::Add(g, "Flatbread", Box(Color{246, 210, 146, 255}, Color{216, 166, 98, 255}, 0.16f, Trim::None, true),
                        {0.9f, 0.26f}, {0.04f * float(i - 1), -0.02f + 0.14f * i}, order)
                ->SetLocalRotation(-6.f + 6.f * i);
    } else if (art == "BbqSauceBottle") {
        Bottle(g, Color{130, 50, 28, 255}, Color{86, 30, 16, 255}, trim, order);
    } else if (art == "RiceCooker") {
        ArtKit::Add(g, "Body", Box(kWhite, Color{220, 224, 232, 255}, 0.4f, trim, true), {1.15f, 0.95f}, {0, -0.12f},
                    order, true);
        ArtKit::Add(g, "Lid", Box(Color{236, 240, 246, 255}, Color{200, 206, 216, 255}, 0.3f), {1.0f, 0.36f},
                    {0, 0.32f}, order);
        ArtKit::Add(g, "Knob", Box(Color{70, 70, 80, 255}, Color{40, 40, 50, 255}, 0.05f), {0.24f, 0.1f}, {0, 0.52f},
                    order);
        // Preparing lays its red light over this panel using the same size and position, so the
        // two have to be changed together.
        ArtKit::Add(g, "Panel", Box(Color{250, 160, 60, 255}, Color{230, 120, 40, 255}, 0.06f), {0.46f, 0.2f},
                    {0, -0.3f}, order);
        ArtKit::AddEmoji(g, "Rice", "🍚", 0.28f, {-0.32f, -0.02f}, order);
    } else if (art == "LemonadeMachine") {
        ArtKit::Add(g, "Body", Box(Color{250, 214, 70, 255}, Color{226, 170, 30, 255}, 0.18f, trim, true), {2.0f, 1.6f},
                    {0, 0.05f}, order, true);
        ArtKit::Add(g, "Tank", Box(Color{255, 250, 200, 235}, Color{255, 226, 110, 235}, 0.12f), {1.5f, 0.6f},
                    {0, 0.45f}, order);
        // The middle lemon is raised by 0.05 because i % 2 is 1 for it alone, which keeps the row
        // from looking stiff.
        for (int i = 0; i < 3; ++i)
            ArtKit::AddEmoji(g, "Lemon", "🍋", 0.3f, {-0.45f + 0.45f * i, 0.45f + 0.05f * float(i % 2)}, order);
        ArtKit::Add(g, "Bay", Box(Color{120, 84, 20, 255}, Color{150, 110, 30, 255}, 0.08f), {1.85f, 0.7f},
                    {0, -0.36f}, order);
        // Taps share the x positions of the cola machine's nozzles, but sit slightly lower because
        // this bay's top edge is at -0.01.
        for (int i = 0; i < 3; ++i)
            ArtKit::Add(g, "Tap", Box(kSteel, kSteelDark, 0.03f), {0.14f, 0.16f}, {-0.65f + 0.65f * i, 0.03f}, order);
    } else if (art == "Glass") {
        ArtKit::Add(g, "Drip", Box(kSteel, kSteelDark, 0.05f, trim), {0.56f, 0.14f}, {0, -0.3f}, order);
        ArtKit::Add(g, "Ghost", Box(Color{255, 255, 255, 90}, Color{230, 246, 255, 70}, 0.05f), {0.42f, 0.56f},
                    {0, 0.02f}, order);
    } else if (art == "DoughBowl" || art == "BatterBowl") {
        // Both bowls have the same shape, so one flag picks the colours, the name of the filling
        // and whether there is a whisk.
        const bool dough = art == "DoughBowl";
        ArtKit::Add(g, "Bowl", Box(dough ? Color{150, 200, 230, 255} : Color{250, 200, 210, 255},
                                   dough ? Color{100, 160, 200, 255} : Color{230, 150, 170, 255}, 0.3f, trim, true),
                    {1.05f, 0.6f}, {0, -0.18f}, order, true);
        // The filling reaches from -0.1 to 0.26 while the bowl's edge is at 0.12, so it swells
        // over the rim instead of lying hidden in the bowl.
        ArtKit::Add(g, dough ? "Dough" : "Batter",
                    Disc(dough ? Color{252, 236, 204, 255} : Color{255, 236, 170, 255},
                         dough ? Color{236, 214, 176, 255} : Color{246, 214, 130, 255}, Trim::None, true),
                    {0.86f, 0.36f}, {0, 0.08f}, order);
        if (!dough)
            ArtKit::Add(g, "Whisk", Box(kSteel, kSteelDark, 0.03f), {0.07f, 0.6f}, {0.3f, 0.3f}, order)
                ->SetLocalRotation(-30.f);
    } else if (art == "Oven") {
        ArtKit::Add(g, "Body", Box(Color{250, 246, 240, 255}, Color{214, 206, 196, 255}, 0.16f, trim, true),
                    {1.2f, 1.05f}, {0, 0}, order, true);
        ArtKit::Add(g, "Window", Box(Color{80, 50, 40, 255}, Color{50, 30, 24, 255}, 0.1f), {0.96f, 0.7f},
                    {0, -0.06f}, order);
        // A see-through strip low in the window, fading from alpha 120 to 60, so the dark glass
        // still shows through it.
        ArtKit::Add(g, "Glow", Box(Color{255, 170, 80, 120}, Color{255, 120, 40, 60}, 0.08f), {0.9f, 0.3f},
                    {0, -0.24f}, order);
        for (int i = 0; i < 3; ++i)
            ArtKit::Add(g, "Knob", Disc(Color{90, 90, 100, 255}, Color{60, 60, 70, 255}), {0.1f, 0.1f},
                        {-0.3f + 0.3f * i, 0.42f}, order);
    } else if (art == "WaffleIron") {
        ArtKit::Add(g, "Body", Box(Color{70, 70, 80, 255}, Color{40, 40, 48, 255}, 0.3f, trim, true), {1.15f, 1.0f},
                    {0, 0}, order, true);
        // Three columns by two rows of 0.24 squares, spaced 0.28 apart, which leaves grooves of
        // 0.04 between them.
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 2; ++j)
                ArtKit::Add(g, "Grid", Box(Color{100, 100, 112, 255}, Color{80, 80, 90, 255}, 0.03f), {0.24f, 0.24f},
                            {-0.28f + 0.28f * i, -0.14f + 0.28f * j}, order);
    } else if (art == "PieDish" || art == "WafflePlate" || art == "CupcakeBox") {
        // These three share a size in Size but not a shape: the box is drawn from rectangles, the
        // two plates from discs that differ in colour.
        if (art == "CupcakeBox") {
            ArtKit::Add(g, "Box", Box(Color{255, 214, 226, 255}, Color{240, 170, 196, 255}, 0.12f, trim, true),
                        {1.15f, 0.7f}, {0, -0.14f}, order, true);
            ArtKit::Add(g, "Inside", Box(Color{255, 240, 246, 255}, Color{250, 226, 236, 255}, 0.08f), {1.0f, 0.5f},
                        {0, -0.1f}, order);
        } else {
            const bool pie = art == "PieDish";
            ArtKit::Add(g, "Plate", Disc(pie ? Color{255, 244, 230, 255} : Color{220, 240, 255, 255},
                                         pie ? Color{236, 220, 200, 255} : Color{186, 214, 236, 255}, trim, true),
                        {1.15f, 0.85f}, {0, -0.05f}, order, true);
            ArtKit::Add(g, "Well", Disc(kWhite, Color{246, 246, 250, 255}), {0.85f, 0.6f}, {0, -0.05f}, order);
        }
    } else if (art == "HoneyBottle") {
        Bottle(g, Color{250, 180, 30, 255}, Color{210, 130, 10, 255}, trim, order);
    } else if (art == "ChocolateBottle") {
        Bottle(g, Color{110, 60, 32, 255}, Color{70, 36, 18, 255}, trim, order);
    } else if (art == "SoftServe") {
        ArtKit::Add(g, "Body", Box(Color{200, 236, 250, 255}, Color{150, 200, 230, 255}, 0.16f, trim, true),
                    {1.4f, 1.15f}, {0, 0.02f}, order, true);
        ArtKit::Add(g, "Sign", Box(Color{255, 140, 180, 255}, Color{236, 100, 150, 255}, 0.08f), {1.15f, 0.3f},
                    {0, 0.36f}, order);
        ArtKit::AddEmoji(g, "Logo", "🍦", 0.28f, {0, 0.36f}, order);
        ArtKit::Add(g, "Bay", Box(Color{90, 130, 160, 255}, Color{120, 160, 190, 255}, 0.08f), {1.28f, 0.52f},
                    {0, -0.24f}, order);
        for (int i = 0; i < 3; ++i)
            ArtKit::Add(g, "Tap", Box(kSteel, kSteelDark, 0.03f), {0.1f, 0.12f}, {-0.5f + 0.5f * i, 0.06f}, order);
    } else if (art == "IceCreamCup") {
        ArtKit::Add(g, "Drip", Box(kSteel, kSteelDark, 0.05f, trim), {0.52f, 0.12f}, {0, -0.26f}, order);
        ArtKit::Add(g, "Ghost", Box(Color{255, 255, 255, 90}, Color{255, 230, 240, 70}, 0.05f), {0.4f, 0.3f},
                    {0, -0.06f}, order);
    } else if (art.rfind("CupcakeTray", 0) == 0) {
        // Turns the last digit into a number from zero, so CupcakeTray3 asks for flavour 2. The
        // same flavour goes to both cupcakes.
        const int flavour = art.back() - '1';
        ArtKit::Add(g, "Tray", Box(kSteel, kSteelDark, 0.12f, trim, true), {0.95f, 0.6f}, {0, -0.14f}, order, true);
        for (int i = 0; i < 2; ++i) {
            SceneObject* c = FoodArt::Cupcake(g, flavour, order);
            c->SetLocalPosition({-0.2f + 0.4f * i, 0.02f});
            c->SetLocalScale(0.95f);
        }
    } else if (art.rfind("CreamBowl", 0) == 0) {
        // The name must end in 1, 2 or 3, as in Known's list, because the result indexes the
        // three-entry colour table on the next line. CreamBowl2 gives 1, the pink cream.
        const int k = art.back() - '1';
        const Color creams[] = {{255, 250, 240, 255}, {255, 182, 206, 255}, {126, 74, 46, 255}};
        Saucer(g, {0.95f, 0.62f}, order);
        ArtKit::Add(g, "Cream", Disc(creams[k], creams[k], Trim::None, true), {0.64f, 0.34f}, {0, 0.02f}, order);
        // A smaller disc of the same flat colour, raised by 0.14, merges with the one below into a
        // single mound.
        ArtKit::Add(g, "Peak", Disc(creams[k], creams[k], Trim::None, true), {0.34f, 0.24f}, {0, 0.16f}, order);
        ArtKit::Add(g, "Spatula", Box(kSteel, kSteelDark, 0.03f), {0.08f, 0.5f}, {0.3f, 0.2f}, order)
            ->SetLocalRotation(-35.f);
        // Same ring as on the patty bowl, fitted to this saucer's 0.95 by 0.62.
        if (trim != Trim::Plain)
            ArtKit::Add(g, "Band", Sprite::Shape(Shapes::Ring(trim == Trim::Gold ? Color{236, 190, 60, 255}
                                                                                  : Color{190, 198, 210, 255},
                                                              6)),
                        {0.95f, 0.62f}, {0, -0.08f}, order);
    } else if (art == "CakeStand") {
        ArtKit::Add(g, "Foot", Box(Color{240, 240, 246, 255}, Color{200, 204, 214, 255}, 0.04f, trim), {0.3f, 0.36f},
                    {0, -0.36f}, order, true);
        // Added after the foot so that it covers the foot's upper end, which reaches -0.18, inside
        // the plate's lower half.
        ArtKit::Add(g, "Top", Disc(kWhite, Color{226, 230, 236, 255}, trim, true), {1.25f, 0.4f}, {0, -0.16f}, order);
    } else if (art == "HobPan") {
        ArtKit::Add(g, "Hob", Box(Color{60, 60, 68, 255}, Color{36, 36, 42, 255}, 0.12f, trim, true), {1.2f, 1.0f},
                    {0, -0.04f}, order, true);
        // Nearly the same size as the pan but centred 0.02 lower, so once the pan is added just a
        // thin blue edge is left showing beneath it.
        ArtKit::Add(g, "Flame", Disc(Color{120, 180, 255, 200}, Color{60, 110, 240, 200}), {0.96f, 0.7f}, {0, 0.02f}, order);
        ArtKit::Add(g, "Pan", Disc(Color{90, 90, 100, 255}, Color{54, 54, 62, 255}, Trim::None, true), {0.98f, 0.7f},
                    {0, 0.04f}, order);
        ArtKit::Add(g, "Handle", Box(Color{40, 40, 44, 255}, Color{20, 20, 24, 255}, 0.04f), {0.42f, 0.1f}, {0.62f, 0.04f},
                    order);
    } else if (art == "GlassPlate") {
        ArtKit::Add(g, "Napkin", Box(Color{255, 240, 200, 255}, Color{246, 222, 170, 255}, 0.06f, trim), {1.1f, 0.8f},
                    {0, -0.06f}, order, true);
        // Slightly see-through, so the napkin's colour comes through the glass.
        ArtKit::Add(g, "Glass", Disc(Color{230, 246, 255, 220}, Color{200, 228, 244, 220}, Trim::None, true), {1.0f, 0.66f},
                    {0, -0.02f}, order);
    } else if (art.rfind("CupStack", 0) == 0) {
        const Color tops[] = {{110, 180, 240, 255}, {250, 150, 190, 255}, {255, 220, 90, 255}};
        const Color lows[] = {{70, 140, 210, 255}, {226, 110, 160, 255}, {240, 186, 40, 255}};
        // Indexes both colour tables above, which must keep the same sequence. Any stack that is
        // neither blue nor pink is drawn yellow.
        const int k = art == "CupStackBlue" ? 0 : art == "CupStackPink" ? 1 : 2;
        ArtKit::Add(g, "Base", Box(kSteel, kSteelDark, 0.05f, trim), {0.66f, 0.14f}, {0, -0.42f}, order);
        // Cups are 0.3 tall but only 0.16 apart, so each hides part of the one below and they look
        // nested. The top cup ends at 0.37, where the white rim then covers its edge.
        for (int i = 0; i < 4; ++i)
            ArtKit::Add(g, "Cup", Box(tops[k], lows[k], 0.06f, Trim::None, true), {0.52f, 0.3f}, {0, -0.26f + 0.16f * i}, order);
        ArtKit::Add(g, "Rim", Box(kWhite, Color{236, 236, 240, 255}, 0.04f), {0.56f, 0.07f}, {0, 0.34f}, order);
    } else if (art == "CupTray") {
        ArtKit::Add(g, "Tray", Box(Color{120, 214, 200, 255}, Color{80, 180, 166, 255}, 0.14f, trim, true), {1.15f, 0.8f},
                    {0, -0.08f}, order, true);
        ArtKit::Add(g, "Mat", Box(Color{240, 252, 250, 255}, Color{220, 242, 238, 255}, 0.08f), {0.9f, 0.56f},
                    {0, -0.06f}, order);
    } else if (art == "ScoopMachine" || art == "CoffeeMaker") {
        // Both machines use one layout and differ in colours and logo. Preparing groups the same
        // two names and relies on the positions of the panel, bay and spout set here.
        const bool coffee = art == "CoffeeMaker";
        ArtKit::Add(g, "Body", Box(coffee ? Color{70, 60, 58, 255} : Color{250, 250, 255, 255},
                                   coffee ? Color{44, 36, 34, 255} : Color{210, 214, 226, 255}, 0.16f, trim, true),
                    {1.2f, 1.25f}, {0, 0.02f}, order, true);
        ArtKit::Add(g, "Panel", Box(coffee ? Color{200, 140, 80, 255} : Color{130, 210, 240, 255},
                                    coffee ? Color{170, 110, 60, 255} : Color{90, 180, 220, 255}, 0.08f),
                    {0.9f, 0.32f}, {0, 0.36f}, order);
        ArtKit::AddEmoji(g, "Logo", coffee ? "☕" : "🍨", 0.28f, {0, 0.36f}, order);
        ArtKit::Add(g, "Bay", Box(coffee ? Color{30, 24, 22, 255} : Color{170, 186, 206, 255},
                                  coffee ? Color{50, 40, 36, 255} : Color{190, 204, 222, 255}, 0.06f),
                    {0.9f, 0.5f}, {0, -0.24f}, order);
        // Ends at -0.02, just inside the bay, and the coffee stream in Preparing starts at 0.03,
        // behind no gap. Moving the spout means moving the stream.
        ArtKit::Add(g, "Spout", Box(kSteel, kSteelDark, 0.03f), {0.16f, 0.14f}, {0, 0.05f}, order);
    } else if (art == "BerryBowl") {
        Saucer(g, {1.05f, 0.66f}, order);
        ArtKit::AddEmoji(g, "Grapes", "🍇", 0.5f, {-0.16f, 0.1f}, order);
        ArtKit::AddEmoji(g, "Berries", "🍓", 0.42f, {0.2f, 0.06f}, order);
    } else if (art == "FreezerTub") {
        ArtKit::Add(g, "Tub", Box(Color{200, 232, 250, 255}, Color{150, 200, 230, 255}, 0.14f, trim, true), {1.05f, 0.62f},
                    {0, -0.16f}, order, true);
        ArtKit::Add(g, "Cream", Disc(kCream, Color{240, 228, 210, 255}, Trim::None, true), {0.86f, 0.32f}, {0, 0.12f},
                    order);
        ArtKit::Add(g, "Scoop", Box(kSteel, kSteelDark, 0.04f), {0.1f, 0.5f}, {0.32f, 0.26f}, order)->SetLocalRotation(-25.f);
        // Fades out downwards and is added last, so it lies over the front of the tub like a pale
        // film.
        ArtKit::Add(g, "Frost", Box(Color{255, 255, 255, 150}, Color{255, 255, 255, 60}, 0.05f), {0.9f, 0.08f},
                    {0, -0.1f}, order);
    } else if (art == "SprinkleShaker") {
        ArtKit::Add(g, "Jar", Box(Color{235, 248, 255, 230}, Color{200, 226, 240, 230}, 0.14f, trim, true), {0.46f, 0.7f},
                    {0, -0.14f}, order);
        const Color bits[] = {{255, 80, 80, 255}, {80, 200, 255, 255}, {255, 230, 60, 255}, {120, 220, 110, 255}};
        // Eight bits in two rows of four: i % 4 picks column and colour, and the integer division
        // i / 4 picks the row. Bit 5 goes to column 1, row 1, at (-0.04, -0.18).
        for (int i = 0; i < 8; ++i)
            ArtKit::Add(g, "Bit", Box(bits[i % 4], bits[i % 4], 0.01f), {0.08f, 0.03f},
                        {-0.12f + 0.08f * float(i % 4), -0.32f + 0.14f * float(i / 4)}, order)
                ->SetLocalRotation(float(i * 37 % 90) - 45.f);
        ArtKit::Add(g, "Lid", Box(Color{240, 100, 150, 255}, Color{210, 70, 120, 255}, 0.06f), {0.5f, 0.18f}, {0, 0.3f},
                    order);
    } else if (art == "JuiceDispenser") {
        ArtKit::Add(g, "Body", Box(Color{255, 170, 70, 255}, Color{236, 120, 30, 255}, 0.18f, trim, true), {2.0f, 1.6f},
                    {0, 0.05f}, order, true);
        ArtKit::Add(g, "Tank", Box(Color{255, 236, 190, 235}, Color{255, 190, 80, 235}, 0.12f), {1.5f, 0.6f},
                    {0, 0.45f}, order);
        // Laid out like the lemons in the lemonade machine, including the raised middle one.
        for (int i = 0; i < 3; ++i)
            ArtKit::AddEmoji(g, "Orange", "🍊", 0.3f, {-0.45f + 0.45f * i, 0.45f + 0.05f * float(i % 2)}, order);
        ArtKit::Add(g, "Bay", Box(Color{140, 70, 20, 255}, Color{170, 90, 30, 255}, 0.08f), {1.85f, 0.7f}, {0, -0.36f},
                    order);
        for (int i = 0; i < 3; ++i)
            ArtKit::Add(g, "Tap", Box(kSteel, kSteelDark, 0.03f), {0.14f, 0.16f}, {-0.65f + 0.65f * i, 0.03f}, order);
    } else if (art == "CoffeeMug") {
        ArtKit::Add(g, "Saucer", Disc(kWhite, Color{226, 230, 236, 255}, trim), {0.66f, 0.24f}, {0, -0.28f}, order);
        // The ring's left part lies behind the mug, which is added next and ends at 0.24, so what
        // sticks out reads as a handle.
        ArtKit::Add(g, "Handle", Sprite::Shape(Shapes::Ring(Color{255, 255, 255, 170}, 7)), {0.22f, 0.26f},
                    {0.26f, -0.04f}, order);
        ArtKit::Add(g, "Mug", Box(Color{255, 255, 255, 170}, Color{236, 238, 244, 150}, 0.08f), {0.48f, 0.46f},
                    {0, -0.02f}, order);
    } else if (art == "Dustbin") {
        ArtKit::Add(g, "Bin", Box(Color{150, 160, 170, 255}, Color{100, 110, 122, 255}, 0.1f, trim, true),
                    {0.62f, 0.85f}, {0, -0.08f}, order);
        // Wider than the bin, 0.72 against 0.62, so it overhangs by 0.05 on either side.
        ArtKit::Add(g, "Lid", Box(Color{120, 130, 140, 255}, Color{90, 98, 108, 255}, 0.05f), {0.72f, 0.14f},
                    {0, 0.38f}, order);
        for (int i = 0; i < 3; ++i)
            ArtKit::Add(g, "Rib", Box(Color{130, 140, 150, 255}, Color{130, 140, 150, 255}, 0.02f), {0.06f, 0.6f},
                        {-0.16f + 0.16f * i, -0.1f}, order);
    }
    // A name that no branch knows still gives a group, just with no parts in it, so callers cannot
    // use the result to test a name; Known is for that.
    return g;
}

// Builds the layer shown over the resting picture while a cooker works, in a separate group under
// the same `copy`, so it can be shown and hidden without touching Body's group. It repeats
// positions from Body, and its front parts use order + 1 to stay above that picture.
SceneObject* Preparing(SceneObject* copy, const std::string& art, int level, int order) {
    if (art == "RiceCooker") {
        // Steam from the lid and a lit panel while the rice cooks; a finer cooker steams harder.
        SceneObject* g = Group(copy, ("Steaming" + std::to_string(level)).c_str(), order);
        ArtKit::Add(g, "Light", Box(Color{255, 90, 70, 255}, Color{220, 40, 40, 255}, 0.06f), {0.46f, 0.2f},
                    {0, -0.3f}, order + 1);
        // The count grows with the level: level 2 gives four puffs at x -0.2, -0.06, 0.08 and
        // 0.22. The row starts at a fixed x, so extra puffs extend it to the right, while odd ones
        // are wider and higher.
        for (int i = 0; i < 2 + level; ++i)
            ArtKit::Add(g, "Steam", Disc(Color{255, 255, 255, 200}, Color{236, 240, 246, 160}),
                        {0.22f + 0.04f * float(i % 2), 0.2f}, {-0.2f + 0.14f * i, 0.62f + 0.08f * float(i % 2)}, order + 1);
        return g;
    }
    if (art == "ScoopMachine" || art == "CoffeeMaker") {
        const bool coffee = art == "CoffeeMaker";
        SceneObject* g = Group(copy, ("Pouring" + std::to_string(level)).c_str(), order);
        if (coffee) {
            // Runs from 0.03 down to -0.27, starting within the spout's height and ending above
            // the bay's floor at -0.49.
            ArtKit::Add(g, "Stream", Box(Color{120, 70, 40, 255}, Color{90, 50, 28, 255}, 0.02f), {0.06f, 0.3f},
                        {0, -0.12f}, order + 1);
            // Same growing row as for the rice cooker, placed higher because this body reaches up
            // to 0.645.
            for (int i = 0; i < 2 + level; ++i)
                ArtKit::Add(g, "Steam", Disc(Color{255, 255, 255, 190}, Color{236, 240, 246, 150}), {0.2f, 0.18f},
                            {-0.2f + 0.14f * i, 0.72f + 0.07f * float(i % 2)}, order + 1);
        } else {
            ArtKit::Add(g, "Swirl", Disc(Color{255, 214, 226, 255}, Color{240, 180, 200, 255}, Trim::None, true),
                        {0.3f, 0.24f}, {0, -0.2f}, order + 1);
            // Sits on the right end of the panel drawn by Body, clear of the logo in the middle.
            ArtKit::Add(g, "Light", Disc(Color{120, 255, 140, 255}, Color{40, 200, 80, 255}), {0.12f, 0.12f},
                        {0.42f, 0.36f}, order + 1);
        }
        return g;
    }
    // Stations without a working picture give null, and that includes names drawn by the sandwich
    // and seafood kits, so the caller has to check the result.
    if (art != "Fryer") return nullptr;
    SceneObject* g = Group(copy, ("Frying" + std::to_string(level)).c_str(), order);
    // Centred on the oil drawn by Body and smaller than it, 0.8 by 0.36 against 0.95 by 0.6, so
    // oil stays visible all round.
    ArtKit::Add(g, "Basket", Box(Color{200, 204, 210, 255}, Color{150, 156, 164, 255}, 0.06f), {0.8f, 0.36f},
                {0, 0.12f}, order);
    SceneObject* fries = FoodArt::Fries(g, 0.8f, order);
    fries->SetLocalPosition({0, -0.05f});
    // Four bubbles at -0.3, -0.1, 0.1 and 0.3, alternating between heights 0.3 and 0.34, one order
    // up so they appear in front of the basket. Their number does not depend on the level.
    for (int i = 0; i < 4; ++i)
        ArtKit::Add(g, "Bubble", Disc(Color{255, 240, 180, 220}, Color{255, 220, 140, 220}), {0.09f, 0.09f},
                    {-0.3f + 0.2f * i, 0.3f + 0.04f * (i % 2)}, order + 1);
    return g;
}

}  // namespace StationArt
