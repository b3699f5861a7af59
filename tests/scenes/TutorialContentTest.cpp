// The content check of tutorials against the real rooms: a tutorial the player could never finish is
// refused at start.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/data/ContentLoader.h"
#include "game/data/ContentValidator.h"
#include "scenes/RoomLayout.h"

// A tutorial whose last step is a serve ends only by serving that plate to a customer it called in.
// One item taken from the serve step of 170-1 (shrimp and cherries) left a tutorial no play could
// finish; a step of several items is a serve on its own, one of a single item when the room says its
// place is a plate.
TEST(TutorialContent, ATutorialThatCouldNeverEndIsAProblem) {
    const GameContent shipped = ContentLoader::LoadDirectory(SIZZLE_CONTENT_DIR);
    std::vector<RoomLayout> layouts;
    std::string error;
    ASSERT_TRUE(LoadRoomLayouts(std::string(SIZZLE_CONTENT_DIR) + "/rooms.json", layouts, error)) << error;
    std::vector<RoomFacts> rooms;
    for (const RoomLayout& r : layouts) rooms.push_back(r.Facts());
    ASSERT_GE(shipped.mLevelData.size(), 170u);
    const std::string where = "mLevelData[169].mSubLevelData[0].mIntro.mIntroSteps[3]";
    auto problemsOf = [](const std::vector<ContentError>& all) {
        std::vector<std::string> out;
        for (const ContentError& e : all)
            if (e.Field() == "mDishes" && e.Entry().find("mIntroSteps") != std::string::npos) out.push_back(e.what());
        return out;
    };
    using T = TableDishes;
    struct Case {
        const char* name;
        std::function<void(SubLevelData&)> edit;
        bool ends;
        bool needsRoom;  // found only with the room's facts (a one-item serve)
    };
    const Case cases[] = {
        {"as shipped", [](SubLevelData&) {}, true, false},
        {"one item removed from the serve step",
         [](SubLevelData& s) { s.mIntro.mIntroSteps[3].mDishes = {T::SeafoodShrimp}; }, false, true},
        {"the other item removed", [](SubLevelData& s) { s.mIntro.mIntroSteps[3].mDishes = {T::SeafoodCherries}; }, false, true},
        {"an item added", [](SubLevelData& s) { s.mIntro.mIntroSteps[3].mDishes.push_back(T::SeafoodLettuce); }, false, false},
        {"the same items in another order",
         [](SubLevelData& s) { s.mIntro.mIntroSteps[3].mDishes = {T::SeafoodCherries, T::SeafoodShrimp}; }, true, false},
        // The second customer's dish is served only when the tutorial calls the second customer in.
        {"the second customer's dish, one boarded",
         [](SubLevelData& s) { s.mIntro.mIntroSteps[3].mDishes = s.mCustomerData[1].mDishData[0].mTableDishes; }, false, false},
        {"the second customer's dish, two boarded",
         [](SubLevelData& s) {
             s.mIntro.mIntroSteps[3].mDishes = s.mCustomerData[1].mDishData[0].mTableDishes;
             s.mIntro.mCustomersToBoard = 2;
         },
         true, false},
        // None boarded still calls the first customer in.
        {"none boarded", [](SubLevelData& s) { s.mIntro.mCustomersToBoard = 0; }, true, false},
        // A last step of one item at a station, not a plate, ends with that item (a tap, a cook).
        {"ending at the cherries", [](SubLevelData& s) { s.mIntro.mIntroSteps.pop_back(); }, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameContent content = shipped;
        c.edit(content.mLevelData[169].mSubLevelData[0]);
        const std::vector<std::string> alone = problemsOf(ContentValidator::Validate(content));
        const std::vector<std::string> inRooms = problemsOf(ContentValidator::Validate(content, &rooms));
        const std::vector<std::string> startUp = problemsOf(ContentValidator::ValidateLevelsInRooms(content.mLevelData, rooms));
        EXPECT_EQ(alone.empty(), c.ends || c.needsRoom);
        EXPECT_EQ(inRooms.size(), c.ends ? 0u : 1u);
        EXPECT_EQ(startUp.size(), c.ends || !c.needsRoom ? 0u : 1u);
        for (const std::string& p : inRooms)
            EXPECT_NE(p.find(where + ", field mDishes: the tutorial ends when these items are served"), std::string::npos) << p;
    }
}

