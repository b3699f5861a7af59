// The autoplayer's CSV report: one row per sub-level, holdings only on a restaurant's first row, and
// a file that cannot be written is an error rather than a silent empty report.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "scenes/AutoplayReport.h"

namespace {

TEST(AutoplayReport, RowsCarryTheMarginAndHoldingsOnlyWhenGiven) {
    const AutoplayHoldings held{1250, 14, 3};
    struct Case {
        AutoplayReport::Row row;
        Restaurant restaurant;
        const AutoplayHoldings* atStart;
        const char* expected;
    } cases[] = {
        {{16, 1, true, "dishes", 4, 6, 24.04f}, Restaurant::BBQ, &held,
         "16,1,BBQ,won,dishes,4,6,1.500,24.0,1250,14,3,0.00,1,0,0"},
        {{16, 2, true, "coins", 12, 38, 27.0f}, Restaurant::BBQ, nullptr, "16,2,BBQ,won,coins,12,38,3.167,27.0,,,,0.00,1,0,0"},
        {{200, 3, false, "likes", 12, 9, 104.7f, 0.6f, 1}, Restaurant::SeaFood, nullptr,
         "200,3,SeaFood,lost,likes,12,9,0.750,104.7,,,,0.60,1,0,0"},
        // A replay after a loss, at a human pace, on a restaurant's first row.
        {{200, 3, true, "likes", 12, 13, 98.0f, 0.6f, 2, true, 2}, Restaurant::SeaFood, &held,
         "200,3,SeaFood,won,likes,12,13,1.083,98.0,1250,14,3,0.60,2,1,2"},
        {{1, 1, false, "coins", 0, 5, 1.0f}, Restaurant::Burger, nullptr, "1,1,Burger,lost,coins,0,5,0.000,1.0,,,,0.00,1,0,0"},
    };
    for (const Case& c : cases) EXPECT_EQ(AutoplayReport::Format(c.row, c.restaurant, c.atStart), c.expected);
}

TEST(AutoplayReport, WritesTheHeaderThenOneLinePerRowAndRefusesAnUnwritablePath) {
    const auto path = std::filesystem::temp_directory_path() / "sizzle-report-test.csv";
    {
        AutoplayReport report;
        std::string error;
        ASSERT_TRUE(report.Open(path.string(), error)) << error;
        report.Add({1, 1, true, "dishes", 1, 2, 28.0f}, Restaurant::Burger, nullptr);
        report.Add({1, 2, true, "coins", 18, 30, 30.0f}, Restaurant::Burger, nullptr);
    }
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), std::string(AutoplayReport::Header()) + "\n1,1,Burger,won,dishes,1,2,2.000,28.0,,,,0.00,1,0,0\n" +
                              "1,2,Burger,won,coins,18,30,1.667,30.0,,,,0.00,1,0,0\n");
    std::filesystem::remove(path);

    AutoplayReport bad;
    std::string error;
    EXPECT_FALSE(bad.Open("/nonexistent-folder/run.csv", error));
    EXPECT_NE(error.find("/nonexistent-folder/run.csv"), std::string::npos);
    EXPECT_FALSE(bad.IsOpen());
}

}  // namespace
