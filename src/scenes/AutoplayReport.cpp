/*
 * Writes finished results as CSV lines to a file that the object owns and closes. Add does nothing
 * until Open has succeeded. It builds each line through the static Format, whose sixteen fields
 * must stay in the order Header names them.
 */
#include "scenes/AutoplayReport.h"

#include "game/data/EnumNames.h"

AutoplayReport::~AutoplayReport() {
    if (mFile) std::fclose(mFile);
}

const char* AutoplayReport::Header() {
    return "level,sub_level,restaurant,result,target_type,target,reached,margin,seconds,coins_at_start,"
           "tickets_at_start,upgrades_at_start,pace,try,past_lessons,boosters";
}

std::string AutoplayReport::Format(const Row& row, Restaurant restaurant, const AutoplayHoldings* atStart) {
    char buf[256];
    // Margin: reached over target, so 1.00 is a bare win and below 1 a loss.
    const double margin = row.mTarget > 0 ? double(row.mReached) / row.mTarget : 0.0;
    // snprintf returns the length the whole text needs, even when it was cut, so n can pass 256;
    // each append checks n first to keep its offset inside buf.
    int n = std::snprintf(buf, sizeof buf, "%d,%d,%s,%s,%s,%d,%d,%.3f,%.1f,", row.mLevel, row.mSubLevel,
                          EnumName(restaurant), row.mWon ? "won" : "lost", row.mTargetType,
                          row.mTarget, row.mReached, margin, row.mSeconds);
    // Without holdings, three bare commas leave those columns empty, so pace is the 13th field
    // either way.
    if (atStart && n > 0 && n < int(sizeof buf))
        n += std::snprintf(buf + n, sizeof buf - size_t(n), "%d,%d,%d,", atStart->mCoins, atStart->mTickets,
                           atStart->mUpgrades);
    else if (n > 0 && n < int(sizeof buf))
        n += std::snprintf(buf + n, sizeof buf - size_t(n), ",,,");
    if (n > 0 && n < int(sizeof buf)) std::snprintf(buf + n, sizeof buf - size_t(n), "%.2f,%d,%d,%d", row.mPace, row.mTry,
                                                    row.mPastLessons ? 1 : 0, row.mBoosters);
    return buf;
}

bool AutoplayReport::Open(const std::string& path, std::string& error) {
    if (mFile) std::fclose(mFile);
    mFile = std::fopen(path.c_str(), "w");
    // A failed reopen leaves mFile null, since the earlier file is already closed, and later rows
    // are dropped.
    if (!mFile) {
        error = "cannot write the report " + path;
        return false;
    }
    std::fprintf(mFile, "%s\n", Header());
    std::fflush(mFile);
    return true;
}

void AutoplayReport::Add(const Row& row, Restaurant restaurant, const AutoplayHoldings* atStart) {
    if (!mFile) return;
    // Flushed per row so a run that stops early still leaves every finished sub-level on disk.
    std::fprintf(mFile, "%s\n", Format(row, restaurant, atStart).c_str());
    std::fflush(mFile);
}
