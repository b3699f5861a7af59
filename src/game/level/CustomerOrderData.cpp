/*
 * Swaps a bubble slot to one dish picture, then switches on just the parts whose items were
 * ordered.
 */
#include "game/level/CustomerOrderData.h"

#include "engine/SceneObject.h"

void CustomerOrderData::ShowOrderData(Dishes dishes, const std::vector<TableDishes>& tableDishes) {
    if (mCustomerOrders.empty()) {
        mShownIndex = -1;
        return;
    }
    // A dish without an entry falls back to entry 0, so the index stays valid.
    int chosen = 0;
    for (int i = 0; i < int(mCustomerOrders.size()); ++i) {
        if (mCustomerOrders[i].mOrder) mCustomerOrders[i].mOrder->SetActive(false);
        if (mCustomerOrders[i].mDishes == dishes) chosen = i;  // the last match wins
    }
    mShownIndex = chosen;
    CustomerOrders& entry = mCustomerOrders[chosen];
    if (entry.mOrder) entry.mOrder->SetActive(true);
    // Clears parts left on by an earlier order of the same dish.
    for (CustomerOrderItems& part : entry.mCustomerOrderItems)
        if (part.mDish) part.mDish->SetActive(false);
    // An item matching no part is skipped; a repeated one sends the message again.
    for (TableDishes item : tableDishes) {
        for (CustomerOrderItems& part : entry.mCustomerOrderItems) {
            if (part.mTableDish != item) continue;
            if (part.mDish) part.mDish->SetActive(true);
            // Burger, hot-dog and cupcake pictures restack their parts for each shown item.
            if (entry.mOrder) entry.mOrder->SendMessage(Message::FShowStuffing);
        }
    }
}
