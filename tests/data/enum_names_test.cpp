// The name tables the content files are read with must cover every value, once, in value order.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/data/EnumNames.h"

namespace {

// Walks the name table of one enumeration and checks the lookups both ways, then probes just
// outside its range. It expects expectedCount values without gaps from firstValue on.
template <class E>
void ExpectRoundTrip(int expectedCount, int firstValue) {
    SCOPED_TRACE(EnumTypeName<E>());
    const auto entries = EnumEntries<E>();
    EXPECT_EQ(static_cast<int>(entries.size()), expectedCount);
    std::set<std::string> names;
    int expected = firstValue;
    for (const auto& e : entries) {
        EXPECT_EQ(ToInt(e.mValue), expected++);  // contiguous: the saved lists are indexed by these
        // insert reports false for a name already in the set, so this catches two values sharing a
        // name.
        EXPECT_TRUE(names.insert(e.mName).second) << e.mName;
        EXPECT_EQ(EnumFromName<E>(e.mName), e.mValue);
        EXPECT_STREQ(EnumName(e.mValue), e.mName);
    }
    EXPECT_FALSE(EnumFromName<E>("NoSuchName").has_value());
    // The values on either side of the range must be refused. For AnimationsCustomer, with 8
    // values from 1, those are 0 and 9.
    EXPECT_FALSE(IsEnumValue<E>(firstValue - 1));
    EXPECT_FALSE(IsEnumValue<E>(firstValue + expectedCount));
    // A value outside the table gives an empty string and not a null pointer, since EXPECT_STREQ
    // treats the two as different.
    EXPECT_STREQ(EnumName(static_cast<E>(firstValue + expectedCount)), "");
}

TEST(EnumNames, EveryEnumerationRoundTrips) {
    ExpectRoundTrip<Restaurant>(6, 0);
    ExpectRoundTrip<DishState>(4, 0);
    ExpectRoundTrip<DishCookedState>(3, 0);
    ExpectRoundTrip<Dishes>(24, 0);
    ExpectRoundTrip<PowerUp>(9, 0);
    ExpectRoundTrip<Condition>(3, 0);
    ExpectRoundTrip<TargetType>(3, 0);
    ExpectRoundTrip<LevelType>(2, 0);
    ExpectRoundTrip<RewardType>(3, 0);
    ExpectRoundTrip<Rewards>(2, 0);
    ExpectRoundTrip<TextType>(12, 0);
    ExpectRoundTrip<CustomerFeeling>(4, 0);
    ExpectRoundTrip<AnimationsCustomer>(8, 1);  // no 0: the animator's resting value is never written
    ExpectRoundTrip<IntroNextStepState>(3, 0);
    ExpectRoundTrip<UpgradeType>(2, 0);
    ExpectRoundTrip<CharacterGender>(2, 0);
    ExpectRoundTrip<EffectType>(3, 0);
    ExpectRoundTrip<AchievementsTypes>(30, 0);
    ExpectRoundTrip<DailyTasksType>(12, 0);
    ExpectRoundTrip<TableDishes>(112, 0);
}

// Ties the order of two enumerations together: power-up 0 must share its name with text type 3,
// and power-up 8 with text type 11, the last of the 12. Inserting a value in one of them alone
// breaks this.
TEST(EnumNames, CountersOfPowerUpsSitThreeAbove) {
    for (const auto& e : EnumEntries<PowerUp>())
        EXPECT_STREQ(EnumName(static_cast<TextType>(ToInt(e.mValue) + 3)), e.mName);
}

TEST(EnumNames, RestaurantOfItemPlacesTheLateItems) {
    const struct {
        TableDishes item;
        Restaurant restaurant;
    } cases[] = {
        {TableDishes::BurgerShopDustbin, Restaurant::Burger},  {TableDishes::BBQBarbequeMeat, Restaurant::BBQ},
        {TableDishes::BBQRiceStove, Restaurant::BBQ},           {TableDishes::BakeryWaffleDough, Restaurant::Bakery},
        {TableDishes::IceCreamDustbin, Restaurant::IceCream},   {TableDishes::IceCreamCupIceCream, Restaurant::IceCream},
        {TableDishes::IceCreamNapkin, Restaurant::IceCream},    {TableDishes::SandwichBreadSlices, Restaurant::Sandwich},
        {TableDishes::SandwichDustbin, Restaurant::Sandwich},   {TableDishes::SeafoodMussels, Restaurant::SeaFood},
    };
    for (const auto& c : cases) EXPECT_EQ(RestaurantOfItem(c.item), c.restaurant) << EnumName(c.item);
    // Each item name starts with its room's prefix; a cheap cross-check of the whole table.
    const char* prefixes[] = {"BurgerShop", "BBQ", "Bakery", "IceCream", "Sandwich", "Seafood"};
    // rfind with position 0 only tries a match at the start, so 0 means the name begins with the
    // prefix. The prefixes are indexed by restaurant value and must stay in that order.
    for (const auto& e : EnumEntries<TableDishes>())
        EXPECT_EQ(std::string(e.mName).rfind(prefixes[ToInt(RestaurantOfItem(e.mValue))], 0), 0u) << e.mName;
}

}  // namespace
