/*
 * Moves a hand-driven platform clock and checks what the static server clock reports: time since
 * the reset at first, then the anchor plus the time elapsed on the monotonic clock or on an
 * injected source. Anchor and source are process-wide state, so the tests that set them reset
 * before they start and again at their end. Anchoring takes a date text in one strict form and
 * leaves the old anchor in place when the text is refused.
 */
#include "sdk/time/ServerTimeMgr.h"

#include <gtest/gtest.h>

#include "platform/core/Clock.h"

using sdk::DateTime;
using sdk::ServerTimeMgr;

TEST(ServerTimeMgr, ZeroUntilAnchoredThenFollowsTheMonotonicClockOnly) {
    platform::ManualClock clock;
    ServerTimeMgr::Reset();
    clock.Advance(5.4);
    EXPECT_EQ(ServerTimeMgr::GetRealTimeStamp(), 0.0);
    // The two getters differ while no anchor is set: the date runs from the epoch, with 5.4 s cut
    // to 5, while the timestamp stays 0.
    EXPECT_EQ(ServerTimeMgr::GetRealDateTime(), DateTime::Epoch().AddSeconds(5));

    ASSERT_TRUE(ServerTimeMgr::SetServerNow("2024-05-01 00:00:00"));
    // Midnight UTC of that date in Unix seconds, 19844 days of 86400 s.
    const double anchored = 1714521600;
    EXPECT_DOUBLE_EQ(ServerTimeMgr::GetRealTimeStamp(), anchored);
    clock.Advance(90.7);
    EXPECT_NEAR(ServerTimeMgr::GetRealTimeStamp(), anchored + 90.7, 1e-6);
    EXPECT_EQ(ServerTimeMgr::GetRealDateTime(), DateTime::FromParts(2024, 5, 1, 0, 1, 30));

    clock.SetWallMillis(clock.Wall() + 86'400'000LL * 3);  // the device clock jumps
    EXPECT_NEAR(ServerTimeMgr::GetRealTimeStamp(), anchored + 90.7, 1e-6);
    EXPECT_EQ(ServerTimeMgr::GetRealDateTime(), DateTime::FromParts(2024, 5, 1, 0, 1, 30));
    ServerTimeMgr::Reset();
}

// A replay's frame clock in place of the machine's: however long the machine takes,
// server time has moved exactly as far as the frames have.
TEST(ServerTimeMgr, WithARealtimeSourceFollowsItAndNotTheMonotonicClock) {
    platform::ManualClock clock;
    ServerTimeMgr::Reset();
    double frames = 0;
    // The source reads frames by reference, so it has to be taken out again before this function
    // returns.
    ServerTimeMgr::SetRealtimeSource([&] { return frames; });
    ASSERT_TRUE(ServerTimeMgr::SetServerNow("2024-05-01 00:00:00"));
    const double anchored = 1714521600;
    clock.Advance(600);  // a slow machine
    frames = 2.5;
    EXPECT_DOUBLE_EQ(ServerTimeMgr::GetRealTimeStamp(), anchored + 2.5);
    EXPECT_EQ(ServerTimeMgr::GetRealDateTime(), DateTime::FromParts(2024, 5, 1, 0, 0, 2));

    ServerTimeMgr::SetRealtimeSource(nullptr);
    ServerTimeMgr::Reset();
    clock.Advance(3);
    // Reset starts the count afresh: the 600 s that passed earlier are not part of the 3.
    EXPECT_EQ(ServerTimeMgr::GetRealDateTime(), DateTime::Epoch().AddSeconds(3));  // the monotonic clock again
    ServerTimeMgr::Reset();
}

TEST(ServerTimeMgr, MalformedServerTimeKeepsThePreviousAnchor) {
    platform::ManualClock clock;
    ServerTimeMgr::Reset();
    ASSERT_TRUE(ServerTimeMgr::SetServerNow("2024-05-01 12:00:00"));
    // Dates are checked against the calendar, so 29 February fails for 2023 and passes for 2024
    // below. Seconds end at 59 and hours at 23, and a sign or a space cannot stand in for a digit.
    for (const char* bad : {"", "2024-05-01", "2024/05/01 12:00:00", "2024-02-31 00:00:00", "2024-05-01 12:00:00x",
                            "1714521600", " 2024-05-01 12:00:00", "2024-05-01 12:00:00 ", "2024-05-01 12:00:60",
                            "2024-05-01 12:00:61", "2024-05-01 12:60:00", "2024-05-01 24:00:00", "0000-01-01 00:00:00",
                            "2024-5-01 12:00:00", "2024-05-01  2:00:00", "+024-05-01 12:00:00", "2023-02-29 00:00:00"})
        EXPECT_FALSE(ServerTimeMgr::SetServerNow(bad)) << bad;
    EXPECT_EQ(ServerTimeMgr::GetRealDateTime(), DateTime::FromParts(2024, 5, 1, 12));
    // The edges of the form itself.
    ASSERT_TRUE(ServerTimeMgr::SetServerNow("2024-02-29 23:59:59"));
    EXPECT_EQ(ServerTimeMgr::GetRealDateTime(), DateTime::FromParts(2024, 2, 29, 23, 59, 59));
    EXPECT_TRUE(ServerTimeMgr::SetServerNow("0001-01-01 00:00:00"));
    ServerTimeMgr::Reset();
}

TEST(ServerTimeMgr, SecondsToDateTime) {
    EXPECT_EQ(ServerTimeMgr::SecondsToDateTime("0"), DateTime::Epoch());
    EXPECT_EQ(ServerTimeMgr::SecondsToDateTime("86400"), DateTime::FromParts(1970, 1, 2));
    EXPECT_EQ(ServerTimeMgr::SecondsToDateTime("abc"), DateTime::Epoch());
    EXPECT_EQ(ServerTimeMgr::SecondsToDateTime("99999999999999999"), DateTime::Epoch());
}
