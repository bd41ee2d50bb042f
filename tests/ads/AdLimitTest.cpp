/*
 * Checks the rules that decide whether an H5 page may open: country, hours of the day, and daily
 * and lifetime caps. The limits are read from JSON, the opens so far come from the key-value store
 * under the id passed along, and the hour comes from the server time that a test sets. A cap is
 * judged against these stored counts, so tests prepare the store before asking.
 */
#include "ads/throttle/AdLimit.h"

#include <gtest/gtest.h>

#include "ads/waterfall/WaterFallH5Helper.h"
#include "tests/ads/AdsTestBed.h"

using ads::AdLimit;
using ads::WaterFallH5Helper;

namespace {

class AdLimitTest : public testing_support::AdsTestBed {
protected:
    // Bad JSON and bad field values both surface as exceptions from this one call, which the tests
    // of refused input build on.
    static AdLimit Read(const std::string& json) { return nlohmann::json::parse(json).get<AdLimit>(); }
    // Half past the hour shows that a closing hour is closed throughout: with "9#12", 11:30 is
    // open and 12:30 is not.
    void At(int hour) {
        char text[32];
        std::snprintf(text, sizeof text, "2026-01-01 %02d:30:00", hour);
        sdk::ServerTimeMgr::SetServerNow(text);
    }
};

TEST_F(AdLimitTest, CountryIsMatchedWholeIgnoringCaseAndEmptyMatchesAll) {
    EXPECT_TRUE(ads::MatchesCountry(Read(R"({"country":""})"), 1, "BR"));
    EXPECT_TRUE(ads::MatchesCountry(Read(R"({"country":"br"})"), 1, "BR"));
    EXPECT_FALSE(ads::MatchesCountry(Read(R"({"country":"BRA"})"), 1, "BR"));
    EXPECT_FALSE(ads::MatchesCountry(Read(R"({"country":"US"})"), 1, "BR"));
}

TEST_F(AdLimitTest, HourRangesAdmitStartUpToButNotIncludingEnd) {
    // Some cap has to be set for the hours to be looked at. With no opens recorded, the cap of 5
    // cannot close anything itself. The end 24 keeps the second range open until midnight.
    AdLimit limit = Read(R"({"dailyH5Limit":5,"lifeTimeH5Limit":-1,"rangeStr":"9#12&20#24"})");
    for (int hour = 0; hour < 24; ++hour) {
        SCOPED_TRACE(hour);
        At(hour);
        bool open = (hour >= 9 && hour < 12) || hour >= 20;
        EXPECT_EQ(ads::IsWithinLimits(limit, 7), open);
    }
}

TEST_F(AdLimitTest, OnlyMinusOneMeansNoLimit) {
    At(3);  // outside the ranges below
    struct Case {
        const char* json;
        int dailyOpens;
        int totalOpens;
        bool open;
    };
    // A count equal to the cap is closed: 2 of 3 opens leaves room, 3 of 3 does not. A cap of -2
    // is an ordinary number that zero opens already reach.
    const Case cases[] = {
        {R"({"dailyH5Limit":-1,"lifeTimeH5Limit":-1,"rangeStr":"9#12"})", 50, 50, true},  // hours not consulted
        {R"({"dailyH5Limit":0,"lifeTimeH5Limit":-1,"rangeStr":"0#24"})", 0, 0, false},
        {R"({"dailyH5Limit":-2,"lifeTimeH5Limit":-1,"rangeStr":"0#24"})", 0, 0, false},
        {R"({"dailyH5Limit":3,"lifeTimeH5Limit":-1,"rangeStr":"0#24"})", 2, 0, true},
        {R"({"dailyH5Limit":3,"lifeTimeH5Limit":-1,"rangeStr":"0#24"})", 3, 0, false},
        {R"({"dailyH5Limit":-1,"lifeTimeH5Limit":4,"rangeStr":"0#24"})", 0, 4, false},
        {R"({"dailyH5Limit":-1,"lifeTimeH5Limit":4,"rangeStr":"0#24"})", 0, 3, true},
        {R"({"dailyH5Limit":3,"lifeTimeH5Limit":-1,"rangeStr":"9#12"})", 0, 0, false},
        // A limit without hours leaves the hours unrestricted.
        {R"({"dailyH5Limit":3,"lifeTimeH5Limit":-1})", 0, 0, true},
    };
    int id = 100;
    for (auto& k : cases) {
        SCOPED_TRACE(k.json);
        // A fresh id per case keeps its counters apart from those of the cases before.
        ++id;
        for (int i = 0; i < k.dailyOpens; ++i) WaterFallH5Helper::AddDailyOpen(id);
        platform::KeyValueStore::Default().SetInt(std::to_string(id) + WaterFallH5Helper::kTotalOpenSuffix, k.totalOpens);
        EXPECT_EQ(ads::IsWithinLimits(Read(k.json), id), k.open);
    }
}

TEST_F(AdLimitTest, RangeTextsThatAreNotNumbersFailTheReadAndShortPairsAreSkipped) {
    EXPECT_ANY_THROW(Read(R"({"rangeStr":"9#x"})"));
    EXPECT_ANY_THROW(Read(R"({"rangeStr":"9#12&"})"));
    // The piece "9" has no end and is dropped, while "10#11" is kept as {10, 11}. A piece that is
    // there but no number is an error instead.
    AdLimit limit = Read(R"({"rangeStr":"9&10#11"})");
    ASSERT_TRUE(limit.hourRanges);
    EXPECT_EQ(*limit.hourRanges, (std::vector<std::pair<int, int>>{{10, 11}}));
    EXPECT_FALSE(Read(R"({"rangeStr":""})").hourRanges.has_value());
}

TEST_F(AdLimitTest, LimitsThatAreNoWholeNumbersInRangeFailTheRead) {
    // 4294967296 is 2 to the power of 32. Cut down to 32 bits it would turn into 0, a valid cap,
    // so it must be refused and not narrowed.
    for (const char* json : {R"({"dailyH5Limit":2.5})", R"({"dailyH5Limit":1e300})", R"({"lifeTimeH5Limit":4294967296})",
                             R"({"lifeTimeH5Limit":-4294967296})"}) {
        EXPECT_ANY_THROW(Read(json)) << json;
    }
    EXPECT_EQ(Read(R"({"dailyH5Limit":3.0})").dailyH5Limit, 3);
}

TEST_F(AdLimitTest, DailyOpensStartAfreshWithTheServerDateAndLifetimeOpensNever) {
    const std::string key = std::string("9") + WaterFallH5Helper::kDailyOpenSuffix;
    WaterFallH5Helper::AddDailyOpen(9);
    WaterFallH5Helper::AddDailyOpen(9);
    WaterFallH5Helper::AddTotalOpen(9);
    // The date is stored with the count, so one key serves all days.
    EXPECT_EQ(platform::KeyValueStore::Default().GetString(key), "2026-01-01|2");
    EXPECT_EQ(WaterFallH5Helper::GetDailyOpenCount(9), 2);

    NextServerDay();
    EXPECT_EQ(WaterFallH5Helper::GetDailyOpenCount(9), 0);
    // Reading on a new date rewrites the entry, not just the returned value. The lifetime count
    // has no date and survives.
    EXPECT_EQ(platform::KeyValueStore::Default().GetString(key), "2026-01-02|0");
    WaterFallH5Helper::AddDailyOpen(9);
    EXPECT_EQ(WaterFallH5Helper::GetDailyOpenCount(9), 1);
    EXPECT_EQ(WaterFallH5Helper::GetTotalOpenCount(9), 1);

    platform::KeyValueStore::Default().SetString(key, "2026-01-02|lots");
    EXPECT_EQ(WaterFallH5Helper::GetDailyOpenCount(9), 0);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "does not read"));
}

}  // namespace
