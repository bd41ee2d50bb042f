// The ad helper's counters and interstitial gate, and the online-time counter.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/config/GameConfigs.h"
#include "framework/data/LocalData.h"
#include "framework/singletons/SingletonCreator.h"
#include "game/economy/AdHelper.h"
#include "game/economy/OnlineTimeManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "sdk/events/Events.h"
#include "sdk/time/ServerTimeMgr.h"
#include "tests/support/TempStore.h"

using framework::LocalData;
using game::AdHelper;

namespace {

// Shows every ad at once: it starts, then completes or fails as told.
class FakeAds : public game::IAdFacade {
public:
    // Read at each show, so a test can switch the outcome between two ads.
    bool succeed = true;
    // A scene is noted before the outcome is decided, so failed requests are listed too, videos
    // and interstitials mixed in call order.
    std::vector<std::string> scenes;
    void ShowVideo(const std::string& scene, std::function<void()> done, std::function<void()> fail) override {
        Show(scene, done, fail);
    }
    void ShowInterstitial(const std::string& scene, std::function<void()> done,
                          std::function<void()> fail) override {
        Show(scene, done, fail);
    }

private:
    void Show(const std::string& scene, const std::function<void()>& done, const std::function<void()>& fail) {
        scenes.push_back(scene);
        // A failure raises only the false event, with no true before it. A subscriber that stamps
        // the time of an opening ad therefore has nothing to act on.
        if (!succeed) {
            sdk::Events::onAdShowEvent().Raise(false);
            if (fail) fail();
            return;
        }
        sdk::Events::onAdShowEvent().Raise(true);
        // The callback runs between the opening and the closing event. Calling an empty
        // std::function throws std::bad_function_call, and tests do pass nullptr, so both
        // callbacks are tested before use.
        if (done) done();
        sdk::Events::onAdShowEvent().Raise(false);
    }
};

// The helper, the configs, the event and the server time are static and outlive a test, so SetUp
// and TearDown put them back around each one.
class Ads : public ::testing::Test {
protected:
    void SetUp() override {
        sdk::ServerTimeMgr::Reset();
        sdk::ServerTimeMgr::SetServerNow("2024-05-01 10:00:00");
        framework::GameConfigs::Reset();
        // Clear has to come before Init; the other way round it would drop the handler that Init
        // has just added, and no ad would stamp its time.
        sdk::Events::onAdShowEvent().Clear();
        AdHelper::Init();
        AdHelper::SetFacade(&ads);
    }
    void TearDown() override {
        // The helper was given the address of a fixture member, so it must let go before the
        // fixture is destroyed.
        AdHelper::SetFacade(nullptr);
        sdk::Events::onAdShowEvent().Clear();
        sdk::ServerTimeMgr::Reset();
    }
    // Time moves only when a test advances it, and the server time follows: set to 10:00:00, it
    // reads 10:00:12 after Advance(12).
    platform::ManualClock clock;
    testing_support::TempStore store;
    FakeAds ads;
};

}  // namespace

TEST_F(Ads, WithoutAFacadeEveryShowFailsAtOnce) {
    AdHelper::SetFacade(nullptr);
    int failed = 0, succeeded = 0;
    AdHelper::ShowVideo("prop_back_video", [&] { ++succeeded; }, [&] { ++failed; });
    AdHelper::ShowInterstitial("pass_ins", [&] { ++succeeded; }, [&] { ++failed; });
    EXPECT_EQ(failed, 2);
    EXPECT_EQ(succeeded, 0);
    EXPECT_EQ(LocalData::GetTotalAdCount(), 0);
}

TEST_F(Ads, CompletedAdsAreCountedAfterTheCallerHearsOfThem) {
    // -1 tells a callback that never ran from one that saw a total of 0.
    int totalSeenByCaller = -1;
    AdHelper::ShowVideo("prop_back_video", [&] { totalSeenByCaller = LocalData::GetTotalAdCount(); }, nullptr);
    EXPECT_EQ(totalSeenByCaller, 0);
    AdHelper::ShowInterstitial("pass_ins", nullptr, nullptr);
    EXPECT_EQ(ads.scenes, (std::vector<std::string>{"prop_back_video", "pass_ins"}));
    EXPECT_EQ(LocalData::GetTotalAdCount(), 2);
    // One video and one interstitial give a total of 2 but only 1 on each counter of their own
    // kind.
    EXPECT_EQ(LocalData::GetVideoAdCount(), 1);
    EXPECT_EQ(LocalData::GetTodayVideoAdCount(), 1);
    EXPECT_EQ(LocalData::GetInsAdCount(), 1);
    EXPECT_EQ(LocalData::GetTodayInsAdCount(), 1);
    // Equality holds because nothing advances the clock between the last ad and this check.
    EXPECT_EQ(LocalData::GetLastPlayAdTime(), sdk::ServerTimeMgr::GetRealDateTime());
}

TEST_F(Ads, AFailedAdCountsNothingAndLeavesTheLastAdTime) {
    ads.succeed = false;
    int failed = 0;
    AdHelper::ShowVideo("prop_back_video", nullptr, [&] { ++failed; });
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(LocalData::GetTotalAdCount(), 0);
    EXPECT_EQ(LocalData::GetVideoAdCount(), 0);
    // The minimum date is what the last ad time reads until an ad has opened.
    EXPECT_EQ(LocalData::GetLastPlayAdTime(), sdk::DateTime::MinValue());
}

TEST_F(Ads, InitSubscribesOnce) {
    // SetUp has already called Init, so this count includes the helper's handler and two more
    // calls must not raise it.
    const std::size_t before = sdk::Events::onAdShowEvent().Count();
    AdHelper::Init();
    AdHelper::Init();
    EXPECT_EQ(sdk::Events::onAdShowEvent().Count(), before);
}

TEST_F(Ads, InterstitialsPassFreeThenWaitOutTheCoolDown) {
    // A cool-down of 30 s after 2 free passes. Asking is not a plain query: the first two calls
    // each use up a pass and answer no, and only the third looks at the last ad time.
    framework::GameConfigs::gameReward.insAdControl = {30, 2};
    EXPECT_FALSE(AdHelper::CanShowInterstitial());
    EXPECT_FALSE(AdHelper::CanShowInterstitial());
    EXPECT_EQ(LocalData::GetAdInsFree(), 2);
    EXPECT_TRUE(AdHelper::CanShowInterstitial()) << "no ad yet: the last ad time is the minimum date";

    // The server clock counts whole seconds: an ad half a second into one.
    clock.Advance(0.5);
    // The ad at 0.5 s is stamped as second 0. At 30.5 s the clock reads 30, a gap of 30, which is
    // still closed; at 31 s the gap is 31 and the gate opens. The gap must exceed the cool-down,
    // not just reach it.
    AdHelper::OnAdShown(true);
    clock.Advance(30);
    EXPECT_FALSE(AdHelper::CanShowInterstitial()) << "30 s after: still closed";
    clock.Advance(0.5);
    EXPECT_TRUE(AdHelper::CanShowInterstitial()) << "30.5 s after: open";
    AdHelper::OnAdShown(false);
    EXPECT_TRUE(AdHelper::CanShowInterstitial()) << "a closing ad moves nothing";
}

namespace {

class OnlineTime : public ::testing::Test {
protected:
    void SetUp() override {
        framework::SingletonCreator::isUnitTestMode = true;
        sdk::ServerTimeMgr::Reset();
        sdk::ServerTimeMgr::SetServerNow("2024-05-01 10:00:00");
    }
    void TearDown() override { sdk::ServerTimeMgr::Reset(); }
    platform::ManualClock clock;
    testing_support::TempStore store;
};

}  // namespace

TEST_F(OnlineTime, CountsSecondsOfGameTimeAcrossRuns) {
    {
        // The inner scope ends the first run: the engine is gone before the store is reopened and
        // a second engine starts.
        platform::Engine engine;
        auto* online = game::OnlineTimeManager::Instance();
        std::vector<int> heard;
        online->OnlineTimeChangedEvent.Add([&](int total) { heard.push_back(total); });
        // The extra 0.01 s asks for slightly more than 90 s, so rounding in the sum of 0.1 s steps
        // does not cost the last second.
        engine.StepSeconds(90.01, 0.1);
        EXPECT_EQ(online->TotalOnlineTime, 90);
        EXPECT_EQ(LocalData::GetTotalOnlineTime(), 90);
        // One event for each whole second, not for each frame. The assert also guards back(),
        // which is undefined on an empty vector.
        ASSERT_EQ(heard.size(), 90u);
        EXPECT_EQ(heard.back(), 90);
        engine.SetTimeScale(0);
        engine.StepSeconds(10, 0.1);
        EXPECT_EQ(online->TotalOnlineTime, 90) << "stands still at time scale 0";
    }
    store.Reopen();
    platform::Engine engine;
    auto* online = game::OnlineTimeManager::Instance();
    // The new run takes its start value from the store, then adds to it: 90 + 5 = 95.
    EXPECT_EQ(online->TotalOnlineTime, 90);
    engine.StepSeconds(5.01, 0.1);
    EXPECT_EQ(LocalData::GetTotalOnlineTime(), 95);
}

TEST_F(OnlineTime, PauseAndResumeBothRecordTheTime) {
    platform::Engine engine;
    auto* online = game::OnlineTimeManager::Instance();
    platform::LogCapture log;
    clock.Advance(12);
    online->OnApplicationPause(true);
    EXPECT_EQ(LocalData::GetQuitDateTime(), sdk::ServerTimeMgr::GetRealDateTime());
    EXPECT_TRUE(log.Contains("记录离线时间：5/1/2024 10:00:12 AM"));
    // Resuming writes the time again: 12 + 60 = 72 s after 10:00:00 is 10:01:12.
    clock.Advance(60);
    online->OnApplicationPause(false);
    EXPECT_TRUE(log.Contains("记录离线时间：5/1/2024 10:01:12 AM"));
}
