/*
 * Checks that copies of a CustomerOrder share one set of dishes and served flags, so a dish served
 * through one copy counts in the other.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/data/CustomerOrder.h"

namespace {

TEST(CustomerOrder, CopiesShareTheDishesAndTheirServedFlags) {
    DishData burger{"B", Dishes::Burger, {TableDishes::BurgerShopBurgers, TableDishes::BurgerShopCutlets}};
    DishData coke{"C", Dishes::Coke, {TableDishes::BurgerShopCokes}};
    CustomerOrder atCustomer = CustomerOrder::Make(2, {burger, coke});
    std::vector<CustomerOrder> openOrders{atCustomer};  // the level's list holds a copy

    EXPECT_EQ(openOrders[0].mId, 2);
    EXPECT_EQ(*atCustomer.mOrdersReceived, (std::vector<bool>{false, false}));
    (*openOrders[0].mOrdersReceived)[1] = true;  // served through the level's list
    EXPECT_TRUE((*atCustomer.mOrdersReceived)[1]);
    // One of two flags is set, which isn't enough.
    EXPECT_FALSE(atCustomer.AllReceived());
    (*atCustomer.mOrdersReceived)[0] = true;
    EXPECT_TRUE(openOrders[0].AllReceived());
    // Compares the pointers, so equal but separate dish lists would fail.
    EXPECT_EQ(openOrders[0].mOrders.get(), atCustomer.mOrders.get());

    CustomerOrder other = CustomerOrder::Make(3, {burger});  // a new order shares nothing
    EXPECT_NE(other.mOrdersReceived.get(), atCustomer.mOrdersReceived.get());
    EXPECT_FALSE(other.AllReceived());
}

}  // namespace
