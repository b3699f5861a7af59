// What the stations ask of the running level, in one place: each question first checks that a level
// session exists and otherwise answers as "no level is running" (no play, no power-ups, no tutorial),
// so a station in a scene without a GameManager (a tool, a test of one piece) is inert rather than
// crashing.
#pragma once

#include <vector>

#include "game/data/Enums.h"

class GameManager;
class SceneObject;
class DishCookingController;

class StationLevel {
public:
    StationLevel() = delete;

    static GameManager* Game();
    static bool IsPlay();
    static bool PowerUp(::PowerUp powerUp);
    static bool Condition(::Condition condition);
    static bool IsIntro();
    // True only while the tutorial runs and its step is exactly this item / these items.
    static bool IntroStepIs(TableDishes item);
    static bool IntroStepIs(const std::vector<TableDishes>& items);
    // A tap or serve passes the tutorial gate: no tutorial runs, or it asks for exactly this.
    static bool PassesIntroGate(TableDishes item);
    static bool PassesIntroGate(const std::vector<TableDishes>& items);
    static void IntroSteps();
    static void TweenItem(SceneObject* item, float seconds = 0.1f);
    static void DeductPayment(int amount);
    static void AskSecondChance(::Condition condition);
    // The room's dustbin point (its parent is the dustbin that wobbles), or null.
    static SceneObject* DustbinPoint();
    static void AddCooker(DishCookingController* cooker);
    static void RemoveCooker(DishCookingController* cooker);

    // The saved upgrade level of an item, 1..3; 1 for an item the save record does not cover.
    static int ItemLevel(TableDishes item);
    // Taps that throw food away (2 or 3); 2 when the setting was never loaded.
    static int DiscardCount();
};
