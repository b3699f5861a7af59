/*
 * Maps game values to what the menus draw: an emoji for a kitchen item, an emblem and a name key
 * for a restaurant, and two frame colours for an upgrade level. Items are matched by words in
 * their enum name, the rest by index or switch. Every lookup has a fallback, so callers get a
 * usable result for any value.
 */
#include "game/ui/menu/MenuArt.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "game/data/EnumNames.h"

namespace MenuArt {

const char* ItemGlyph(TableDishes item) {
    std::string name = EnumName(item);
    // One leading restaurant name is removed, because it could match a word itself: "burgershop"
    // contains "burgers" and would turn every item of that shop into a burger.
    for (std::string_view prefix : {"BurgerShop", "BBQ", "Bakery", "IceCream", "Sandwich", "Seafood"})
        if (name.rfind(prefix, 0) == 0) {
            name = name.substr(prefix.size());
            break;
        }
    // The table is in lower case. The unsigned char parameter matters because tolower is undefined
    // for negative values.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    // Devices first: "CokeMachine" is a machine before it is a coke.
    static const std::pair<const char*, const char*> kWords[] = {
        {"dustbin", "🗑️"}, {"cokemachine", "🥤"}, {"lemonademachine", "🧃"}, {"coffeemachine", "☕"},
        {"icecreammachine", "🍦"}, {"machineicecream", "🍦"}, {"juicejar", "🧃"}, {"lemonadejar", "🫙"},
        {"grill", "🔥"}, {"stove", "🔥"}, {"oven", "♨️"}, {"heater", "♨️"}, {"toaster", "🍞"},
        {"ricecooker", "🍚"}, {"freezer", "🧊"}, {"pan", "🍳"}, {"pot", "🍲"}, {"tray", "🍽️"},
        {"plate", "🍽️"}, {"packet", "🍟"}, {"stand", "🎂"}, {"burgers", "🍔"}, {"cutlets", "🥩"},
        {"hotdogs", "🌭"}, {"sausage", "🌭"}, {"fries", "🍟"}, {"coke", "🥤"}, {"cheese", "🧀"},
        {"tomato", "🍅"}, {"lettuce", "🥬"}, {"salad", "🥗"}, {"ketchup", "🥫"}, {"mustard", "🧴"},
        {"sauce", "🧴"}, {"barbequemeat", "🍖"}, {"steakmeat", "🥩"}, {"bread", "🍞"}, {"rice", "🍚"},
        {"lemonade", "🍋"}, {"waffle", "🧇"}, {"dough", "🥧"}, {"cupcake", "🧁"}, {"chocolate", "🍫"},
        {"honey", "🍯"}, {"cream", "🍥"}, {"icecream", "🍦"}, {"cup", "🍨"}, {"coffee", "☕"},
        {"berries", "🍇"}, {"choco", "🍫"}, {"sprinkl", "✨"}, {"juice", "🧃"}, {"napkin", "🧻"},
        {"bacon", "🥓"}, {"egg", "🥚"}, {"omlette", "🍳"}, {"salt", "🧂"}, {"pepper", "🌶️"},
        {"parsley", "🌿"}, {"mussel", "🦪"}, {"lemon", "🍋"}, {"olive", "🫒"}, {"octopus", "🐙"},
        {"cucumber", "🥒"}, {"shrimp", "🦐"}, {"cherries", "🍒"}, {"onion", "🧅"},
    };
    // The first word found anywhere in the name wins, so longer words must stand before the
    // shorter ones they contain, as "cupcake" does before "cup".
    for (const auto& [word, glyph] : kWords)
        if (name.find(word) != std::string::npos) return glyph;
    return "🍽️";
}

// The order must follow the Restaurant values; anything outside 0..5 takes the nearest end.
const char* RestaurantGlyph(Restaurant r) {
    static const char* k[] = {"🍔", "🍖", "🧁", "🍦", "🥪", "🦐"};
    return k[std::clamp(int(r), 0, 5)];
}

const char* RestaurantName(Restaurant r) {
    static const char* k[] = {"Burger Shop", "BBQ", "Bakery", "Ice Cream Parlour", "Sandwich Bar", "Seafood Restaurant"};
    return k[std::clamp(int(r), 0, 5)];
}

// Level 1 and any unexpected level share the default colour. LevelBottom has to keep the same
// cases for the pair to match.
Color LevelTop(int level) {
    switch (level) {
        case 2: return {236, 242, 250, 255};
        case 3: return {255, 226, 110, 255};
        default: return {250, 214, 170, 255};
    }
}

Color LevelBottom(int level) {
    switch (level) {
        case 2: return {168, 182, 202, 255};
        case 3: return {236, 160, 30, 255};
        default: return {214, 150, 96, 255};
    }
}

}  // namespace MenuArt
