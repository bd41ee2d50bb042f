// The analytics facade: the pairing rule, the throttle, the fixed events and AFTrack.

#include <gtest/gtest.h>

#include <set>

#include "sdk/crypto/Utils.h"
#include "tests/sdk/StatsTestBed.h"

using namespace sdk;
using testing_support::StatsTestBed;

namespace {

class AnalyticsTest : public StatsTestBed {
protected:
    // The parameters the last queued line carries, without the strategy member.
    nlohmann::json LastParameters() {
        // Reads the newest line, so the queue must not be empty; the caller asserts its size
        // first. The strategy member is dropped because otherwise it would have to stand in every
        // expected object.
        auto info = EventInfo(Queue().pendingLogs.back().logs);
        info.erase("strategy_id");
        return info;
    }
};

}  // namespace

TEST_F(AnalyticsTest, PairsBecomeParametersByThePairingRule) {
    // For a case with recorded set to false the parameters are not looked at, so the table gives
    // null there.
    struct Case {
        const char* name;
        TrackArgs pairs;
        bool recorded;
        nlohmann::json parameters;
    };
    // Elements are taken two at a time as key and value. A null key drops its pair, while a null
    // value is kept as kAbsentValue. A single element counts only if it is a map; otherwise the
    // event is recorded without parameters. Three elements cannot be paired, and the whole event
    // is dropped. True is written "True" and 7L "7".
    const Case cases[] = {
        {"pairs with an absent value", {"a", 1, "b", nullptr}, true, {{"a", "1"}, {"b", Analytics::kAbsentValue}}},
        {"an absent key skips its pair", {nullptr, 1, "c", 2}, true, {{"c", "2"}}},
        {"numbers and flags as text", {1.5, true, "n", 7L}, true, {{"1.5", "True"}, {"n", "7"}}},
        {"a repeated key keeps its first value", {"dup_key", "first", "dup_key", "second"}, true, {{"dup_key", "first"}}},
        {"no pairs", TrackArgs(std::vector<TrackArg>{}), true, nlohmann::json::object()},
        {"absent list", TrackArgs::Absent(), true, nlohmann::json::object()},
        {"one map", {EventParams{{"m", "v"}, {"w", "x"}}}, true, {{"m", "v"}, {"w", "x"}}},
        {"one element that is no map", {"x"}, true, nlohmann::json::object()},
        {"one absent element", {nullptr}, true, nlohmann::json::object()},
        {"odd length", {"a", 1, "b"}, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so the size check and LastParameters see only the line of this
        // case.
        Queue().pendingLogs.clear();
        Analytics::Track("pairs", c.pairs);
        if (!c.recorded) {
            EXPECT_TRUE(Queue().pendingLogs.empty());
            continue;
        }
        ASSERT_EQ(Queue().pendingLogs.size(), 1u);
        EXPECT_EQ(EventName(Queue().pendingLogs[0].logs), "pairs");
        EXPECT_EQ(LastParameters(), c.parameters);
    }
    // The repeated key is not dropped silently: its name must appear in a warning.
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "dup_key"));
    EXPECT_TRUE(uploads.empty());  // Track never sends at once
}

TEST_F(AnalyticsTest, ThrottledImmediateEventsGoThroughTheQueue) {
    // Without a throttle the event is uploaded inside the call and leaves nothing in the queue.
    Analytics::TrackImmediately("direct", TrackArgs{"a", 1});
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(EventName(uploads[0].Lines().at(0)), "direct");
    EXPECT_TRUE(Queue().pendingLogs.empty());
    uploads.clear();

    bool throttled = true;
    // The source is captured by reference and asked again at each event, so changing the variable
    // further down is enough to lift the throttle.
    Analytics::SetTrackThrottleSource([&] { return throttled; });
    Analytics::TrackImmediately("held");
    Analytics::TrackImmediately("held_pairs", TrackArgs{"a", 1});
    Analytics::TrackImmediately("held_full", 3, "v", 1, "", EventParams{{"k", "v"}});
    Analytics::TrackImmediately("odd", TrackArgs{"a"});  // one element: no parameters, still recorded
    Analytics::TrackImmediately("dropped", TrackArgs{"a", 1, "b"});
    EXPECT_TRUE(uploads.empty());
    // Five calls leave four lines, because the one with three elements is dropped under the
    // throttle too. Finding "odd" at index 3 shows that the lines also keep the order of the
    // calls.
    ASSERT_EQ(Queue().pendingLogs.size(), 4u);
    EXPECT_EQ(EventName(Queue().pendingLogs[0].logs), "held");
    EXPECT_EQ(EventName(Queue().pendingLogs[3].logs), "odd");

    // The queue's always-immediate event is sent at once even then.
    Analytics::TrackImmediately(BigDataFormat::kAlwaysImmediateEvent);
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(Queue().pendingLogs.size(), 4u);

    throttled = false;
    Analytics::TrackImmediately("direct_again");
    // One upload from the always-immediate event and one from this call; the four queued lines are
    // not sent along with it.
    EXPECT_EQ(uploads.size(), 2u);
}

TEST_F(AnalyticsTest, FixedEventsAreQueuedWithTheirIdsAndAFreshGuidEach) {
    // The session start is tracked twice on purpose: two events of the same name must still carry
    // different guids.
    Analytics::TrackLaunch();
    Analytics::TrackSessionStart();
    Analytics::TrackSessionStart();
    Analytics::TrackSessionEnd("1767225000000");
    EXPECT_TRUE(uploads.empty());
    const auto& lines = Queue().pendingLogs;
    ASSERT_EQ(lines.size(), 4u);
    const std::pair<const char*, const char*> expected[] = {
        {Analytics::kLaunchEvent, "4"},
        {Analytics::kSessionStartEvent, "8"},
        {Analytics::kSessionStartEvent, "8"},
        {Analytics::kSessionEndEvent, "9"},
    };
    std::set<std::string> guids;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Fields are read by position: 14 is the event name, 17 the status, 19 the event id. A
        // column added before them shifts all three.
        auto fields = Fields(lines[i].logs);
        EXPECT_EQ(fields[14], expected[i].first);
        EXPECT_EQ(fields[19], expected[i].second);
        EXPECT_EQ(fields[17], "1");  // status
        auto info = EventInfo(lines[i].logs);
        std::string guid = info[Analytics::kSessionIdKey];
        // 32 hex digits and four hyphens make 36 characters.
        EXPECT_EQ(guid.size(), 36u);
        guids.insert(guid);
    }
    // A set drops duplicates, so four entries mean that no guid was used twice.
    EXPECT_EQ(guids.size(), 4u);
    auto end = EventInfo(lines[3].logs);
    EXPECT_EQ(end[Analytics::kStartTimeKey], "1767225000000");
    // The start time is passed in and the end time is taken at the call. The comparison is exact
    // to the millisecond, so it needs DateTime::Now() to give the same value here as inside
    // TrackSessionEnd.
    EXPECT_EQ(end[Analytics::kEndTimeKey], std::to_string(Utils::ToMilliseconds(DateTime::Now())));
}

TEST_F(AnalyticsTest, AFTrackGoesToTheAttributionSdkOnly) {
    // The call without parameters must still hand the SDK an empty map, seen as {} in the record.
    Analytics::AFTrack("af_login_day_3");
    Analytics::AFTrack("af_purchase", EventParams{{"value", "1"}});
    EXPECT_EQ(attribution->Calls(), (std::vector<std::string>{"AppsFlyer.sendEvent(af_login_day_3,{})",
                                                              "AppsFlyer.sendEvent(af_purchase,{value=1})"}));
    EXPECT_TRUE(Queue().pendingLogs.empty());
    EXPECT_TRUE(uploads.empty());
}
