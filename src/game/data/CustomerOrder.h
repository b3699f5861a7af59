// An order at the counter, built when a customer shows it. The customer and the level's list of open
// orders hold the same two lists, so a dish marked served through either is seen by both: copies of a
// CustomerOrder share mOrders and mOrdersReceived.
//
//   CustomerOrder order = CustomerOrder::Make(customerIndex, customer.mDishData);
//   gameManager.mCustomerOrders.push_back(order);      // shares the lists with `order`
//   (*order.mOrdersReceived)[0] = true;                // seen through the game manager's copy too
#pragma once

#include <memory>
#include <vector>

#include "game/data/DishData.h"

struct CustomerOrder {
    int mId = 0;  // index of the customer figure
    std::shared_ptr<std::vector<DishData>> mOrders = std::make_shared<std::vector<DishData>>();
    // One flag per dish: served.
    std::shared_ptr<std::vector<bool>> mOrdersReceived = std::make_shared<std::vector<bool>>();

    // A fresh order of these dishes, none received yet.
    static CustomerOrder Make(int id, std::vector<DishData> dishes) {
        CustomerOrder order;
        order.mId = id;
        const size_t n = dishes.size();
        *order.mOrders = std::move(dishes);
        order.mOrdersReceived->assign(n, false);
        return order;
    }

    // Every dish served (an order without dishes counts as complete).
    bool AllReceived() const {
        for (bool r : *mOrdersReceived)
            if (!r) return false;
        return true;
    }
};
