// What the game tells the games service: an achievement's progress when one of its tiers is taken
// (tiers taken of three, as 0..100, so the service unlocks it with the third), and the best scores when
// a level is won. No-ops until the service layer installs its handlers; the service keeps the best of
// what it is told, so reporting a score that did not improve is harmless.
//
//   GamesServiceReports::AchievementTaken(id);   // after AchievementBoard::TakeReward paid
//   GamesServiceReports::LevelWon(coins);         // on the level-complete page
#pragma once

#include <functional>
#include <string>

namespace GamesServiceReports {

inline std::function<void(const std::string& id, double progress)> sReportProgress;
inline std::function<void(const std::string& id, long long score)> sReportScore;

// Leaderboards.
inline constexpr const char* kLevelsCompleted = "levels_completed";
inline constexpr const char* kTotalStars = "total_stars";
inline constexpr const char* kBestLevelCoins = "coins_in_one_level";

// The service's id of achievement `index`, made from its English title: "Cheese Lover" -> "cheese_lover".
std::string AchievementId(int index);
void AchievementTaken(int index);
void LevelWon(int coinsThisLevel);

}  // namespace GamesServiceReports
