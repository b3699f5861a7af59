/*
 * Forwards the stations' questions and requests to the current GameManager, which is fetched
 * afresh on each call and never cached, so a change of level session needs no update here. Item
 * levels and the discard count come from Modules instead and work without a session; both are
 * forced into a valid range before they are returned.
 */
#include "game/level/stations/StationLevel.h"

#include <algorithm>

#include "game/data/Modules.h"
#include "game/level/GameManager.h"

GameManager* StationLevel::Game() { return GameManager::Instance(); }

bool StationLevel::IsPlay() {
    GameManager* gm = Game();
    return gm && gm->mIsPlay;
}

bool StationLevel::PowerUp(::PowerUp powerUp) {
    GameManager* gm = Game();
    return gm && gm->FIsPowerUp(powerUp);
}

bool StationLevel::Condition(::Condition condition) {
    GameManager* gm = Game();
    return gm && gm->FIsCondition(condition);
}

bool StationLevel::IsIntro() {
    GameManager* gm = Game();
    return gm && gm->mIsIntro;
}

bool StationLevel::IntroStepIs(TableDishes item) {
    GameManager* gm = Game();
    return gm && gm->mIsIntro && gm->FSelectedIntroDish(item);
}

bool StationLevel::IntroStepIs(const std::vector<TableDishes>& items) {
    GameManager* gm = Game();
    return gm && gm->mIsIntro && gm->FSelectedIntroDish(items);
}

// IntroStepIs is false when no tutorial runs, so IsIntro has to be tested first or normal play
// would block every tap.
bool StationLevel::PassesIntroGate(TableDishes item) { return !IsIntro() || IntroStepIs(item); }

bool StationLevel::PassesIntroGate(const std::vector<TableDishes>& items) {
    return !IsIntro() || IntroStepIs(items);
}

void StationLevel::IntroSteps() {
    if (GameManager* gm = Game()) gm->FIntroSteps();
}

void StationLevel::TweenItem(SceneObject* item, float seconds) {
    if (!item) return;
    if (GameManager* gm = Game()) gm->FTweenItem(item, seconds);
}

void StationLevel::DeductPayment(int amount) {
    if (GameManager* gm = Game()) gm->FDeductPayment(amount);
}

void StationLevel::AskSecondChance(::Condition condition) {
    if (GameManager* gm = Game()) gm->FAskSecondChance(condition);
}

SceneObject* StationLevel::DustbinPoint() {
    GameManager* gm = Game();
    // Null has two sources, no session or a room without the point, and callers must handle both
    // alike.
    return gm ? gm->mRestaurantDataCurrent.mPointDustbin : nullptr;
}

void StationLevel::AddCooker(DishCookingController* cooker) {
    GameManager* gm = Game();
    if (!gm || !cooker) return;
    auto& list = gm->mDishCookingController;
    // Adding the same cooker twice keeps one entry.
    if (std::find(list.begin(), list.end(), cooker) == list.end()) list.push_back(cooker);
}

void StationLevel::RemoveCooker(DishCookingController* cooker) {
    GameManager* gm = Game();
    if (!gm) return;
    auto& list = gm->mDishCookingController;
    // Removing a cooker that is not listed changes nothing.
    list.erase(std::remove(list.begin(), list.end(), cooker), list.end());
}

int StationLevel::ItemLevel(TableDishes item) {
    const auto& levels = Modules::Save().mTableItemsLevel;
    // A negative item value wraps to a huge index and gets level 1 through the check below.
    const size_t i = static_cast<size_t>(ToInt(item));
    if (i >= levels.size()) return 1;
    // Saved values outside the range are pulled in: a stored 0 is returned as 1.
    return std::clamp(static_cast<int>(levels[i]), 1, Modules::mMaxUpgradeLevel);
}

int StationLevel::DiscardCount() {
    const int n = Modules::mDiscardCount;
    // Only the two known settings pass; anything else, such as 0, becomes the two-tap setting.
    return (n == Modules::mDiscardTwoClick || n == Modules::mDiscardThreeClick) ? n : Modules::mDiscardTwoClick;
}
