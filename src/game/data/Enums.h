// The game's vocabulary. Every value below is stored in the save file and indexes the saved lists
// (stock per power-up, level per kitchen item, counters per achievement ...), and the kitchen item
// values become dictionary keys of the pay tables. Never renumber or reorder a value; add new ones at
// the end. Name <-> value tables for the content files live in EnumNames.h.
#pragma once

enum class Restaurant : int { Burger = 0, BBQ = 1, Bakery = 2, IceCream = 3, Sandwich = 4, SeaFood = 5 };

// How a raw-item station behaves when tapped.
enum class DishState : int { Serve = 0, Cook = 1, ServeDelay = 2, ServeItself = 3 };

enum class DishCookedState : int { Raw = 0, Cooked = 1, Burned = 2 };

// The dish a customer orders.
enum class Dishes : int {
    None = 0,
    Burger = 1,
    Hotdog = 2,
    Coke = 3,
    Fries = 4,
    Barbeque = 5,
    Steak = 6,
    Lemonade = 7,
    Pie = 8,
    Waffle = 9,
    CupCake = 10,
    IceCream = 11,
    Cake = 12,
    Juice = 13,
    IceCreamGlass = 14,
    IceCreamCup = 15,
    IceCreamCoffee = 16,
    SandwichBread = 17,
    SandwichCoffee = 18,
    SandwichOmlette = 19,
    SeafoodOctopus = 20,
    SeafoodShrimp = 21,
    SeafoodMussel = 22,
    SeafoodLemonade = 23,
};

enum class PowerUp : int {
    NoOverCook = 0,
    DoublePay = 1,
    InstantCook = 2,
    HelpingHand = 3,
    ComboExtender = 4,
    BigMagicPudding = 5,
    MoreCustomers = 6,
    MoreTime = 7,
    CupCake = 8,
};

enum class Condition : int { NoThrow = 0, NoBurning = 1, NoAngry = 2 };

enum class TargetType : int { Coins = 0, Likes = 1, Dishes = 2 };

enum class LevelType : int { Customers = 0, Timer = 1 };

// Extra reward of a sub-level.
enum class RewardType : int { None = 0, Ticket = 1, Diamond = 2 };

// Currency of a daily bonus day.
enum class Rewards : int { Coins = 0, Diamonds = 1 };

// Which stored value a counter text shows; the power-up values are PowerUp + 3.
enum class TextType : int {
    Coins = 0,
    Diamonds = 1,
    Energy = 2,
    NoOverCook = 3,
    DoublePay = 4,
    InstantCook = 5,
    HelpingHand = 6,
    ComboExtender = 7,
    BigMagicPudding = 8,
    MoreCustomers = 9,
    MoreTime = 10,
    CupCake = 11,
};

enum class CustomerFeeling : int { Normal = 0, Sad = 1, Angry = 2, Happy = 3 };

// Written to the customer animator's integer "state"; 0 is the animator's own resting value and is
// deliberately not a member.
enum class AnimationsCustomer : int {
    IdleHappy = 1,
    IdleSad = 2,
    IdleAngry = 3,
    IdleNormal = 4,
    WalkNormal = 5,
    WalkHappy = 6,
    WalkSad = 7,
    WalkAngry = 8,
};

enum class IntroNextStepState : int { Immediate = 0, Delay = 1, Stop = 2 };

enum class UpgradeType : int { KitchenWare = 0, FoodItem = 1 };

enum class CharacterGender : int { Male = 0, Female = 1 };

// Pooled cooking effects; each equals the DishCookedState during which it is shown.
enum class EffectType : int { Cooking = 0, Burning = 1, Fire = 2 };

enum class AchievementsTypes : int {
    ServeCheese = 0,
    LikesReceived = 1,
    UseInstantCook = 2,
    ServeHotDog = 3,
    ServeSteaks = 4,
    UseMagicPudding = 5,
    ServeSausage = 6,
    ServeLemonade = 7,
    UseDoublePay = 8,
    ServeSandwich = 9,
    UseSuperCooker = 10,
    ServeBurgers = 11,
    Achieve4Combo = 12,
    ServeShrimp = 13,
    ServePancake = 14,
    Achieve5Combo = 15,
    ServeIceCream = 16,
    ServeCustomer = 17,
    ServeMussels = 18,
    PlayDays = 19,
    UseCupCake = 20,
    UseMoreCustomers = 21,
    UseMoreTime = 22,
    ServeBarbeque = 23,
    ServeJuice = 24,
    Achieve3Combo = 25,
    ServeRice = 26,
    ServeCake = 27,
    ServeBreadBacon = 28,
    ServeBread = 29,
};

enum class DailyTasksType : int {
    CompleteLevels = 0,
    Achieve3Star = 1,
    CompleteOrders = 2,
    EarnCoins = 3,
    EarnTips = 4,
    SendEnergy = 5,
    InviteFriends = 6,
    SpendCoinsKitchenware = 7,
    SpendCoinsFood = 8,
    GetLikes = 9,
    ServeDishes = 10,
    UseBoosts = 11,
};

// Every kitchen item of every room. Mostly grouped by restaurant; five items added later to three rooms
// sit at 67..71, so never derive the restaurant from a range - use RestaurantOfItem (EnumNames.h).
enum class TableDishes : int {
    BurgerShopBurgers = 0,
    BurgerShopCutlets = 1,
    BurgerShopBurgerTrays = 2,
    BurgerShopBurgerPans = 3,
    BurgerShopTomatoes = 4,
    BurgerShopLettuce = 5,
    BurgerShopCheese = 6,
    BurgerShopKetchup = 7,
    BurgerShopMustard = 8,
    BurgerShopHotdogs = 9,
    BurgerShopSausages = 10,
    BurgerShopHotdogPlates = 11,
    BurgerShopHotdogHeaters = 12,
    BurgerShopFries = 13,
    BurgerShopFriesPackets = 14,
    BurgerShopCokeMachine = 15,
    BurgerShopCokes = 16,
    BurgerShopDustbin = 17,
    BBQBarbequeMeat = 18,
    BBQBarbequePlate = 19,
    BBQBarbequeGrill = 20,
    BBQBread = 21,
    BBQSauce = 22,
    BBQSteakMeat = 23,
    BBQSteakPlate = 24,
    BBQRice = 25,
    BBQSteakGrill = 26,
    BBQRiceCooker = 27,
    BBQTomatoes = 28,
    BBQLemonadeMachine = 29,
    BBQLemonade = 30,
    BBQDustbin = 31,
    BakeryDough = 32,
    BakeryOven = 33,
    BakeryWaffleToaster = 34,
    BakeryWafflePlate = 35,
    BakeryPiePlate = 36,
    BakeryCakeStand = 37,
    BakeryCupCakePlate = 38,
    BakeryIceCreamMachine = 39,
    BakeryIceCream = 40,
    BakeryBottleChocolate = 41,
    BakeryBottleHoney = 42,
    BakeryCream1 = 43,
    BakeryCream2 = 44,
    BakeryCream3 = 45,
    BakeryCupCake1 = 46,
    BakeryCupCake2 = 47,
    BakeryCupCake3 = 48,
    BakeryDustbin = 49,
    IceCreamDough = 50,
    IceCreamPan = 51,
    IceCreamTray = 52,
    IceCreamCupBlue = 53,
    IceCreamCupPink = 54,
    IceCreamCupYellow = 55,
    IceCreamCoffeeMachine = 56,
    IceCreamCoffee = 57,
    IceCreamMachineIceCream = 58,
    IceCreamIceCream = 59,
    IceCreamBerriesGrapes = 60,
    IceCreamChocoSyrup = 61,
    IceCreamSprinklers = 62,
    IceCreamJuiceJar = 63,
    IceCreamJuice = 64,
    IceCreamFreezer = 65,
    IceCreamDustbin = 66,
    BBQRiceStove = 67,
    BakeryWaffleDough = 68,
    IceCreamCupIceCream = 69,
    IceCreamStove = 70,
    IceCreamNapkin = 71,
    SandwichBreadSlices = 72,
    SandwichPlate = 73,
    SandwichHeater = 74,
    SandwichBacon = 75,
    SandwichSalad = 76,
    SandwichCheese = 77,
    SandwichBread = 78,
    SandwichEggs = 79,
    SandwichOmlettePlate = 80,
    SandwichStove = 81,
    SandwichSalt = 82,
    SandwichPepper = 83,
    SandwichParsley = 84,
    SandwichToaster = 85,
    SandwichCoffeeMachine = 86,
    SandwichCoffee = 87,
    SandwichPan = 88,
    SandwichDustbin = 89,
    SeafoodMussels = 90,
    SeafoodMusselsStove = 91,
    SeafoodMusselsPan = 92,
    SeafoodMusselsPlate = 93,
    SeafoodLemon = 94,
    SeafoodOlive = 95,
    SeafoodParsley = 96,
    SeafoodOctopus = 97,
    SeafoodOctopusStove = 98,
    SeafoodOctopusPlate = 99,
    SeafoodCucumber = 100,
    SeafoodTomatoes = 101,
    SeafoodShrimp = 102,
    SeafoodShrimpStove = 103,
    SeafoodShrimpPot = 104,
    SeafoodShrimpPlate = 105,
    SeafoodLettuce = 106,
    SeafoodCherries = 107,
    SeafoodOnion = 108,
    SeafoodLemonadeJar = 109,
    SeafoodLemonade = 110,
    SeafoodDustbin = 111,
};

// The integer value of any of the enumerations above, for indexing the saved lists.
template <class E>
constexpr int ToInt(E value) {
    return static_cast<int>(value);
}
