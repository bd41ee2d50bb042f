// Ad mediation in the shipped game, headless against the local back-end in reward mode:
// all three networks start and load, the facade's own choice shows a test ad of each in
// turn (videos pay when watched to the end), a tapped web-ad bubble ends in a reward, and
// the program's one main-thread dispatcher carries the networks' notices.

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <stdexcept>

#include "ads/Ad.h"
#include "ads/desktop/TestAdView.h"
#include "ads/waterfall/WaterfallH5Manager.h"
#include "framework/money/CurrencyFormat.h"
#include "ads/tracking/ADEventTracker.h"
#include "game/startup/Main.h"
#include "game/views/LoadingView.h"
#include "game/views/WelcomeView.h"
#include "platform/ui/Text.h"
#include "platform/vendors/MaxSdk.h"
#include "rewards/bubbles/H5FloatBubble.h"
#include "rewards/bubbles/H5FloatBubbleView.h"
#include "sdk/core/MainThreadDispatcher.h"
#include "sdk/core/QueltSDK.h"
#include "sdk/stats/BigDataFormat.h"
#include "tests/app/GameFixture.h"
#include "tests/support/DevServerProcess.h"

namespace app_test {
namespace {

class AdMediationLive : public GameFixture {
protected:
    void LaunchAgainstTheBackEnd() {
        app::AppOptions options = Headless();
        options.serverUrl = options.statUrl = "127.0.0.1:" + std::to_string(server.Port());
        Launch(options);
        ASSERT_TRUE(RunUntilAnswered([&] { return app->main() && app->main()->startUpFinished(); }));
        ASSERT_TRUE(sdk::QueltSDK::Instance().GetUserInfo()->Reward);
        // The first run's welcome covers the screen; the player starts.
        ASSERT_TRUE(RunUntil([&] { return Find<game::WelcomeView>() && !Find<game::LoadingView>(); }));
        auto* start = ButtonIn(Find<game::WelcomeView>()->gameObject(), "Button_Start");
        ASSERT_NE(start, nullptr);
        TapButton(*start);
        ASSERT_TRUE(RunUntil([&] { return Find<game::WelcomeView>() == nullptr; }));
    }
    // The ready instance of the network in the list; none while none is.
    template <class List>
    static bool ReadyIn(const List& list, const std::string& network) {
        for (auto& ad : list)
            if (ad->IsReady() && ad->GetNetworkName() == network) return true;
        return false;
    }
    // The sources named by the "ads_loaded" events the statistics service received.
    std::set<std::string> LoadedSources() {
        std::set<std::string> sources;
        static const std::regex source(R"re(ads_source\\?"\s*:\s*\\?"([A-Za-z ]+))re");
        for (auto& request : server.Received()) {
            if (request["path"] != "/stateec" || !request["json"].is_object()) continue;
            const std::string content = request["json"].value("logContent", std::string());
            for (const auto& part : sdk::BigDataFormat::Split(content, sdk::BigDataFormat::kLineSeparator)) {
                const std::string line(part);
                std::smatch m;
                if (line.find(ads::ADEventTracker::kLoadedEvent) != std::string::npos &&
                    std::regex_search(line, m, source))
                    sources.insert(m[1]);
            }
        }
        return sources;
    }
    ads::TestAdView* TestAd() const { return Find<ads::TestAdView>(); }
    // Watches the test ad on screen to its end and closes it with its button.
    void WatchTestAdToTheEnd() {
        ASSERT_TRUE(RunUntil([&] { return TestAd() && TestAd()->timeUp(); }, 45 * 10));
        EXPECT_EQ(TestAd()->Text_Countdown->text(),
                  TestAd()->ad().format == "interstitial" ? ads::TestAdView::kEnded : ads::TestAdView::kRewardEarned);
        ASSERT_TRUE(Press(TestAd()->gameObject(), "Button_Close", [&] { return TestAd() == nullptr; }, 60));
    }

    testing_support::DevServerProcess server;
};

TEST_F(AdMediationLive, TheFacadesOwnChoiceShowsATestAdOfEachNetworkInTurn) {
    LaunchAgainstTheBackEnd();
    const std::string networks[] = {platform::DesktopMaxSdk::kNetworkName, "Bigo", "NetMarvel"};
    // Every show waits until all three have an ad, so the choice alone decides: an ad
    // that reaches its network's floor beats MAX (NetMarvel, earlier in the lists, first),
    // and the stand-ins' next bids are below the floors, so MAX has the third turn.
    const std::vector<std::string> inTurn = {"NetMarvel", "Bigo Ads", "AppLovin MAX"};
    for (const bool video : {true, false}) {
        SCOPED_TRACE(video ? "reward videos" : "interstitials");
        std::vector<std::string> shown;
        for (std::size_t turn = 0; turn < inTurn.size(); ++turn) {
            ASSERT_TRUE(RunUntilAnswered([&] {
                for (auto& n : networks)
                    if (video ? !ReadyIn(ads::Ad::rewardVideoAds(), n) : !ReadyIn(ads::Ad::interstitialAds(), n))
                        return false;
                return true;
            }));
            std::vector<std::string> heard;
            auto note = [&heard](const char* what) { return [&heard, what] { heard.push_back(what); }; };
            if (video)
                ads::Ad::ShowVideo("live_test", note("reward"), note("fail"));
            else
                ads::Ad::ShowInterstitial("live_test", note("hide"), note("fail"));
            ASSERT_TRUE(RunUntilAnswered([&] { return TestAd() != nullptr; }));
            EXPECT_EQ(TestAd()->ad().format, video ? "rewarded" : "interstitial");
            EXPECT_EQ(TestAd()->Text_Network->text(), TestAd()->ad().network);
            shown.push_back(TestAd()->ad().network);
            WatchTestAdToTheEnd();
            // The notices come from the networks' own threads.
            ASSERT_TRUE(RunUntilAnswered([&] { return !heard.empty(); }));
            EXPECT_EQ(heard, (std::vector<std::string>{video ? "reward" : "hide"}));
        }
        EXPECT_EQ(shown, inTurn);
    }
    // The throttle strategy's units are there too.
    EXPECT_FALSE(ads::Ad::throttleConfigs().empty());

    // The statistics service hears of loads from all three (the queue flushes every 30 s).
    ASSERT_TRUE(RunUntilAnswered([&] { return LoadedSources().size() >= 3; }, 60));
    EXPECT_EQ(LoadedSources(), (std::set<std::string>{"AppLovin", "Bigo", "NetMarvel"}));
}

TEST_F(AdMediationLive, ATappedWebAdBubbleOpensATestWebAdAndPaysAfterItsDelay) {
    LaunchAgainstTheBackEnd();
    auto* view = Find<rewards::H5FloatBubbleView>();
    ASSERT_NE(view, nullptr);
    // The web ads preload right after start; the bubble itself waits for level 5 otherwise.
    Frames(45);
    view->SpawnBubble();
    Frames(2);
    auto bubbles = app->engine().FindObjectsOfType<rewards::H5FloatBubble>();
    ASSERT_EQ(bubbles.size(), 1u);
    const double before = framework::CurrencyFormat::GetCashBalance();
    ASSERT_TRUE(TapObject(bubbles[0]->gameObject()));
    ASSERT_TRUE(RunUntilAnswered([&] { return TestAd() != nullptr; }));
    EXPECT_EQ(TestAd()->ad().network, "NetMarvel");
    EXPECT_EQ(TestAd()->ad().format, "interactive");
    WatchTestAdToTheEnd();
    EXPECT_TRUE(RunUntilAnswered([&] { return framework::CurrencyFormat::GetCashBalance() > before; }));
    EXPECT_EQ(ads::WaterfallH5Manager::H5AdCount(), 1);
    EXPECT_TRUE(app->engine().FindObjectsOfType<rewards::H5FloatBubble>().empty());  // paid: it went
}

TEST_F(AdMediationLive, AThrowingMainThreadActionEndsTheDrainAndTheNextRunsOnTheNextFrame) {
    LaunchAgainstTheBackEnd();
    auto dispatchers = app->engine().FindObjectsOfType<sdk::MainThreadDispatcher>();
    EXPECT_EQ(dispatchers.size(), 1u);  // the ad layer added none of its own
    bool next = false;
    sdk::MainThreadDispatcher::Enqueue([] { throw std::runtime_error("a failing action"); });
    sdk::MainThreadDispatcher::Enqueue([&] { next = true; });
    Frames(1);
    EXPECT_FALSE(next);
    Frames(1);
    EXPECT_TRUE(next);
}

}  // namespace
}  // namespace app_test
