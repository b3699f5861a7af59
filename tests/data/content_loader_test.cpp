// Reading the authored content: well-formed files become records, and every malformed one is refused
// with one line naming its file, entry and field.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/data/ContentError.h"
#include "game/data/ContentLoader.h"
#include "game/data/LoadDataHandler.h"
#include "game/data/Modules.h"

namespace {

using Parser = void (*)(const std::string&, const std::string&, GameContent&);

// Builds a path from the macro SIZZLE_SOURCE_DIR, which the build must define as a string literal,
// so a test finds its fixture whatever folder it is run from.
std::string FixturePath(const char* name) {
    return std::string(SIZZLE_SOURCE_DIR) + "/tests/data/fixtures/" + name;
}

// A file that cannot be opened gives an empty string rather than an error: the stream iterator is
// at its end at once. A missing fixture therefore shows only later, when the empty text is refused
// as JSON or a search in it finds nothing.
std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    // The empty braces make the end iterator, so the whole file is copied character by character,
    // line breaks included.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A minimal valid level; the malformed cases below each break one thing in it.
const char* kLevel = R"({"mLevelData": [{
  "mLevelNo": "1", "mRestaurant": "Burger",
  "mRestaurantItemsList": ["BurgerShopBurgers", "BurgerShopCutlets", "BurgerShopBurgerTrays"],
  "mSubLevelData": [{
    "mLevelType": "Timer", "mTargetType": "Coins", "mTarget": 20, "mTimeToServe": 60.5,
    "mRewardType": "Ticket", "mCondition": ["NoBurning"],
    "mFreePowerData": {"mPowerUp": ["DoublePay"], "mTimer": 10},
    "mCustomerData": [{"mId": "C1", "mDishData": [{"mName": "B", "mDishes": "Burger",
                        "mTableDishes": ["BurgerShopBurgers", "BurgerShopCutlets"]}]}],
    "mIntro": {"mCustomersToBoard": 1, "mIntroSteps": [{"mName": "s", "mDishes": ["BurgerShopBurgers"],
               "mDishPlacement": "BurgerShopBurgers", "mIntroNextStepState": "Stop",
               "mShowDescription": true, "mDescription": "Tap the buns"}]}
  }]
}]})";

// Parses kLevel and walks down one branch of the result: level, sub-level, customer, dish and
// tutorial step. The ASSERT lines on sizes stop the test before an index into an empty list; the
// EXPECT lines let it go on and show several wrong fields in one run.
TEST(ContentLoader, ReadsEveryFieldOfALevel) {
    GameContent c;
    ContentLoader::ParseLevels(kLevel, "levels.json", c);
    ASSERT_EQ(c.mLevelData.size(), 1u);
    const LevelData& l = c.mLevelData[0];
    EXPECT_EQ(l.mRestaurant, Restaurant::Burger);
    EXPECT_EQ(l.mRestaurantItemsList.size(), 3u);
    EXPECT_TRUE(l.mDefaultPower.empty());  // optional, absent
    ASSERT_EQ(l.mSubLevelData.size(), 1u);
    const SubLevelData& s = l.mSubLevelData[0];
    EXPECT_EQ(s.mLevelType, LevelType::Timer);
    EXPECT_EQ(s.mTarget, 20);
    // 60.5 has an exact binary form, and the comparison allows a few units in the last place, so
    // only a real reading error fails here.
    EXPECT_FLOAT_EQ(s.mTimeToServe, 60.5f);
    EXPECT_EQ(s.mRewardType, RewardType::Ticket);
    EXPECT_EQ(s.mCondition, std::vector<Condition>{Condition::NoBurning});
    EXPECT_EQ(s.mFreePowerData.mPowerUp, std::vector<PowerUp>{PowerUp::DoublePay});
    EXPECT_EQ(s.mFreePowerData.mTimer, 10);
    ASSERT_EQ(s.mCustomerData.size(), 1u);
    EXPECT_EQ(s.mCustomerData[0].mDishData[0].mDishes, Dishes::Burger);
    EXPECT_EQ(s.mCustomerData[0].mDishData[0].mTableDishes[1], TableDishes::BurgerShopCutlets);
    ASSERT_EQ(s.mIntro.mIntroSteps.size(), 1u);
    EXPECT_EQ(s.mIntro.mIntroSteps[0].mIntroNextStepState, IntroNextStepState::Stop);
    EXPECT_EQ(s.mIntro.mIntroSteps[0].mDescription, "Tap the buns");
}

// Each row names a parser, a damaged text and the place the error must point at. Entry and field
// are compared whole, so an empty string means that part of the error has to be empty too; the
// problem needs only to contain the given words, which leaves the rest of the wording free.
TEST(ContentLoader, MalformedFilesNameFileEntryAndField) {
    // Syntax errors carry a line and column as their entry. In the second row the fourth line is
    // two blanks and two commas, and the second comma, column 4, is what cannot be read. Number
    // limits differ by target: 99999999999 is above an int's 2147483647, and 1e39 fits a double
    // but not a float (about 3.4e38), so both name their field. 1e400 fits not even a double, so
    // the JSON reading itself fails and only the whole file can be named.
    const struct Case {
        Parser parse;
        const char* text;
        const char* entry;    // expected ContentError::Entry()
        const char* field;    // expected ContentError::Field()
        const char* problem;  // part of the message
    } cases[] = {
        {&ContentLoader::ParseItems, R"({"mItemDetails": [{"mItem": "BurgerShopFries", "mPayment": [1,2,3], "mUpgradeCost": [5, 6]},)",
         "line 1, column 93", "", "not valid JSON"},
        {&ContentLoader::ParseItems, "{\n\"mItemDetails\": [\n  {\"mItem\": 13}\n  ,,]}", "line 4, column 4", "", "not valid JSON"},
        {&ContentLoader::ParseItems, R"([1, 2])", "(top level)", "", "expected an object"},
        {&ContentLoader::ParseItems, R"({"mItems": []})", "(top level)", "mItems", "unknown field"},
        {&ContentLoader::ParseItems, R"({})", "", "mItemDetails", "missing"},
        {&ContentLoader::ParseItems, R"({"mItemDetails": {}})", "", "mItemDetails", "expected a list"},
        {&ContentLoader::ParseItems, R"({"mItemDetails": [{"mItem": "BurgerShopFry", "mPayment": [1,2,3], "mUpgradeCost": [5,6]}]})",
         "mItemDetails[0]", "mItem", "unknown TableDishes name \"BurgerShopFry\""},
        {&ContentLoader::ParseItems, R"({"mItemDetails": [{"mItem": 13, "mPayment": [1,2,3], "mUpgradeCost": [5,6]}]})",
         "mItemDetails[0]", "mItem", "expected a TableDishes name"},
        {&ContentLoader::ParseItems, R"({"mItemDetails": [{"mItem": "BurgerShopFries", "mPayment": [1,"2",3], "mUpgradeCost": [5,6]}]})",
         "mItemDetails[0]", "mPayment[1]", "expected a whole number"},
        {&ContentLoader::ParseItems, R"({"mItemDetails": [{"mItem": "BurgerShopFries", "mPayment": [1,2.5,3], "mUpgradeCost": [5,6]}]})",
         "mItemDetails[0]", "mPayment[1]", "expected a whole number"},
        {&ContentLoader::ParseItems, R"({"mItemDetails": [{"mItem": "BurgerShopFries", "mPayment": [1,2,99999999999], "mUpgradeCost": [5,6]}]})",
         "mItemDetails[0]", "mPayment[2]", "out of range"},
        {&ContentLoader::ParseItems, R"({"mItemDetails": [{"mItem": "BurgerShopFries", "mPayment": [1,2,3]}]})",
         "mItemDetails[0]", "mUpgradeCost", "missing"},
        {&ContentLoader::ParseItems,
         R"({"mItemDetails": [{"mItem": "BurgerShopFries", "mPayment": [1,2,3], "mUpgradeCost": [5,6]},
                              {"mItem": "BurgerShopFries", "mPayment": [1,2,3], "mUpgradeCost": [5,6]}]})",
         "mItemDetails[1]", "mItem", "second entry for BurgerShopFries"},
        {&ContentLoader::ParseItems, R"({"mItemDetails": [{"mItem": "BurgerShopFries", "mPaymnet": [1,2,3], "mUpgradeCost": [5,6]}]})",
         "mItemDetails[0]", "mPaymnet", "unknown field"},
        {&ContentLoader::ParseAchievements, R"({"mAchievementsData": [{"mAchievementTitle": "A", "mAchievementDescription": 3, "mTarget": [1]}], "mAchievementsReward": [1]})",
         "mAchievementsData[0]", "mAchievementDescription", "expected text"},
        {&ContentLoader::ParseAchievements, R"({"mAchievementsData": []})", "(top level)", "mAchievementsReward", "missing"},
        {&ContentLoader::ParseDailyTasks, R"({"mDailyTasksData": [{"mAchievementTitle": "A", "mAchievementDescription": "B", "mDailyTasksType": "EarnCoin", "mTarget": 3}]})",
         "mDailyTasksData[0]", "mDailyTasksType", "unknown DailyTasksType name \"EarnCoin\""},
        {&ContentLoader::ParseUnlocks, R"({"mPowerUpUnlockLevels": [1], "mAvatarUnlockLevels": [0], "mAvatarFrameUnlockLevels": null})",
         "(top level)", "mAvatarFrameUnlockLevels", "expected a list"},
        {&ContentLoader::ParseLevels, R"({"mLevelData": [{"mRestaurant": "Pizza", "mRestaurantItemsList": [], "mSubLevelData": []}]})",
         "mLevelData[0]", "mRestaurant", "unknown Restaurant name \"Pizza\""},
        {&ContentLoader::ParseLevels, R"({"mLevelData": [{"mRestaurant": "Burger", "mRestaurantItemsList": [], "mSubLevelData": [
           {"mLevelType": "Customers", "mTargetType": "Coins", "mCustomerData": []}]}]})",
         "mLevelData[0].mSubLevelData[0]", "mTarget", "missing"},
        {&ContentLoader::ParseLevels, R"({"mLevelData": [{"mRestaurant": "Burger", "mRestaurantItemsList": [], "mSubLevelData": [
           {"mLevelType": "Customers", "mTargetType": "Coins", "mTarget": 5, "mCustomerData": [
             {"mDishData": [{"mDishes": "Burger", "mTableDishes": ["BurgerShopBurgers", "Bun"]}]}]}]}]})",
         "mLevelData[0].mSubLevelData[0].mCustomerData[0].mDishData[0]", "mTableDishes[1]", "unknown TableDishes name \"Bun\""},
        {&ContentLoader::ParseLevels, R"({"mLevelData": [{"mRestaurant": "Burger", "mRestaurantItemsList": [], "mSubLevelData": [
           {"mLevelType": "Customers", "mTargetType": "Coins", "mTarget": 5, "mCustomerData": [],
            "mIntro": {"mIntroSteps": [{"mDishes": [], "mDishPlacement": "BurgerShopBurgers", "mShowDescription": "yes"}]}}]}]})",
         "mLevelData[0].mSubLevelData[0].mIntro.mIntroSteps[0]", "mShowDescription", "expected true or false"},
        {&ContentLoader::ParseLevels, R"({"mLevelData": [{"mRestaurant": "Burger", "mRestaurantItemsList": [], "mSubLevelData": [
           {"mLevelType": "Customers", "mTargetType": "Coins", "mTarget": 5, "mCustomerData": [],
            "mFreePowerData": {"mPowerUp": ["DoublePay"], "mTimer": "10s"}}]}]})",
         "mLevelData[0].mSubLevelData[0].mFreePowerData", "mTimer", "expected a whole number"},
        {&ContentLoader::ParseLevels, R"({"mLevelData": [7]})", "mLevelData[0]", "", "expected an object"},
        // Numbers beyond what the game's types hold are errors, not undefined conversions.
        {&ContentLoader::ParseLevels, R"({"mLevelData": [{"mRestaurant": "Burger", "mRestaurantItemsList": [], "mSubLevelData": [
           {"mLevelType": "Timer", "mTargetType": "Coins", "mTarget": 5, "mTimeToServe": 1e39, "mCustomerData": []}]}]})",
         "mLevelData[0].mSubLevelData[0]", "mTimeToServe", "number out of range"},
        {&ContentLoader::ParseLevels, R"({"mLevelData": [{"mRestaurant": "Burger", "mRestaurantItemsList": [], "mSubLevelData": [
           {"mLevelType": "Timer", "mTargetType": "Coins", "mTarget": 5, "mTimeToServe": -3.5e38, "mCustomerData": []}]}]})",
         "mLevelData[0].mSubLevelData[0]", "mTimeToServe", "number out of range"},
        {&ContentLoader::ParseItems, R"({"mItemDetails": [{"mItem": "BurgerShopFries", "mPayment": [1,2,1e400], "mUpgradeCost": [5,6]}]})",
         "(whole file)", "", "not valid JSON"},
    };
    // All rows run even after one fails, as only EXPECT and ADD_FAILURE are used in the loop. The
    // offending text or the full message is printed with the failure, which is how the row is
    // recognised.
    for (const Case& c : cases) {
        // A new, empty content for each row keeps records of an earlier row out of the next.
        // Otherwise the check for a second entry of the same item could be met by leftovers.
        GameContent content;
        try {
            // The file name is only a label here: the parser gets its text from memory and repeats
            // the name in the error. An exception of another type is not caught below and ends the
            // whole test.
            c.parse(c.text, "content/x.json", content);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const ContentError& e) {
            const std::string line = e.what();
            EXPECT_EQ(e.File(), "content/x.json") << line;
            EXPECT_EQ(e.Entry(), c.entry) << line;
            EXPECT_EQ(e.Field(), c.field) << line;
            EXPECT_NE(e.Problem().find(c.problem), std::string::npos) << line;
            EXPECT_EQ(line.find('\n'), std::string::npos) << line;  // one line
            // rfind with start position 0 can match only at index 0, so this is a "starts with"
            // test: the message must open with the file name and a colon.
            EXPECT_EQ(line.rfind("content/x.json:", 0), 0u) << line;
        }
    }
}

// The unknown names "_note" at the top and "_why" inside an item are let through, while the table
// above wants the misspelt "mPaymnet" refused. The absent mName is no error either and stays an
// empty text.
TEST(ContentLoader, NotesAndOptionalFieldsAreAccepted) {
    GameContent c;
    ContentLoader::ParseItems(
        R"({"_note": "x", "mItemDetails": [{"_why": 1, "mItem": "BurgerShopFries", "mPayment": [5,7,9], "mUpgradeCost": [100,250]}]})",
        "items.json", c);
    ASSERT_EQ(c.mItemDetails.size(), 1u);
    EXPECT_EQ(c.mItemDetails[0].mName, "");
    // The extra parentheses are needed: without them the preprocessor would split the braces at
    // their commas and hand the macro too many arguments.
    EXPECT_EQ(c.mItemDetails[0].mPayment, (std::vector<int>{5, 7, 9}));
}

// The tables in Modules are static and outlive a test, and a load into filled tables changes
// nothing. They are therefore emptied before each test and again after it, so tests outside this
// fixture do not inherit them either.
class LoadDataHandlerTest : public ::testing::Test {
protected:
    void SetUp() override { Modules::ResetState(); }
    void TearDown() override { Modules::ResetState(); }
};

// Runs the full load on the shipped folder. The counts are those of the shipped files, so adding
// an item, achievement or daily task there means changing the numbers here as well.
TEST_F(LoadDataHandlerTest, LoadsTheRealContentWithPayUnderTheDecimalKey) {
    std::string error;
    ASSERT_TRUE(LoadDataHandler::LoadAll(SIZZLE_CONTENT_DIR, error)) << error;
    EXPECT_TRUE(Modules::mDataLoaded);
    EXPECT_EQ(Modules::mDishPay.size(), 112u);
    EXPECT_EQ(Modules::mDishUpgradeCost.size(), 112u);
    // BurgerShopFries is 13: its pay list is under "13", never under its name.
    ASSERT_TRUE(Modules::mDishPay.count("13"));
    EXPECT_FALSE(Modules::mDishPay.count("BurgerShopFries"));
    // The upgrade level given to DishPay counts from 1 and the list from 0, so level 2 is element
    // 1; in a list of 5, 7, 9 that is 7. The count check on "13" has to come first, because
    // operator[] would insert an empty list for a missing key and the index would then read past
    // its end.
    EXPECT_EQ(Modules::mDishPay["13"][1], Modules::DishPay(TableDishes::BurgerShopFries, 2));
    EXPECT_GT(Modules::DishPay(TableDishes::BurgerShopFries, 2), Modules::DishPay(TableDishes::BurgerShopFries, 1));
    EXPECT_EQ(Modules::mAchievementsData.size(), 30u);
    EXPECT_EQ(Modules::mDailyTasksData.size(), 12u);
    EXPECT_EQ(Modules::mPowerUpUnlockLevels.size(), 9u);
}

// Two handlers load one after the other without a reset between them. The first load wins as a
// whole: later content neither replaces a value nor adds a key.
TEST_F(LoadDataHandlerTest, ASecondHandlerLeavesTheLoadedTablesAlone) {
    GameContent first;
    first.mItemDetails = {{"Fries", TableDishes::BurgerShopFries, {5, 7, 9}, {100, 250}}};
    first.mAchievementsReward = {1, 2, 3};
    LoadDataHandler a;
    a.SetContent(first);
    a.FLoadData();

    GameContent second;
    // The second content differs in each way that could leak through: other numbers for the same
    // item, an item the first lacks, another reward list and, below, levels where the first had
    // none.
    second.mItemDetails = {{"Fries", TableDishes::BurgerShopFries, {50, 70, 90}, {1, 2}},
                           {"Cokes", TableDishes::BurgerShopCokes, {3, 4, 5}, {10, 20}}};
    second.mAchievementsReward = {9};
    second.mLevelData.resize(2);
    LoadDataHandler b;
    b.SetContent(second);
    b.FLoadData();

    // A merge of both contents would give 2 here, as the Cokes entry would have been added beside
    // the Fries.
    EXPECT_EQ(Modules::mDishPay.size(), 1u);
    EXPECT_EQ(Modules::mDishPay["13"], (std::vector<int>{5, 7, 9}));
    EXPECT_EQ(Modules::mDishUpgradeCost["13"], (std::vector<int>{100, 250}));
    EXPECT_EQ(Modules::mAchievementsReward, (std::vector<int>{1, 2, 3}));
    // The first content had no levels, so this table is still empty when the second handler runs.
    // It must stay so: what counts is that a load has happened, not whether a single table is
    // still free.
    EXPECT_TRUE(Modules::mLevelData.empty());
}

// Gives each test a throwaway content folder that it may damage. It holds copies of the shipped
// files except levels.json, which a test writes itself when it needs one.
class ContentDirTest : public LoadDataHandlerTest {
protected:
    // Overriding SetUp replaces the base version, so the base has to be called by hand or the
    // Modules tables would keep what an earlier test loaded.
    void SetUp() override {
        LoadDataHandlerTest::SetUp();
        // The test's own name is part of the folder name, so two tests of this fixture do not
        // share a folder.
        mDir = std::filesystem::temp_directory_path() /
               ("sizzle-content-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left behind by a run that was stopped must go first: copy_file without options
        // refuses to overwrite an existing file and would throw.
        std::filesystem::remove_all(mDir);
        std::filesystem::create_directories(mDir);
        for (const char* f : {"items.json", "achievements.json", "dailytasks.json", "unlocks.json"})
            std::filesystem::copy_file(std::filesystem::path(SIZZLE_CONTENT_DIR) / f, mDir / f);
    }
    void TearDown() override {
        std::filesystem::remove_all(mDir);
        LoadDataHandlerTest::TearDown();
    }
    // Replaces the file if it exists. The stream is a temporary that dies at the end of the
    // statement, so the text is flushed and closed before the next line lets a loader read it.
    void Write(const char* name, const std::string& text) { std::ofstream(mDir / name) << text; }

    std::filesystem::path mDir;
};

TEST_F(ContentDirTest, LevelsFileMayBeAbsentOrHoldAFewLevels) {
    std::string error;
    // The folder has no levels.json at this point. That counts as content without levels and not
    // as an error, unlike the other files, whose absence stops the load, as the next test shows
    // for unlocks.json.
    ASSERT_TRUE(LoadDataHandler::LoadAll(mDir.string(), error)) << error;
    EXPECT_TRUE(Modules::mLevelData.empty());

    // Without this reset the tables would count as loaded already, and the two levels written next
    // would not reach Modules.
    Modules::ResetState();
    Write("levels.json", ReadText(FixturePath("levels_small.json")));
    ASSERT_TRUE(LoadDataHandler::LoadAll(mDir.string(), error)) << error;
    EXPECT_EQ(Modules::mLevelData.size(), 2u);
    EXPECT_EQ(LoadDataHandler::LoadedContent().mLevelData.size(), 2u);
}

// Covers two kinds of failure in turn: a file that is not there, and one that is good JSON but
// breaks a rule of the content. No reset is needed between them, since a failed load leaves
// Modules empty.
TEST_F(ContentDirTest, AMissingOrBrokenFileStopsWithOneLineAndLoadsNothing) {
    std::string error;
    std::filesystem::remove(mDir / "unlocks.json");
    EXPECT_FALSE(LoadDataHandler::LoadAll(mDir.string(), error));
    EXPECT_NE(error.find("unlocks.json"), std::string::npos) << error;
    EXPECT_NE(error.find("cannot be opened"), std::string::npos) << error;
    EXPECT_FALSE(Modules::mDataLoaded);

    // The booster list has its 9 entries and the frame list its 6; only the avatar list is wrong,
    // with 1 entry where 12 are expected. The message below must name exactly that list.
    Write("unlocks.json", R"({"mPowerUpUnlockLevels": [2, 4, 7, 10, 13, 15, 0, 0, 15], "mAvatarUnlockLevels": [0],
                               "mAvatarFrameUnlockLevels": [0, 15, 40, 80, 120, 160]})");
    EXPECT_FALSE(LoadDataHandler::LoadAll(mDir.string(), error));  // parses, but is inconsistent
    EXPECT_NE(error.find("unlocks.json: (top level), field mAvatarUnlockLevels: expected 12 entries"), std::string::npos)
        << error;
    // The same string served the first failure, so this also shows that a new error does not pile
    // up on the old one as a further line.
    EXPECT_EQ(error.find('\n'), std::string::npos);
    EXPECT_FALSE(Modules::mDataLoaded);
    // items.json in this folder is sound, yet its prices must not appear: one bad file keeps back
    // the tables of all the others.
    EXPECT_TRUE(Modules::mDishPay.empty());
}

// The real levels file is read level by level (its document never whole in memory); a file that is not in
// the usual shape (here the list given twice, of which JSON keeps the last) is read whole. Both readings
// must give the same levels.
TEST(ContentLoader, LevelByLevelReadingGivesWhatTheWholeDocumentGives) {
    const std::string real = ReadText(std::string(SIZZLE_CONTENT_DIR) + "/levels.json");
    GameContent byLevel, whole;
    ContentLoader::ParseLevels(real, "levels.json", byLevel);
    // Finds the key of the level list, quotes included, so that a second list can be put directly
    // in front of it.
    const size_t list = real.find("\"mLevelData\"");
    ASSERT_NE(list, std::string::npos);
    std::string twice = real;
    // The text now has the key twice, first with a single decoy level and then with the real list.
    // If the decoy were taken or merged in, the number of levels or the first level number would
    // differ below.
    twice.insert(list, "\"mLevelData\": [{\"mLevelNo\": \"decoy\"}], ");
    ContentLoader::ParseLevels(twice, "levels.json", whole);
    ASSERT_EQ(byLevel.mLevelData.size(), 200u);
    // An ASSERT, because the loop indexes both lists with the same i. The sub-level count is
    // guarded the same way further down.
    ASSERT_EQ(whole.mLevelData.size(), byLevel.mLevelData.size());
    for (size_t i = 0; i < whole.mLevelData.size(); ++i) {
        const LevelData &a = byLevel.mLevelData[i], &b = whole.mLevelData[i];
        // Adds the level number to the message of each failure inside this round of the loop;
        // otherwise a mismatch among 200 levels could not be placed.
        SCOPED_TRACE(a.mLevelNo);
        EXPECT_EQ(a.mLevelNo, b.mLevelNo);
        EXPECT_EQ(a.mRestaurant, b.mRestaurant);
        EXPECT_EQ(a.mRestaurantItemsList, b.mRestaurantItemsList);
        EXPECT_EQ(a.mDefaultPower, b.mDefaultPower);
        ASSERT_EQ(a.mSubLevelData.size(), b.mSubLevelData.size());
        for (size_t j = 0; j < a.mSubLevelData.size(); ++j) {
            const SubLevelData &x = a.mSubLevelData[j], &y = b.mSubLevelData[j];
            EXPECT_EQ(x.mSubLevelNo, y.mSubLevelNo);
            EXPECT_EQ(x.mTarget, y.mTarget);
            // Exact equality is meant, even for a float: both readings convert the same digits and
            // have to end on the same value.
            EXPECT_EQ(x.mTimeToServe, y.mTimeToServe);
            EXPECT_EQ(x.mCondition, y.mCondition);
            // Customers and tutorial steps are compared by their number only; the fields above are
            // compared by value.
            EXPECT_EQ(x.mCustomerData.size(), y.mCustomerData.size());
            EXPECT_EQ(x.mIntro.mIntroSteps.size(), y.mIntro.mIntroSteps.size());
        }
    }
    // A level broken half way down the file names that level, whichever way it was read.
    std::string broken = real;
    // The first BBQ level in the file is the one that gets broken, by a restaurant name that is
    // one letter too long and so unknown.
    const std::string bbq = "\"mRestaurant\": \"BBQ\"";
    const size_t at = broken.find(bbq);
    ASSERT_NE(at, std::string::npos);
    broken.replace(at, bbq.size(), "\"mRestaurant\": \"BBQQ\"");
    GameContent none;
    try {
        ContentLoader::ParseLevels(broken, "levels.json", none);
        ADD_FAILURE() << "a broken level was read";
    } catch (const ContentError& e) {
        // The index counts from 0 over the whole list, so 15 is the sixteenth level. A reader that
        // takes the levels one at a time has to carry this count along, or each level would be
        // reported as number 0.
        EXPECT_NE(std::string(e.what()).find("mLevelData[15]"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("mRestaurant"), std::string::npos) << e.what();
    }
}

// Read on a worker and settled later: the same tables and the same one-line error as LoadAll, nothing in
// Modules before the settling, and LoadAll meanwhile takes over the pending read instead of a second one.
TEST_F(ContentDirTest, ALoadReadOnAWorkerSettlesIntoTheSameTablesOrTheSameError) {
    std::string error;
    // Callers may settle without having started a load: it succeeds at once.
    EXPECT_TRUE(LoadDataHandler::SettleLoading(error)) << "nothing pending is nothing to report";

    Write("levels.json", ReadText(FixturePath("levels_small.json")));
    LoadDataHandler::StartLoading(mDir.string());
    // Holds however fast the worker is. A read stays pending until it is settled on this side, not
    // until the worker has finished, so neither this check nor the next depends on timing.
    EXPECT_TRUE(LoadDataHandler::LoadingPending());
    EXPECT_FALSE(Modules::mDataLoaded);
    ASSERT_TRUE(LoadDataHandler::SettleLoading(error)) << error;
    EXPECT_FALSE(LoadDataHandler::LoadingPending());
    EXPECT_TRUE(Modules::mDataLoaded);
    EXPECT_EQ(Modules::mLevelData.size(), 2u);
    EXPECT_EQ(LoadDataHandler::LoadedContent().mLevelData.size(), 2u);
    EXPECT_FALSE(Modules::mDishPay.empty());

    // The successful load above must be cleared, or the failing loads below would leave its tables
    // in place and the checks for empty ones would fail.
    Modules::ResetState();
    Write("levels.json", "{\"mLevelData\": [");
    std::string direct;
    // The direct load goes first to supply the expected error text. The same broken file is then
    // read on the worker, and both messages must match to the letter.
    EXPECT_FALSE(LoadDataHandler::LoadAll(mDir.string(), direct));
    LoadDataHandler::StartLoading(mDir.string());
    EXPECT_FALSE(LoadDataHandler::SettleLoading(error));
    EXPECT_EQ(error, direct);
    EXPECT_NE(error.find("levels.json"), std::string::npos) << error;
    EXPECT_FALSE(Modules::mDataLoaded);
    EXPECT_TRUE(Modules::mDishPay.empty());

    // LoadAll on the folder being read settles that read (and gives its answer).
    Write("levels.json", ReadText(FixturePath("levels_small.json")));
    LoadDataHandler::StartLoading(mDir.string());
    ASSERT_TRUE(LoadDataHandler::LoadAll(mDir.string(), error)) << error;
    // Had LoadAll read the folder by itself, the worker's read would still be waiting to be
    // settled here.
    EXPECT_FALSE(LoadDataHandler::LoadingPending());
    EXPECT_EQ(Modules::mLevelData.size(), 2u);
}

}  // namespace

// A value of any length quoted from a damaged file (a 10 MB name, a 10 MB key) leaves a line of a few
// hundred bytes that still says what and where, in well-formed text.
TEST(ContentLoader, AHugeBadValueIsQuotedShort) {
    // 10 * 1024 * 1024 is 10485760 characters, far more than a message should ever repeat.
    const std::string huge(10 * 1024 * 1024, 'x');
    const std::string cases[] = {
        R"({"mItemDetails": [{"mItem": ")" + huge + R"(", "mPayment": [1,2,3], "mUpgradeCost": [5,6]}]})",
        R"({"mItemDetails": [{"mItem": "BurgerShopFries", "mPayment": [1,2,")" + huge + R"("], "mUpgradeCost": [5,6]}]})",
        R"({"mItemDetails": [{"mItem": "BurgerShopFries", "mPayment": [1,2,3], "mUpgradeCost": [5,6], ")" + huge + R"(": 1}]})",
        R"({"mItemDetails": [{"mItem": "Burger\u00e9)" + huge + R"("}]})",
    };
    for (const std::string& text : cases) {
        GameContent content;
        try {
            ContentLoader::ParseItems(text, "content/items.json", content);
            ADD_FAILURE() << "accepted";
        } catch (const ContentError& e) {
            const std::string line = e.what();
            EXPECT_LT(line.size(), 1200u);
            // Even with the value cut, the file and the entry must still open the line. The
            // failure output is cut as well, so a regression does not print ten megabytes.
            EXPECT_EQ(line.rfind("content/items.json: mItemDetails[0]", 0), 0u) << line.substr(0, 200);
            // Only the leading digits are compared, because the length varies slightly: 10485760
            // for the plain text and a few more for the one that begins with "Burger" and the
            // accented letter. Both start with 10485.
            EXPECT_NE(line.find("(10485"), std::string::npos) << line.substr(0, 400);  // the size is told
        }
    }
}
