/*
 * Checks when a throttled ad unit counts as blocked, how its counters are stored and how its
 * config is read from JSON. An AdThrottle shares its ThrottleConfig with the test and reads the
 * rules from it when asked, while the day's shows, clicks and clicks per show sit in the key-value
 * store. Blocking thus depends on the config, the store, the user's active day and the attribution
 * channel, which is why the table test resets that state before each case.
 */
#include "ads/throttle/AdThrottle.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/ads/AdsTestBed.h"

using ads::AdThrottle;
using ads::ThrottleConfig;

namespace {

class AdThrottleTest : public testing_support::AdsTestBed {
protected:
    // A unit that no rule blocks until a test sets one.
    static std::shared_ptr<ThrottleConfig> Open() {
        auto c = std::make_shared<ThrottleConfig>();
        c->videoID = "v1";
        c->insID = "i1";
        // The rules are opened in two ways: a negative cap switches the cap off, and the minimums
        // of 1000 shows lie far above the counts that the tests set.
        c->maxDisplay = -1;
        c->illegalClickRate_MinCount = 1000;
        c->illegalClickRate_MaxRate = 100;
        c->illegalMultiClick_MinShowCount = 1000;
        c->illegalMultiClick_MaxClickCount = 3;
        c->SetNetworkNameStr("AppLovin#Mintegral");
        return c;
    }
};

TEST_F(AdThrottleTest, TrackedNetworksAreCaseInsensitiveContainment) {
    auto c = Open();
    AdThrottle t(c);
    EXPECT_TRUE(t.IsTrackedNetwork("APPLOVIN"));
    // The configured name is looked for inside the reported one, so "Mintegral" also covers
    // "Mintegral Bidding".
    EXPECT_TRUE(t.IsTrackedNetwork("Mintegral Bidding"));
    EXPECT_FALSE(t.IsTrackedNetwork("Bigo"));
    EXPECT_FALSE(t.IsTrackedNetwork(""));

    // With no name list at all no network is tracked, unlike a list that holds an empty entry.
    c->networkNames.reset();
    EXPECT_FALSE(AdThrottle(c).IsTrackedNetwork("AppLovin"));
    c->networkNames = std::vector<std::string>{""};  // an empty entry tracks every named network
    EXPECT_TRUE(AdThrottle(c).IsTrackedNetwork("Anything"));
    EXPECT_FALSE(AdThrottle(c).IsTrackedNetwork(""));
}

TEST_F(AdThrottleTest, EachRuleBlocksInItsOrderAndDefaultConfigsNever) {
    struct Case {
        const char* what;
        std::function<void(ThrottleConfig&, AdThrottle&)> set;
        const char* scene;
        bool blocked;
    };
    // Each case changes one rule of the open unit, so a block can only come from that rule. Scenes
    // are searched as text in the served list: "chest" passes because it is part of "chest_video".
    const std::vector<Case> cases = {
        {"open unit", [](ThrottleConfig&, AdThrottle&) {}, "chest_video", false},
        {"scene served (containment)",
         [](ThrottleConfig& c, AdThrottle&) { c.adSceneStr = "chest_video,pass_video"; }, "pass_video", false},
        {"scene part of a served name",
         [](ThrottleConfig& c, AdThrottle&) { c.adSceneStr = "chest_video,pass_video"; }, "chest", false},
        {"scene not served", [](ThrottleConfig& c, AdThrottle&) { c.adSceneStr = "chest_video,pass_video"; },
         "float_video", true},
        {"no scene asked", [](ThrottleConfig& c, AdThrottle&) { c.adSceneStr = "chest_video"; }, "", false},
        {"cap 0 blocks at once", [](ThrottleConfig& c, AdThrottle&) { c.maxDisplay = 0; }, "", true},
        {"cap reached",
         [](ThrottleConfig& c, AdThrottle& t) {
             c.maxDisplay = 2;
             t.SetDailyShowCount(2);
         },
         "", true},
        {"cap not reached",
         [](ThrottleConfig& c, AdThrottle& t) {
             c.maxDisplay = 2;
             t.SetDailyShowCount(1);
         },
         "", false},
        {"negative cap never", [](ThrottleConfig& c, AdThrottle& t) {
             // Compared as a plain number, -5 would be reached by 99 shows; negative caps are left
             // out before the comparison.
             c.maxDisplay = -5;
             t.SetDailyShowCount(99);
         }, "", false},
        {"excluded channel", [](ThrottleConfig& c, AdThrottle&) { c.invalidChannelStr = "PENDING,facebook"; }, "",
         true},
        {"no shows, no clicks: rate is NaN", [](ThrottleConfig& c, AdThrottle&) {
             // A minimum of 0 lets the rule run without shows. 0 divided by 0 is NaN, and a
             // comparison with NaN is false, so the unit stays open.
             c.illegalClickRate_MinCount = 0;
             c.illegalClickRate_MaxRate = 50;
         }, "", false},
        {"no shows, one click: rate is infinite", [](ThrottleConfig& c, AdThrottle& t) {
             c.illegalClickRate_MinCount = 0;
             c.illegalClickRate_MaxRate = 50;
             t.SetDailyClickCount(1);
         }, "", true},
        {"click rate at its limit", [](ThrottleConfig& c, AdThrottle& t) {
             // 2 clicks in 4 shows are 50 percent. Both bounds include their limit: 4 shows meet
             // the minimum of 4, and 50 meets the rate of 50.
             c.illegalClickRate_MinCount = 4;
             c.illegalClickRate_MaxRate = 50;
             t.SetDailyShowCount(4);
             t.SetDailyClickCount(2);
         }, "", true},
        {"click rate below its minimum shows", [](ThrottleConfig& c, AdThrottle& t) {
             // The rate is 100 percent here, but 4 shows are too few for the rule to be applied.
             c.illegalClickRate_MinCount = 5;
             c.illegalClickRate_MaxRate = 50;
             t.SetDailyShowCount(4);
             t.SetDailyClickCount(4);
         }, "", false},
        {"multi-click minimum 0 always blocks",
         [](ThrottleConfig& c, AdThrottle&) { c.illegalMultiClick_MinShowCount = 0; }, "", true},
        {"two shows of 3+ clicks reach a minimum of 2", [](ThrottleConfig& c, AdThrottle& t) {
             // A show counts when it has at least 3 clicks. In {3, 1, 4} the first and last do,
             // which makes 2 and reaches the minimum; {3, 1, 2} has just one.
             c.illegalMultiClick_MinShowCount = 2;
             t.SaveShowClickCounts({3, 1, 4});
         }, "", true},
        {"one show of 3+ clicks is under a minimum of 2", [](ThrottleConfig& c, AdThrottle& t) {
             c.illegalMultiClick_MinShowCount = 2;
             t.SaveShowClickCounts({3, 1, 2});
         }, "", false},
    };
    for (auto& k : cases) {
        SCOPED_TRACE(k.what);
        ads::Ad::ResetForTests();
        // Counters written by an earlier case live in the store under the same ids, and the
        // conversion info has a cached copy besides, so both have to be cleared.
        platform::KeyValueStore::Default().DeleteAll();
        sdk::QueltAppsflyerAdapter::ForgetCachedConversionInfo();
        auto c = Open();
        AdThrottle t(c);
        // The throttle already exists when the config is changed, and it sees the change because
        // both hold the same object. The same goes for isDefault below, which overrides whatever
        // rule has just blocked.
        k.set(*c, t);
        EXPECT_EQ(t.IsBlocked(k.scene), k.blocked);
        c->isDefault = true;
        EXPECT_FALSE(t.IsBlocked(k.scene));
    }
}

TEST_F(AdThrottleTest, CountersAreSharedByConfigAndStartAfreshOnANewActiveDay) {
    auto c = Open();
    // Two throttles for one config, as for its video and its interstitial. The key prefix is built
    // from both ids, "v1" and "i1", so they count into the same entries: one show each makes 2.
    AdThrottle video(c), interstitial(c);
    EXPECT_EQ(video.keyPrefix(), "v1i1");
    video.AddDailyShow();
    interstitial.AddDailyShow();
    video.AddDailyClick();
    EXPECT_EQ(interstitial.GetDailyShowCount(), 2);
    EXPECT_EQ(interstitial.GetDailyClickCount(), 1);
    EXPECT_TRUE(platform::KeyValueStore::Default().HasKey(std::string("v1i1") + AdThrottle::kDailyShowSuffix + "3"));

    // The active day ends the key, so day 4 starts with missing entries that read as 0, and day 3
    // keeps its own.
    user->ActiveDays = 4;
    EXPECT_EQ(video.GetDailyShowCount(), 0);
    EXPECT_EQ(video.GetDailyClickCount(), 0);
    user->ActiveDays = 3;
    EXPECT_EQ(video.GetDailyShowCount(), 2);
}

TEST_F(AdThrottleTest, ShowClicksAreKeptOnlyForClickedShowsOfTrackedNetworks) {
    AdThrottle t(Open());
    // Of the four records two stay. A show without clicks says nothing about repeated clicking,
    // and Bigo is not among the configured networks. The lower-case name still matches.
    t.RecordShowClicks("AppLovin", 2);
    t.RecordShowClicks("AppLovin", 0);
    t.RecordShowClicks("Bigo", 5);
    t.RecordShowClicks("mintegral", 1);
    EXPECT_EQ(t.GetShowClickCounts(), (std::vector<int>{2, 1}));
}

TEST_F(AdThrottleTest, AnUnreadableClickListIsLoggedAndReadAsEmpty) {
    AdThrottle t(Open());
    // A list cut off in the middle. Reading it must not throw, as the blocking check goes through
    // the same list.
    platform::KeyValueStore::Default().SetString(std::string("v1i1") + AdThrottle::kShowClicksSuffix + "3", "[1,");
    EXPECT_TRUE(t.GetShowClickCounts().empty());
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "does not read"));
}

// Needs no bed, since reading a config touches neither the store nor the clock. In both pairs the
// number of shows comes first: "5#30" means a rate limit of 30 from 5 shows on.
TEST(ThrottleConfigJson, ReadsTheWireFormsAndRefusesBadPairs) {
    auto c = nlohmann::json::parse(R"({"videoID":"v","insID":"i","floor":0.5,"networkNameStr":"Bigo#AppLovin",
        "illegalClickRate":"5#30","illegalMultiClick":"3#4","maxDisplay":-1,"isDefault":false,"extra":"x"})")
                 .get<ThrottleConfig>();
    EXPECT_EQ(c.networkNameStr, "Bigo#AppLovin");
    EXPECT_EQ(*c.networkNames, (std::vector<std::string>{"Bigo", "AppLovin"}));
    EXPECT_EQ(c.illegalClickRate_MinCount, 5);
    EXPECT_EQ(c.illegalClickRate_MaxRate, 30);
    EXPECT_EQ(c.illegalMultiClick_MinShowCount, 3);
    EXPECT_EQ(c.illegalMultiClick_MaxClickCount, 4);
    EXPECT_DOUBLE_EQ(c.floor, 0.5);
    EXPECT_EQ(c.maxDisplay, -1);
    EXPECT_FALSE(nlohmann::json::parse("{}").get<ThrottleConfig>().networkNames.has_value());

    // A pair with one part, a pair whose second part is no number, and a number where a text
    // belongs. Reading stops with an exception instead of leaving a half-filled rule.
    for (const char* bad : {R"({"illegalClickRate":"5"})", R"({"illegalMultiClick":"3#x"})", R"({"videoID":7})"}) {
        SCOPED_TRACE(bad);
        EXPECT_ANY_THROW(nlohmann::json::parse(bad).get<ThrottleConfig>());
    }
}

}  // namespace
