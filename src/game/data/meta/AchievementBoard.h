// The thirty achievements: three tiers each over one running count that is never reset. Reaching a
// tier's target lets the player take that tier's diamonds; the next tier's target then applies to the
// same count, so a count already past it is ready again at once.
//
//   AchievementBoard::Card c = AchievementBoard::FCard(id);
//   if (c.mReady) AchievementBoard::TakeReward(id);          // pays mAchievementsReward[tier]
#pragma once

#include <optional>
#include <string>

class AchievementBoard {
public:
    static constexpr int kTiers = 3;

    struct Card {
        int mId = 0;
        int mTier = 0;  // tiers taken, 0..3 (3 = complete)
        bool mComplete = false;
        std::string mTitle, mDescription;  // localization keys
        int mCount = 0;
        int mTarget = 1;   // of the current tier
        int mReward = 0;   // diamonds of the current tier
        bool mReady = false;  // count has reached the target: the take-reward button shows
    };

    static Card FCard(int id);
    // Pays the current tier and moves to the next; the diamonds paid, or 0 when the card was not ready.
    static int TakeReward(int id);
    // The first achievement, in index order, that is ready to take.
    static std::optional<int> FirstReady();
    // Where the list scrolls to show achievement `index` (1 = top, 0 = bottom), held at the ends so the
    // first and last few stay fully in view.
    static float AutoScrollTarget(int index);
};
