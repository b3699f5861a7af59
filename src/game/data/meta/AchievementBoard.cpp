/*
 * Works out each achievement's card afresh from the save lists and the configured data, and pays
 * rewards from that card. TakeReward and FirstReady both rely on FCard, so they agree on what is
 * ready.
 */
#include "game/data/meta/AchievementBoard.h"

#include <algorithm>

#include "game/data/Modules.h"
#include "game/data/meta/GamesServiceReports.h"

namespace {
// Save lists may be shorter than the configured data; a missing entry reads as 0, meaning no tier
// taken or nothing counted.
int Entry(const std::vector<int32_t>& list, int i) {
    return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)] : 0;
}
int Count() {
    return std::min<int>(Modules::mTotalAchievements, static_cast<int>(Modules::mAchievementsData.size()));
}
}  // namespace

AchievementBoard::Card AchievementBoard::FCard(int id) {
    const SaveData& save = Modules::Save();
    Card c;
    c.mId = id;
    if (id < 0 || id >= Count()) {
        c.mComplete = true;
        return c;
    }
    const AchievementsData& data = Modules::mAchievementsData[static_cast<size_t>(id)];
    c.mTier = std::clamp(Entry(save.mAchievements, id), 0, kTiers);
    c.mTitle = data.mAchievementTitle;
    c.mCount = Entry(save.mAchievementsCollectedData, id);
    // An achievement with fewer targets than kTiers ends early: with two targets, tier 2 is
    // already complete and is reported as 3.
    if (c.mTier >= kTiers || static_cast<size_t>(c.mTier) >= data.mTarget.size()) {
        c.mComplete = true;
        c.mTier = kTiers;
        return c;
    }
    c.mDescription = data.mAchievementDescription;
    // At least 1, so a target of 0 can't be ready at a count of 0.
    c.mTarget = std::max(data.mTarget[static_cast<size_t>(c.mTier)], 1);
    c.mReward = Entry(Modules::mAchievementsReward, c.mTier);
    c.mReady = c.mCount >= c.mTarget;
    return c;
}

int AchievementBoard::TakeReward(int id) {
    const Card c = FCard(id);
    if (c.mComplete || !c.mReady) return 0;
    auto& tiers = Modules::Save().mAchievements;
    // FCard has already ruled out a negative id. With 3 entries and id 5 the list grows to 6, the
    // new ones at tier 0.
    if (tiers.size() <= static_cast<size_t>(id)) tiers.resize(static_cast<size_t>(id) + 1, 0);
    tiers[static_cast<size_t>(id)] = c.mTier + 1;
    // Through the property, so every diamond counter on screen follows.
    Modules::FAddDiamonds(c.mReward);
    GamesServiceReports::AchievementTaken(id);
    return c.mReward;
}

std::optional<int> AchievementBoard::FirstReady() {
    for (int i = 0; i < Count(); ++i)
        if (FCard(i).mReady) return i;
    return std::nullopt;
}

float AchievementBoard::AutoScrollTarget(int index) {
    const float n = static_cast<float>(Modules::mTotalAchievements);
    // With 30 entries, index 14 gives 0.5, index 0 gives 0.97 and snaps to 1, and index 28 gives
    // 0.03 and snaps to 0.
    float v = 1.0f - static_cast<float>(index + 1) / n;
    if (v > 1.0f - 4.0f / n) v = 1.0f;
    if (v < 4.0f / n) v = 0.0f;
    return v;
}
