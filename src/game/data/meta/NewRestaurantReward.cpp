/*
 * Looks up a restaurant's opening reward in a fixed table and pays it into the save through
 * Modules. Each FGrant call pays, so the caller keeps it to one call per opening.
 */
#include "game/data/meta/NewRestaurantReward.h"

#include "game/data/Modules.h"
#include "game/data/meta/CupCakeStore.h"
#include "game/data/meta/StoredTime.h"

const NewRestaurantReward::Reward& NewRestaurantReward::For(Restaurant r) {
    for (const Reward& e : kRewards)
        if (e.mRestaurant == r) return e;
    return kRewards[0];
}

const NewRestaurantReward::Reward& NewRestaurantReward::FGrant(Restaurant r) {
    SaveData& save = Modules::Save();
    // Tests r and not the entry found, so a restaurant that falls back to the barbecue's amounts
    // does not get its unlocks.
    if (r == Restaurant::BBQ) {
        for (PowerUp p : {PowerUp::BigMagicPudding, PowerUp::CupCake}) {
            const size_t i = static_cast<size_t>(ToInt(p));
            if (save.mPowerUpsUnlocked.size() <= i) save.mPowerUpsUnlocked.resize(i + 1, 0);
            save.mPowerUpsUnlocked[i] = 1;
        }
        save.mCupCakeTime = StoredTime::FromNow(CupCakeStore::kRefillSeconds);
    }
    const Reward& e = For(r);
    Modules::FGiveUnlimitedEnergy(e.mRewardEnergy);
    Modules::FAddPowerUp(e.mPowerUp, e.mRewardPowerUp);
    Modules::FAddDiamonds(e.mRewardDiamonds);
    return e;
}
