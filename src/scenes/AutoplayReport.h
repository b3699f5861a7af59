// The autoplayer's report as CSV: a row per finished sub-level (target, reached, margin, time) and,
// on the first row of each restaurant, what the player held when it opened: coins, tickets and
// upgrades bought for that restaurant's items.
//
//   AutoplayReport report;
//   if (!report.Open("run.csv", error)) ...
//   report.Add(result, Restaurant::BBQ, &holdings);   // holdings only on a restaurant's first row
#pragma once

#include <cstdio>
#include <string>

#include "game/data/Enums.h"

struct AutoplayHoldings {
    int mCoins = 0;
    int mTickets = 0;
    int mUpgrades = 0;  // levels bought above 1 over the restaurant's items
};

class AutoplayReport {
public:
    struct Row {
        int mLevel = 0, mSubLevel = 0;  // 1-based
        bool mWon = false;
        const char* mTargetType = "";
        int mTarget = 0, mReached = 0;
        float mSeconds = 0;
        float mPace = 0;  // the player's reaction delay, seconds (0: full speed)
        int mTry = 1;     // 1 for a sub-level's first play, 2 for its first replay after a loss
        // Past the last level of its restaurant that teaches something: where the curve is judged.
        bool mPastLessons = false;
        // Power-ups the player took from stock into the sub-level (the sub-level's free ones not counted).
        int mBoosters = 0;
    };
    AutoplayReport() = default;
    AutoplayReport(const AutoplayReport&) = delete;
    AutoplayReport& operator=(const AutoplayReport&) = delete;
    ~AutoplayReport();

    // Creates (or empties) the file and writes the header; false with a message when it cannot.
    bool Open(const std::string& path, std::string& error);
    bool IsOpen() const { return mFile != nullptr; }
    void Add(const Row& row, Restaurant restaurant, const AutoplayHoldings* atStart);

    static const char* Header();
    static std::string Format(const Row& row, Restaurant restaurant, const AutoplayHoldings* atStart);

private:
    std::FILE* mFile = nullptr;
};
