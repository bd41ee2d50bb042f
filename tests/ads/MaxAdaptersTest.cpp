/*
 * Drives the MAX adapters through a scripted SDK. A test makes an adapter, whose Init may start a
 * load, then raises the SDK's notices by hand: loaded, displayed, clicked, rewarded, hidden or
 * failed. The results are read from the callback texts in said, the show events in adShow, the
 * SDK's call log and the tracked events. These records grow through a test, so a later phase
 * clears them or counts on from the earlier total. Retry waits pass through Wait, and work left to
 * the dispatcher runs at Frame.
 */
#include <gtest/gtest.h>

#include "ads/Ad.h"
#include "ads/max/MaxBannerAd.h"
#include "ads/max/MaxInterstitialAd.h"
#include "ads/max/MaxOpenAd.h"
#include "ads/max/MaxRewardVideoAd.h"
#include "ads/tracking/ADEventTracker.h"
#include "tests/ads/AdsTestBed.h"

using namespace ads;
using platform::FakeMaxSdk;
using platform::MaxAdFormat;

namespace {

class MaxAdaptersTest : public testing_support::AdsTestBed {
protected:
    void SetUp() override {
        AdsTestBed::SetUp();
        // The flag is true for a display and false for a close or a failed display, so one normal
        // video show leaves {true, false}.
        sdk::Events::onAdShowEvent().Add([this](bool shown) { adShow.push_back(shown); });
    }

    // Each call builds a new object, so adapters made with the default argument of Make share no
    // config. With these values the unit is not blocked.
    static std::shared_ptr<ThrottleConfig> Config() {
        auto c = std::make_shared<ThrottleConfig>();
        c->videoID = "v1";
        c->insID = "i1";
        c->openID = "o1";
        c->banID = "b1";
        c->isDefault = true;
        c->maxDisplay = -1;
        c->SetNetworkNameStr("AppLovin");
        return c;
    }
    // A config that blocks at once (daily cap 0), tracking AppLovin.
    static std::shared_ptr<ThrottleConfig> Capped() {
        // The network name stays as Config set it, and the block follows that name: an ad from
        // another network still gets its revenue as score.
        auto c = Config();
        c->isDefault = false;
        c->maxDisplay = 0;
        return c;
    }
    // T has to be named by the caller, since no argument carries it. Init runs here, so a load may
    // already be in flight when the adapter is returned.
    template <class T>
    std::shared_ptr<T> Make(std::shared_ptr<ThrottleConfig> config = Config()) {
        auto ad = std::make_shared<T>();
        ad->Init(std::move(config));
        return ad;
    }
    // Counts from the start of the test, the load made by Init included. The closing bracket is
    // part of the text sought, so v1 does not also match a unit such as v10.
    int Loads(MaxAdFormat format, const std::string& unit) {
        return max->CountCalls(std::string("LoadAd(") + platform::MaxAdFormatName(format) + "," + unit + ")");
    }
    // Callbacks that write what they heard.
    ADDelegate::DidReward Heard(const std::string& what) {
        // Label and text are joined, so a reward for scene s reads reward:s. Fail and hide
        // callbacks are made here too, which puts them in one list and fixes their order.
        return [this, what](const std::string& text) { said.push_back(what + ":" + text); };
    }
    void ShowVideo(MaxRewardVideoAd& ad, const std::string& scene) {
        ad.Show(scene, Heard("reward"), Heard("fail"), Heard("hide"));
    }

    std::vector<bool> adShow;
    std::vector<std::string> said;
};

TEST_F(MaxAdaptersTest, EachUnitLoadsAtInitAndHearsOnlyItsOwnNotices) {
    auto video = Make<MaxRewardVideoAd>();
    auto interstitial = Make<MaxInterstitialAd>();
    EXPECT_EQ(Loads(MaxAdFormat::Rewarded, "v1"), 1);
    EXPECT_EQ(Loads(MaxAdFormat::Interstitial, "i1"), 1);

    // A notice for another unit must leave the record at its initial revenue of 0; taking the 0.5
    // would credit this unit with an ad it does not hold.
    max->Loaded(MaxAdFormat::Rewarded, "someone-else", FakeMaxSdk::Info("someone-else", 0.5));
    max->Loaded(MaxAdFormat::Interstitial, "someone-else", FakeMaxSdk::Info("someone-else", 0.5));
    EXPECT_EQ(video->GetAdInfo()->revenue, 0);
    EXPECT_EQ(interstitial->GetAdInfo()->revenue, 0);

    max->Loaded(MaxAdFormat::Rewarded, "v1", FakeMaxSdk::Info("v1", 0.02, "Mintegral"));
    EXPECT_DOUBLE_EQ(video->GetAdInfo()->revenue, 0.02);
    EXPECT_EQ(video->GetNetworkName(), "Mintegral");
    EXPECT_DOUBLE_EQ(video->GetBidValue("any"), 0.02);
}

TEST_F(MaxAdaptersTest, FailedLoadsRetryAfterDoublingWaitsCappedAtSixtyFourAndASuccessResets) {
    auto video = Make<MaxRewardVideoAd>();
    // The wait doubles from 2 with each failure in a row and stops at 64: the seventh would be 128
    // without the cap.
    const double waits[] = {2, 4, 8, 16, 32, 64, 64};
    int loads = 1;
    for (double wait : waits) {
        SCOPED_TRACE(wait);
        max->LoadFailed(MaxAdFormat::Rewarded, "v1", {platform::MaxErrorCode::NoFill, "no fill"});
        // Half a second before the wait ends the count must still be the old one; the last half
        // second brings exactly one load. After the seven rounds loads is 8: the first load and
        // seven retries.
        Wait(wait - 0.5);
        EXPECT_EQ(Loads(MaxAdFormat::Rewarded, "v1"), loads);
        Wait(0.5);
        EXPECT_EQ(Loads(MaxAdFormat::Rewarded, "v1"), ++loads);
    }
    max->Loaded(MaxAdFormat::Rewarded, "v1", FakeMaxSdk::Info("v1"));
    EXPECT_EQ(video->failedLoads(), 0);
    max->LoadFailed(MaxAdFormat::Rewarded, "v1", {platform::MaxErrorCode::NoFill, "no fill"});
    Wait(2);
    // The wait is back to 2 after the success. Had the seven failures still counted, this retry
    // would take 64 seconds and the total would still be 8.
    EXPECT_EQ(Loads(MaxAdFormat::Rewarded, "v1"), loads + 1);

    auto failures = TrackedNamed(ADEventTracker::kLoadFailureEvent);
    ASSERT_FALSE(failures.empty());
    EXPECT_NE(failures[0].message.find("NoFill"), std::string::npos);
    EXPECT_NE(failures[0].message.find("no fill"), std::string::npos);
}

TEST_F(MaxAdaptersTest, AnInterstitialThatFailsItsLoadRetriesAndOneInFlightIsNotDoubledByAShow) {
    auto interstitial = Make<MaxInterstitialAd>();
    EXPECT_TRUE(interstitial->loading());
    interstitial->Show("s", Heard("fail"), Heard("hide"));
    EXPECT_EQ(Loads(MaxAdFormat::Interstitial, "i1"), 1);  // the one in flight
    EXPECT_EQ(said, (std::vector<std::string>{"fail:s"}));

    max->LoadFailed(MaxAdFormat::Interstitial, "i1", {platform::MaxErrorCode::NoFill, "none"});
    EXPECT_FALSE(interstitial->loading());
    interstitial->Show("s", Heard("fail"), Heard("hide"));
    EXPECT_EQ(Loads(MaxAdFormat::Interstitial, "i1"), 2);  // the show asked for one
    Wait(2);
    // The load asked for by the show does not cancel the waiting retry, so the total is one from
    // Init, one from the show and one from the retry.
    EXPECT_EQ(Loads(MaxAdFormat::Interstitial, "i1"), 3);  // and the retry came as well
}

TEST_F(MaxAdaptersTest, TheRewardNeedsBothTheRewardNoticeAndTheCloseInEitherOrder) {
    // The lists are cumulative: atClose is what the caller has heard right after the close, atEnd
    // the same list plus whatever a late reward added.
    struct Case {
        const char* order;
        std::vector<std::string> atClose;
        std::vector<std::string> atEnd;
    };
    // A close without a reward fails with this marker in place of the scene, so the caller can
    // tell it from a failed show, which reads fail:s.
    const std::string marker = std::string("fail:") + Ad::noFallbackMarker;
    const Case cases[] = {
        {"reward,close", {"hide:s", "reward:s"}, {"hide:s", "reward:s"}},
        {"close,reward", {"hide:s", marker}, {"hide:s", marker, "reward:s"}},
        {"close", {"hide:s", marker}, {"hide:s", marker}},
    };
    for (auto& k : cases) {
        SCOPED_TRACE(k.order);
        said.clear();
        ForgetTracked();
        auto video = Make<MaxRewardVideoAd>();
        max->Loaded(MaxAdFormat::Rewarded, "v1", FakeMaxSdk::Info("v1", 0.01));
        ShowVideo(*video, "s");
        max->Displayed(MaxAdFormat::Rewarded, "v1", FakeMaxSdk::Info("v1", 0.01));
        std::string order = k.order;
        if (order.rfind("reward", 0) == 0) max->Reward("v1", {"coin", 1}, FakeMaxSdk::Info("v1"));
        max->Hidden(MaxAdFormat::Rewarded, "v1", FakeMaxSdk::Info("v1"));
        EXPECT_EQ(said, k.atClose);
        if (order == "close,reward") max->Reward("v1", {"coin", 1}, FakeMaxSdk::Info("v1"));
        EXPECT_EQ(said, k.atEnd);
        const bool rewarded = k.atEnd.back() == "reward:s";
        EXPECT_EQ(TrackedNamed(ADEventTracker::kRewardedEvent).size(), rewarded ? 1u : 0u);
        // A close before its reward counts as a show failure even if the reward follows, so
        // close,reward leaves one failure and one rewarded event.
        EXPECT_EQ(TrackedNamed(ADEventTracker::kShowFailureEvent).size(), order == "reward,close" ? 0u : 1u);
    }
    // The count runs on across the adapters of the loop. Two cases pay once each and the lone
    // close does not: 1 + 1 + 0 = 2.
    EXPECT_EQ(MaxRewardVideoAd::RewardCount(), 2);
}

TEST_F(MaxAdaptersTest, AnEarlyCloseOwesNothingToTheNextShow) {
    auto video = Make<MaxRewardVideoAd>();
    max->Loaded(MaxAdFormat::Rewarded, "v1", FakeMaxSdk::Info("v1", 0.01));
    ShowVideo(*video, "first");
    max->Displayed(MaxAdFormat::Rewarded, "v1", FakeMaxSdk::Info("v1", 0.01));
    max->Hidden(MaxAdFormat::Rewarded, "v1", FakeMaxSdk::Info("v1"));

    said.clear();
    max->Loaded(MaxAdFormat::Rewarded, "v1", FakeMaxSdk::Info("v1", 0.01));
    ShowVideo(*video, "second");
    max->Displayed(MaxAdFormat::Rewarded, "v1", FakeMaxSdk::Info("v1", 0.01));
    max->Reward("v1", {"coin", 1}, FakeMaxSdk::Info("v1"));
    // The first show's close must not stand in for this one's. If it were still remembered, the
    // reward would be paid here, before the second close.
    EXPECT_EQ(said, std::vector<std::string>{});
    max->Hidden(MaxAdFormat::Rewarded, "v1", FakeMaxSdk::Info("v1"));
    EXPECT_EQ(said, (std::vector<std::string>{"hide:second", "reward:second"}));
}

TEST_F(MaxAdaptersTest, ALateRewardOfAnEarlierShowNeverPaysACallerWhoseShowFailed) {
    auto video = Make<MaxRewardVideoAd>();
    max->Loaded(MaxAdFormat::Rewarded, "v1", FakeMaxSdk::Info("v1", 0.01));
    video->Show("first", Heard("reward1"), Heard("fail1"), Heard("hide1"));
    max->Displayed(MaxAdFormat::Rewarded, "v1", FakeMaxSdk::Info("v1", 0.01));
    max->Hidden(MaxAdFormat::Rewarded, "v1", FakeMaxSdk::Info("v1"));
    // The reload has not answered: the second show fails to its own caller.
    video->Show("second", Heard("reward2"), Heard("fail2"), Heard("hide2"));
    // The reward belongs to the show that was displayed. The failed second show must not replace
    // the kept callbacks, or reward2 would be paid for a video that was not shown.
    max->Reward("v1", {"coin", 1}, FakeMaxSdk::Info("v1"));
    const std::string marker = std::string("fail1:") + Ad::noFallbackMarker;
    EXPECT_EQ(said, (std::vector<std::string>{"hide1:first", marker, "fail2:second", "reward1:first"}));
}

TEST_F(MaxAdaptersTest, AReloadAfterACloseAndACleanedRecord) {
    auto video = Make<MaxRewardVideoAd>();
    max->Loaded(MaxAdFormat::Rewarded, "v1", FakeMaxSdk::Info("v1", 0.04));
    ShowVideo(*video, "s");
    max->Displayed(MaxAdFormat::Rewarded, "v1", FakeMaxSdk::Info("v1"));
    max->Hidden(MaxAdFormat::Rewarded, "v1", FakeMaxSdk::Info("v1"));
    EXPECT_EQ(Loads(MaxAdFormat::Rewarded, "v1"), 2);
    // The close wipes the loaded record, the 0.04 and the network name, so nothing of the used ad
    // is left while the reload is unanswered.
    EXPECT_EQ(video->GetAdInfo()->revenue, 0);
    EXPECT_EQ(video->GetNetworkName(), "");
    EXPECT_EQ(adShow, (std::vector<bool>{true, false}));
    EXPECT_EQ(Ad::ShowCount(), 1);
    EXPECT_EQ(Ad::DailyShowCount(), 1);
    EXPECT_GE(attribution->CountCalls("sendEvent(" + std::string(MaxRewardVideoAd::kImpressionAFEvent)), 1);
}

TEST_F(MaxAdaptersTest, InTheEditorAVideoRewardsAndAnInterstitialClosesAtOnce) {
    AdPlatform::SetHost(AdHost::Editor);
    auto video = Make<MaxRewardVideoAd>();
    auto interstitial = Make<MaxInterstitialAd>();
    ShowVideo(*video, "s");
    interstitial->Show("t", Heard("fail"), Heard("hide"));
    EXPECT_EQ(said, (std::vector<std::string>{"reward:s", "hide:t"}));
    EXPECT_EQ(max->CountCalls("ShowAd"), 0);
}

TEST_F(MaxAdaptersTest, WithoutNetworkOrAnAdTheShowFailsWithATriggerFailureAndNoImpression) {
    auto video = Make<MaxRewardVideoAd>();
    // The two causes are set one at a time: first the ad is ready but the network is off, then the
    // network is back but the ad is not ready. So each tracked reason has a single source.
    platform::Reachability::SetReachable(false);
    max->SetReady(MaxAdFormat::Rewarded, "v1", true);
    ShowVideo(*video, "s");
    platform::Reachability::SetReachable(true);
    max->SetReady(MaxAdFormat::Rewarded, "v1", false);
    ShowVideo(*video, "s");
    EXPECT_EQ(said, (std::vector<std::string>{"fail:s", "fail:s"}));
    auto fails = TrackedNamed(ADEventTracker::kTriggerFailEvent);
    ASSERT_EQ(fails.size(), 2u);
    EXPECT_EQ(fails[0].message, MaxRewardVideoAd::kNoNetworkReason);
    EXPECT_EQ(fails[1].message, MaxRewardVideoAd::kNotReadyReason);
    EXPECT_TRUE(TrackedNamed(ADEventTracker::kImpressionEvent).empty());
    EXPECT_EQ(Loads(MaxAdFormat::Rewarded, "v1"), 1);  // a video's show never loads
    EXPECT_EQ(max->CountCalls("ShowAd"), 0);
}

TEST_F(MaxAdaptersTest, ClicksOfOneShowAreRecordedTogetherAtItsCloseForTrackedNetworksOnly) {
    auto config = Config();
    auto interstitial = Make<MaxInterstitialAd>(config);
    // Built on the same config as the adapter, this throttle reads the counts the adapter writes.
    AdThrottle throttle(config);
    max->Loaded(MaxAdFormat::Interstitial, "i1", FakeMaxSdk::Info("i1"));
    interstitial->Show("s", Heard("fail"), Heard("hide"));
    max->Displayed(MaxAdFormat::Interstitial, "i1", FakeMaxSdk::Info("i1"));
    max->Clicked(MaxAdFormat::Interstitial, "i1", FakeMaxSdk::Info("i1"));
    max->Clicked(MaxAdFormat::Interstitial, "i1", FakeMaxSdk::Info("i1"));
    EXPECT_EQ(interstitial->currentShowClicks(), 2);
    max->Hidden(MaxAdFormat::Interstitial, "i1", FakeMaxSdk::Info("i1"));
    EXPECT_EQ(throttle.GetShowClickCounts(), (std::vector<int>{2}));
    EXPECT_EQ(throttle.GetDailyClickCount(), 2);
    EXPECT_EQ(throttle.GetDailyShowCount(), 1);

    // The reload has a new request code: its first click starts the count anew.
    max->Loaded(MaxAdFormat::Interstitial, "i1", FakeMaxSdk::Info("i1"));
    max->Clicked(MaxAdFormat::Interstitial, "i1", FakeMaxSdk::Info("i1"));
    EXPECT_EQ(interstitial->currentShowClicks(), 1);
    // Clicks on a network the unit does not track are not counted.
    max->Clicked(MaxAdFormat::Interstitial, "i1", FakeMaxSdk::Info("i1", 0, "Bigo"));
    EXPECT_EQ(interstitial->currentShowClicks(), 1);
    // That is 2 from the first show and 1 after the reload, the Bigo click left out. No close has
    // come since, so the daily total rises at the click, unlike the per-show list.
    EXPECT_EQ(throttle.GetDailyClickCount(), 3);
    EXPECT_EQ(said, (std::vector<std::string>{"hide:s"}));
}

TEST_F(MaxAdaptersTest, ScoresFollowReadinessAndTheRulesOfTrackedNetworksOnly) {
    auto video = Make<MaxRewardVideoAd>(Capped());
    EXPECT_EQ(Loads(MaxAdFormat::Rewarded, "v1"), 0);  // blocked at Init: no load
    EXPECT_EQ(video->GetBidValue("s"), -1);             // not ready and blocked

    max->Loaded(MaxAdFormat::Rewarded, "v1", FakeMaxSdk::Info("v1", 0.3, "Pangle"));
    EXPECT_DOUBLE_EQ(video->GetBidValue("s"), 0.3);  // ready on an untracked network: its revenue
    max->Loaded(MaxAdFormat::Rewarded, "v1", FakeMaxSdk::Info("v1", 0.3, "AppLovin"));
    EXPECT_EQ(video->GetBidValue("s"), -1);  // tracked and blocked

    // The show does not ask the throttle: a chosen unit shows its ad even when blocked.
    ShowVideo(*video, "s");
    EXPECT_EQ(max->CountCalls("ShowAd(REWARDED,v1)"), 1);

    auto open = Make<MaxRewardVideoAd>();
    // A unit that is merely not ready scores 0 and a blocked one -1, so the two stay
    // distinguishable.
    EXPECT_EQ(open->GetBidValue("s"), 0);  // not ready, not blocked
}

TEST_F(MaxAdaptersTest, OneRequestCodeFollowsALoadAndItsShowAndTheReloadHasANewOne) {
    auto video = Make<MaxRewardVideoAd>();
    const std::string first = video->GetRequestCode();
    EXPECT_EQ(first.size(), 36u);
    max->Loaded(MaxAdFormat::Rewarded, "v1", FakeMaxSdk::Info("v1"));
    ShowVideo(*video, "chest");
    max->Displayed(MaxAdFormat::Rewarded, "v1", FakeMaxSdk::Info("v1"));
    max->Clicked(MaxAdFormat::Rewarded, "v1", FakeMaxSdk::Info("v1"));
    max->Reward("v1", {"coin", 1}, FakeMaxSdk::Info("v1"));
    max->Hidden(MaxAdFormat::Rewarded, "v1", FakeMaxSdk::Info("v1"));
    const std::string second = video->GetRequestCode();
    EXPECT_NE(second, first);

    std::vector<std::string> firstLoad, reload;
    // An event with any other code lands in reload. The exact match of both lists below therefore
    // shows that the six steps share one code and that the reload has sent just its request.
    for (auto& e : TrackedEvents()) (e.Param("requestCode") == first ? firstLoad : reload).push_back(e.name);
    std::sort(firstLoad.begin(), firstLoad.end());
    std::vector<std::string> expected = {ADEventTracker::kRequestEvent,    ADEventTracker::kLoadedEvent,
                                         ADEventTracker::kTriggeredEvent,  ADEventTracker::kImpressionEvent,
                                         ADEventTracker::kClickedEvent,    ADEventTracker::kRewardedEvent};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(firstLoad, expected);
    EXPECT_EQ(reload, (std::vector<std::string>{ADEventTracker::kRequestEvent}));
    // The scene travels as ad_id. The loop would pass on an empty list, but expected above already
    // demands one impression.
    for (auto& e : TrackedNamed(ADEventTracker::kImpressionEvent)) EXPECT_EQ(e.Param("ad_id"), "chest");
}

TEST_F(MaxAdaptersTest, ADisplayFailureReloadsReportsTwiceAndFails) {
    auto video = Make<MaxRewardVideoAd>();
    max->Loaded(MaxAdFormat::Rewarded, "v1", FakeMaxSdk::Info("v1"));
    ShowVideo(*video, "s");
    max->DisplayFailed(MaxAdFormat::Rewarded, "v1", {platform::MaxErrorCode::AdDisplayFailed, "boom"},
                       FakeMaxSdk::Info("v1"));
    EXPECT_EQ(Loads(MaxAdFormat::Rewarded, "v1"), 2);
    EXPECT_EQ(said, (std::vector<std::string>{"fail:s"}));
    EXPECT_EQ(adShow, (std::vector<bool>{false}));
    ASSERT_EQ(TrackedNamed(ADEventTracker::kShowFailureEvent).size(), 1u);
    EXPECT_EQ(TrackedNamed(ADEventTracker::kShowFailureEvent)[0].message, "Code: AdDisplayFailed, Message: boom");
    EXPECT_EQ(TrackedNamed(ADEventTracker::kTriggerFailEvent).size(), 1u);
}

TEST_F(MaxAdaptersTest, TheAppOpenAdAnswersEveryUnitAndReportsItsCloseThroughTheDispatcher) {
    auto open = Make<MaxOpenAd>();
    // The config's unit is o1, yet this notice for another unit is taken, unlike in the video and
    // interstitial adapters. Readiness in the SDK is still set per unit, so o1 is made ready
    // separately below.
    max->Loaded(MaxAdFormat::AppOpen, "another-open-unit", FakeMaxSdk::Info("x", 0.07));
    EXPECT_DOUBLE_EQ(open->GetAdInfo()->revenue, 0.07);
    max->SetReady(MaxAdFormat::AppOpen, "o1", true);
    open->Show("launch", Heard("fail"), Heard("hide"));
    max->Displayed(MaxAdFormat::AppOpen, "o1", FakeMaxSdk::Info("o1"));
    EXPECT_TRUE(open->showing());
    EXPECT_TRUE(adShow.empty());  // the app-open display raises no shown notice
    max->Hidden(MaxAdFormat::AppOpen, "o1", FakeMaxSdk::Info("o1"));
    EXPECT_FALSE(open->showing());
    // The hide is queued and not called inside the notice, so the caller hears it at the next
    // frame. The video and the interstitial report theirs without one.
    EXPECT_TRUE(said.empty());
    Frame();
    EXPECT_EQ(said, (std::vector<std::string>{"hide:launch"}));
    EXPECT_EQ(adShow, (std::vector<bool>{false}));
}

TEST_F(MaxAdaptersTest, TheBannerOnlyListensAndHidesABannerThatLoads) {
    auto banner = Make<MaxBannerAd>();
    EXPECT_EQ(max->CountCalls("LoadAd"), 0);
    EXPECT_TRUE(banner->IsReady());
    EXPECT_EQ(banner->GetBidValue("s"), 0);
    max->Loaded(MaxAdFormat::Banner, "b1", FakeMaxSdk::Info("b1"));
    EXPECT_EQ(max->CountCalls("HideBanner(b1)"), 1);
    ASSERT_EQ(TrackedNamed(ADEventTracker::kLoadedEvent).size(), 1u);
    EXPECT_EQ(TrackedNamed(ADEventTracker::kLoadedEvent)[0].Param("ad_id"), sdk::Analytics::kAbsentValue);
}

}  // namespace
