// What opening a restaurant gives: minutes of unlimited energy, some of one power-up and diamonds,
// granted when the new-restaurant page is shown (the map shows it once per opened locker). Opening the
// barbecue also unlocks the magic pudding and the cupcake and starts the first cupcake refill period.
#pragma once

#include <array>

#include "game/data/Enums.h"

class NewRestaurantReward {
public:
    struct Reward {
        Restaurant mRestaurant;
        int mRewardEnergy;    // minutes of unlimited energy
        int mRewardPowerUp;   // how many of mPowerUp
        int mRewardDiamonds;
        PowerUp mPowerUp;
    };
    static constexpr std::array<Reward, 5> kRewards{{
        {Restaurant::BBQ, 30, 3, 10, PowerUp::CupCake},
        {Restaurant::Bakery, 45, 2, 15, PowerUp::DoublePay},
        {Restaurant::IceCream, 60, 2, 20, PowerUp::InstantCook},
        {Restaurant::Sandwich, 90, 3, 25, PowerUp::HelpingHand},
        {Restaurant::SeaFood, 120, 3, 30, PowerUp::ComboExtender},
    }};

    // The entry of a restaurant; the first (barbecue) for one without its own entry.
    static const Reward& For(Restaurant r);
    // Grants the reward of restaurant r and returns it.
    static const Reward& FGrant(Restaurant r);
};
