#include <gtest/gtest.h>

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
        mainThread = std::this_thread::get_id();
    }
    void Start() {
        SdkMgr::Init("nm-key");
        java->ClearCalls();
    }
    SdkMgr::Action Note(const std::string& what) {
        return [this, what] {
            if (std::this_thread::get_id() != mainThread) ++offMain;
            heard.push_back(what);
        };
    }
    void Open(const std::string& placement, const std::string& tag) {
        SdkMgr::OpenInteractive(placement, 0.5, 5, "coins", "rt", "dt", "dc", "db", Note(tag + ".open"),
                                Note(tag + ".fail"), Note(tag + ".close"), Note(tag + ".reward"));
    }
    void Message(const std::string& method, const std::string& placement) {
        java->OnJavaThread([this, method, placement] { java->SendToReceiver(method, placement); });
        java->Drain();
        Frame();
    }
    static std::shared_ptr<ThrottleConfig> Config() {
        auto c = std::make_shared<ThrottleConfig>();
        c->videoID = "nv";
        c->insID = "ni";
        c->floor = 2.0;
        c->isDefault = true;
        return c;
    }
    // Runs the call on the Java thread and waits until it has been delivered.
    void FromJava(std::function<void()> call) {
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

    // The product is formed in 32-bit arithmetic, as the Java side has always received it.
    EXPECT_EQ(SdkMgr::DelayMillis(5), 5000);
    EXPECT_EQ(SdkMgr::DelayMillis(3000000), static_cast<std::int32_t>(3000000u * 1000u));
}

TEST_F(NetMarvelThreadsTest, OffAndroidNothingReachesTheJavaSide) {
    AdPlatform::SetHost(AdHost::Editor);
    SdkMgr::Init("nm-key");
    SdkMgr::LoadInteractive("p1", 5);
    Open("p1", "a");
    EXPECT_FALSE(SdkMgr::IsInteractiveReady("p1", 5));
    EXPECT_TRUE(java->Calls().empty());
    EXPECT_TRUE(ImpController::Instance()->InteractiveCloseAc.empty());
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

TEST_F(NetMarvelThreadsTest, CallbacksOfOpensWithoutACloseAccumulateUntilACloseOrAFailureEmptiesAllSlots) {
    Start();
    Open("p1", "a");
    Open("p2", "b");
    Message("InteractiveClose", "p2");
    EXPECT_EQ(heard, (std::vector<std::string>{"a.close", "b.close"}));

    heard.clear();
    Open("p1", "c");
    Message("InteractiveOpenFailure", "p1");
    Message("InteractiveRewarded", "p1");
    Message("InteractiveClose", "p1");
    EXPECT_EQ(heard, (std::vector<std::string>{"c.fail"}));
    EXPECT_TRUE(log.Contains("NM广告打开失败：p1"));
}

TEST_F(NetMarvelThreadsTest, ACloseCallbackThatOpensTheNextWebAdKeepsTheNextOnesCallbacks) {
    Start();
    SdkMgr::OpenInteractive("p1", 1, 1, "", "", "", "", "", nullptr, nullptr, [this] {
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
    EXPECT_EQ(video->GetAdInfo()->revenue, 0);
    Frame();
    EXPECT_DOUBLE_EQ(video->GetAdInfo()->revenue, 2.5);
    EXPECT_DOUBLE_EQ(video->GetBidValue("s"), ThreadedAdUnit::kFloorReachedScore);

    // A failure retries with a new wrapper; the old one still reaches the adapter.
    FromJava([first] { first->RaiseLoadFailed(3, "timeout"); });
    Frame();
    Wait(2);
    Frame();
    auto second = java->LastAdapter("nv");
    ASSERT_NE(second, first);
    EXPECT_EQ(video->wrapper()->javaObject(), second);
    FromJava([first] { first->RaiseLoaded(1000); });
    Frame();
    EXPECT_DOUBLE_EQ(video->GetAdInfo()->revenue, 1.0);
    EXPECT_FALSE(video->IsReady());  // readiness is the current wrapper's
    EXPECT_EQ(video->GetBidValue("s"), 0);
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
    FromJava([v] { v->RaiseLoaded(100); });
    Frame();
    std::size_t wrappersBefore = java->Adapters().size();
    video->Show("s", Heard("reward"), [&](const std::string& text) {
        // The reload was asked for before the caller hears (its request leaves next frame).
        heard.push_back("fail:" + text);
    }, Heard("hide"));
    FromJava([v] { v->RaiseShowFailed(9, "render"); });
    Frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"fail:s"}));
    EXPECT_EQ(java->Adapters().size(), wrappersBefore + 1);
    EXPECT_EQ(TrackedNamed(ADEventTracker::kTriggerFailEvent).at(0).message, "render");
}

}  // namespace
