/*
 * Checks what the ad event calls hand to analytics, then the JSON form of an ad record. The
 * tracker tests make a call, read back the recorded events and compare them, clearing the record
 * between calls so that each count covers one call. The record test needs no test bed: it fills a
 * record, parses its text and reads it back.
 */
#include "ads/tracking/ADEventTracker.h"

#include <gtest/gtest.h>

#include "ads/tracking/AdInfoExtra.h"
#include "tests/ads/AdsTestBed.h"

using ads::ADEventTracker;

namespace {

class ADEventTrackerTest : public testing_support::AdsTestBed {};

// Only the three failure steps carry status 0 and a message, and only impression and click are
// sent at once. The two trigger steps take no source argument and must report kTriggerSource.
TEST_F(ADEventTrackerTest, EachStepHasItsNameValueStatusMessageAndFourParameters) {
    struct Case {
        // Held as a function so that the call runs inside the loop, after the record is cleared,
        // and not while the table is built.
        std::function<void()> call;
        const char* name;
        const char* value;
        int status;
        const char* message;
        const char* source;
        bool immediate;
    };
    // The lambdas capture this by reference, so it has to outlive the table.
    const std::string scene = "chest_video";
    const Case cases[] = {
        {[&] { ADEventTracker::OnRequest("REWARDED", "rc", scene, std::string("max")); }, ADEventTracker::kRequestEvent,
         ADEventTracker::kRequestValue, 1, "", "max", false},
        {[&] { ADEventTracker::OnLoaded("REWARDED", "rc", scene, std::string("Mintegral")); },
         ADEventTracker::kLoadedEvent, ADEventTracker::kLoadedValue, 1, "", "Mintegral", false},
        {[&] { ADEventTracker::OnLoadFailure("REWARDED", "rc", scene, std::string("no fill"), std::string("max")); },
         ADEventTracker::kLoadFailureEvent, ADEventTracker::kLoadFailureValue, 0, "no fill", "max", false},
        {[&] { ADEventTracker::OnTriggeredSuccess("REWARDED", "rc", scene); }, ADEventTracker::kTriggeredEvent,
         ADEventTracker::kTriggeredValue, 1, "", ADEventTracker::kTriggerSource, false},
        {[&] { ADEventTracker::OnTriggeredFail("REWARDED", "rc", scene, std::string("no network")); },
         ADEventTracker::kTriggerFailEvent, ADEventTracker::kTriggerFailValue, 0, "no network",
         ADEventTracker::kTriggerSource, false},
        {[&] { ADEventTracker::OnImpression("REWARDED", "rc", scene, std::string("Mintegral")); },
         ADEventTracker::kImpressionEvent, ADEventTracker::kImpressionValue, 1, "", "Mintegral", true},
        {[&] { ADEventTracker::OnClicked("REWARDED", "rc", scene, std::string("Mintegral")); },
         ADEventTracker::kClickedEvent, ADEventTracker::kClickedValue, 1, "", "Mintegral", true},
        {[&] {
             ADEventTracker::OnShowFailure("REWARDED", "rc", scene, std::string("display error"), std::string("Bigo"));
         },
         ADEventTracker::kShowFailureEvent, ADEventTracker::kShowFailureValue, 0, "display error", "Bigo", false},
        {[&] { ADEventTracker::OnRewarded("REWARDED", "rc", scene, std::string("Bigo")); }, ADEventTracker::kRewardedEvent,
         ADEventTracker::kRewardedValue, 1, "", "Bigo", false},
    };
    for (auto& k : cases) {
        // Names the row in a failure message, as the rows share the same checks.
        SCOPED_TRACE(k.name);
        ForgetTracked();
        k.call();
        auto events = TrackedEvents();
        // Stops the test here on a wrong count, since events[0] on an empty list would be
        // undefined.
        ASSERT_EQ(events.size(), 1u);
        const auto& e = events[0];
        EXPECT_EQ(e.name, k.name);
        EXPECT_EQ(e.value, k.value);
        EXPECT_EQ(e.status, k.status);
        EXPECT_EQ(e.message, k.message);
        EXPECT_EQ(e.id, 0);
        EXPECT_EQ(e.immediate, k.immediate);
        EXPECT_EQ(e.Param("ad_type"), "REWARDED");
        EXPECT_EQ(e.Param("requestCode"), "rc");
        EXPECT_EQ(e.Param("ads_source"), k.source);
        EXPECT_EQ(e.Param("ad_id"), scene);
    }
}

// An absent scene or source must arrive as kAbsentValue, so the parameter is still present in the
// event.
TEST_F(ADEventTrackerTest, AbsentValuesTravelAsAbsentAndTheThrottleQueuesImmediateEvents) {
    ADEventTracker::OnRequest("INTER", "rc", std::nullopt, std::nullopt);
    // at(0) throws when nothing was tracked, which fails the test cleanly, and the event is copied
    // out of the returned list.
    auto e = TrackedEvents().at(0);
    EXPECT_EQ(e.Param("ad_id"), sdk::Analytics::kAbsentValue);
    EXPECT_EQ(e.Param("ads_source"), sdk::Analytics::kAbsentValue);

    ForgetTracked();
    // An impression is immediate in the table above; with the throttle source answering true, the
    // same call must still be tracked once, but not as immediate.
    sdk::Analytics::SetTrackThrottleSource([] { return true; });
    ADEventTracker::OnImpression("INTER", "rc", std::string("s"), std::string("n"));
    ASSERT_EQ(TrackedEvents().size(), 1u);
    EXPECT_FALSE(TrackedEvents()[0].immediate);
}

TEST(AdInfoExtraJson, CarriesTheTenMaxFieldsAndTheRequestCodeUnderTheirWireNames) {
    platform::MaxAdInfo info;
    info.AdUnitIdentifier = "unit";
    info.AdFormat = "REWARDED";
    info.NetworkName = "AppLovin";
    info.NetworkPlacement = "np";
    info.Placement = "p";
    info.CreativeIdentifier = "c";
    info.Revenue = 0.0123;
    info.RevenuePrecision = "exact";
    info.DspName = "dsp";
    // Only the first and third values are checked by key below; the second is covered just by the
    // comparison of the whole text.
    info.WaterfallInfo = {"wf", "test", 42};
    ads::AdInfoExtra record(info);
    // The request code is not among the values taken from info, so it is set on the record itself.
    record.requestCode = "rc";
    auto j = nlohmann::json::parse(record.ToJson());
    EXPECT_EQ(j["requestCode"], "rc");
    EXPECT_EQ(j["AdUnitIdentifier"], "unit");
    EXPECT_EQ(j["AdFormat"], "REWARDED");
    EXPECT_EQ(j["NetworkName"], "AppLovin");
    EXPECT_EQ(j["NetworkPlacement"], "np");
    EXPECT_EQ(j["Placement"], "p");
    EXPECT_EQ(j["CreativeIdentifier"], "c");
    // Compared with a tolerance of a few units in the last place, as the number has been through
    // text.
    EXPECT_DOUBLE_EQ(j["Revenue"].get<double>(), 0.0123);
    EXPECT_EQ(j["RevenuePrecision"], "exact");
    EXPECT_EQ(j["DspName"], "dsp");
    EXPECT_EQ(j["WaterfallInfo"]["Name"], "wf");
    EXPECT_EQ(j["WaterfallInfo"]["LatencyMillis"], 42);
    // Comparing the two texts catches a field that is written but not read back. It cannot catch a
    // wrong key used both ways, which is why the keys are spelled out above.
    auto back = j.get<ads::AdInfoExtra>();
    EXPECT_EQ(back.ToJson(), record.ToJson());
    // A record made without ad info has no waterfall object. Indexing a missing key also yields
    // null here, so the check accepts a null value and an absent key alike.
    EXPECT_TRUE(nlohmann::json::parse(ads::AdInfoExtra().ToJson())["WaterfallInfo"].is_null());
}

}  // namespace
