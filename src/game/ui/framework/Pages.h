// The page enumerations of the three screen managers. A value is the index of its page object in the
// manager's mPages list, so the gaps (PagesMain 8, PagesMenu 14, 23, 30..33) are real: the authored list
// carries an unused slot there.
#pragma once

enum class PagesLoad : int { Loading = 0 };

enum class PagesMain : int {
    GamePlay = 0,
    LevelTarget = 1,
    Welcome = 2,
    Intro = 3,
    MoreCustomers = 4,
    MoreTime = 5,
    SecondChance = 6,
    Settings = 7,
    LevelComplete = 9,
    LevelFail = 10,
    Pause = 11,
    ExitLevel = 12,
    Loading = 13,
};

enum class PagesMenu : int {
    Menu = 0,
    LevelSelection = 1,
    LevelTarget = 2,
    Upgrade = 3,
    Purchase = 4,
    Settings = 5,
    RefillEnergy = 6,
    FullEnergy = 7,
    DailyBonus = 8,
    StorePowerUps = 9,
    Achievements = 10,
    Congratulations = 11,
    MoreDiamonds = 12,
    TakeReward = 13,
    BoosterInfo = 15,
    ChestBox = 16,
    FindAJob = 17,
    CupCake = 18,
    Shield = 19,
    World = 20,
    NewRestaurant = 21,
    Mail = 22,
    Guide = 24,
    Profile = 25,
    UpgradeItemUnlock = 26,
    DailyTasks = 27,
    Friends = 28,
    Reward = 29,
    Loading = 34,
};
