/*
 * Checks the engine's basic services: event dispatch, random ranges, the replaceable clock, log
 * output, frame time, motion along one axis and the bounded frame loop. These services are reached
 * through static calls, so their state outlives a test: the clock and log tests put back the fake
 * clock and the sink they installed. The tests built on EngineTest start from a reset engine,
 * drive it with Engine::Step and fixed frame lengths, and compare the results with values worked
 * out by hand.
 */
#include <gtest/gtest.h>

#include <set>

#include "EngineFixture.h"
#include "engine/Body1D.h"
#include "engine/Clock.h"
#include "engine/Event.h"
#include "engine/Log.h"
#include "engine/Random.h"

TEST(EventTest, HandlersMayUnsubscribeAndSubscribeDuringInvoke) {
    Event<int> ev;
    std::vector<std::string> calls;
    // Declared ahead of the lambdas because the first handler captures both by reference and reads
    // them during Invoke, after Subscribe has filled them in.
    Event<int>::Token second = 0, self = 0;
    self = ev.Subscribe([&](int v) {
        calls.push_back("self" + std::to_string(v));
        ev.Unsubscribe(self);
        ev.Unsubscribe(second);
        ev.Subscribe([&](int w) { calls.push_back("late" + std::to_string(w)); });
    });
    second = ev.Subscribe([&](int) { calls.push_back("second"); });
    ev.Subscribe([&](int v) { calls.push_back("third" + std::to_string(v)); });
    ev.Invoke(1);
    // A handler removed before its turn is skipped in the running Invoke, and one added during it
    // waits for the next Invoke.
    EXPECT_EQ(calls, (std::vector<std::string>{"self1", "third1"}));
    calls.clear();
    ev.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"third2", "late2"}));
    EXPECT_EQ(ev.SubscriberCount(), 2u);
    ev.Unsubscribe(12345);  // unknown: ignored
    ev.Clear();
    ev.Invoke(3);
    // calls was not cleared after Invoke(2), so a size of 2 means that Invoke(3) reached nobody.
    EXPECT_EQ(calls.size(), 2u);
}

TEST(RandomTest, SeededSequenceRepeatsAndRangesHoldTheirBounds) {
    Random::Seed(7);
    std::vector<int> a;
    for (int i = 0; i < 20; ++i) a.push_back(Random::Range(0, 1000));
    Random::Seed(7);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::Range(0, 1000), a[size_t(i)]);

    std::set<int> seen;
    // Integer ranges leave out the upper bound, so -2 to 3 has five values; 2000 draws make it
    // practically certain that each turns up. Float ranges may return their upper bound.
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
        float f = Random::Range(0.5f, 1.5f);
        ASSERT_GE(f, 0.5f);
        ASSERT_LE(f, 1.5f);
    }
    EXPECT_EQ(seen.size(), 5u);
    // An empty or reversed range gives its first argument instead of failing.
    EXPECT_EQ(Random::Range(4, 4), 4);
    EXPECT_EQ(Random::Range(4, 1), 4);
    EXPECT_EQ(Random::Range(2.0f, 1.0f), 2.0f);
    int lo = Random::Range(INT32_MIN, INT32_MAX);
    (void)lo;  // the span overflows int: must not be undefined behaviour
}

TEST(ClockTest, FakeClockAdvancesAndRoundTripsLocalTime) {
    LocalDateTime d{2026, 12, 23, 11, 19, 33};
    Clock::SetFake(Clock::FromLocal(d));
    EXPECT_TRUE(Clock::IsFake());
    EXPECT_EQ(Clock::LocalNow(), d);
    // 11:19:33 plus 45 minutes is 12:04:33, so the minutes have to carry into the hour.
    Clock::Advance(std::chrono::minutes(45));
    LocalDateTime later = Clock::LocalNow();
    EXPECT_EQ(later.hour, 12);
    EXPECT_EQ(later.minute, 4);
    EXPECT_EQ(later.dayOfWeek, 3);  // a Wednesday
    Clock::ClearFake();
    EXPECT_FALSE(Clock::IsFake());
    auto real = Clock::Now();
    EXPECT_GT(real, Clock::FromLocal({2020, 1, 1}));
}

TEST(LogTest, LinesGoToTheSinkWithTheirLevel) {
    std::vector<std::pair<Log::Level, std::string>> got;
    Log::SetSink([&](Log::Level l, const std::string& s) { got.emplace_back(l, s); });
    Log::Info("level %d of %s", 3, "burger");
    Log::Error("Facebook Error::::::%s", "denied");
    // The sink captures the local got, so it is removed before the assertions: a failing ASSERT
    // leaves the test at once.
    Log::SetSink(nullptr);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].first, Log::Level::Info);
    EXPECT_EQ(got[0].second, "level 3 of burger");
    EXPECT_EQ(got[1].first, Log::Level::Error);
    EXPECT_EQ(got[1].second, "Facebook Error::::::denied");
}

// Text from outside reaches log lines (a server's error, a file's value): no control character in it
// may reach the terminal, where an escape rewrites the screen and a line break forges a line.
TEST_F(EngineTest, LogLinesCarryNoControlCharacters) {
    std::vector<std::string> got;
    Log::SetSink([&](Log::Level, const std::string& s) { got.push_back(s); });
    struct Case {
        std::string mText, mLogged;
    } cases[] = {
        {"plain words, caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC", "plain words, caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC"},
        {"title \x1b]0;owned\x07 red \x1b[31m", "title \\x1b]0;owned\\x07 red \\x1b[31m"},
        {"two\n[error] forged\r\tline", "two\\x0a[error] forged\\x0d\\x09line"},
        {"del \x7f and an 8-bit escape \xC2\x9B" "2J", "del \\x7f and an 8-bit escape \\u009b2J"},
        {"\xC2\xA0no-break space stays", "\xC2\xA0no-break space stays"},
        {"ends in a lone \xC2", "ends in a lone \xC2"},
    };
    for (const Case& c : cases) {
        got.clear();
        Log::Error("Facebook Error::::::%s", c.mText.c_str());
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0], "Facebook Error::::::" + c.mLogged);
    }
    Log::SetSink(nullptr);
}

// Game time adds 0.5 * 1 and 0.5 * 0.5, giving 0.75, while real time adds the unscaled 0.5 twice.
// A negative scale is held at 0.
TEST_F(EngineTest, TimeTracksScaledAndUnscaledFrames) {
    Engine::Step(0.5f);
    Time::SetTimeScale(0.5f);
    Engine::Step(0.5f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.25f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.5f);
    EXPECT_FLOAT_EQ(Time::GameTime(), 0.75f);
    EXPECT_FLOAT_EQ(Time::RealTime(), 1.0f);
    EXPECT_EQ(Time::FrameCount(), 2u);
    Time::SetTimeScale(-3);
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    Engine::Step(-1.0f);  // a clock hiccup is not negative time
    EXPECT_FLOAT_EQ(Time::RealTime(), 1.0f);
}

TEST_F(EngineTest, BodyAcceleratesDragsCapsAndStops) {
    SceneObject* map = SceneObject::Create("map");
    auto* body = map->AddComponent<Body1D>();
    body->mMass = 2;
    body->AddForce(20);  // one frame of force: dv = 20 / 2 * 0.5
    Engine::Step(0.5f);
    EXPECT_FLOAT_EQ(body->Velocity(), 5.0f);
    // Velocity is updated before position: 5 * 0.5 = 2.5 in the very first step.
    EXPECT_FLOAT_EQ(map->Position().x, 2.5f);
    Engine::Step(0.5f);
    EXPECT_FLOAT_EQ(body->Velocity(), 5.0f) << "force lasts one step";

    body->mDrag = 2;
    Engine::Step(0.5f);
    // Drag divides: 5 / (1 + 2 * 0.5) = 2.5. Multiplying by 1 - 2 * 0.5 would have stopped the
    // body dead.
    EXPECT_FLOAT_EQ(body->Velocity(), 2.5f);

    body->mMaxSpeed = 1;
    body->AddForce(-1000);
    Engine::Step(0.5f);
    // The force alone changes velocity by -1000 / 2 * 0.5 = -250. The cap limits the size and
    // keeps the sign, and it comes after drag, which would otherwise have halved the -1.
    EXPECT_FLOAT_EQ(body->Velocity(), -1.0f);
    body->Stop();
    float x = map->Position().x;
    Engine::Step(0.5f);
    EXPECT_EQ(map->Position().x, x);

    Time::SetTimeScale(0);
    body->SetVelocity(3);
    Engine::Step(0.5f);
    EXPECT_EQ(map->Position().x, x) << "the map is on game time";
}

TEST_F(EngineTest, RunUntilStopsWhenThePredicateHolds) {
    EXPECT_TRUE(Engine::RunUntil([] { return Time::FrameCount() >= 5; }, 100));
    EXPECT_EQ(Time::FrameCount(), 5u);
    // The second call gives up after its own limit of 3 frames, so the count goes from 5 to 8.
    EXPECT_FALSE(Engine::RunUntil([] { return false; }, 3));
    EXPECT_EQ(Time::FrameCount(), 8u);
}
