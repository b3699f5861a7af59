// Name <-> value tables of the game's enumerations. The content files write enumerations by name
// ("BurgerShopFries", not 13) so that an authored table stays readable and survives a reordering of
// nothing but the file; the save file and the pay-table keys use the integer values.
//
//   EnumName(TableDishes::BurgerShopFries)          -> "BurgerShopFries"
//   EnumFromName<PowerUp>("DoublePay")              -> PowerUp::DoublePay (std::nullopt if unknown)
//   IsEnumValue<Restaurant>(7)                      -> false
//   EnumCount<TableDishes>()                        -> 112
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "game/data/Enums.h"

template <class E>
struct EnumEntry {
    E mValue;
    const char* mName;
};

// Every member of E, in value order. Defined for each enumeration of Enums.h.
template <class E>
std::span<const EnumEntry<E>> EnumEntries();

// The enumeration's own name ("TableDishes"), for messages.
template <class E>
const char* EnumTypeName();

// The member's name, or "" for a value that is not a member (a cast integer).
template <class E>
const char* EnumName(E value) {
    for (const auto& e : EnumEntries<E>())
        if (e.mValue == value) return e.mName;
    return "";
}

template <class E>
std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& e : EnumEntries<E>())
        if (name == e.mName) return e.mValue;
    return std::nullopt;
}

template <class E>
bool IsEnumValue(int value) {
    for (const auto& e : EnumEntries<E>())
        if (static_cast<int>(e.mValue) == value) return true;
    return false;
}

template <class E>
int EnumCount() {
    return static_cast<int>(EnumEntries<E>().size());
}

// The room a kitchen item belongs to (the five late items at 67..71 included).
Restaurant RestaurantOfItem(TableDishes item);

#define SIZZLE_DECLARE_ENUM_NAMES(E)                  \
    template <>                                       \
    std::span<const EnumEntry<E>> EnumEntries<E>();   \
    template <>                                       \
    const char* EnumTypeName<E>();

SIZZLE_DECLARE_ENUM_NAMES(Restaurant)
SIZZLE_DECLARE_ENUM_NAMES(DishState)
SIZZLE_DECLARE_ENUM_NAMES(DishCookedState)
SIZZLE_DECLARE_ENUM_NAMES(Dishes)
SIZZLE_DECLARE_ENUM_NAMES(PowerUp)
SIZZLE_DECLARE_ENUM_NAMES(Condition)
SIZZLE_DECLARE_ENUM_NAMES(TargetType)
SIZZLE_DECLARE_ENUM_NAMES(LevelType)
SIZZLE_DECLARE_ENUM_NAMES(RewardType)
SIZZLE_DECLARE_ENUM_NAMES(Rewards)
SIZZLE_DECLARE_ENUM_NAMES(TextType)
SIZZLE_DECLARE_ENUM_NAMES(CustomerFeeling)
SIZZLE_DECLARE_ENUM_NAMES(AnimationsCustomer)
SIZZLE_DECLARE_ENUM_NAMES(IntroNextStepState)
SIZZLE_DECLARE_ENUM_NAMES(UpgradeType)
SIZZLE_DECLARE_ENUM_NAMES(CharacterGender)
SIZZLE_DECLARE_ENUM_NAMES(EffectType)
SIZZLE_DECLARE_ENUM_NAMES(AchievementsTypes)
SIZZLE_DECLARE_ENUM_NAMES(DailyTasksType)
SIZZLE_DECLARE_ENUM_NAMES(TableDishes)

#undef SIZZLE_DECLARE_ENUM_NAMES
