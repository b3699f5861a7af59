// A stop request from the operating system is noted, never acted on inside the handler.
#include <gtest/gtest.h>

#include <csignal>

#include "platform/ShutdownSignals.h"

TEST(ShutdownSignals, IntAndTermAreNotedAndTheProcessGoesOn) {
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        ShutdownSignals::Install();
        ShutdownSignals::Clear();
        EXPECT_FALSE(ShutdownSignals::Requested());
        ASSERT_EQ(std::raise(signal), 0);  // without the handler this would end the test program
        EXPECT_TRUE(ShutdownSignals::Requested());
        EXPECT_EQ(ShutdownSignals::Signal(), signal);
        ShutdownSignals::Clear();
        ShutdownSignals::Uninstall();
    }
    struct sigaction now {};
    sigaction(SIGTERM, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_DFL);
}
