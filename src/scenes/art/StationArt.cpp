#include "scenes/art/StationArt.h"

#include "engine/SceneObject.h"
#include "scenes/art/ArtKit.h"
#include "scenes/art/FoodArt.h"

using namespace Palette;

namespace {

Sprite Box(Color top, Color bottom, float r, Trim trim = Trim::None, bool gloss = false) {
    return Sprite::Shape(ArtKit::Box(top, bottom, r, trim, gloss));
}
Sprite Disc(Color top, Color bottom, Trim trim = Trim::None, bool gloss = false) {
    return Sprite::Shape(ArtKit::Disc(top, bottom, trim, gloss));
}

SceneObject* Group(SceneObject* parent, const char* name, int order) {
    SceneObject* g = SceneObject::Create(name, parent);
    g->SetOrder(order);
    return g;
}

void Saucer(SceneObject* g, Vec2 size, int order) {
    ArtKit::Add(g, "Saucer", Disc(kWhite, Color{226, 230, 236, 255}), size, {0, -0.08f}, order);
    ArtKit::Add(g, "Rim", Disc(Color{238, 240, 244, 255}, Color{250, 250, 252, 255}), size * 0.72f, {0, -0.06f}, order);
}

void Bottle(SceneObject* g, Color body, Color dark, Trim trim, int order) {
    ArtKit::Add(g, "Body", Box(body, dark, 0.2f, trim, true), {0.5f, 0.95f}, {0, -0.12f}, order);
    ArtKit::Add(g, "Label", Box(kWhite, Color{240, 240, 240, 255}, 0.06f), {0.34f, 0.26f}, {0, -0.1f}, order);
    ArtKit::Add(g, "Neck", Box(body, dark, 0.06f), {0.24f, 0.2f}, {0, 0.42f}, order);
    ArtKit::Add(g, "Tip", Box(kWhite, Color{220, 220, 220, 255}, 0.03f), {0.09f, 0.2f}, {0, 0.6f}, order);
}

}  // namespace

namespace StationArt {

Vec2 Size(const std::string& art) {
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
    return {1, 1};
}

Vec2 FoodAnchor(const std::string& art) {
    if (art == "BurgerTray") return {0, 0.02f};
    if (art == "HotdogPlate") return {0, 0.0f};
    if (art == "FriesPacket") return {0, 0.05f};
    if (art == "Cup") return {0, 0.08f};
    if (art == "Grill" || art == "Heater") return {0, 0.02f};
    return {0, 0};
}

SceneObject* Body(SceneObject* copy, const std::string& art, int level, int order) {
    const Trim trim = ArtKit::TrimForLevel(level);
    SceneObject* g = Group(copy, ("L" + std::to_string(level)).c_str(), order);
    if (art == "BunBasket") {
        ArtKit::Add(g, "Basket", Box(kWood, kWoodDark, 0.3f, trim), {1.45f, 0.8f}, {0, -0.15f}, order);
        ArtKit::Add(g, "Weave", Box(Color{220, 150, 90, 255}, Color{190, 120, 66, 255}, 0.22f), {1.2f, 0.5f},
                    {0, -0.1f}, order);
        const float xs[] = {-0.36f, 0.36f, 0.0f};
        const float ys[] = {0.05f, 0.05f, 0.2f};
        for (int i = 0; i < 3; ++i)
            ArtKit::Add(g, "Bun", Box(Color{248, 178, 84, 255}, kBunBottom, 0.2f, Trim::None, true), {0.7f, 0.4f},
                        {xs[i], ys[i]}, order);
    } else if (art == "PattyBowl" || art == "SausageBowl") {
        Saucer(g, {1.35f, 0.8f}, order);
        if (art == "PattyBowl")
            for (int i = 0; i < 3; ++i) {
                SceneObject* p = FoodArt::Patty(g, 0, order);
                p->SetLocalScale(0.72f);
                p->SetLocalPosition({-0.1f + 0.1f * i, -0.08f + 0.11f * i});
            }
        else
            for (int i = 0; i < 3; ++i) {
                SceneObject* s = FoodArt::Sausage(g, 0, order);
                s->SetLocalScale(0.8f);
                s->SetLocalPosition({0, -0.14f + 0.13f * i});
            }
        if (trim != Trim::Plain)
            ArtKit::Add(g, "Band", Sprite::Shape(Shapes::Ring(trim == Trim::Gold ? Color{236, 190, 60, 255}
                                                                                  : Color{190, 198, 210, 255},
                                                              6)),
                        {1.35f, 0.8f}, {0, -0.08f}, order);
    } else if (art == "Grill") {
        ArtKit::Add(g, "Base", Box(kGrill, kGrillDark, 0.14f, trim), {1.35f, 1.1f}, {0, 0}, order);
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
        ArtKit::Add(g, "Well", Disc(Color{242, 244, 248, 255}, kWhite), {1.15f, 0.78f}, {0, -0.05f}, order);
    } else if (art == "HotdogPlate") {
        ArtKit::Add(g, "Plate", Box(Color{255, 238, 170, 255}, Color{250, 220, 130, 255}, 0.4f, trim, true),
                    {1.35f, 0.9f}, {0, -0.05f}, order, true);
    } else if (art == "CheeseDish" || art == "TomatoDish" || art == "LettuceDish") {
        Saucer(g, {1.1f, 0.7f}, order);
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
        for (int i = 0; i < 3; ++i)
            ArtKit::Add(g, "Nozzle", Box(kSteel, kSteelDark, 0.03f), {0.14f, 0.16f}, {-0.65f + 0.65f * i, 0.06f},
                        order);
    } else if (art == "Cup") {
        ArtKit::Add(g, "Drip", Box(kSteel, kSteelDark, 0.05f, trim), {0.56f, 0.14f}, {0, -0.3f}, order);
        ArtKit::Add(g, "Ghost", Box(Color{255, 255, 255, 90}, Color{255, 255, 255, 60}, 0.07f), {0.44f, 0.52f},
                    {0, 0.02f}, order);
    } else if (art == "Fryer") {
        ArtKit::Add(g, "Body", Box(kSteel, kSteelDark, 0.16f, trim, true), {1.25f, 1.25f}, {0, 0}, order, true);
        ArtKit::Add(g, "Oil", Box(Color{230, 170, 40, 255}, Color{190, 120, 20, 255}, 0.1f), {0.95f, 0.6f},
                    {0, 0.12f}, order);
        ArtKit::Add(g, "Handle", Box(Color{40, 40, 44, 255}, Color{20, 20, 24, 255}, 0.04f), {0.5f, 0.1f},
                    {0, -0.42f}, order);
    } else if (art == "FriesPacket") {
        ArtKit::Add(g, "Packet", Box(Color{236, 44, 44, 255}, Color{190, 24, 30, 255}, 0.1f, trim, true),
                    {0.62f, 0.62f}, {0, -0.18f}, order + 2);
        ArtKit::Add(g, "Stripe", Box(Color{255, 210, 60, 255}, Color{240, 180, 30, 255}, 0.04f), {0.62f, 0.09f},
                    {0, -0.12f}, order + 2);
    } else if (art == "HotdogBuns") {
        ArtKit::Add(g, "Board", Box(kWood, kWoodDark, 0.16f, trim), {1.25f, 0.8f}, {0, -0.1f}, order);
        for (int i = 0; i < 2; ++i)
            ArtKit::Add(g, "Bun", Box(Color{250, 184, 96, 255}, kBunBottom, 0.14f, Trim::None, true), {1.0f, 0.28f},
                        {0, -0.22f + 0.3f * i}, order);
    } else if (art == "Dustbin") {
        ArtKit::Add(g, "Bin", Box(Color{150, 160, 170, 255}, Color{100, 110, 122, 255}, 0.1f, trim, true),
                    {0.62f, 0.85f}, {0, -0.08f}, order);
        ArtKit::Add(g, "Lid", Box(Color{120, 130, 140, 255}, Color{90, 98, 108, 255}, 0.05f), {0.72f, 0.14f},
                    {0, 0.38f}, order);
        for (int i = 0; i < 3; ++i)
            ArtKit::Add(g, "Rib", Box(Color{130, 140, 150, 255}, Color{130, 140, 150, 255}, 0.02f), {0.06f, 0.6f},
                        {-0.16f + 0.16f * i, -0.1f}, order);
    }
    return g;
}

SceneObject* Preparing(SceneObject* copy, const std::string& art, int level, int order) {
    if (art != "Fryer") return nullptr;
    SceneObject* g = Group(copy, ("Frying" + std::to_string(level)).c_str(), order);
    ArtKit::Add(g, "Basket", Box(Color{200, 204, 210, 255}, Color{150, 156, 164, 255}, 0.06f), {0.8f, 0.36f},
                {0, 0.12f}, order);
    SceneObject* fries = FoodArt::Fries(g, 0.8f, order);
    fries->SetLocalPosition({0, -0.05f});
    for (int i = 0; i < 4; ++i)
        ArtKit::Add(g, "Bubble", Disc(Color{255, 240, 180, 220}, Color{255, 220, 140, 220}), {0.09f, 0.09f},
                    {-0.3f + 0.2f * i, 0.3f + 0.04f * (i % 2)}, order + 1);
    return g;
}

}  // namespace StationArt
