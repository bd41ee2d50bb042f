/*
 * Checks the NetMarvel bridge across its two threads. Web ads go out through SdkMgr, and their
 * answers come back as messages that ImpController matches by placement to the callbacks of an
 * open. The video and interstitial adapters instead wrap a Java adapter object, whose listener
 * calls the test raises on the Java thread. What comes from Java is heard once a frame runs on the
 * test's own thread, so the usual order is raise, drain, Frame, then check. The list heard keeps
 * what arrived, and offMain counts arrivals on a wrong thread.
 */
#include <gtest/gtest.h>

#include <limits>
#include <thread>

#include "ads/netmarvel/ImpController.h"
#include "ads/netmarvel/NMInterstitiaAd.h"
#include "ads/netmarvel/NMVideoAd.h"
#include "ads/netmarvel/SdkMgr.h"
#include "ads/tracking/ADEventTracker.h"
#include "tests/ads/AdsTestBed.h"

using namespace ads;
using platform::NetMarvelJava;

namespace {

// The bridge's listener calls come on a Java thread; its receiver messages on the main thread.
class NetMarvelThreadsTest : public testing_support::AdsTestBed {
protected:
    void SetUp() override {
        AdsTestBed::SetUp();
        // SetUp runs on the same thread as the test body and its Frame calls, so this is the
        // thread the callbacks must come on.
        mainThread = std::this_thread::get_id();
    }
    void Start() {
        SdkMgr::Init("nm-key");
        // Drops the init call, so a test's expected call list holds just its own calls. The test
        // of Init itself does not use Start.
        java->ClearCalls();
    }
    SdkMgr::Action Note(const std::string& what) {
        return [this, what] {
            if (std::this_thread::get_id() != mainThread) ++offMain;
            heard.push_back(what);
        };
    }
    void Open(const std::string& placement, const std::string& tag) {
        // The four callbacks have one type and go by position: open, fail, close, reward. A swap
        // would compile, and just the tags in heard would show it.
        SdkMgr::OpenInteractive(placement, 0.5, 5, "coins", "rt", "dt", "dc", "db", Note(tag + ".open"),
                                Note(tag + ".fail"), Note(tag + ".close"), Note(tag + ".reward"));
    }
    void Message(const std::string& method, const std::string& placement) {
        java->OnJavaThread([this, method, placement] { java->SendToReceiver(method, placement); });
        // Drain must come before Frame: otherwise the frame could run before the Java thread has
        // sent the message, and the checks after it would miss it.
        java->Drain();
        Frame();
    }
    static std::shared_ptr<ThrottleConfig> Config() {
        auto c = std::make_shared<ThrottleConfig>();
        c->videoID = "nv";
        c->insID = "ni";
        // A load raised with 2500 gives a revenue of 2.5, above this floor, and scores as
        // kFloorReachedScore; one raised with 1000 gives 1.0, below it.
        c->floor = 2.0;
        c->isDefault = true;
        return c;
    }
    // Runs the call on the Java thread and waits until it has been delivered.
    void FromJava(std::function<void()> call) {
        // No frame runs here, unlike in Message, so a test can look at the state between the Java
        // call and its arrival on the main thread.
        java->OnJavaThread(std::move(call));
        java->Drain();
    }
    ADDelegate::DidReward Heard(const std::string& what) {
        return [this, what](const std::string& text) {
            if (std::this_thread::get_id() != mainThread) ++offMain;
            heard.push_back(what + ":" + text);
        };
    }

    std::thread::id mainThread;
    std::vector<std::string> heard;
    int offMain = 0;
};

TEST_F(NetMarvelThreadsTest, StartsOnceAndPassesTheSwitchesAndTheDelayInMilliseconds) {
    SdkMgr::Init("nm-key");
    SdkMgr::Init("another-key");
    SdkMgr::SetAdDebug(true);
    SdkMgr::SetLogDebug(false);
    SdkMgr::LoadInteractive("p1", 5);
    EXPECT_EQ(java->Calls(), (std::vector<std::string>{"NetMarvel.init(nm-key)", "NetMarvel.setAdDebug(true)",
                                                       "NetMarvel.setLogDebug(false)",
                                                       "NetMarvel.loadInteractive(p1,5000)"}));
    auto* object = engine.Find(SdkMgr::kObjectName);
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->persistent());
    EXPECT_NE(object->Find("ImpController"), nullptr);
    EXPECT_EQ(ImpController::Instance(), object->Find("ImpController")->GetComponent<ImpController>());
    EXPECT_TRUE(log.Contains("InitSDK:nm-key"));

    // Milliseconds in 64 bits: no delay wraps; a negative one is taken as none.
    EXPECT_EQ(SdkMgr::DelayMillis(5), 5000);
    // 3000000 * 1000 is 3000000000, above the 32-bit maximum of 2147483647, so the product has to
    // be formed in 64 bits; widening a 32-bit product afterwards would be too late.
    EXPECT_EQ(SdkMgr::DelayMillis(3000000), 3000000000LL);
    EXPECT_EQ(SdkMgr::DelayMillis(std::numeric_limits<int>::max()), 2147483647000LL);
    EXPECT_EQ(SdkMgr::DelayMillis(-4), 0);
    SdkMgr::LoadInteractive("p2", 3000000);
    EXPECT_EQ(java->CountCalls("loadInteractive(p2,3000000000)"), 1);
}

TEST_F(NetMarvelThreadsTest, OffAndroidNothingReachesTheJavaSideAndAnOpenFailsAtOnce) {
    AdPlatform::SetHost(AdHost::Editor);
    SdkMgr::Init("nm-key");
    SdkMgr::LoadInteractive("p1", 5);
    Open("p1", "a");
    EXPECT_FALSE(SdkMgr::IsInteractiveReady("p1", 5));
    EXPECT_TRUE(java->Calls().empty());
    EXPECT_TRUE(ImpController::Instance()->interactiveOpens.empty());
    // Heard without a frame: off Android the fail callback runs inside the open, and no callback
    // set is kept for messages that will not come.
    EXPECT_EQ(heard, (std::vector<std::string>{"a.fail"}));
}

TEST_F(NetMarvelThreadsTest, AnOpenPassesItsTextsAndHearsTheJavaSidesMessagesOnTheMainThread) {
    Start();
    Open("p1", "a");
    EXPECT_EQ(java->Calls(), (std::vector<std::string>{"NetMarvel.openInteractive(p1,0.5,5000,coins,rt,dt,dc,db)"}));
    Message("InteractiveLoadSuccess", "p1");
    Message("InteractiveOpenSuccess", "p1");
    Message("InteractiveRewarded", "p1");
    Message("InteractiveClose", "p1");
    EXPECT_EQ(heard, (std::vector<std::string>{"a.open", "a.reward", "a.close"}));
    EXPECT_EQ(offMain, 0);
    EXPECT_TRUE(log.Contains("NM广告加载成功:p1"));
    EXPECT_TRUE(log.Contains("NM广告关闭:p1"));
    // The slots were emptied by the close.
    Message("InteractiveClose", "p1");
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(NetMarvelThreadsTest, EachOpenHasOneCallbackSetUntilItsCloseOrItsOpenFailure) {
    Start();
    // Opens of two placements hear only their own messages.
    Open("p1", "a");
    Open("p2", "b");
    Message("InteractiveClose", "p2");
    EXPECT_EQ(heard, (std::vector<std::string>{"b.close"}));
    // The first reward uses up its callback, so the repeat adds nothing, while the close still
    // finds the open.
    Message("InteractiveRewarded", "p1");
    Message("InteractiveRewarded", "p1");  // one reward per open
    Message("InteractiveClose", "p1");
    EXPECT_EQ(heard, (std::vector<std::string>{"b.close", "a.reward", "a.close"}));

    // An open failure ends the open: its reward and close callbacks go with it.
    heard.clear();
    Open("p1", "c");
    Message("InteractiveOpenFailure", "p1");
    // The failure has removed the set, so these late messages find no open, and c.reward and
    // c.close must stay silent.
    Message("InteractiveRewarded", "p1");
    Message("InteractiveClose", "p1");
    EXPECT_EQ(heard, (std::vector<std::string>{"c.fail"}));
    EXPECT_TRUE(log.Contains("NM广告打开失败：p1"));
    // A reward after the close finds no open: it is logged and dropped.
    EXPECT_TRUE(log.Contains("web ad p1: reward with no open; dropped"));

    // A placement opened again before its last open ended: that one closes first.
    heard.clear();
    Open("p1", "d");
    Open("p1", "e");
    // Checked before any message: the second open itself closes the first, so d's caller is not
    // left without an end. From here p1's messages belong to e.
    EXPECT_EQ(heard, (std::vector<std::string>{"d.close"}));
    Message("InteractiveOpenSuccess", "p1");
    Message("InteractiveClose", "p1");
    EXPECT_EQ(heard, (std::vector<std::string>{"d.close", "e.open", "e.close"}));
    EXPECT_TRUE(ImpController::Instance()->interactiveOpens.empty());
}

TEST_F(NetMarvelThreadsTest, AnOpenTheJavaSideRefusesWithAnExceptionFails) {
    Start();
    java->SetCallsThrow(true);
    Open("p1", "a");
    // The Java exception must not reach the caller of the open. It becomes a.fail within the call,
    // and no callback set is left behind.
    EXPECT_EQ(heard, (std::vector<std::string>{"a.fail"}));
    EXPECT_TRUE(ImpController::Instance()->interactiveOpens.empty());
}

TEST_F(NetMarvelThreadsTest, ACloseCallbackThatOpensTheNextWebAdKeepsTheNextOnesCallbacks) {
    Start();
    SdkMgr::OpenInteractive("p1", 1, 1, "", "", "", "", "", nullptr, nullptr, [this] {
        // This runs while the close of p1 is still being handled, and it adds a set for p2. The
        // clean-up of that close must touch p1's set alone, or next.close would be lost. The null
        // callbacks are accepted; no message here asks for them.
        heard.push_back("first.close");
        Open("p2", "next");
    }, nullptr);
    Message("InteractiveClose", "p1");
    Message("InteractiveClose", "p2");
    EXPECT_EQ(heard, (std::vector<std::string>{"first.close", "next.close"}));
}

TEST_F(NetMarvelThreadsTest, ReloadingAsksTheJavaSideOnlyForPlacementsThatAreNotReady) {
    Start();
    java->SetInteractiveReady("ready", true);
    SdkMgr::ReloadInteractive("ready", 2);
    SdkMgr::ReloadInteractive("empty", 2);
    EXPECT_EQ(java->CountCalls("loadInteractive(ready"), 0);
    EXPECT_EQ(java->CountCalls("loadInteractive(empty,2000)"), 1);
}

TEST_F(NetMarvelThreadsTest, UnknownAndTaskMessagesReachOnlyWhatIsSet) {
    Start();
    std::string offer;
    ImpController::Instance()->taskDidLoadedDelegate = [&](const std::string& json) { offer = json; };
    Message("TaskAdLoadSuccess", R"({"offer":1})");
    Message("TaskAdShowComplete", "");
    Message("NoSuchHandler", "x");
    EXPECT_EQ(offer, R"({"offer":1})");
    EXPECT_TRUE(log.Contains("NoSuchHandler is unknown"));
}

TEST_F(NetMarvelThreadsTest, EveryRequestMakesANewWrapperAndListenerCallsFromJavaReachTheMainThread) {
    auto video = std::make_shared<NMVideoAd>();
    video->Init(Config());
    EXPECT_EQ(video->wrapper(), nullptr);  // no wrapper before the first request
    EXPECT_FALSE(video->IsReady());
    EXPECT_EQ(video->GetBidValue("s"), 0);
    Frame();
    auto first = java->LastAdapter("nv");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->javaClass(), NetMarvelJava::kRewardVideoAdapterClass);
    EXPECT_TRUE(first->hasListener());
    EXPECT_EQ(java->CountCalls("nv.load()"), 1);

    FromJava([first] { first->RaiseLoaded(2500); });
    // The Java thread has finished, but the load waits in the dispatcher's queue, so the record is
    // untouched until the frame.
    EXPECT_EQ(video->GetAdInfo()->revenue, 0);
    Frame();
    EXPECT_DOUBLE_EQ(video->GetAdInfo()->revenue, 2.5);
    EXPECT_DOUBLE_EQ(video->GetBidValue("s"), ThreadedAdUnit::kFloorReachedScore);

    // A failure retries with a new wrapper; the replaced one no longer reaches the adapter.
    FromJava([first] { first->RaiseLoadFailed(3, "timeout"); });
    Frame();
    Wait(2);
    Frame();
    auto second = java->LastAdapter("nv");
    ASSERT_NE(second, first);
    EXPECT_EQ(video->wrapper()->javaObject(), second);
    FromJava([first] {
        first->RaiseLoaded(1000);
        first->RaiseLoadFailed(4, "late");
    });
    Frame();
    // The 2.5 is still from the first wrapper's load: its failure did not clear the record, and
    // its late 1000 was not taken. The late failure is dropped too, or failedLoads would be 2.
    EXPECT_DOUBLE_EQ(video->GetAdInfo()->revenue, 2.5);
    EXPECT_EQ(video->failedLoads(), 1);
    EXPECT_FALSE(video->IsReady());  // readiness is the current wrapper's
    // The record still says 2.5, over the floor, so the 0 comes from readiness alone: the second
    // wrapper has not loaded yet.
    EXPECT_EQ(video->GetBidValue("s"), 0);
    FromJava([second] { second->RaiseLoaded(1000); });
    Frame();
    EXPECT_DOUBLE_EQ(video->GetAdInfo()->revenue, 1.0);
    EXPECT_TRUE(video->IsReady());
    EXPECT_EQ(offMain, 0);
}

TEST_F(NetMarvelThreadsTest, ARequestTheJavaSideRefusesIsAFailedLoadAndIsRetried) {
    java->SetCallsThrow(true);
    auto video = std::make_shared<NMVideoAd>();
    video->Init(Config());
    bool afterIt = false;
    // Queued behind the request from Init. If the Java exception escaped that request, the drain
    // would stop and this would not run.
    sdk::MainThreadDispatcher::Enqueue([&] { afterIt = true; });
    Frame();
    EXPECT_TRUE(afterIt);  // the drain goes on past the refused request
    EXPECT_EQ(video->failedLoads(), 1);
    auto failures = TrackedNamed(ADEventTracker::kLoadFailureEvent);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].message.find("IllegalStateException"), std::string::npos);

    java->SetCallsThrow(false);
    Wait(2);
    Frame();
    EXPECT_EQ(java->CountCalls("nv.load()"), 2);
    auto v = java->LastAdapter("nv");
    FromJava([v] { v->RaiseLoaded(2500); });
    Frame();
    EXPECT_TRUE(video->IsReady());
    EXPECT_EQ(video->failedLoads(), 0);
}

TEST_F(NetMarvelThreadsTest, ALoadWithoutAJavaAdapterIsAFailedLoadRetriedWithTheUsualWaits) {
    struct Case {
        const char* why;
        std::function<void()> arrange;
    };
    const Case cases[] = {
        {"the adapter class is missing", [this] { java->SetClassesAvailable(false); }},
        {"not on Android", [] { AdPlatform::SetHost(AdHost::IPhone); }},
    };
    for (auto& k : cases) {
        SCOPED_TRACE(k.why);
        ForgetTracked();
        k.arrange();
        // A new adapter for each case, so failedLoads starts from 0 and the first wait is again 2
        // seconds.
        auto interstitial = std::make_shared<NMInterstitiaAd>();
        interstitial->Init(Config());
        Frame();  // the request, answered at once
        Frame();
        EXPECT_EQ(interstitial->failedLoads(), 1);
        EXPECT_FALSE(interstitial->loading());
        auto failures = TrackedNamed(ADEventTracker::kLoadFailureEvent);
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_NE(failures[0].message.find(NetMarvelJavaAdWrapper::kNoJavaAdapterMessage), std::string::npos);
        // Retried after 2 s, then 4 s, as any failed load.
        for (const double wait : {2.0, 4.0}) {
            // There is no Java adapter to log a load here, so requests are counted by their
            // tracked events, relative to the total before the wait.
            const std::size_t requests = TrackedNamed(ADEventTracker::kRequestEvent).size();
            Wait(wait - 0.5);
            EXPECT_EQ(TrackedNamed(ADEventTracker::kRequestEvent).size(), requests);
            Wait(0.5);
            Frame();
            EXPECT_EQ(TrackedNamed(ADEventTracker::kRequestEvent).size(), requests + 1);
        }
        EXPECT_EQ(interstitial->failedLoads(), 3);
        // Both switches are put back, whichever the case had changed, so the next case fails for
        // its own cause.
        java->SetClassesAvailable(true);
        AdPlatform::SetHost(AdHost::Android);
    }
}

TEST_F(NetMarvelThreadsTest, TheVideosRewardHandshakeAndTheInterstitialsIgnoredReward) {
    auto video = std::make_shared<NMVideoAd>();
    video->Init(Config());
    auto interstitial = std::make_shared<NMInterstitiaAd>();
    interstitial->Init(Config());
    Frame();
    auto v = java->LastAdapter("nv");
    auto i = java->LastAdapter("ni");
    EXPECT_EQ(i->javaClass(), NetMarvelJava::kInterstitialAdapterClass);
    FromJava([v, i] {
        v->RaiseLoaded(3000);
        i->RaiseLoaded(3000);
    });
    Frame();

    video->Show("s", Heard("reward"), Heard("fail"), Heard("hide"));
    interstitial->Show("t", Heard("fail"), Heard("hide"));
    EXPECT_EQ(java->CountCalls("nv.show()"), 1);
    EXPECT_EQ(java->CountCalls("ni.show()"), 1);
    // Raised in one go and delivered in this order by one frame. The interstitial's reward falls
    // between its show and its close, yet leaves no text; the video's reward comes after its close
    // and is still paid.
    FromJava([v, i] {
        v->RaiseShow();
        i->RaiseShow();
        i->RaiseReward();
        v->RaiseClosed();
        i->RaiseClosed();
        v->RaiseReward();
    });
    Frame();
    const std::string marker = std::string("fail:") + Ad::noFallbackMarker;
    // The video's close without a reward gives the hide and the marker, and the late reward then
    // adds reward:s. Both shows count as impressions, but one rewarded event is tracked.
    EXPECT_EQ(heard, (std::vector<std::string>{"hide:s", marker, "hide:t", "reward:s"}));
    EXPECT_EQ(offMain, 0);
    EXPECT_EQ(video->RewardCount(), 1);
    EXPECT_EQ(TrackedNamed(ADEventTracker::kImpressionEvent).size(), 2u);
    EXPECT_EQ(TrackedNamed(ADEventTracker::kRewardedEvent).size(), 1u);
}

TEST_F(NetMarvelThreadsTest, AFailedVideoShowReloadsBeforeTheCallerHears) {
    auto video = std::make_shared<NMVideoAd>();
    video->Init(Config());
    Frame();
    auto v = java->LastAdapter("nv");
    // 100 gives a revenue of 0.1, under the floor of 2.0. The show is not refused for that: the
    // trigger failure checked below is the Java side's render.
    FromJava([v] { v->RaiseLoaded(100); });
    Frame();
    const std::size_t wrappersBefore = java->Adapters().size();
    std::size_t wrappersWhenHeard = 0;
    video->Show("s", Heard("reward"), [&](const std::string& text) {
        heard.push_back("fail:" + text);
        // What the caller queues now runs after the reload's request, which was asked for first.
        sdk::MainThreadDispatcher::Enqueue([&] { wrappersWhenHeard = java->Adapters().size(); });
    }, Heard("hide"));
    FromJava([v] { v->RaiseShowFailed(9, "render"); });
    Frame();
    Frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"fail:s"}));
    EXPECT_EQ(wrappersWhenHeard, wrappersBefore + 1);
    EXPECT_EQ(TrackedNamed(ADEventTracker::kTriggerFailEvent).at(0).message, "render");
}

TEST_F(NetMarvelThreadsTest, AResumeClosesTheShowOnceAndTheJavaSidesLateCloseChangesNothing) {
    auto interstitial = std::make_shared<NMInterstitiaAd>();
    interstitial->Init(Config());
    Frame();
    auto i = java->LastAdapter("ni");
    FromJava([i] { i->RaiseLoaded(3000); });
    Frame();
    interstitial->Show("t", Heard("fail"), Heard("hide"));
    FromJava([i] { i->RaiseShow(); });
    Frame();
    // False means resumed. The resume itself ends the show, which leads to hide:t and the reload.
    interstitial->OnPause(false);
    // The Java side's own close comes before the reload's request has left.
    FromJava([i] { i->RaiseClosed(); });
    Frame();
    // Had the late close been handled as a second one, there would be two hides here and a third
    // load below.
    EXPECT_EQ(heard, (std::vector<std::string>{"hide:t"}));
    EXPECT_EQ(java->CountCalls("ni.load()"), 2);  // the first load and one reload
}

}  // namespace
