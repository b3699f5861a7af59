// The cupcake store: a stock capped by the storage level (5 a level, up to level 6), refilled by 5
// four hours after the first cupcake was taken from a full box, refilled at once for diamonds, and
// enlarged level by level for diamonds.
//
// The refill is paid while the store's page is open: opening it after the due time pays one refill,
// however many four-hour periods went by while the game was closed.
//
//   bool timer = CupCakeStore::FPageOpen();      // page opens; true while a refill countdown runs
//   if (timer && CupCakeStore::FRefillDue()) timer = CupCakeStore::FRefillCupCakes();
#pragma once

#include <cstdint>

class CupCakeStore {
public:
    static constexpr int64_t kRefillSeconds = int64_t(4) * 60 * 60;

    static bool Unlocked();
    static int Level();     // storage level, 1..6
    static int Capacity();  // Level() x 5
    static int Stock();
    static bool BelowCapacity() { return Stock() < Capacity(); }
    // Diamonds to raise the storage from the current level; 0 at the top level.
    static int UpgradeCost();
    static bool AtTopLevel();

    // The page opening: true when the stock is below capacity, so the countdown runs. A refill time the
    // save lacks (an older file, an unreadable value) starts a fresh four-hour period instead of never
    // coming due.
    static bool FPageOpen();
    // A refill is due: the box is not full and its time has come.
    static bool FRefillDue();
    static int64_t SecondsToRefill();  // 0..4 h
    // Adds 5 (capped); when the stock is still below capacity a new four-hour period starts. True when
    // the countdown goes on.
    static bool FRefillCupCakes();
    // Get: 35 diamonds for up to ten cupcakes (5 + a refill of 5, both capped). False without the diamonds.
    static bool FGet();
    // Update: one storage level more for its price. False at the top level or without the diamonds. A
    // box that was full starts its refill period now.
    static bool FUpdate();
};
