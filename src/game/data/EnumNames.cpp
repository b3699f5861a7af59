/*
 * Gives the game's enumerations a text form and assigns each kitchen item to a restaurant. Two
 * function templates are specialized per enumeration: one hands out a table that pairs each value
 * with its identifier, the other the name of the enumeration itself. A reader or writer of content
 * picks the specialization by type and walks the table to turn text into a value or back. The
 * tables are constant static data, so nothing has to be set up first. The item lookup at the end
 * uses numeric ranges instead, and so depends on the numbering of the items, not on their names.
 */
#include "game/data/EnumNames.h"

// Tables in value order; the content files write enumerations by these names.
#define SIZZLE_ENUM_ENTRY(E, n) EnumEntry<E>{E::n, #n}

// The function takes no argument from which the type could be deduced, so callers name it:
// EnumEntries<Restaurant>(). A further enumeration needs its own pair of specializations, this one
// and EnumTypeName, and each must be declared before its first use in any source file that calls
// it.
template <>
std::span<const EnumEntry<Restaurant>> EnumEntries<Restaurant>() {
    // Static because the returned span only points at the array; with an ordinary local array it
    // would dangle as soon as the function returned. The macro turns the identifier into the text,
    // so Burger yields Restaurant::Burger with "Burger", and value and name cannot drift apart.
    // Renaming an enumerator therefore also changes the word that content files must use.
    static const EnumEntry<Restaurant> kEntries[] = {
        SIZZLE_ENUM_ENTRY(Restaurant, Burger),
        SIZZLE_ENUM_ENTRY(Restaurant, BBQ),
        SIZZLE_ENUM_ENTRY(Restaurant, Bakery),
        SIZZLE_ENUM_ENTRY(Restaurant, IceCream),
        SIZZLE_ENUM_ENTRY(Restaurant, Sandwich),
        SIZZLE_ENUM_ENTRY(Restaurant, SeaFood),
    };
    // The span takes its length from the array, so a new row needs no count to be updated. The
    // reverse does not hold: an enumerator added without a row still compiles here, but it cannot
    // be found by name or listed through this table.
    return kEntries;
}

// The type's name is written by hand, since C++ offers no portable way to get a readable one from
// the type. Unlike the entries it is not tied to the identifier by the macro, so renaming the
// enumeration means changing this string as well.
template <>
const char* EnumTypeName<Restaurant>() {
    // A string literal lives as long as the program, so callers may keep the pointer and must not
    // free it.
    return "Restaurant";
}

template <>
std::span<const EnumEntry<DishState>> EnumEntries<DishState>() {
    // Serve is also the beginning of ServeDelay and ServeItself, so a search of this table has to
    // compare whole names; a prefix match would stop at the first row for all three.
    static const EnumEntry<DishState> kEntries[] = {
        SIZZLE_ENUM_ENTRY(DishState, Serve),
        SIZZLE_ENUM_ENTRY(DishState, Cook),
        SIZZLE_ENUM_ENTRY(DishState, ServeDelay),
        SIZZLE_ENUM_ENTRY(DishState, ServeItself),
    };
    return kEntries;
}

template <>
const char* EnumTypeName<DishState>() {
    return "DishState";
}

template <>
std::span<const EnumEntry<DishCookedState>> EnumEntries<DishCookedState>() {
    // The order is more than cosmetic: a cooker's effect points are picked by state, the entry of
    // state s using point s. With Raw first, Cooked goes with point 1 and Burned with point 2.
    // Reordering the states would pair pictures and effects wrongly.
    static const EnumEntry<DishCookedState> kEntries[] = {
        SIZZLE_ENUM_ENTRY(DishCookedState, Raw),
        SIZZLE_ENUM_ENTRY(DishCookedState, Cooked),
        SIZZLE_ENUM_ENTRY(DishCookedState, Burned),
    };
    return kEntries;
}

template <>
const char* EnumTypeName<DishCookedState>() {
    return "DishCookedState";
}

template <>
std::span<const EnumEntry<Dishes>> EnumEntries<Dishes>() {
    // None is a real row, so content can spell out the same value that DishData and CustomerOrders
    // start with. Lemonade and SeafoodLemonade are separate dishes with separate values, and
    // neither stands in for the other. Spellings such as SandwichOmlette are part of the content
    // format, because the text is taken from the identifier.
    static const EnumEntry<Dishes> kEntries[] = {
        SIZZLE_ENUM_ENTRY(Dishes, None),
        SIZZLE_ENUM_ENTRY(Dishes, Burger),
        SIZZLE_ENUM_ENTRY(Dishes, Hotdog),
        SIZZLE_ENUM_ENTRY(Dishes, Coke),
        SIZZLE_ENUM_ENTRY(Dishes, Fries),
        SIZZLE_ENUM_ENTRY(Dishes, Barbeque),
        SIZZLE_ENUM_ENTRY(Dishes, Steak),
        SIZZLE_ENUM_ENTRY(Dishes, Lemonade),
        SIZZLE_ENUM_ENTRY(Dishes, Pie),
        SIZZLE_ENUM_ENTRY(Dishes, Waffle),
        SIZZLE_ENUM_ENTRY(Dishes, CupCake),
        SIZZLE_ENUM_ENTRY(Dishes, IceCream),
        SIZZLE_ENUM_ENTRY(Dishes, Cake),
        SIZZLE_ENUM_ENTRY(Dishes, Juice),
        SIZZLE_ENUM_ENTRY(Dishes, IceCreamGlass),
        SIZZLE_ENUM_ENTRY(Dishes, IceCreamCup),
        SIZZLE_ENUM_ENTRY(Dishes, IceCreamCoffee),
        SIZZLE_ENUM_ENTRY(Dishes, SandwichBread),
        SIZZLE_ENUM_ENTRY(Dishes, SandwichCoffee),
        SIZZLE_ENUM_ENTRY(Dishes, SandwichOmlette),
        SIZZLE_ENUM_ENTRY(Dishes, SeafoodOctopus),
        SIZZLE_ENUM_ENTRY(Dishes, SeafoodShrimp),
        SIZZLE_ENUM_ENTRY(Dishes, SeafoodMussel),
        SIZZLE_ENUM_ENTRY(Dishes, SeafoodLemonade),
    };
    return kEntries;
}

template <>
const char* EnumTypeName<Dishes>() {
    return "Dishes";
}

template <>
std::span<const EnumEntry<PowerUp>> EnumEntries<PowerUp>() {
    // These nine names return in the same order in the TextType table, after its three leading
    // rows. CupCake is also a row of Dishes, so a name is unique only within its own table and has
    // to be looked up with the right type.
    static const EnumEntry<PowerUp> kEntries[] = {
        SIZZLE_ENUM_ENTRY(PowerUp, NoOverCook),
        SIZZLE_ENUM_ENTRY(PowerUp, DoublePay),
        SIZZLE_ENUM_ENTRY(PowerUp, InstantCook),
        SIZZLE_ENUM_ENTRY(PowerUp, HelpingHand),
        SIZZLE_ENUM_ENTRY(PowerUp, ComboExtender),
        SIZZLE_ENUM_ENTRY(PowerUp, BigMagicPudding),
        SIZZLE_ENUM_ENTRY(PowerUp, MoreCustomers),
        SIZZLE_ENUM_ENTRY(PowerUp, MoreTime),
        SIZZLE_ENUM_ENTRY(PowerUp, CupCake),
    };
    return kEntries;
}

template <>
const char* EnumTypeName<PowerUp>() {
    return "PowerUp";
}

template <>
std::span<const EnumEntry<Condition>> EnumEntries<Condition>() {
    static const EnumEntry<Condition> kEntries[] = {
        SIZZLE_ENUM_ENTRY(Condition, NoThrow),
        SIZZLE_ENUM_ENTRY(Condition, NoBurning),
        SIZZLE_ENUM_ENTRY(Condition, NoAngry),
    };
    return kEntries;
}

template <>
const char* EnumTypeName<Condition>() {
    return "Condition";
}

template <>
std::span<const EnumEntry<TargetType>> EnumEntries<TargetType>() {
    // Dishes is here an enumerator of TargetType, although an enumeration has the same name. The
    // macro qualifies it as TargetType::Dishes, so the two do not clash.
    static const EnumEntry<TargetType> kEntries[] = {
        SIZZLE_ENUM_ENTRY(TargetType, Coins),
        SIZZLE_ENUM_ENTRY(TargetType, Likes),
        SIZZLE_ENUM_ENTRY(TargetType, Dishes),
    };
    return kEntries;
}

template <>
const char* EnumTypeName<TargetType>() {
    return "TargetType";
}

template <>
std::span<const EnumEntry<LevelType>> EnumEntries<LevelType>() {
    static const EnumEntry<LevelType> kEntries[] = {
        SIZZLE_ENUM_ENTRY(LevelType, Customers),
        SIZZLE_ENUM_ENTRY(LevelType, Timer),
    };
    return kEntries;
}

template <>
const char* EnumTypeName<LevelType>() {
    return "LevelType";
}

template <>
std::span<const EnumEntry<RewardType>> EnumEntries<RewardType>() {
    // The names here are singular, Ticket and Diamond, while the Rewards table has Coins and
    // Diamonds. The two enumerations are not interchangeable: "Diamond" has a row only here and
    // "Diamonds" has none.
    static const EnumEntry<RewardType> kEntries[] = {
        SIZZLE_ENUM_ENTRY(RewardType, None),
        SIZZLE_ENUM_ENTRY(RewardType, Ticket),
        SIZZLE_ENUM_ENTRY(RewardType, Diamond),
    };
    return kEntries;
}

template <>
const char* EnumTypeName<RewardType>() {
    return "RewardType";
}

template <>
std::span<const EnumEntry<Rewards>> EnumEntries<Rewards>() {
    // There is no None row, unlike in RewardType, so the absence of a reward cannot be expressed
    // by a name from this table.
    static const EnumEntry<Rewards> kEntries[] = {
        SIZZLE_ENUM_ENTRY(Rewards, Coins),
        SIZZLE_ENUM_ENTRY(Rewards, Diamonds),
    };
    return kEntries;
}

template <>
const char* EnumTypeName<Rewards>() {
    return "Rewards";
}

template <>
std::span<const EnumEntry<TextType>> EnumEntries<TextType>() {
    // Three rows come before the power-up names, so a power-up sits three places further down than
    // in the PowerUp table: MoreTime is at 7 there and at 10 here, counting from 0. A power-up
    // inserted in one table but not at the matching place in the other breaks that correspondence.
    static const EnumEntry<TextType> kEntries[] = {
        SIZZLE_ENUM_ENTRY(TextType, Coins),
        SIZZLE_ENUM_ENTRY(TextType, Diamonds),
        SIZZLE_ENUM_ENTRY(TextType, Energy),
        SIZZLE_ENUM_ENTRY(TextType, NoOverCook),
        SIZZLE_ENUM_ENTRY(TextType, DoublePay),
        SIZZLE_ENUM_ENTRY(TextType, InstantCook),
        SIZZLE_ENUM_ENTRY(TextType, HelpingHand),
        SIZZLE_ENUM_ENTRY(TextType, ComboExtender),
        SIZZLE_ENUM_ENTRY(TextType, BigMagicPudding),
        SIZZLE_ENUM_ENTRY(TextType, MoreCustomers),
        SIZZLE_ENUM_ENTRY(TextType, MoreTime),
        SIZZLE_ENUM_ENTRY(TextType, CupCake),
    };
    return kEntries;
}

template <>
const char* EnumTypeName<TextType>() {
    return "TextType";
}

template <>
std::span<const EnumEntry<CustomerFeeling>> EnumEntries<CustomerFeeling>() {
    // This order, Normal, Sad, Angry, Happy, is followed by neither the idle nor the walk rows of
    // AnimationsCustomer. A feeling must be mapped to its animation case by case, not by adding an
    // offset to its value.
    static const EnumEntry<CustomerFeeling> kEntries[] = {
        SIZZLE_ENUM_ENTRY(CustomerFeeling, Normal),
        SIZZLE_ENUM_ENTRY(CustomerFeeling, Sad),
        SIZZLE_ENUM_ENTRY(CustomerFeeling, Angry),
        SIZZLE_ENUM_ENTRY(CustomerFeeling, Happy),
    };
    return kEntries;
}

template <>
const char* EnumTypeName<CustomerFeeling>() {
    return "CustomerFeeling";
}

template <>
std::span<const EnumEntry<AnimationsCustomer>> EnumEntries<AnimationsCustomer>() {
    // The idle rows end with Normal but the walk rows begin with it, so no fixed distance
    // separates the two groups: IdleHappy to WalkHappy is 0 to 5, while IdleNormal to WalkNormal
    // is 3 to 4. Code that switches between standing and walking has to name both animations.
    static const EnumEntry<AnimationsCustomer> kEntries[] = {
        SIZZLE_ENUM_ENTRY(AnimationsCustomer, IdleHappy),
        SIZZLE_ENUM_ENTRY(AnimationsCustomer, IdleSad),
        SIZZLE_ENUM_ENTRY(AnimationsCustomer, IdleAngry),
        SIZZLE_ENUM_ENTRY(AnimationsCustomer, IdleNormal),
        SIZZLE_ENUM_ENTRY(AnimationsCustomer, WalkNormal),
        SIZZLE_ENUM_ENTRY(AnimationsCustomer, WalkHappy),
        SIZZLE_ENUM_ENTRY(AnimationsCustomer, WalkSad),
        SIZZLE_ENUM_ENTRY(AnimationsCustomer, WalkAngry),
    };
    return kEntries;
}

template <>
const char* EnumTypeName<AnimationsCustomer>() {
    return "AnimationsCustomer";
}

template <>
std::span<const EnumEntry<IntroNextStepState>> EnumEntries<IntroNextStepState>() {
    static const EnumEntry<IntroNextStepState> kEntries[] = {
        SIZZLE_ENUM_ENTRY(IntroNextStepState, Immediate),
        SIZZLE_ENUM_ENTRY(IntroNextStepState, Delay),
        SIZZLE_ENUM_ENTRY(IntroNextStepState, Stop),
    };
    return kEntries;
}

template <>
const char* EnumTypeName<IntroNextStepState>() {
    return "IntroNextStepState";
}

template <>
std::span<const EnumEntry<UpgradeType>> EnumEntries<UpgradeType>() {
    // KitchenWare has a capital W here, while the daily task is SpendCoinsKitchenware. Each
    // spelling belongs to its own table.
    static const EnumEntry<UpgradeType> kEntries[] = {
        SIZZLE_ENUM_ENTRY(UpgradeType, KitchenWare),
        SIZZLE_ENUM_ENTRY(UpgradeType, FoodItem),
    };
    return kEntries;
}

template <>
const char* EnumTypeName<UpgradeType>() {
    return "UpgradeType";
}

template <>
std::span<const EnumEntry<CharacterGender>> EnumEntries<CharacterGender>() {
    static const EnumEntry<CharacterGender> kEntries[] = {
        SIZZLE_ENUM_ENTRY(CharacterGender, Male),
        SIZZLE_ENUM_ENTRY(CharacterGender, Female),
    };
    return kEntries;
}

template <>
const char* EnumTypeName<CharacterGender>() {
    return "CharacterGender";
}

template <>
std::span<const EnumEntry<EffectType>> EnumEntries<EffectType>() {
    static const EnumEntry<EffectType> kEntries[] = {
        SIZZLE_ENUM_ENTRY(EffectType, Cooking),
        SIZZLE_ENUM_ENTRY(EffectType, Burning),
        SIZZLE_ENUM_ENTRY(EffectType, Fire),
    };
    return kEntries;
}

template <>
const char* EnumTypeName<EffectType>() {
    return "EffectType";
}

template <>
std::span<const EnumEntry<AchievementsTypes>> EnumEntries<AchievementsTypes>() {
    // The rows follow no theme or number: the combo achievements for 4, 5 and 3 stand at places
    // 12, 15 and 25, counting from 0. A combo size therefore cannot be turned into an achievement
    // by arithmetic. Names may also differ from those of the dishes, as ServeHotDog does from
    // Hotdog.
    static const EnumEntry<AchievementsTypes> kEntries[] = {
        SIZZLE_ENUM_ENTRY(AchievementsTypes, ServeCheese),
        SIZZLE_ENUM_ENTRY(AchievementsTypes, LikesReceived),
        SIZZLE_ENUM_ENTRY(AchievementsTypes, UseInstantCook),
        SIZZLE_ENUM_ENTRY(AchievementsTypes, ServeHotDog),
        SIZZLE_ENUM_ENTRY(AchievementsTypes, ServeSteaks),
        SIZZLE_ENUM_ENTRY(AchievementsTypes, UseMagicPudding),
        SIZZLE_ENUM_ENTRY(AchievementsTypes, ServeSausage),
        SIZZLE_ENUM_ENTRY(AchievementsTypes, ServeLemonade),
        SIZZLE_ENUM_ENTRY(AchievementsTypes, UseDoublePay),
        SIZZLE_ENUM_ENTRY(AchievementsTypes, ServeSandwich),
        SIZZLE_ENUM_ENTRY(AchievementsTypes, UseSuperCooker),
        SIZZLE_ENUM_ENTRY(AchievementsTypes, ServeBurgers),
        SIZZLE_ENUM_ENTRY(AchievementsTypes, Achieve4Combo),
        SIZZLE_ENUM_ENTRY(AchievementsTypes, ServeShrimp),
        SIZZLE_ENUM_ENTRY(AchievementsTypes, ServePancake),
        SIZZLE_ENUM_ENTRY(AchievementsTypes, Achieve5Combo),
        SIZZLE_ENUM_ENTRY(AchievementsTypes, ServeIceCream),
        SIZZLE_ENUM_ENTRY(AchievementsTypes, ServeCustomer),
        SIZZLE_ENUM_ENTRY(AchievementsTypes, ServeMussels),
        SIZZLE_ENUM_ENTRY(AchievementsTypes, PlayDays),
        SIZZLE_ENUM_ENTRY(AchievementsTypes, UseCupCake),
        SIZZLE_ENUM_ENTRY(AchievementsTypes, UseMoreCustomers),
        SIZZLE_ENUM_ENTRY(AchievementsTypes, UseMoreTime),
        SIZZLE_ENUM_ENTRY(AchievementsTypes, ServeBarbeque),
        SIZZLE_ENUM_ENTRY(AchievementsTypes, ServeJuice),
        SIZZLE_ENUM_ENTRY(AchievementsTypes, Achieve3Combo),
        SIZZLE_ENUM_ENTRY(AchievementsTypes, ServeRice),
        SIZZLE_ENUM_ENTRY(AchievementsTypes, ServeCake),
        SIZZLE_ENUM_ENTRY(AchievementsTypes, ServeBreadBacon),
        SIZZLE_ENUM_ENTRY(AchievementsTypes, ServeBread),
    };
    return kEntries;
}

template <>
const char* EnumTypeName<AchievementsTypes>() {
    return "AchievementsTypes";
}

template <>
std::span<const EnumEntry<DailyTasksType>> EnumEntries<DailyTasksType>() {
    // The digit in Achieve3Star is just part of the identifier; the table carries no amounts, only
    // values and names.
    static const EnumEntry<DailyTasksType> kEntries[] = {
        SIZZLE_ENUM_ENTRY(DailyTasksType, CompleteLevels),
        SIZZLE_ENUM_ENTRY(DailyTasksType, Achieve3Star),
        SIZZLE_ENUM_ENTRY(DailyTasksType, CompleteOrders),
        SIZZLE_ENUM_ENTRY(DailyTasksType, EarnCoins),
        SIZZLE_ENUM_ENTRY(DailyTasksType, EarnTips),
        SIZZLE_ENUM_ENTRY(DailyTasksType, SendEnergy),
        SIZZLE_ENUM_ENTRY(DailyTasksType, InviteFriends),
        SIZZLE_ENUM_ENTRY(DailyTasksType, SpendCoinsKitchenware),
        SIZZLE_ENUM_ENTRY(DailyTasksType, SpendCoinsFood),
        SIZZLE_ENUM_ENTRY(DailyTasksType, GetLikes),
        SIZZLE_ENUM_ENTRY(DailyTasksType, ServeDishes),
        SIZZLE_ENUM_ENTRY(DailyTasksType, UseBoosts),
    };
    return kEntries;
}

template <>
const char* EnumTypeName<DailyTasksType>() {
    return "DailyTasksType";
}

template <>
std::span<const EnumEntry<TableDishes>> EnumEntries<TableDishes>() {
    // Ingredients, plates, cookers and dustbins share this one enumeration, which is why a room
    // can describe a plate and the items on it with the same type. Rows are grouped by restaurant
    // except for five, BBQRiceStove to IceCreamNapkin, which stand between the ice cream and
    // sandwich groups at places 67 to 71. RestaurantOfItem relies on these positions, so inserting
    // or moving an item means revising its limits.
    static const EnumEntry<TableDishes> kEntries[] = {
        SIZZLE_ENUM_ENTRY(TableDishes, BurgerShopBurgers),
        SIZZLE_ENUM_ENTRY(TableDishes, BurgerShopCutlets),
        SIZZLE_ENUM_ENTRY(TableDishes, BurgerShopBurgerTrays),
        SIZZLE_ENUM_ENTRY(TableDishes, BurgerShopBurgerPans),
        SIZZLE_ENUM_ENTRY(TableDishes, BurgerShopTomatoes),
        SIZZLE_ENUM_ENTRY(TableDishes, BurgerShopLettuce),
        SIZZLE_ENUM_ENTRY(TableDishes, BurgerShopCheese),
        SIZZLE_ENUM_ENTRY(TableDishes, BurgerShopKetchup),
        SIZZLE_ENUM_ENTRY(TableDishes, BurgerShopMustard),
        SIZZLE_ENUM_ENTRY(TableDishes, BurgerShopHotdogs),
        SIZZLE_ENUM_ENTRY(TableDishes, BurgerShopSausages),
        SIZZLE_ENUM_ENTRY(TableDishes, BurgerShopHotdogPlates),
        SIZZLE_ENUM_ENTRY(TableDishes, BurgerShopHotdogHeaters),
        SIZZLE_ENUM_ENTRY(TableDishes, BurgerShopFries),
        SIZZLE_ENUM_ENTRY(TableDishes, BurgerShopFriesPackets),
        SIZZLE_ENUM_ENTRY(TableDishes, BurgerShopCokeMachine),
        SIZZLE_ENUM_ENTRY(TableDishes, BurgerShopCokes),
        SIZZLE_ENUM_ENTRY(TableDishes, BurgerShopDustbin),
        SIZZLE_ENUM_ENTRY(TableDishes, BBQBarbequeMeat),
        SIZZLE_ENUM_ENTRY(TableDishes, BBQBarbequePlate),
        SIZZLE_ENUM_ENTRY(TableDishes, BBQBarbequeGrill),
        SIZZLE_ENUM_ENTRY(TableDishes, BBQBread),
        SIZZLE_ENUM_ENTRY(TableDishes, BBQSauce),
        SIZZLE_ENUM_ENTRY(TableDishes, BBQSteakMeat),
        SIZZLE_ENUM_ENTRY(TableDishes, BBQSteakPlate),
        SIZZLE_ENUM_ENTRY(TableDishes, BBQRice),
        SIZZLE_ENUM_ENTRY(TableDishes, BBQSteakGrill),
        SIZZLE_ENUM_ENTRY(TableDishes, BBQRiceCooker),
        SIZZLE_ENUM_ENTRY(TableDishes, BBQTomatoes),
        SIZZLE_ENUM_ENTRY(TableDishes, BBQLemonadeMachine),
        SIZZLE_ENUM_ENTRY(TableDishes, BBQLemonade),
        SIZZLE_ENUM_ENTRY(TableDishes, BBQDustbin),
        SIZZLE_ENUM_ENTRY(TableDishes, BakeryDough),
        SIZZLE_ENUM_ENTRY(TableDishes, BakeryOven),
        SIZZLE_ENUM_ENTRY(TableDishes, BakeryWaffleToaster),
        SIZZLE_ENUM_ENTRY(TableDishes, BakeryWafflePlate),
        SIZZLE_ENUM_ENTRY(TableDishes, BakeryPiePlate),
        SIZZLE_ENUM_ENTRY(TableDishes, BakeryCakeStand),
        SIZZLE_ENUM_ENTRY(TableDishes, BakeryCupCakePlate),
        SIZZLE_ENUM_ENTRY(TableDishes, BakeryIceCreamMachine),
        SIZZLE_ENUM_ENTRY(TableDishes, BakeryIceCream),
        SIZZLE_ENUM_ENTRY(TableDishes, BakeryBottleChocolate),
        SIZZLE_ENUM_ENTRY(TableDishes, BakeryBottleHoney),
        SIZZLE_ENUM_ENTRY(TableDishes, BakeryCream1),
        SIZZLE_ENUM_ENTRY(TableDishes, BakeryCream2),
        SIZZLE_ENUM_ENTRY(TableDishes, BakeryCream3),
        SIZZLE_ENUM_ENTRY(TableDishes, BakeryCupCake1),
        SIZZLE_ENUM_ENTRY(TableDishes, BakeryCupCake2),
        SIZZLE_ENUM_ENTRY(TableDishes, BakeryCupCake3),
        SIZZLE_ENUM_ENTRY(TableDishes, BakeryDustbin),
        SIZZLE_ENUM_ENTRY(TableDishes, IceCreamDough),
        SIZZLE_ENUM_ENTRY(TableDishes, IceCreamPan),
        SIZZLE_ENUM_ENTRY(TableDishes, IceCreamTray),
        SIZZLE_ENUM_ENTRY(TableDishes, IceCreamCupBlue),
        SIZZLE_ENUM_ENTRY(TableDishes, IceCreamCupPink),
        SIZZLE_ENUM_ENTRY(TableDishes, IceCreamCupYellow),
        SIZZLE_ENUM_ENTRY(TableDishes, IceCreamCoffeeMachine),
        SIZZLE_ENUM_ENTRY(TableDishes, IceCreamCoffee),
        SIZZLE_ENUM_ENTRY(TableDishes, IceCreamMachineIceCream),
        SIZZLE_ENUM_ENTRY(TableDishes, IceCreamIceCream),
        SIZZLE_ENUM_ENTRY(TableDishes, IceCreamBerriesGrapes),
        SIZZLE_ENUM_ENTRY(TableDishes, IceCreamChocoSyrup),
        SIZZLE_ENUM_ENTRY(TableDishes, IceCreamSprinklers),
        SIZZLE_ENUM_ENTRY(TableDishes, IceCreamJuiceJar),
        SIZZLE_ENUM_ENTRY(TableDishes, IceCreamJuice),
        SIZZLE_ENUM_ENTRY(TableDishes, IceCreamFreezer),
        SIZZLE_ENUM_ENTRY(TableDishes, IceCreamDustbin),
        SIZZLE_ENUM_ENTRY(TableDishes, BBQRiceStove),
        SIZZLE_ENUM_ENTRY(TableDishes, BakeryWaffleDough),
        SIZZLE_ENUM_ENTRY(TableDishes, IceCreamCupIceCream),
        SIZZLE_ENUM_ENTRY(TableDishes, IceCreamStove),
        SIZZLE_ENUM_ENTRY(TableDishes, IceCreamNapkin),
        SIZZLE_ENUM_ENTRY(TableDishes, SandwichBreadSlices),
        SIZZLE_ENUM_ENTRY(TableDishes, SandwichPlate),
        SIZZLE_ENUM_ENTRY(TableDishes, SandwichHeater),
        SIZZLE_ENUM_ENTRY(TableDishes, SandwichBacon),
        SIZZLE_ENUM_ENTRY(TableDishes, SandwichSalad),
        SIZZLE_ENUM_ENTRY(TableDishes, SandwichCheese),
        SIZZLE_ENUM_ENTRY(TableDishes, SandwichBread),
        SIZZLE_ENUM_ENTRY(TableDishes, SandwichEggs),
        SIZZLE_ENUM_ENTRY(TableDishes, SandwichOmlettePlate),
        SIZZLE_ENUM_ENTRY(TableDishes, SandwichStove),
        SIZZLE_ENUM_ENTRY(TableDishes, SandwichSalt),
        SIZZLE_ENUM_ENTRY(TableDishes, SandwichPepper),
        SIZZLE_ENUM_ENTRY(TableDishes, SandwichParsley),
        SIZZLE_ENUM_ENTRY(TableDishes, SandwichToaster),
        SIZZLE_ENUM_ENTRY(TableDishes, SandwichCoffeeMachine),
        SIZZLE_ENUM_ENTRY(TableDishes, SandwichCoffee),
        SIZZLE_ENUM_ENTRY(TableDishes, SandwichPan),
        SIZZLE_ENUM_ENTRY(TableDishes, SandwichDustbin),
        SIZZLE_ENUM_ENTRY(TableDishes, SeafoodMussels),
        SIZZLE_ENUM_ENTRY(TableDishes, SeafoodMusselsStove),
        SIZZLE_ENUM_ENTRY(TableDishes, SeafoodMusselsPan),
        SIZZLE_ENUM_ENTRY(TableDishes, SeafoodMusselsPlate),
        SIZZLE_ENUM_ENTRY(TableDishes, SeafoodLemon),
        SIZZLE_ENUM_ENTRY(TableDishes, SeafoodOlive),
        SIZZLE_ENUM_ENTRY(TableDishes, SeafoodParsley),
        SIZZLE_ENUM_ENTRY(TableDishes, SeafoodOctopus),
        SIZZLE_ENUM_ENTRY(TableDishes, SeafoodOctopusStove),
        SIZZLE_ENUM_ENTRY(TableDishes, SeafoodOctopusPlate),
        SIZZLE_ENUM_ENTRY(TableDishes, SeafoodCucumber),
        SIZZLE_ENUM_ENTRY(TableDishes, SeafoodTomatoes),
        SIZZLE_ENUM_ENTRY(TableDishes, SeafoodShrimp),
        SIZZLE_ENUM_ENTRY(TableDishes, SeafoodShrimpStove),
        SIZZLE_ENUM_ENTRY(TableDishes, SeafoodShrimpPot),
        SIZZLE_ENUM_ENTRY(TableDishes, SeafoodShrimpPlate),
        SIZZLE_ENUM_ENTRY(TableDishes, SeafoodLettuce),
        SIZZLE_ENUM_ENTRY(TableDishes, SeafoodCherries),
        SIZZLE_ENUM_ENTRY(TableDishes, SeafoodOnion),
        SIZZLE_ENUM_ENTRY(TableDishes, SeafoodLemonadeJar),
        SIZZLE_ENUM_ENTRY(TableDishes, SeafoodLemonade),
        SIZZLE_ENUM_ENTRY(TableDishes, SeafoodDustbin),
    };
    return kEntries;
}

template <>
const char* EnumTypeName<TableDishes>() {
    return "TableDishes";
}

// Finds the restaurant from the item's number, in two stages: the five items outside their group
// are answered by name, the rest by the range they fall in. The name prefixes would not serve
// directly, since Burger items start with BurgerShop and SeaFood items with Seafood.
Restaurant RestaurantOfItem(TableDishes item) {
    const int v = static_cast<int>(item);
    // Has to run before the range tests. BakeryWaffleDough is number 68, so without its case it
    // would pass the limits up to 66, meet the test for 89 and be taken for a Sandwich item.
    switch (item) {
        case TableDishes::BBQRiceStove: return Restaurant::BBQ;
        case TableDishes::BakeryWaffleDough: return Restaurant::Bakery;
        case TableDishes::IceCreamCupIceCream:
        case TableDishes::IceCreamStove:
        case TableDishes::IceCreamNapkin: return Restaurant::IceCream;
        // Every item in its regular place leaves the switch here and goes on to the ranges.
        default: break;
    }
    // Each limit is the number of the last item in a group, a dustbin in all five cases. The tests
    // must stay in ascending order, as each relies on the earlier ones having failed: IceCreamPan,
    // number 51, is above 49 and not above 66, so it belongs to IceCream.
    if (v <= 17) return Restaurant::Burger;
    if (v <= 31) return Restaurant::BBQ;
    if (v <= 49) return Restaurant::Bakery;
    if (v <= 66) return Restaurant::IceCream;
    if (v <= 89) return Restaurant::Sandwich;
    // Takes everything from 90, SeafoodMussels, upwards without an upper limit. An item appended
    // to the end of the enumeration for another restaurant would land here too, so it needs a case
    // of its own in the switch.
    return Restaurant::SeaFood;
}
