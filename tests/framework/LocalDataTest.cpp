/*
 * Checks the stored player settings, the per-day counters and the prop counts through static
 * accessors that share one default key-value store. Daily counters are kept as "date|count" text,
 * with the date taken from server time, and a getter may itself write to the store. Prop counts
 * begin with the number supplied by a replaceable source and from then on live in the store. As
 * store, server time and source are all global, the fixture resets them around each test.
 */
#include "framework/data/LocalData.h"

#include <gtest/gtest.h>

#include "framework/data/LocalDataKeys.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/services/Files.h"
#include "platform/services/KeyValueStore.h"
#include "sdk/time/ServerTimeMgr.h"
#include "tests/support/TempDir.h"

using framework::LocalData;
using framework::LocalDataKeys;
using framework::PropType;

namespace {

class LocalDataTest : public ::testing::Test {
protected:
    // The directory is switched before the store is closed, so that the next access opens a store
    // in this test's own directory. Server time starts one minute before midnight, which lets a
    // short advance cross into a new day.
    void SetUp() override {
        platform::Files::SetDataDirectory(dir.path());
        platform::KeyValueStore::CloseDefault();
        sdk::ServerTimeMgr::Reset();
        sdk::ServerTimeMgr::SetServerNow("2024-05-01 23:59:00");
    }
    // The source is static and would otherwise outlive the test that installed it, handing its
    // counts to later tests.
    void TearDown() override {
        LocalData::SetFreePropCountSource(nullptr);
        sdk::ServerTimeMgr::Reset();
        platform::KeyValueStore::CloseDefault();
        platform::Files::SetDataDirectory({});
    }
    // The fallback text tells a key that was never written from one holding an empty or zero
    // value.
    std::string Stored(const char* key) { return platform::KeyValueStore::Default().GetString(key, "<absent>"); }
    // Members are constructed before SetUp runs, so the manual clock is already in place when the
    // server time is set.
    platform::ManualClock clock;
    testing_support::TempDir dir;
};

}  // namespace

TEST_F(LocalDataTest, FirstRunDefaults) {
    EXPECT_EQ(LocalData::GetLevel(), 1);
    EXPECT_TRUE(LocalData::GetMusic());
    EXPECT_TRUE(LocalData::GetSoundEffects());
    EXPECT_FALSE(LocalData::GetVibrate());
    EXPECT_TRUE(LocalData::GetRateUs());
    for (bool guide : {LocalData::GetGuideWelcome(), LocalData::GetGuideGame(), LocalData::GetGuideWithdraw(),
                       LocalData::GetGuideWithdraw1(), LocalData::GetGuideFillAccount()})
        EXPECT_TRUE(guide);
    EXPECT_EQ(LocalData::GetAdRevenue(), 100.0);
    EXPECT_EQ(LocalData::GetLastPlayAdTime(), sdk::DateTime::MinValue());
    EXPECT_EQ(LocalData::GetQuitDateTime(), sdk::DateTime::MinValue());
    EXPECT_EQ(LocalData::GetTotalOnlineTime(), 0);
    EXPECT_FALSE(LocalData::GetHasReplacePlayH5());
}

TEST_F(LocalDataTest, ValuesPersistAndAdRevenueKeepsSinglePrecision) {
    LocalData::SetLevel(12);
    LocalData::SetVibrate(true);
    LocalData::SetAdRevenue(0.1);
    auto quit = sdk::DateTime::FromParts(2024, 4, 30, 8, 0, 0, sdk::DateTimeKind::Utc);
    LocalData::SetQuitDateTime(quit);
    // Closing the store makes the reads below come from what was saved, not from an instance still
    // open.
    platform::KeyValueStore::CloseDefault();
    EXPECT_EQ(LocalData::GetLevel(), 12);
    EXPECT_TRUE(LocalData::GetVibrate());
    // 0.1 goes through a float and comes back as about 0.1000000015, so comparing with the double
    // 0.1 would fail.
    EXPECT_EQ(LocalData::GetAdRevenue(), static_cast<double>(0.1f));
    EXPECT_EQ(LocalData::GetQuitDateTime(), quit);
}

TEST_F(LocalDataTest, DailyCounterRestartsOnANewServerDay) {
    EXPECT_EQ(LocalData::GetTodayText(), "2024-05-01");
    EXPECT_EQ(LocalData::GetTodayVideoAdCount(), 0);  // fresh install stores today with 0
    EXPECT_EQ(Stored(LocalDataKeys::TodayVideoAdCount), "2024-05-01|0");
    // On the same day the setter stores the value it is given, so a caller reads, adds one and
    // writes back.
    LocalData::SetTodayVideoAdCount(LocalData::GetTodayVideoAdCount() + 1);
    LocalData::SetTodayVideoAdCount(LocalData::GetTodayVideoAdCount() + 1);
    EXPECT_EQ(LocalData::GetTodayVideoAdCount(), 2);

    // 23:59:00 plus 61 seconds is 00:00:01 on the next day.
    clock.Advance(61);  // past midnight, server time
    EXPECT_EQ(LocalData::GetTodayText(), "2024-05-02");
    LocalData::SetTodayVideoAdCount(5);  // first count of a new day is 1, whatever is given
    EXPECT_EQ(Stored(LocalDataKeys::TodayVideoAdCount), "2024-05-02|1");
    EXPECT_EQ(LocalData::GetTodayVideoAdCount(), 1);
    // Each counter carries its own date, so restarting one leaves the others to restart at their
    // own next access.
    EXPECT_EQ(LocalData::GetTodayInsAdCount(), 0);

    clock.SetWallMillis(0);  // the device clock does not move the day
    EXPECT_EQ(LocalData::GetTodayText(), "2024-05-02");
}

TEST_F(LocalDataTest, DamagedDailyCounterOfTodayCountsAsZeroAndIsKept) {
    auto& store = platform::KeyValueStore::Default();
    // All four begin with today's date but lack a plain whole number after the separator, or lack
    // the separator itself. The getter reports 0 without rewriting the text.
    for (std::string damaged : {"2024-05-01|", "2024-05-01|many", "2024-05-01", "2024-05-01|3x"}) {
        store.SetString(LocalDataKeys::TodayClickH5EntranceCount, damaged);
        platform::LogCapture capture;
        EXPECT_EQ(LocalData::GetTodayClickH5EntranceCount(), 0) << damaged;
        EXPECT_EQ(Stored(LocalDataKeys::TodayClickH5EntranceCount), damaged);
    }
    // Another day's text, damaged or not, is simply replaced.
    store.SetString(LocalDataKeys::TodayClickH5EntranceCount, "05/01/2024 00:00:00|x");
    EXPECT_EQ(LocalData::GetTodayClickH5EntranceCount(), 0);
    EXPECT_EQ(Stored(LocalDataKeys::TodayClickH5EntranceCount), "2024-05-01|0");
}

TEST_F(LocalDataTest, PropCountsStartFromTheConfiguration) {
    // Before the configuration is there nothing is stored.
    EXPECT_EQ(LocalData::GetPropCount(PropType::Remove), 0);
    LocalData::SetFreePropCountSource([](PropType type) -> std::optional<int> {
        switch (type) {
            case PropType::Back: return 1;
            case PropType::Remove: return 3;
            case PropType::Shuffle: return 2;
        }
        return std::nullopt;
    });
    EXPECT_EQ(LocalData::GetPropCount(PropType::Remove), 3);
    // This adds to the stored 3; the source is not asked again.
    LocalData::AddPropCount(PropType::Remove, -1);
    EXPECT_EQ(LocalData::GetPropCount(PropType::Remove), 2);
    // Shuffle has not been read before, so its free 2 is stored first and 2 + 4 gives 6.
    LocalData::AddPropCount(PropType::Shuffle, 4);  // the first call also takes the free count
    EXPECT_EQ(LocalData::GetPropCount(PropType::Shuffle), 6);
    // Stored, so a changed configuration no longer matters.
    LocalData::SetFreePropCountSource([](PropType) { return std::optional<int>(9); });
    EXPECT_EQ(LocalData::GetPropCount(PropType::Remove), 2);
    // Back was never read under the first source, so it takes its starting count from the new one:
    // 9, not 1.
    EXPECT_EQ(LocalData::GetPropCount(PropType::Back), 9);
}
