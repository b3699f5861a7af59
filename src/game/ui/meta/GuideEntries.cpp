/*
 * Holds the guide's dishes as one fixed table, grouped by restaurant, and hands out a read-only
 * reference to it. Adding a dish means adding a row here.
 */
#include "game/ui/meta/GuideEntries.h"

// The reference stays valid until the program shuts down, so callers may keep pointers to entries
// instead of copying them.
const std::vector<GuideDetails>& GuideEntries() {
    // Built on the first call and reused by later ones. Each row fills GuideDetails by position:
    // title, restaurant, ingredients, dish picture, explanation. Title, dish and explanation are
    // all strings, so swapping two of them still compiles and shows up only on screen. The
    // ingredient list varies in length, from one picture for Fries to five for Hamburger, so a
    // layout cannot count on a fixed number.
    static const std::vector<GuideDetails> entries{
        {"Hamburger", Restaurant::Burger, {"🍞", "🥩", "🧀", "🍅", "🥬"}, "🍔",
         "Put a bun on a plate, grill a patty and move it onto the bun, then add cheese, tomato or lettuce as the order shows."},
        {"Hot Dog", Restaurant::Burger, {"🥖", "🌭", "🧴"}, "🌭",
         "Put a hot dog bun on the plate, heat a sausage and tap it onto the bun. Drag the sauce bottle over it for mustard."},
        {"Fries", Restaurant::Burger, {"🥔"}, "🍟", "Tap the fries tray to fill a packet, then tap the packet to serve it."},
        {"Cola", Restaurant::Burger, {"🧊", "🥤"}, "🥤", "Tap the drinks machine; a full cup is ready to serve with a tap."},
        {"Barbecue", Restaurant::BBQ, {"🍖", "🔥"}, "🍖", "Grill the skewers until they are golden and serve them before they burn."},
        {"Steak", Restaurant::BBQ, {"🥩", "🧂"}, "🥩", "Sear a steak on the grill and season it on the plate."},
        {"Lemonade", Restaurant::BBQ, {"🍋", "🧊"}, "🍹", "Squeeze the lemons and pour the lemonade over ice."},
        {"Pie", Restaurant::Bakery, {"🥚", "🍎"}, "🥧", "Fill the pastry and bake the pie in the oven."},
        {"Cupcake", Restaurant::Bakery, {"🥚", "🍫"}, "🧁", "Bake the sponge and pipe the topping on."},
        {"Waffle", Restaurant::Bakery, {"🥚", "🍯"}, "🧇", "Pour the batter into the waffle iron and add honey."},
        {"Ice Cream", Restaurant::IceCream, {"🥛", "🍓"}, "🍦", "Fill a cone at the machine and add a topping."},
        {"Cake", Restaurant::IceCream, {"🥚", "🍓"}, "🎂", "Take a cake slice and top it with fruit."},
        {"Juice", Restaurant::IceCream, {"🍊"}, "🧃", "Press the fruit and pour the juice."},
        {"Club Sandwich", Restaurant::Sandwich, {"🍞", "🥓", "🥬"}, "🥪", "Toast the bread, then layer bacon and lettuce."},
        {"Omelette", Restaurant::Sandwich, {"🥚", "🧂"}, "🍳", "Fry the eggs in the pan and season them."},
        {"Coffee", Restaurant::Sandwich, {"☕"}, "☕", "Brew a cup at the machine and serve it hot."},
        {"Shrimp", Restaurant::SeaFood, {"🦐", "🍋"}, "🍤", "Fry the shrimp and add a slice of lemon."},
        {"Mussels", Restaurant::SeaFood, {"🦪", "🧄"}, "🦪", "Steam the mussels with garlic."},
        {"Octopus", Restaurant::SeaFood, {"🐙", "🍋"}, "🐙", "Grill the octopus and finish it with lemon."},
    };
    return entries;
}
