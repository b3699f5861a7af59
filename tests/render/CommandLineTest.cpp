/*
 * Feeds argument lists to a small command line with one flag and three options, and checks the
 * parsed values and the error texts. Make declares the options first, since Parse judges each
 * argument by what was declared. Values stay text until GetFloat or GetInt converts them.
 */
#include <gtest/gtest.h>

// The command line class lives with the app's main(); compiled in here to be tested on its own.
#include "app/CommandLine.cpp"

namespace {
CommandLine Make() {
    CommandLine cl;
    cl.AddFlag("headless", "no window");
    cl.AddOption("at", "SECONDS", "screenshot time");
    cl.AddOption("screenshot", "FILE", "png");
    cl.AddOption("frames", "N", "frames");
    return cl;
}
}  // namespace

TEST(CommandLine, ParsesFlagsAndBothValueForms) {
    CommandLine cl = Make();
    // -3 is accepted as the value of --frames, while --headless after --at is refused in the next
    // test.
    ASSERT_TRUE(cl.Parse({"--headless", "--at", "2.5", "--screenshot=shot.png", "--frames", "-3"})) << cl.Error();
    EXPECT_TRUE(cl.Has("headless"));
    double at = 0;
    EXPECT_TRUE(cl.GetFloat("at", at));
    EXPECT_DOUBLE_EQ(at, 2.5);
    EXPECT_EQ(cl.Get("screenshot"), "shot.png");
    long long n = 0;
    EXPECT_FALSE(cl.GetInt("frames", n) && n > 0) << "a negative count parses but the app refuses it";
    EXPECT_EQ(cl.Get("missing", "fallback"), "fallback");
    EXPECT_NE(cl.Usage().find("--screenshot FILE"), std::string::npos);
}

TEST(CommandLine, RejectsWhatItDoesNotKnow) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    const Case cases[] = {
        {{"--nope"}, "unknown option --nope"},
        {{"--at"}, "--at needs a value"},
        {{"--at", "--headless"}, "--at needs a value"},
        {{"--headless=1"}, "takes no value"},
        {{"stray"}, "unexpected argument"},
    };
    for (const Case& c : cases) {
        CommandLine cl = Make();
        EXPECT_FALSE(cl.Parse(c.args));
        EXPECT_NE(cl.Error().find(c.error), std::string::npos) << cl.Error();
    }
    CommandLine cl = Make();
    // Parse succeeds although neither value is a number; the getters find that out, and 12x must
    // not pass as 12.
    ASSERT_TRUE(cl.Parse({"--at", "soon", "--frames", "12x"}));
    double at = 7;
    long long n = 7;
    EXPECT_FALSE(cl.GetFloat("at", at));
    EXPECT_FALSE(cl.GetInt("frames", n));
    // A failed getter leaves its output alone, so a default set beforehand survives.
    EXPECT_EQ(at, 7);
    EXPECT_EQ(n, 7);
}
