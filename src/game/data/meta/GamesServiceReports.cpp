/*
 * Turns achievement tiers and level results into calls on two replaceable handlers. Each report
 * returns at once while its handler is empty. AchievementTaken reads the tier from
 * AchievementBoard, so it has to run after the tier was taken.
 */
#include "game/data/meta/GamesServiceReports.h"

#include <algorithm>
#include <cctype>
#include <numeric>

#include "game/data/Modules.h"
#include "game/data/meta/AchievementBoard.h"

namespace GamesServiceReports {

std::string AchievementId(int index) {
    if (index < 0 || static_cast<size_t>(index) >= Modules::mAchievementsData.size()) return "";
    std::string id;
    for (char ch : Modules::mAchievementsData[static_cast<size_t>(index)].mAchievementTitle) {
        // The character functions are undefined for negative values, which a plain char can hold
        // for a non-ASCII byte.
        const auto c = static_cast<unsigned char>(ch);
        if (std::isalnum(c)) id += static_cast<char>(std::tolower(c));
        else if (!id.empty() && id.back() != '_') id += '_';
    }
    while (!id.empty() && id.back() == '_') id.pop_back();
    return id;
}

void AchievementTaken(int index) {
    if (!sReportProgress) return;
    const std::string id = AchievementId(index);
    if (id.empty()) return;
    const AchievementBoard::Card c = AchievementBoard::FCard(index);
    // With three tiers, the second one reports 100.0 * 2 / 3, about 66.7.
    sReportProgress(id, 100.0 * c.mTier / AchievementBoard::kTiers);
}

void LevelWon(int coinsThisLevel) {
    if (!sReportScore) return;
    const SaveData& save = Modules::Save();
    // Negative entries count as 0, so 3, -1 and 2 give 5 stars.
    const long long stars = std::accumulate(save.mSubLevelCompleted.begin(), save.mSubLevelCompleted.end(), 0LL,
                                            [](long long sum, int s) { return sum + std::max(s, 0); });
    sReportScore(kLevelsCompleted, save.mLevelsCompleted);
    sReportScore(kTotalStars, stars);
    sReportScore(kBestLevelCoins, std::max(coinsThisLevel, 0));
}

}  // namespace GamesServiceReports
