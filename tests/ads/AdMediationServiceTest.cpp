/*
 * Checks that calls on the SDK's own facade arrive at the Ad facade and the H5 waterfall once
 * AdMediationService is installed. The SDK side knows just an interface with a current
 * implementation, so SetUp must install the service before a test calls through it.
 */
#include "ads/AdMediationService.h"

#include <gtest/gtest.h>

#include "sdk/core/QueltSDK.h"
#include "tests/ads/AdsTestBed.h"
#include "tests/ads/FakeAdInstance.h"

using namespace ads;

namespace {

class AdMediationServiceTest : public testing_support::AdsTestBed {
protected:
    void SetUp() override {
        AdsTestBed::SetUp();
        AdMediationService::Install();
    }
    void TearDown() override {
        // The installed service is process-wide. It is taken out before the bed goes down, so
        // later tests do not reach mediation through it.
        sdk::AdMediation::Install(nullptr);
        AdsTestBed::TearDown();
    }
};

TEST_F(AdMediationServiceTest, TheSdkFacadeReachesTheAdFacadeAndTheWaterfall) {
    auto video = std::make_shared<testing_support::FakeVideo>(0, true);
    auto interstitial = std::make_shared<testing_support::FakeInterstitial>(0, false);
    Ad::rewardVideoAds().push_back(video);
    Ad::interstitialAds().push_back(interstitial);
    auto& sdkFacade = sdk::QueltSDK::Instance();

    EXPECT_TRUE(sdkFacade.IsRewardVideoReady());
    EXPECT_FALSE(sdkFacade.IsInterstitialReady());
    EXPECT_FALSE(sdkFacade.IsOpenAdReady());
    std::vector<std::string> heard;
    sdkFacade.ShowRewardVideo("test", [&] { heard.push_back("reward"); }, [&] { heard.push_back("fail"); });
    video->reward("test");
    // The app-open list is empty, so the failure is reported during the call.
    sdkFacade.ShowOpenAd("test", [&] { heard.push_back("hide"); }, [&] { heard.push_back("open-fail"); });
    EXPECT_EQ(heard, (std::vector<std::string>{"reward", "open-fail"}));

    // Without a NetMarvel key the waterfall stays off: nothing to open, and a show fails.
    EXPECT_FALSE(sdkFacade.GetNextUrl("wheel"));
    sdkFacade.ShowH5("wheel", [&] { heard.push_back("h5-fail"); }, nullptr, nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"reward", "open-fail", "h5-fail"}));
    WaterfallH5Manager::SetH5AdCount(4);
    EXPECT_EQ(sdkFacade.GetH5AdCount(), 4);
}

TEST_F(AdMediationServiceTest, TheStartUpsAdCallsStartMediation) {
    // The editor host lets Init create its instances at once, so no MAX start has to be played.
    AdPlatform::SetHost(AdHost::Editor);
    sdk::AdMediation::Current().Init();
    EXPECT_TRUE(Ad::isInitialized());
    EXPECT_EQ(Ad::rewardVideoAds().size(), 1u);
    sdk::AdMediation::Current().StartThrottle();  // no strategy service yet: nothing changes
    EXPECT_EQ(Ad::rewardVideoAds().size(), 1u);
}

}  // namespace
