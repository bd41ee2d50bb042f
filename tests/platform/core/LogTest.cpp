/*
 * Sets the filter to Error and checks that the capture then holds just the Error and Exception
 * lines, in logging order.
 */
#include "platform/core/Log.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Log, FilterDropsLinesBelowItsLevel) {
    LogCapture capture;
    Log::SetFilter(LogLevel::Error);
    Log::Info("quiet");
    Log::Warning("quiet too");
    Log::Error("loud");
    Log::Exception("louder");
    auto lines = capture.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "loud");
    EXPECT_EQ(lines[1].level, LogLevel::Exception);
}
