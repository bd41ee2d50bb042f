#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>

#include "ads/bigo/BigoInterstitialAdapter.h"
#include "ads/bigo/BigoOpenAdapter.h"
#include "ads/bigo/BigoRewardVideoAdapter.h"
#include "ads/core/ThreadedAdUnit.h"
#include "ads/tracking/ADEventTracker.h"
#include "tests/ads/AdsTestBed.h"

using namespace ads;
using platform::FakeBigoAd;

namespace {

// Every notice of the Bigo SDK arrives on its own thread.
class BigoAdaptersThreadsTest : public testing_support::AdsTestBed {
protected:
    void SetUp() override {
        AdsTestBed::SetUp();
        mainThread = std::this_thread::get_id();
        sdk::Events::onAdShowEvent().Add([this](bool shown) { adShow.push_back(shown); });
    }

    static std::shared_ptr<ThrottleConfig> Config(double floor = 1.0) {
        auto c = std::make_shared<ThrottleConfig>();
        c->videoID = "bv";
        c->insID = "bi";
        c->openID = "bo";
        c->floor = floor;
        c->isDefault = true;
        c->maxDisplay = -1;
        c->SetNetworkNameStr(BigoRewardVideoAdapter::kNetworkName);
        return c;
    }
    template <class T>
    std::shared_ptr<T> Make(std::shared_ptr<ThrottleConfig> config = Config()) {
        auto ad = std::make_shared<T>();
        ad->Init(std::move(config));
        Frame();  // the first request leaves from the main thread
        return ad;
    }
    // Runs the notice on the SDK's thread and waits until it has been delivered.
    void FromSdk(std::function<void()> notice) {
        bigo->OnSdkThread(std::move(notice));
        bigo->Drain();
    }
    std::shared_ptr<FakeBigoAd> SdkAd(const std::string& slot) { return bigo->Ad(slot); }
    ADDelegate::DidReward Heard(const std::string& what) {
        return [this, what](const std::string& text) {
            if (std::this_thread::get_id() != mainThread) ++offMainCallbacks;
            said.push_back(what + ":" + text);
        };
    }
    // Loads the slot with a bid (per thousand) and lets the main thread hear of it.
    void Load(const std::string& slot, double price) {
        FromSdk([ad = SdkAd(slot), price] { ad->RaiseLoad(price); });
        Frame();
    }

    std::thread::id mainThread;
    std::vector<bool> adShow;
    std::vector<std::string> said;
    int offMainCallbacks = 0;
};

TEST_F(BigoAdaptersThreadsTest, NoticesFromTheSdkThreadTakeEffectOnlyOnTheMainThread) {
    auto video = std::make_shared<BigoRewardVideoAdapter>();
    video->Init(Config());
    EXPECT_EQ(bigo->Calls(), (std::vector<std::string>{"Bigo.CreateAd(rewarded,bv)", "Bigo.DestroyAd(bv)"}));
    Frame();
    EXPECT_EQ(bigo->CountCalls("Load(bv)"), 1);  // the request is sent from the main thread

    FromSdk([ad = SdkAd("bv")] { ad->RaiseLoad(1500); });
    EXPECT_EQ(video->GetAdInfo()->revenue, 0);  // delivered, not yet handled
    EXPECT_TRUE(TrackedNamed(ADEventTracker::kLoadedEvent).empty());
    Frame();
    EXPECT_DOUBLE_EQ(video->GetAdInfo()->revenue, 1.5);
    EXPECT_EQ(video->GetAdInfo()->networkName, BigoRewardVideoAdapter::kNetworkName);
    EXPECT_EQ(TrackedNamed(ADEventTracker::kLoadedEvent).size(), 1u);
}

TEST_F(BigoAdaptersThreadsTest, NoticesRacingMainThreadWorkThreads) {
    auto video = Make<BigoRewardVideoAdapter>();
    auto interstitial = Make<BigoInterstitialAdapter>();
    std::atomic<bool> done{false};
    std::thread sdkSide([&] {
        for (int i = 0; i < 200; ++i) {
            SdkAd("bv")->RaiseLoad(2000);
            SdkAd("bi")->RaiseClicked();
            SdkAd("bv")->RaiseLoadFailed(5, "no fill");
        }
        done = true;
    });
    // The main thread keeps scoring and running frames while the notices pour in; a score
    // is only ever one the rules give: not ready, or a loaded ad over its floor. The frames
    // take no time, so no retry wait ends and replaces the request all the notices are of.
    std::set<double> scores;
    for (int frame = 0; frame < 100000 && !done; ++frame) {
        scores.insert(video->GetBidValue("s"));
        scores.insert(interstitial->GetBidValue("s"));
        engine.Step(0);
    }
    sdkSide.join();
    Frame();
    for (double score : scores) EXPECT_TRUE(score == 0 || score == ThreadedAdUnit::kFloorReachedScore) << score;
    EXPECT_EQ(interstitial->currentShowClicks(), 200);
    EXPECT_EQ(video->failedLoads(), 1);  // each load answer reset the count before the next failure
    EXPECT_EQ(offMainCallbacks, 0);
}

TEST_F(BigoAdaptersThreadsTest, TheRewardNeedsBothTheRewardNoticeAndTheCloseInEitherOrder) {
    const std::string marker = std::string("fail:") + Ad::noFallbackMarker;
    struct Case {
        const char* order;
        std::vector<std::string> atClose;
        std::vector<std::string> atEnd;
    };
    const Case cases[] = {
        {"reward,close", {"hide:s", "reward:s"}, {"hide:s", "reward:s"}},
        {"close,reward", {"hide:s", marker}, {"hide:s", marker, "reward:s"}},
        {"close", {"hide:s", marker}, {"hide:s", marker}},
    };
    for (auto& k : cases) {
        SCOPED_TRACE(k.order);
        said.clear();
        ForgetTracked();
        auto video = Make<BigoRewardVideoAdapter>();
        Load("bv", 2000);
        video->Show("s", Heard("reward"), Heard("fail"), Heard("hide"));
        EXPECT_EQ(bigo->CountCalls("Show(bv)"), 1);
        bigo->ClearCalls();
        auto ad = SdkAd("bv");
        FromSdk([ad] { ad->RaiseShowed(); });
        std::string order = k.order;
        if (order.rfind("reward", 0) == 0) FromSdk([ad] { ad->RaiseReward(); });
        FromSdk([ad] { ad->RaiseDismissed(); });
        EXPECT_TRUE(said.empty());
        Frame();
        EXPECT_EQ(said, k.atClose);
        if (order == "close,reward") {
            FromSdk([ad] { ad->RaiseReward(); });
            Frame();
        }
        EXPECT_EQ(said, k.atEnd);
        EXPECT_EQ(bigo->CountCalls("DestroyAd(bv)"), 1);  // the reload after the close
        EXPECT_EQ(TrackedNamed(ADEventTracker::kRewardedEvent).size(), k.atEnd.back() == "reward:s" ? 1u : 0u);
    }
    EXPECT_EQ(offMainCallbacks, 0);
}

TEST_F(BigoAdaptersThreadsTest, AResumeWhileShowingClosesTheAdOnceAndTheSdksLateCloseChangesNothing) {
    const std::string marker = std::string("fail:") + Ad::noFallbackMarker;
    struct Case {
        const char* what;
        std::string slot;
        std::vector<std::string> heard;
    };
    const Case cases[] = {{"interstitial", "bi", {"hide:s"}}, {"video", "bv", {"hide:s", marker}}};
    for (auto& k : cases) {
        SCOPED_TRACE(k.what);
        said.clear();
        adShow.clear();
        bigo->ClearCalls();
        std::shared_ptr<iAd> ad;
        if (k.slot == "bi") {
            auto interstitial = Make<BigoInterstitialAdapter>();
            Load("bi", 900);
            interstitial->Show("s", Heard("fail"), Heard("hide"));
            ad = interstitial;
        } else {
            auto video = Make<BigoRewardVideoAdapter>();
            Load("bv", 900);
            video->Show("s", Heard("reward"), Heard("fail"), Heard("hide"));
            ad = video;
        }
        auto* unit = dynamic_cast<ThreadedAdUnit*>(ad.get());
        FromSdk([sdkAd = SdkAd(k.slot)] { sdkAd->RaiseShowed(); });
        Frame();
        EXPECT_TRUE(unit->showing());
        ad->OnPause(true);
        EXPECT_TRUE(unit->showing());
        ad->OnPause(false);
        EXPECT_FALSE(unit->showing());
        Frame();
        EXPECT_EQ(said, k.heard);
        FromSdk([sdkAd = SdkAd(k.slot)] { sdkAd->RaiseDismissed(); });
        Frame();
        EXPECT_EQ(said, k.heard);  // one close per show
        EXPECT_EQ(bigo->CountCalls("Load(" + k.slot + ")"), 2);  // the first load and one reload
        EXPECT_EQ(adShow, (std::vector<bool>{true, false}));
    }
}

TEST_F(BigoAdaptersThreadsTest, EachVideoShowStartsOwingNothing) {
    auto video = Make<BigoRewardVideoAdapter>();
    auto ad = SdkAd("bv");
    // The first show is closed early: no reward, and the close is left unpaired.
    Load("bv", 900);
    video->Show("first", Heard("reward"), Heard("fail"), Heard("hide"));
    FromSdk([ad] {
        ad->RaiseShowed();
        ad->RaiseDismissed();
    });
    Frame();
    // The second show's reward notice comes before its close: it pays at the close only.
    said.clear();
    Load("bv", 900);
    ad = SdkAd("bv");  // the reload's own ad object
    video->Show("second", Heard("reward"), Heard("fail"), Heard("hide"));
    FromSdk([ad] {
        ad->RaiseShowed();
        ad->RaiseReward();
    });
    Frame();
    EXPECT_TRUE(said.empty());
    FromSdk([ad] { ad->RaiseDismissed(); });
    Frame();
    EXPECT_EQ(said, (std::vector<std::string>{"hide:second", "reward:second"}));
}

TEST_F(BigoAdaptersThreadsTest, ALateRewardOfAnEarlierShowNeverPaysACallerWhoseShowDidNotStart) {
    auto video = Make<BigoRewardVideoAdapter>();
    auto ad = SdkAd("bv");
    Load("bv", 900);
    video->Show("first", Heard("reward1"), Heard("fail1"), Heard("hide1"));
    FromSdk([ad] {
        ad->RaiseShowed();
        ad->RaiseDismissed();
    });
    Frame();
    // No ad is loaded: the second caller hears its failure at once, and only it.
    video->Show("second", Heard("reward2"), Heard("fail2"), Heard("hide2"));
    FromSdk([ad] { ad->RaiseReward(); });
    Frame();
    const std::string marker = std::string("fail1:") + Ad::noFallbackMarker;
    EXPECT_EQ(said, (std::vector<std::string>{"hide1:first", marker, "fail2:second", "reward1:first"}));
}

TEST_F(BigoAdaptersThreadsTest, AnEarlierShowsLateCloseNeverFailsOrReloadsOverTheNextShow) {
    const std::string marker = std::string("fail1:") + Ad::noFallbackMarker;
    struct Case {
        const char* what;
        std::string slot;
        std::vector<std::string> firstHeard;   // at the resume that closed show 1
        std::vector<std::string> secondHeard;  // at show 2's own close
    };
    const Case cases[] = {{"interstitial", "bi", {"hide1:one"}, {"hide2:two"}},
                          {"video", "bv", {"hide1:one", marker}, {"hide2:two", "reward2:two"}}};
    for (auto& k : cases) {
        SCOPED_TRACE(k.what);
        said.clear();
        bigo->ClearCalls();
        std::shared_ptr<iAd> ad;
        std::function<void(int)> show;
        if (k.slot == "bi") {
            auto interstitial = Make<BigoInterstitialAdapter>();
            show = [this, interstitial](int n) {
                const std::string i = std::to_string(n);
                interstitial->Show(n == 1 ? "one" : "two", Heard("fail" + i), Heard("hide" + i));
            };
            ad = interstitial;
        } else {
            auto video = Make<BigoRewardVideoAdapter>();
            show = [this, video](int n) {
                const std::string i = std::to_string(n);
                video->Show(n == 1 ? "one" : "two", Heard("reward" + i), Heard("fail" + i), Heard("hide" + i));
            };
            ad = video;
        }
        auto* unit = dynamic_cast<ThreadedAdUnit*>(ad.get());
        // Show 1 is closed by the return to the app; the SDK's own close of it lags behind.
        Load(k.slot, 900);
        show(1);
        auto first = SdkAd(k.slot);
        FromSdk([first] { first->RaiseShowed(); });
        Frame();
        ad->OnPause(false);
        Frame();
        EXPECT_EQ(said, k.firstHeard);
        // Show 2 runs on the reload's ad before show 1's close arrives.
        Load(k.slot, 900);
        auto second = SdkAd(k.slot);
        ASSERT_NE(second, first);
        show(2);
        FromSdk([second] { second->RaiseShowed(); });
        Frame();
        ASSERT_TRUE(unit->showing());
        const int loads = bigo->CountCalls("Load(" + k.slot + ")");
        FromSdk([first] {
            first->RaiseReward();
            first->RaiseDismissed();
        });
        Frame();
        EXPECT_TRUE(unit->showing());
        EXPECT_EQ(said, k.firstHeard);  // neither show heard of it
        EXPECT_EQ(bigo->CountCalls("Load(" + k.slot + ")"), loads);  // nothing reloads over show 2
        // Show 2's own close closes it.
        FromSdk([second] {
            second->RaiseReward();
            second->RaiseDismissed();
        });
        Frame();
        std::vector<std::string> all = k.firstHeard;
        all.insert(all.end(), k.secondHeard.begin(), k.secondHeard.end());
        EXPECT_EQ(said, all);
        EXPECT_FALSE(unit->showing());
        EXPECT_EQ(bigo->CountCalls("Load(" + k.slot + ")"), loads + 1);
    }
    EXPECT_EQ(offMainCallbacks, 0);
}

TEST_F(BigoAdaptersThreadsTest, FailedLoadsRetryAfterDoublingWaitsThatBeginOnTheMainThread) {
    auto video = Make<BigoRewardVideoAdapter>();
    const double waits[] = {2, 4, 8, 16, 32, 64, 64};
    int loads = 1;
    for (double wait : waits) {
        SCOPED_TRACE(wait);
        FromSdk([ad = SdkAd("bv")] { ad->RaiseLoadFailed(1003, "no fill"); });
        Frame();
        Wait(wait - 0.5);
        EXPECT_EQ(bigo->CountCalls("Load(bv)"), loads);
        Wait(0.5);
        Frame();
        EXPECT_EQ(bigo->CountCalls("Load(bv)"), ++loads);
    }
    Load("bv", 100);
    EXPECT_EQ(video->failedLoads(), 0);
    auto failures = TrackedNamed(ADEventTracker::kLoadFailureEvent);
    ASSERT_EQ(failures.size(), 7u);
    EXPECT_EQ(failures[0].message, std::string(ThreadedAdUnit::kLoadFailurePrefix) + "1003" +
                                       ThreadedAdUnit::kLoadFailureSeparator + "no fill");
}

TEST_F(BigoAdaptersThreadsTest, ARetryOvertakenByALaterLoadNeverGoesOut) {
    // An unready show's own request loads before the failure's wait ends: the ad stays ready.
    auto interstitial = Make<BigoInterstitialAdapter>();
    FromSdk([ad = SdkAd("bi")] { ad->RaiseLoadFailed(1, "none"); });
    Frame();
    interstitial->Show("a", Heard("fail"), Heard("hide"));
    Frame();
    ASSERT_EQ(bigo->CountCalls("Load(bi)"), 2);
    Load("bi", 2000);
    Wait(AdUnit::RetryDelaySeconds(1));
    Frame();
    EXPECT_EQ(bigo->CountCalls("Load(bi)"), 2);
    EXPECT_EQ(interstitial->GetBidValue("s"), ThreadedAdUnit::kFloorReachedScore);

    // Two failures in a row retry once, after the later one's wait.
    auto video = Make<BigoRewardVideoAdapter>();
    FromSdk([ad = SdkAd("bv")] {
        ad->RaiseLoadFailed(1, "none");
        ad->RaiseLoadFailed(1, "none");
    });
    Frame();
    Wait(AdUnit::RetryDelaySeconds(2));
    Frame();
    EXPECT_EQ(bigo->CountCalls("Load(bv)"), 2);
}

TEST_F(BigoAdaptersThreadsTest, AReadyAdThatReachesItsFloorBeatsEveryMaxAd) {
    struct Case {
        double floor;
        double price;
        double video;  // score of the video and the interstitial
        double open;
    };
    const Case cases[] = {
        {1.0, 1000, ThreadedAdUnit::kFloorReachedScore, 1.0},
        {1.0, 500, 0.5, 0.5},
        {0.0, 0, ThreadedAdUnit::kFloorReachedScore, 0},  // no floor: every ready ad wins
    };
    for (auto& k : cases) {
        SCOPED_TRACE(k.price);
        auto video = Make<BigoRewardVideoAdapter>(Config(k.floor));
        auto interstitial = Make<BigoInterstitialAdapter>(Config(k.floor));
        auto open = Make<BigoOpenAdapter>(Config(k.floor));
        EXPECT_EQ(video->GetBidValue("s"), 0);  // not ready yet
        Load("bv", k.price);
        Load("bi", k.price);
        Load("bo", k.price);
        EXPECT_DOUBLE_EQ(video->GetBidValue("s"), k.video);
        EXPECT_DOUBLE_EQ(interstitial->GetBidValue("s"), k.video);
        EXPECT_DOUBLE_EQ(open->GetBidValue("s"), k.open);
    }
}

TEST_F(BigoAdaptersThreadsTest, EachImpressionReportsItsRevenueEverywhere) {
    std::vector<double> paid;
    sdk::Events::onRevenuePaid().Add([&](double r) { paid.push_back(r); });
    auto interstitial = Make<BigoInterstitialAdapter>();
    Load("bi", 3000);
    interstitial->Show("s", Heard("fail"), Heard("hide"));
    FromSdk([ad = SdkAd("bi")] { ad->RaiseShowed(); });
    Frame();
    EXPECT_EQ(adShow, (std::vector<bool>{true}));
    EXPECT_EQ(paid, (std::vector<double>{3.0}));
    auto revenue = TrackedNamed(ThreadedAdUnit::kRevenueEvent);
    ASSERT_EQ(revenue.size(), 1u);
    EXPECT_TRUE(revenue[0].immediate);
    EXPECT_EQ(revenue[0].info["requestCode"], interstitial->GetRequestCode());
    EXPECT_EQ(revenue[0].info["NetworkName"], BigoRewardVideoAdapter::kNetworkName);
    EXPECT_EQ(revenue[0].info["AdFormat"], BigoInterstitialAdapter::kAdFormat);
    EXPECT_DOUBLE_EQ(revenue[0].info["Revenue"].get<double>(), 3.0);
    EXPECT_EQ(attribution->CountCalls("sendEvent(af_ad_revenue,{af_currency=USD,af_revenue=3})"), 1);
    EXPECT_EQ(attribution->CountCalls(std::string("sendEvent(") + ThreadedAdUnit::kImpressionAFEvent), 1);
    EXPECT_EQ(Ad::ShowCount(), 1);
    EXPECT_EQ(TrackedNamed(ADEventTracker::kImpressionEvent).size(), 1u);
}

TEST_F(BigoAdaptersThreadsTest, ClicksOfOneShowAreRecordedAtItsClose) {
    auto config = Config();
    auto interstitial = Make<BigoInterstitialAdapter>(config);
    Load("bi", 500);
    interstitial->Show("s", Heard("fail"), Heard("hide"));
    auto ad = SdkAd("bi");
    FromSdk([ad] {
        ad->RaiseShowed();
        ad->RaiseClicked();
        ad->RaiseClicked();
        ad->RaiseDismissed();
    });
    Frame();
    EXPECT_EQ(AdThrottle(config).GetShowClickCounts(), (std::vector<int>{2}));
    EXPECT_EQ(AdThrottle(config).GetDailyShowCount(), 1);
    EXPECT_EQ(interstitial->GetAdInfo()->networkName, "");
    EXPECT_EQ(interstitial->GetBidValue("s"), 0);  // the reload has not answered yet
}

TEST_F(BigoAdaptersThreadsTest, FailedShowsAndUnreadyShows) {
    auto interstitial = Make<BigoInterstitialAdapter>();
    auto video = Make<BigoRewardVideoAdapter>();
    // Not ready: the interstitial asks for an ad unless one is on its way, the video never.
    FromSdk([ad = SdkAd("bi")] { ad->RaiseLoadFailed(1, "none"); });
    Frame();
    interstitial->Show("a", Heard("fail"), Heard("hide"));
    video->Show("b", Heard("reward"), Heard("fail"), Heard("hide"));
    Frame();
    EXPECT_EQ(bigo->CountCalls("Load(bi)"), 2);
    EXPECT_EQ(bigo->CountCalls("Load(bv)"), 1);
    interstitial->Show("a", Heard("fail"), Heard("hide"));  // that load is still out
    Frame();
    EXPECT_EQ(bigo->CountCalls("Load(bi)"), 2);
    EXPECT_EQ(said, (std::vector<std::string>{"fail:a", "fail:b", "fail:a"}));
    // Two shows in one frame ask once: the load counts from the moment it is asked for.
    FromSdk([ad = SdkAd("bi")] { ad->RaiseLoadFailed(1, "none"); });
    Frame();
    interstitial->Show("a", Heard("fail"), Heard("hide"));
    interstitial->Show("a", Heard("fail"), Heard("hide"));
    Frame();
    EXPECT_EQ(bigo->CountCalls("Load(bi)"), 3);

    // A display error reloads and fails.
    said.clear();
    Load("bv", 100);
    video->Show("c", Heard("reward"), Heard("fail"), Heard("hide"));
    FromSdk([ad = SdkAd("bv")] { ad->RaiseError(7, "render"); });
    Frame();
    EXPECT_EQ(said, (std::vector<std::string>{"fail:c"}));
    EXPECT_EQ(bigo->CountCalls("Load(bv)"), 2);
    EXPECT_EQ(TrackedNamed(ADEventTracker::kShowFailureEvent).at(0).message, "render");

    platform::Reachability::SetReachable(false);
    said.clear();
    Load("bi", 100);
    interstitial->Show("d", Heard("fail"), Heard("hide"));
    EXPECT_EQ(said, (std::vector<std::string>{"fail:d"}));
    EXPECT_EQ(TrackedNamed(ADEventTracker::kTriggerFailEvent).back().message, ThreadedAdUnit::kNoNetworkReason);
}

}  // namespace
