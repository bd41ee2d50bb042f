// The desktop stand-ins of the three ad networks in their test mode, end to end through
// the ad layer: a test ad loads, "shows" for its time, then rewards and closes. Bigo Ads
// and the NetMarvel Java side notify from threads of their own.

#include <gtest/gtest.h>

#include <thread>

#include "ads/bigo/BigoRewardVideoAdapter.h"
#include "ads/netmarvel/NMVideoAd.h"
#include "ads/netmarvel/SdkMgr.h"
#include "platform/vendors/TestAdPresenter.h"
#include "tests/ads/AdsTestBed.h"

using namespace ads;

namespace {

// Closes every test ad as soon as it shows, as a player who taps the close button at once.
class ImpatientPresenter : public platform::TestAdPresenter {
public:
    int presented = 0;
    void Present(const platform::TestAd&, Closed closed) override {
        ++presented;
        closed(false);
    }
};

class DesktopAdNetworksThreadsTest : public testing_support::AdsTestBed {
protected:
    void SetUp() override {
        AdsTestBed::SetUp();
        platform::MaxSdk::Install(std::make_unique<platform::DesktopMaxSdk>());
        platform::BigoAdsSdk::Install(std::make_unique<platform::DesktopBigoAdsSdk>());
        platform::NetMarvelJava::Install(std::make_unique<platform::DesktopNetMarvelJava>());
        bigo = nullptr;  // the fakes are gone
        java = nullptr;
        max = nullptr;
    }
    void TearDown() override {
        // Let the stand-ins' threads go quiet before the ad layer is reset.
        RunFrames(20);
        platform::TestAdPresenter::Install(nullptr);
        platform::BigoAdsSdk::Install(std::make_unique<platform::FakeBigoAdsSdk>());
        bigo = static_cast<platform::FakeBigoAdsSdk*>(&platform::BigoAdsSdk::Current());
        platform::NetMarvelJava::Install(std::make_unique<platform::FakeNetMarvelJava>());
        java = static_cast<platform::FakeNetMarvelJava*>(&platform::NetMarvelJava::Current());
        AdsTestBed::TearDown();
    }
    void RunFrames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Runs frames until the condition holds (the stand-ins' threads answer meanwhile).
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 200000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Frame();
            std::this_thread::yield();
        }
        return done();
    }
    Ad::Callback Note(const std::string& what) {
        return [this, what] { heard.push_back(what); };
    }
    static std::shared_ptr<ThrottleConfig> Config() {
        auto c = std::make_shared<ThrottleConfig>();
        c->videoID = "test-video";
        c->isDefault = true;
        c->floor = 1.0;
        return c;
    }
    std::vector<std::string> heard;
};

TEST_F(DesktopAdNetworksThreadsTest, AMaxTestVideoRunsItsTimeThenRewards) {
    std::vector<double> paid;
    sdk::Events::onRevenuePaid().Add([&](double r) { paid.push_back(r); });
    Ad::Init();
    ASSERT_TRUE(RunUntil([] { return Ad::IsVideoAvailable() && Ad::IsInterstitialAvailable(); }, 100));
    const double start = engine.time().unscaledTime;
    Ad::ShowVideo("desk", Note("reward"), Note("fail"));
    ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }, 1000));
    EXPECT_EQ(heard, (std::vector<std::string>{"reward"}));
    EXPECT_GE(engine.time().unscaledTime - start, platform::DesktopMaxSdk::kRewardedSeconds);
    EXPECT_EQ(paid, (std::vector<double>{platform::DesktopMaxSdk::TestRevenue(platform::MaxAdFormat::Rewarded)}));

    heard.clear();
    Ad::ShowInterstitial("desk", Note("hide"), Note("fail"));
    ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }, 1000));
    EXPECT_EQ(heard, (std::vector<std::string>{"hide"}));
}

TEST_F(DesktopAdNetworksThreadsTest, APlayerWhoClosesATestVideoEarlyGetsNoRewardAndNoFallback) {
    auto presenter = std::make_unique<ImpatientPresenter>();
    auto* impatient = presenter.get();
    platform::TestAdPresenter::Install(std::move(presenter));
    Ad::Init();
    ASSERT_TRUE(RunUntil([] { return Ad::IsVideoAvailable(); }, 100));
    Ad::ShowVideo("desk", Note("reward"), Note("fail"));
    ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }, 100));
    EXPECT_EQ(heard, (std::vector<std::string>{"fail"}));
    EXPECT_EQ(impatient->presented, 1);
}

TEST_F(DesktopAdNetworksThreadsTest, ABigoTestVideoLoadsShowsAndRewardsFromTheSdkThread) {
    platform::BigoAdsSdk::Current().Initialize({"bigo-test-app", true, {}});
    bool started = false;
    platform::BigoAdsSdk::Current().AddInitializationHandler(
        [&] { sdk::MainThreadDispatcher::Enqueue([&] { started = true; }); });
    ASSERT_TRUE(RunUntil([&] { return started; }));
    auto video = std::make_shared<BigoRewardVideoAdapter>();
    video->Init(Config());
    ASSERT_TRUE(RunUntil([&] { return video->GetAdInfo()->revenue > 0; }));
    EXPECT_DOUBLE_EQ(video->GetAdInfo()->revenue, platform::DesktopBigoAdsSdk::kTestBidPrice / 1000);
    EXPECT_TRUE(video->IsReady());
    std::vector<std::string> said;
    video->Show(
        "desk", [&](const std::string& s) { said.push_back("reward:" + s); },
        [&](const std::string& s) { said.push_back("fail:" + s); }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return !said.empty(); }));
    EXPECT_EQ(said, (std::vector<std::string>{"reward:desk"}));
    EXPECT_FALSE(video->showing());
}

TEST_F(DesktopAdNetworksThreadsTest, TheNetMarvelJavaSideServesVideosAndWebAdsInTestMode) {
    SdkMgr::Init("nm-test-key");
    auto video = std::make_shared<NMVideoAd>();
    video->Init(Config());
    ASSERT_TRUE(RunUntil([&] { return video->GetAdInfo()->revenue > 0; }));
    EXPECT_DOUBLE_EQ(video->GetAdInfo()->revenue, platform::DesktopNetMarvelJava::kTestEcpm / 1000);
    std::vector<std::string> said;
    video->Show(
        "desk", [&](const std::string& s) { said.push_back("reward:" + s); },
        [&](const std::string& s) { said.push_back("fail:" + s); }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return !said.empty(); }));
    EXPECT_EQ(said, (std::vector<std::string>{"reward:desk"}));

    SdkMgr::LoadInteractive("web", 2);
    ASSERT_TRUE(RunUntil([] { return SdkMgr::IsInteractiveReady("web", 2); }));
    SdkMgr::OpenInteractive("web", 2, 2, "", "r", "t", "c", "b", Note("open"), Note("fail"), Note("close"),
                            Note("reward"));
    ASSERT_TRUE(RunUntil([&] { return heard.size() == 3; }));
    EXPECT_EQ(heard, (std::vector<std::string>{"open", "reward", "close"}));
}

}  // namespace
