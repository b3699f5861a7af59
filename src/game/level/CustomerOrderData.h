// One dish picture of a customer's order bubble: shows the ordered dish with exactly the ordered items.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "game/data/CustomerOrders.h"
#include "game/data/Enums.h"

class CustomerOrderData : public Component {
public:
    // One entry per dish kind this slot can show.
    std::vector<CustomerOrders> mCustomerOrders;
    // The entry shown by the last ShowOrderData (-1 before).
    int mShownIndex = -1;

    void ShowOrderData(Dishes dishes, const std::vector<TableDishes>& tableDishes);
};
