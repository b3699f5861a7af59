/*
 * Holds the guide's fixed content as one table, built the first time GuideEntries is called and
 * shared by later callers. Rows are grouped by restaurant, and each pairs a dish id from the level
 * orders with the texts and pictures that explain it. The id, not the title, identifies a row:
 * "Lemonade" appears under both BBQ and SeaFood, with a different dish id in each.
 */
#include "game/ui/meta/GuideEntries.h"

// Filed under the restaurant whose levels order the dish, and told as its stations make it: what cooks
// where, what fills by itself, what goes on the plate after.
const std::vector<GuideDetails>& GuideEntries() {
    using R = Restaurant;
    using D = Dishes;
    // Rows are filled by position: title, restaurant, dish id, ingredient pictures, finished
    // picture, explanation. The last two are both plain strings, so swapping them would still
    // compile. Titles and explanations double as translation keys, so rewording one here also
    // changes the key that is looked up; the two lemonade rows use identical wording and so share
    // their keys. Dish ids do not always resemble the title: "Pancakes" serves IceCreamGlass and
    // "Sundae" serves IceCreamCup, so match a new row by what the levels order.
    static const std::vector<GuideDetails> entries{
        {"Hamburger", R::Burger, D::Burger, {"🍞", "🥩", "🧀", "🍅", "🥬"}, "🍔",
         "Put a bun on a plate, grill a patty and move it onto the bun, then add cheese, tomato or lettuce as the order shows."},
        {"Hot Dog", R::Burger, D::Hotdog, {"🥖", "🌭", "🧴"}, "🌭",
         "Put a hot dog bun on the plate, heat a sausage and tap it onto the bun. Drag the sauce bottle over it for mustard."},
        {"Fries", R::Burger, D::Fries, {"🥔"}, "🍟", "Tap the fries tray to fill a packet, then tap the packet to serve it."},
        {"Cola", R::Burger, D::Coke, {"🧊", "🥤"}, "🥤", "Tap the drinks machine; a full cup is ready to serve with a tap."},
        {"Barbecue", R::BBQ, D::Barbeque, {"🍖", "🔥"}, "🍖", "Grill the skewers until they are golden and serve them before they burn."},
        {"Steak", R::BBQ, D::Steak, {"🥩", "🍚", "🍅"}, "🥩",
         "Sear a steak on the grill pan, then add rice from the cooker and tomatoes as the order shows."},
        {"Lemonade", R::BBQ, D::Lemonade, {"🍋"}, "🍹", "Tap the lemonade jug and a glass fills by itself; tap the full glass to serve it."},
        {"Pie", R::Bakery, D::Pie, {"🥚", "🍎"}, "🥧", "Fill the pastry and bake the pie in the oven."},
        {"Waffle", R::Bakery, D::Waffle, {"🥚", "🍯"}, "🧇", "Pour the batter into the waffle iron and add honey."},
        {"Cupcake", R::Bakery, D::CupCake, {"🧁", "🍫", "🍓"}, "🧁",
         "Tap the vanilla, chocolate or strawberry cupcakes into the box as the order shows."},
        {"Ice Cream", R::Bakery, D::IceCream, {"🍦", "🍫"}, "🍦",
         "Tap the soft-serve machine and a cup fills by itself; add chocolate sauce if the order asks."},
        {"Cake", R::Bakery, D::Cake, {"🥛", "🍓", "🍫"}, "🎂",
         "Tap vanilla, strawberry or chocolate cream onto the cake on the stand as the order shows."},
        {"Pancakes", R::IceCream, D::IceCreamGlass, {"🥚", "🍫", "🍬"}, "🥞",
         "Cook the batter in the pan, move the pancakes to a plate and add chocolate syrup or sprinkles."},
        {"Sundae", R::IceCream, D::IceCreamCup, {"🍨", "🍇", "🍫"}, "🍨",
         "Set out a cup in the colour the order shows, fill it at the ice-cream machine, then add berries, chocolate or sprinkles."},
        {"Juice", R::IceCream, D::Juice, {"🍊"}, "🧃", "Tap the juice jug and a glass fills by itself; tap the full glass to serve it."},
        {"Coffee Float", R::IceCream, D::IceCreamCoffee, {"☕", "🍨", "🍫"}, "☕",
         "Brew a coffee at the coffee maker, add a scoop from the freezer, and chocolate syrup if the order asks."},
        {"Club Sandwich", R::Sandwich, D::SandwichBread, {"🍞", "🥓", "🥬", "🧀"}, "🥪",
         "Toast the bread, fry bacon on the griddle, then add salad and cheese as the order shows."},
        {"Omelette", R::Sandwich, D::SandwichOmlette, {"🥚", "🧂"}, "🍳", "Fry the eggs in the pan and season them."},
        {"Coffee", R::Sandwich, D::SandwichCoffee, {"☕"}, "☕", "Brew a cup at the machine and serve it hot."},
        {"Mussels", R::SeaFood, D::SeafoodMussel, {"🦪", "🍋", "🫒", "🌿"}, "🦪",
         "Steam the mussels in the pot, then add lemon, olives or parsley as the order shows."},
        {"Octopus", R::SeaFood, D::SeafoodOctopus, {"🐙", "🥒", "🍅"}, "🐙",
         "Grill the octopus, then add cucumber or tomatoes as the order shows."},
        {"Shrimp", R::SeaFood, D::SeafoodShrimp, {"🦐", "🥬", "🍒", "🧅"}, "🦐",
         "Boil the shrimp in the pot, then add lettuce, cherries or onion as the order shows."},
        {"Lemonade", R::SeaFood, D::SeafoodLemonade, {"🍋"}, "🍹",
         "Tap the lemonade jug and a glass fills by itself; tap the full glass to serve it."},
    };
    // The reference stays valid until the program ends, because the table is a function-local
    // static. Its first construction is also guarded by the language against simultaneous calls,
    // and being const it cannot be altered by callers.
    return entries;
}
