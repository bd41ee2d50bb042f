// The desktop test ad as a view: it opens on the toast root with the ad's network, format
// and unit, counts the ad's seconds down, and tells the ad network at the close whether
// the ad ran its time. End to end through the ad facade and the desktop MAX stand-in, on
// headless frames of a manual clock.

#include <gtest/gtest.h>

#include "ads/AdComponents.h"
#include "ads/desktop/TestAdView.h"
#include "ads/desktop/ViewTestAdPresenter.h"
#include "framework/ui/GameUIRoot.h"
#include "framework/ui/RewardUIRoot.h"
#include "framework/ui/ToastUIRoot.h"
#include "framework/ui/ViewComponents.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiComponents.h"
#include "tests/ads/AdsTestBed.h"

using namespace ads;

namespace {

class TestAdViewTest : public testing_support::AdsTestBed {
protected:
    void SetUp() override {
        AdsTestBed::SetUp();
        platform::MaxSdk::Install(std::make_unique<platform::DesktopMaxSdk>());
        max = nullptr;  // the fake is gone
        platform::Screen::SetSize(1080, 1920);
        platform::Screen::SetSafeArea({0, 0, 1080, 1920});
        platform::ui::RegisterUiComponents();
        framework::RegisterViewComponents();
        RegisterAdComponents();
        InstallViewTestAdPresenter();
    }
    void TearDown() override {
        platform::TestAdPresenter::Install(nullptr);
        AdsTestBed::TearDown();
    }

    // All three roots exist so that landing on the toast root is a real choice. Only that one is
    // kept for the checks, and a second call points toast at the new root.
    void MakeRoots() {
        MakeRoot<framework::GameUIRoot>("GameUIRoot");
        MakeRoot<framework::RewardUIRoot>("RewardUIRoot");
        toast = MakeRoot<framework::ToastUIRoot>("ToastUIRoot");
    }
    template <class R>
    R* MakeRoot(const char* name) {
        platform::GameObject* o = engine.CreateObject(name);
        o->AddComponent<platform::ui::Canvas>();
        return o->AddComponent<R>();
    }

    // The test ad on screen, once the network has shown it and its template has loaded
    // (a few frames); none when no view opens.
    TestAdView* Shown() {
        // Steps a frame before each look and stops at the first one with a view, so little of the
        // ad's time has gone when the test starts to measure. After five frames without a view it
        // gives up with null.
        for (int i = 0; i < 5; ++i) {
            Frame();
            if (auto* view = engine.FindObjectOfType<TestAdView>()) return view;
        }
        return nullptr;
    }
    // An unbound handle gives a marker text, so a missing label fails as a readable comparison
    // instead of a null access.
    static std::string TextOf(const platform::Handle<platform::ui::Text>& t) {
        return t ? t->text() : std::string("<no text>");
    }
    // Starts mediation with the desktop MAX stand-in and waits for its test ads to load.
    void StartMediation() {
        Ad::Init();
        // Waits for both formats, at most 100 frames, because a show asked for before its ad has
        // loaded would not test the view.
        for (int i = 0; i < 100 && !(Ad::IsVideoAvailable() && Ad::IsInterstitialAvailable()); ++i) Frame();
        ASSERT_TRUE(Ad::IsVideoAvailable());
        ASSERT_TRUE(Ad::IsInterstitialAvailable());
    }
    Ad::Callback Note(const std::string& what) {
        // The name is captured by value because the callback runs long after the argument is gone.
        return [this, what] { heard.push_back(what); };
    }

    framework::ToastUIRoot* toast = nullptr;
    std::vector<std::string> heard;
};

TEST_F(TestAdViewTest, TheViewShowsTheAdAndCountsItsSecondsDownOnTheTopRoot) {
    struct Case {
        platform::TestAd ad;
        std::string unitText;
        std::vector<std::pair<double, std::string>> countdown;  // after so many seconds in total
    };
    // The seconds left are rounded up: at 1.25 s of a 5 s ad 3.75 s remain and the label says 4,
    // and at 4.5 s it still says 1. An interactive ad is worded like a rewarded one, and an ad of
    // 0 s shows its end text from the start.
    const std::vector<Case> cases{
        {{"AppLovin MAX", "rewarded", "max-video", 5},
         "Unit: max-video",
         {{0, "Reward in 5 s"}, {0.5, "Reward in 5 s"}, {1.25, "Reward in 4 s"}, {4.5, "Reward in 1 s"},
          {5, TestAdView::kRewardEarned}, {9, TestAdView::kRewardEarned}}},
        {{"Bigo Ads", "interstitial", "", 3},
         "Unit: (none)",
         {{0, "Ad ends in 3 s"}, {2.75, "Ad ends in 1 s"}, {3, TestAdView::kEnded}}},
        {{"NetMarvel", "interactive", "nm-web", 2}, "Unit: nm-web", {{0, "Reward in 2 s"}, {2, TestAdView::kRewardEarned}}},
        {{"AppLovin MAX", "app-open", "max-open", 0}, "Unit: max-open", {{0, TestAdView::kEnded}}},
    };
    MakeRoots();
    // The cases share one set of roots, so each has to leave the toast root empty for the child
    // count of the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ad.format);
        int closes = 0;
        platform::TestAdPresenter::Current().Present(c.ad, [&](bool) { ++closes; });
        TestAdView* view = Shown();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->gameObject().parent(), &toast->gameObject());
        EXPECT_EQ(toast->ChildrenCount(), 1);
        EXPECT_EQ(TextOf(view->Text_Network), c.ad.network);
        EXPECT_EQ(TextOf(view->Text_Format), c.ad.format);
        EXPECT_EQ(TextOf(view->Text_Unit), c.unitText);
        double at = 0;
        for (const auto& [seconds, text] : c.countdown) {
            // Waits only for what is still missing. From the 0.5 s check to the 1.25 s one that is
            // 1.25 - (0.5 + 1/45), about 0.73 s.
            Wait(seconds - at);
            at = seconds;
            Frame();  // the view reads the clock in its update
            // The extra frame also moves the clock, by 1/45 s; left uncounted, these frames would
            // add up and push later checks past their second.
            at += 1.0 / 45.0;
            EXPECT_EQ(TextOf(view->Text_Countdown), text) << "after " << seconds << " s";
        }
        // Its time is up, yet it waits for the player.
        EXPECT_EQ(closes, 0);
        ASSERT_TRUE(view->Button_Close);
        view->Button_Close->Press();
        Frame();
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(toast->ChildrenCount(), 0);
        EXPECT_EQ(engine.FindObjectOfType<TestAdView>(), nullptr);
    }
}

TEST_F(TestAdViewTest, ARewardedTestAdWatchedToTheEndRewardsOnceAtTheClose) {
    MakeRoots();
    StartMediation();
    Ad::ShowVideo("desk", Note("reward"), Note("fail"));
    TestAdView* view = Shown();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextOf(view->Text_Network), "AppLovin MAX");
    EXPECT_EQ(TextOf(view->Text_Format), "rewarded");
    EXPECT_EQ(TextOf(view->Text_Unit), "Unit: max-video");
    Wait(platform::DesktopMaxSdk::kRewardedSeconds + 1);
    EXPECT_TRUE(heard.empty()) << "the reward waits for the close";
    view->Button_Close->Press();
    // No frame runs between the two presses, so the view is still there to take the second one; it
    // must not pay again.
    view->Button_Close->Press();  // a second tap on the closing view
    // Long enough for a late second callback to show up in heard.
    Wait(10);
    EXPECT_EQ(heard, (std::vector<std::string>{"reward"}));
    EXPECT_EQ(toast->ChildrenCount(), 0);
}

TEST_F(TestAdViewTest, ATestAdClosedBeforeItsTimeGivesNoRewardAndNoFallback) {
    MakeRoots();
    StartMediation();
    Ad::ShowVideo("desk", Note("reward"), Note("fail"));
    TestAdView* view = Shown();
    ASSERT_NE(view, nullptr);
    // Half a second is left, which rounds up to 1 in the label, so the ad is closed just short of
    // its reward.
    Wait(platform::DesktopMaxSdk::kRewardedSeconds - 0.5);
    EXPECT_EQ(TextOf(view->Text_Countdown), "Reward in 1 s");
    view->Button_Close->Press();
    Wait(10);
    EXPECT_EQ(heard, (std::vector<std::string>{"fail"}));
    EXPECT_EQ(engine.FindObjectOfType<TestAdView>(), nullptr) << "no fallback interstitial opened";
}

TEST_F(TestAdViewTest, AnInterstitialStaysUpAfterItsTimeUntilTheCloseThenHides) {
    MakeRoots();
    StartMediation();
    Ad::ShowInterstitial("desk", Note("hide"), Note("fail"));
    TestAdView* view = Shown();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextOf(view->Text_Format), "interstitial");
    EXPECT_EQ(TextOf(view->Text_Unit), "Unit: max-ins");
    // Five seconds past its time the ad has still not reported; the hide callback comes from the
    // press alone.
    Wait(platform::DesktopMaxSdk::kFullscreenSeconds + 5);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(TextOf(view->Text_Countdown), TestAdView::kEnded);
    view->Button_Close->Press();
    Frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"hide"}));
}

TEST_F(TestAdViewTest, AViewTakenByASceneLoadStillEndsTheAdOnce) {
    struct Case {
        double secondsBeforeTheLoad;
        bool watched;
    };
    // The ad lasts 5 s: a load after 1 s must report it as not watched, one after 6 s as watched,
    // though nobody pressed the button in either case.
    for (const Case c : {Case{1, false}, Case{6, true}}) {
        SCOPED_TRACE(c.secondsBeforeTheLoad);
        // Made anew in each pass, because the scene load of the pass before took the old roots.
        MakeRoots();
        std::vector<bool> closes;
        platform::TestAdPresenter::Current().Present({"AppLovin MAX", "rewarded", "u", 5},
                                                     [&](bool watched) { closes.push_back(watched); });
        // Proves that a view was open; without it the ad could have run headless and the load
        // would have ended nothing.
        ASSERT_NE(Shown(), nullptr);
        Wait(c.secondsBeforeTheLoad);
        engine.LoadScene();
        // Carries the clock well past the ad's 5 s, so a second report from a leftover timer would
        // add another entry.
        Wait(10);
        EXPECT_EQ(closes, (std::vector<bool>{c.watched}));
    }
}

// MakeRoots is left out on purpose. With no view to press, the ad closes by itself when its time
// is up: still open at 4 s, closed as watched by 5.5 s.
TEST_F(TestAdViewTest, WithoutAToastRootTheAdRunsHeadless) {
    std::vector<bool> closes;
    platform::TestAdPresenter::Current().Present({"AppLovin MAX", "rewarded", "u", 5},
                                                 [&](bool watched) { closes.push_back(watched); });
    Wait(4);
    EXPECT_TRUE(closes.empty());
    Wait(1.5);
    EXPECT_EQ(closes, (std::vector<bool>{true}));
    EXPECT_EQ(engine.FindObjectOfType<TestAdView>(), nullptr);
}

}  // namespace
