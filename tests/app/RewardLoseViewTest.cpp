// The lose view of reward mode in the running game against the local back-end, with the
// desktop test ads: the skip pays with a rewarded video and goes on to the next level; a
// video that fails, or that the player closes early, leaves a toast and the choice to the
// player; once the free passes are spent, Retry sits through the "replay_ins" interstitial,
// during which the skip is dead.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ads/Ad.h"
#include "ads/desktop/TestAdView.h"
#include "framework/config/GameConfigs.h"
#include "framework/data/LocalData.h"
#include "framework/text/LocalizedTexts.h"
#include "game/startup/Main.h"
#include "game/views/LoadingView.h"
#include "game/views/LoseView.h"
#include "game/views/ToastView.h"
#include "game/views/WelcomeView.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "sdk/core/QueltSDK.h"
#include "tests/app/GameFixture.h"
#include "tests/support/DevServerProcess.h"

namespace app_test {
namespace {

using framework::LocalData;

class RewardLose : public GameFixture {
protected:
    static constexpr int kLevel = 4;

    void SetUp() override {
        LocalData::SetLevel(kLevel);
        app::AppOptions options = Headless();
        options.serverUrl = options.statUrl = "127.0.0.1:" + std::to_string(server.Port());
        Launch(options);
        ASSERT_TRUE(RunUntilAnswered([&] { return app->main() && app->main()->startUpFinished(); }));
        ASSERT_TRUE(sdk::QueltSDK::Instance().GetUserInfo()->Reward) << "the local back-end gives reward mode";
        ASSERT_TRUE(RunUntil([&] { return Find<game::WelcomeView>() && !Find<game::LoadingView>(); }));
        ASSERT_TRUE(Press(Find<game::WelcomeView>()->gameObject(), "Button_Start",
                          [&] { return Find<game::WelcomeView>() == nullptr; }));
        ASSERT_TRUE(RunUntilPlayable());
    }
    void TearDown() override { Quit(); }

    // Fills the tray without a triple; the lose view once its opening is over.
    game::LoseView* Lose() {
        if (!FillTrayWithoutATriple() || !RunUntil([&] { return Find<game::LoseView>() != nullptr; })) return nullptr;
        Frames(30);
        return Find<game::LoseView>();
    }
    platform::ui::Button* Retry() const { return ButtonIn(Find<game::LoseView>()->gameObject(), "Button_Retry"); }
    platform::ui::Button* Skip() const { return ButtonIn(Find<game::LoseView>()->gameObject(), "Button_NextLevel"); }
    ads::TestAdView* AwaitAd() {
        RunUntil([&] { return Find<ads::TestAdView>() != nullptr; }, 60);
        return Find<ads::TestAdView>();
    }
    // Closes the test ad on screen with its button, once its time is up when `toTheEnd`.
    bool CloseAd(bool toTheEnd) {
        if (toTheEnd && !RunUntil([&] { return Find<ads::TestAdView>() && Find<ads::TestAdView>()->timeUp(); }, 45 * 10))
            return false;
        return Press(Find<ads::TestAdView>()->gameObject(), "Button_Close", [&] { return !Find<ads::TestAdView>(); }, 60);
    }
    bool ToastShows(const std::string& text) const {
        for (auto* toast : app->engine().FindObjectsOfType<game::ToastView>())
            if (toast->contentText && toast->contentText->text() == text) return true;
        return false;
    }

    testing_support::DevServerProcess server;
    platform::LogCapture log;
};

TEST_F(RewardLose, SkipWithAWatchedVideoGoesToTheNextLevel) {
    ASSERT_NE(Lose(), nullptr);
    ASSERT_TRUE(TapButton(*Skip()));
    ads::TestAdView* ad = AwaitAd();
    ASSERT_NE(ad, nullptr) << "the skip shows its video";
    EXPECT_EQ(ad->ad().format, "rewarded");
    EXPECT_TRUE(log.Contains(game::LoseView::kSkipVideoScene));
    // While the video plays neither button takes a press.
    ASSERT_NE(Find<game::LoseView>(), nullptr);
    EXPECT_FALSE(Retry()->IsInteractable());
    EXPECT_FALSE(Skip()->IsInteractable());
    ASSERT_TRUE(CloseAd(true));
    ASSERT_TRUE(RunUntil([&] { return Level() == kLevel + 1 && Find<game::LoseView>() == nullptr; }));
    EXPECT_EQ(host.Count("game_fail_skip"), 1);
    EXPECT_EQ(host.LastLevel("game_fail_skip"), kLevel);
    EXPECT_EQ(host.Count("game_fail_replay"), 0);
}

// A video the player closes before its reward, and one no network can show: the toast,
// the view stays, both buttons work again, and Retry then plays the level again.
TEST_F(RewardLose, AFailedOrEarlyClosedVideoShowsItsToastAndGivesTheButtonsBack) {
    for (const bool closedEarly : {true, false}) {
        SCOPED_TRACE(closedEarly ? "closed early" : "no video to show");
        ASSERT_NE(Lose(), nullptr);
        // No network filled: the ad layer has nothing to show.
        std::vector<std::shared_ptr<ads::iRewarVideoAd>> videos;
        std::vector<std::shared_ptr<ads::iInterstitialAd>> interstitials;
        if (!closedEarly) {
            videos.swap(ads::Ad::rewardVideoAds());
            interstitials.swap(ads::Ad::interstitialAds());
        }
        ASSERT_TRUE(TapButton(*Skip()));
        if (closedEarly) {
            ASSERT_NE(AwaitAd(), nullptr);
            ASSERT_TRUE(CloseAd(false));
        }
        ASSERT_TRUE(RunUntil([&] { return ToastShows(framework::LocalizedTexts::Toast::LoadAdFail()); }, 30));
        ASSERT_NE(Find<game::LoseView>(), nullptr) << "the view stays open";
        EXPECT_EQ(Level(), kLevel);
        EXPECT_TRUE(Skip()->IsInteractable());
        EXPECT_TRUE(Retry()->IsInteractable());
        // The choice is the player's again: Retry plays the level again (a refused
        // interstitial does not hold it up).
        ASSERT_TRUE(TapButton(*Retry()));
        ASSERT_TRUE(RunUntil([&] {
            if (auto* ad = Find<ads::TestAdView>(); ad && ad->timeUp()) ad->OnCloseClick();
            return Find<game::LoseView>() == nullptr;
        }, 45 * 10));
        if (!closedEarly) {
            videos.swap(ads::Ad::rewardVideoAds());
            interstitials.swap(ads::Ad::interstitialAds());
        }
        ASSERT_TRUE(RunUntilPlayable());
        EXPECT_EQ(Level(), kLevel);
        EXPECT_EQ(host.Count("game_fail_skip"), closedEarly ? 1 : 2);
    }
}

TEST_F(RewardLose, AfterTheFreePassesRetryPlaysItsInterstitialAndTheSkipIsDeadMeanwhile) {
    const auto& control = framework::GameConfigs::gameReward.insAdControl;
    ASSERT_GT(control.freeTime, 0);
    // The free passes go one per Retry; the interstitial comes with the first after them.
    for (int pass = 0; pass < control.freeTime; ++pass) {
        ASSERT_NE(Lose(), nullptr);
        ASSERT_TRUE(Press(Find<game::LoseView>()->gameObject(), "Button_Retry",
                          [&] { return Find<game::LoseView>() == nullptr; }));
        EXPECT_EQ(Find<ads::TestAdView>(), nullptr) << "a free pass shows no ad";
        ASSERT_TRUE(RunUntilPlayable());
    }
    ASSERT_EQ(LocalData::GetAdInsFree(), control.freeTime);

    ASSERT_NE(Lose(), nullptr);
    log.Clear();
    ASSERT_TRUE(TapButton(*Retry()));
    ads::TestAdView* ad = AwaitAd();
    ASSERT_NE(ad, nullptr) << "Retry after the free passes shows an interstitial";
    EXPECT_EQ(ad->ad().format, "interstitial");
    EXPECT_TRUE(log.Contains(game::LoseView::kReplayInterstitialScene));
    // The skip is dead while it plays, and stays so: Retry has chosen.
    ASSERT_NE(Find<game::LoseView>(), nullptr);
    platform::ui::Button* skip = Skip();
    EXPECT_FALSE(skip->IsInteractable());
    skip->Press();
    EXPECT_EQ(host.Count("game_fail_skip"), 0);
    ASSERT_TRUE(CloseAd(true));
    ASSERT_TRUE(RunUntil([&] { return Find<game::LoseView>() == nullptr; }));
    ASSERT_TRUE(RunUntilPlayable());
    EXPECT_EQ(Level(), kLevel);
    EXPECT_EQ(host.Count("game_fail_skip"), 0);
    EXPECT_EQ(host.Count("game_fail_replay"), control.freeTime + 1);
}

}  // namespace
}  // namespace app_test
