#include "game/data/meta/CupCakeStore.h"

#include <algorithm>

#include "game/data/Modules.h"
#include "engine/Clock.h"
#include "game/data/meta/StoredTime.h"
#include "platform/DateTimeText.h"

bool CupCakeStore::Unlocked() {
    const auto& list = Modules::Save().mPowerUpsUnlocked;
    const size_t i = static_cast<size_t>(ToInt(PowerUp::CupCake));
    return i < list.size() && list[i] == 1;
}

int CupCakeStore::Level() {
    // A stored level of 0 counts as 1, so capacity is never zero.
    return std::clamp<int>(Modules::Save().mLevelCupCake, 1, Modules::mTotalCupCakeLevels);
}

int CupCakeStore::Capacity() {
    return Level() * Modules::mCupCakesCountInEachLevel;
}

int CupCakeStore::Stock() {
    return Modules::FGetPowerUp(PowerUp::CupCake);
}

bool CupCakeStore::AtTopLevel() {
    return Level() >= Modules::mTotalCupCakeLevels;
}

int CupCakeStore::UpgradeCost() {
    // The index is the current level, so the step from 1 to 2 costs entry 1; the top level returns
    // before indexing.
    return AtTopLevel() ? 0 : Modules::mCostCupCake[static_cast<size_t>(Level())];
}

namespace {
// A due time more than one period ahead means the clock was set back since it was stored: the
// countdown would sit at its full four hours for as long as the clock went back. The period restarts
// now, so no refill waits longer than one period.
void RestartADueTimeFromTheFuture() {
    auto due = StoredTime::Read(Modules::Save().mCupCakeTime, "mCupCakeTime");
    if (due && DateTimeText::SecondsBetween(Clock::LocalNow(), *due) > CupCakeStore::kRefillSeconds)
        Modules::Save().mCupCakeTime = StoredTime::FromNow(CupCakeStore::kRefillSeconds);
}
}  // namespace

bool CupCakeStore::FPageOpen() {
    if (!BelowCapacity()) return false;
    if (!StoredTime::Read(Modules::Save().mCupCakeTime, "mCupCakeTime"))
        Modules::Save().mCupCakeTime = StoredTime::FromNow(kRefillSeconds);
    RestartADueTimeFromTheFuture();
    return true;
}

bool CupCakeStore::FRefillDue() {
    if (!BelowCapacity()) return false;
    RestartADueTimeFromTheFuture();  // the clock may be set back while the page is open, too
    return SecondsToRefill() <= 0 && StoredTime::Read(Modules::Save().mCupCakeTime, "mCupCakeTime");
}

int64_t CupCakeStore::SecondsToRefill() {
    return StoredTime::SecondsLeft(Modules::Save().mCupCakeTime, kRefillSeconds, "mCupCakeTime");
}

bool CupCakeStore::FRefillCupCakes() {
    Modules::FAddPowerUp(PowerUp::CupCake, Modules::mCupCakesCountInEachLevel);
    // At capacity 10, a stock of 3 becomes 8 and the timer restarts; 7 fills the box and stops it.
    if (!BelowCapacity()) return false;
    Modules::Save().mCupCakeTime = StoredTime::FromNow(kRefillSeconds);
    return true;
}

bool CupCakeStore::FGet() {
    if (Modules::FTotalDiamonds() < Modules::mCostInstantGet) return false;
    Modules::FTotalDiamonds(Modules::FTotalDiamonds() - Modules::mCostInstantGet);
    Modules::FAddPowerUp(PowerUp::CupCake, Modules::mCupCakesCountInEachLevel);
    // Adds the second batch and restarts the period if there is still room.
    FRefillCupCakes();
    return true;
}

bool CupCakeStore::FUpdate() {
    if (AtTopLevel()) return false;
    const int cost = UpgradeCost();
    if (Modules::FTotalDiamonds() < cost) return false;
    Modules::FTotalDiamonds(Modules::FTotalDiamonds() - cost);
    const bool wasFull = !BelowCapacity();
    Modules::Save().mLevelCupCake = Level() + 1;
    // A full box had no refill period running; its stored due time is an old one, long past, which
    // would pay a refill at once. The larger box starts its first period now.
    if (wasFull) Modules::Save().mCupCakeTime = StoredTime::FromNow(kRefillSeconds);
    return true;
}
