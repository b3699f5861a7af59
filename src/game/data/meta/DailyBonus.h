// The seven-day bonus: which day it is, when the next one is due, and paying a day's reward.
//
//   if (DailyBonus::FIsDailyBonus()) ui->FShowPage(PagesMenu::DailyBonus, 0.5f);  // map entry
//   std::string toast = DailyBonus::AddRewardDB(false);                           // Collect
//
// The day advances the moment the bonus is found due, before the player collects; leaving the page
// without collecting takes the grant back (FWithdrawGrant), so the day stays due. A day is due once a whole day (24 h) has passed since the last
// grant, however long the player was away (three days away still advances one day only).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "game/data/Enums.h"

class DailyBonus {
public:
    static constexpr int kDays = 7;
    static constexpr int64_t kPeriodSeconds = 24 * 60 * 60;

    struct Day {
        Rewards mReward;
        int mRewardAmount;
    };
    // The week's rewards, day 1 first: coins most days, diamonds on the third and the seventh.
    static constexpr std::array<Day, kDays> kWeek{{{Rewards::Coins, 50},
                                                   {Rewards::Coins, 100},
                                                   {Rewards::Diamonds, 2},
                                                   {Rewards::Coins, 150},
                                                   {Rewards::Coins, 200},
                                                   {Rewards::Coins, 300},
                                                   {Rewards::Diamonds, 5}}};

    enum class Cell { Locked, Past, Today };

    // True (after granting the next day through SetDailyBonus) when a bonus is due; reading it has that
    // effect, so read it once per map entry.
    static bool FIsDailyBonus();
    // Advances the day (7 wraps to 1 of the next week), stamps the grant time and counts a play day.
    static void SetDailyBonus();

    // Seconds until the next day is due, 0..24 h.
    static int64_t SecondsToNext();
    // Whether a grant time is stored (a new save has none until its first bonus).
    static bool HasGrantTime();

    // Cell i (0..6) of the page: the caption's day number, counting on across weeks (week 2: 8..14).
    static int DayNumber(int cell);
    // What cell i shows: in view mode every granted day is past; in collect mode today's is to collect.
    static Cell CellState(int cell, bool viewMode);
    // The reward of the current day (cell mDailyBonusDay - 1).
    static const Day& Today();

    // Pays the current day's reward (twice when doubled by a video) and returns the toast text; pays
    // nothing (empty text) before the first day was granted.
    static std::string AddRewardDB(bool isDouble);

    // The player left the collect page without collecting (the back key): the day granted for it is
    // taken back, so it is due again and nothing shows it as collected. Does nothing once the day was
    // paid or when no day was granted.
    static void FWithdrawGrant();

private:
    // What the last grant changed, until its day is paid.
    struct Before {
        int mDay = 0, mWeeks = 0;
        std::optional<std::string> mTime;
    };
    static inline std::optional<Before> sUnpaid;
};
