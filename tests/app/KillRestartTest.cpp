// Money paid exactly once across a kill: the shipped program, killed by SIGKILL at a named
// moment of a claim (TT_KILL_AT, platform/core/KillPoint.h), and started again on the same
// data folder, pays each reward once. A level-pass claim is killed
//   "claim-before-credit"  - the claim tapped, nothing of it stored yet;
//   "claim-credit-written" - inside the claim's transaction, its credit written and the
//                            passed level not yet;
//   "claim-stored"         - the credit and the passed level committed, the view still open;
// and the prize wheel's cash claim with its prize view open, before the tap that claims it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "framework/config/GameConfigs.h"
#include "framework/data/LocalData.h"
#include "framework/ui/RewardUIRoot.h"
#include "game/economy/CurrencyManager.h"
#include "game/startup/Main.h"
#include "game/views/LoadingView.h"
#include "game/views/WelcomeView.h"
#include "platform/core/KillPoint.h"
#include "platform/services/Files.h"
#include "platform/services/KeyValueStore.h"
#include "platform/tween/TweenRunner.h"
#include "rewards/claim/CollectCashView.h"
#include "rewards/claim/RewardClaimView.h"
#include "rewards/claim/WinView.h"
#include "rewards/wheel/WheelView.h"
#include "tests/app/GameFixture.h"
#include "tests/app/ProgramRun.h"
#include "tests/support/DevServerProcess.h"
#include "tests/support/TempDir.h"

namespace app_test {
namespace {

constexpr unsigned long kSeed = 2026;

class KillRestart : public GameFixture {
protected:
    app::AppOptions AgainstTheBackEnd() {
        app::AppOptions options = Headless(kSeed);
        options.lockstep = true;
        options.serverUrl = options.statUrl = "127.0.0.1:" + std::to_string(server.Port());
        return options;
    }
    template <class View>
    View* Shown() const {
        for (View* v : app->engine().FindObjectsOfType<View>())
            if (!v->closed() && !v->gameObject().destroyPending()) return v;
        return nullptr;
    }
    // From a fresh start in reward mode: the welcome dismissed and the board taking taps.
    bool PastTheWelcome() {
        if (!RunUntil([&] { return Shown<game::WelcomeView>() && !Find<game::LoadingView>(); }, 1800)) return false;
        Frames(30);
        return Press(Shown<game::WelcomeView>()->gameObject(), "Button_Start",
                     [&] { return !Shown<game::WelcomeView>(); }) &&
               RunUntilPlayable();
    }
    // Plays level 1 until its claim opens, claiming the tile claims on the way (free at
    // the start of a run).
    rewards::WinView* WinLevelOne() {
        for (int step = 0; step < 45 * 120; ++step) {
            if (auto* win = Shown<rewards::WinView>()) {
                Frames(30);
                return win;
            }
            rewards::RewardClaimView* tile = nullptr;
            for (auto* v : app->engine().FindObjectsOfType<rewards::RewardClaimView>())
                if (!v->closed() && !v->settled()) tile = v;
            if (tile) {
                Frames(30);
                EXPECT_FALSE(tile->needVideo);
                platform::Handle<rewards::RewardClaimView> view(tile);
                EXPECT_TRUE(Press(tile->gameObject(), "Button_Claim", [&] { return !view.get() || view->closed(); }));
                continue;
            }
            if (input.Idle() && app->BoardTakesTaps() && platform::TweenRunner::Of(app->engine()).activeCount() == 0) {
                TapBestTile();
                Frames(2);
            } else {
                Frames(1);
            }
        }
        return nullptr;
    }
    // The program in lockstep on the data folder `home`, killed at `moment` (none: not
    // killed); its output with the exit status last.
    std::string Program(const testing_support::TempDir& home, const std::string& arguments,
                        const std::string& moment = {}) {
        const std::string at = "127.0.0.1:" + std::to_string(server.Port());
        const std::string kill = moment.empty() ? "" : std::string(platform::KillPoint::kVariable) + "=" + moment + " ";
        return RunHeadless(home.path(), "--lockstep --seed " + std::to_string(kSeed) + " --server " + at +
                                            " --stat " + at + " " + arguments,
                           kill + kProgram);
    }
    // The level and the cash balance stored in the data folder `home`.
    std::pair<int, double> Stored(const testing_support::TempDir& home) {
        platform::KeyValueStore::CloseDefault();
        platform::Files::SetDataDirectory(home.path() / "tiletray");
        game::CurrencyManager::Reset();
        const std::pair<int, double> stored{framework::LocalData::GetLevel(), game::CurrencyManager::GetBalance(0)};
        game::CurrencyManager::Reset();
        platform::KeyValueStore::CloseDefault();
        platform::Files::SetDataDirectory(data.path());
        return stored;
    }

    testing_support::DevServerProcess server;
};

TEST_F(KillRestart, AKillAtAnyMomentOfALevelClaimPaysItOnceAfterTheRestart) {
    // Level 1 and its free claim, played here; the program replays it as a file of taps.
    Launch(AgainstTheBackEnd());
    ASSERT_TRUE(PastTheWelcome());
    rewards::WinView* win = WinLevelOne();
    ASSERT_NE(win, nullptr);
    const double beforeClaim = game::CurrencyManager::GetBalance(0);
    const double claim = win->amount * win->multiply;
    ASSERT_GT(claim, 0);
    ASSERT_TRUE(Press(win->gameObject(), "Button_Claim", [&] { return Level() == 2; }));
    ASSERT_TRUE(RunUntilPlayable());
    const long frames = static_cast<long>(app->engine().time().frameCount) + 10;
    const std::string script = input.Script();
    Quit();

    struct Case {
        const char* moment;
        bool claimStands;
    };
    const Case cases[] = {{"claim-before-credit", false}, {"claim-credit-written", false}, {"claim-stored", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moment);
        server.Reset();
        testing_support::TempDir home;
        const auto taps = home / "level1.taps";
        std::ofstream(taps) << "# level 1 and its claim\n" << script;
        std::string out = Program(home, "--frames " + std::to_string(frames) + " --taps " + taps.string(), c.moment);
        ASSERT_NE(out.find(std::string("killed at ") + c.moment), std::string::npos) << Tail(out);
        EXPECT_EQ(out.find("exit=0"), std::string::npos);
        const auto [level, balance] = Stored(home);
        EXPECT_EQ(level, c.claimStands ? 2 : 1);
        EXPECT_NEAR(balance, c.claimStands ? beforeClaim + claim : beforeClaim, 1e-9);

        // The restart plays on from what was stored and pays nothing of its own.
        out = Program(home, "--frames 400");
        ASSERT_NE(out.find("exit=0"), std::string::npos) << Tail(out);
        EXPECT_NE(out.find("\\\"level\\\": \\\"" + std::to_string(level) + "\\\""), std::string::npos) << Tail(out);
        EXPECT_EQ(Stored(home), std::make_pair(level, balance));
    }
}

// The wheel's prize view is open when the run ends: the preset counter has moved and the
// prize is still owed. The next start offers the same prize; its claim pays it once, and a
// later start offers nothing.
TEST_F(KillRestart, AWheelPrizeLeftOpenIsOfferedAgainUntilItIsClaimed) {
    Launch(AgainstTheBackEnd());
    ASSERT_TRUE(PastTheWelcome());
    const auto& wheel = framework::GameConfigs::wheel;
    ASSERT_FALSE(wheel.presetRewards.empty());
    const int prize = wheel.wheelItemConfig.at(static_cast<std::size_t>(wheel.presetRewards[0])).value;
    framework::RewardUIRoot::Instance()->AddView<rewards::WheelView>();
    ASSERT_TRUE(RunUntil([&] { return Shown<rewards::WheelView>() != nullptr; }));
    Frames(30);
    ASSERT_TRUE(Press(Shown<rewards::WheelView>()->gameObject(), "Button_Spin",
                      [&] { return Shown<rewards::CollectCashView>() != nullptr; }));
    EXPECT_EQ(wheel.GetPresetRewardsIdx(), 1);
    const double before = game::CurrencyManager::GetBalance(0);
    Frames(30);
    Quit();  // the prize view open

    Launch(AgainstTheBackEnd());
    ASSERT_TRUE(RunUntil([&] { return Shown<rewards::CollectCashView>() && !Find<game::LoadingView>(); }, 1800));
    Frames(30);
    auto* offered = Shown<rewards::CollectCashView>();
    EXPECT_EQ(offered->amount, prize);
    EXPECT_EQ(framework::GameConfigs::wheel.GetPresetRewardsIdx(), 1);  // the same prize, not the next
    ASSERT_TRUE(Press(offered->gameObject(), "Button_Claim", [&] { return !Shown<rewards::CollectCashView>(); }));
    EXPECT_NEAR(game::CurrencyManager::GetBalance(0), before + prize, 1e-9);
    Quit();

    Launch(AgainstTheBackEnd());
    ASSERT_TRUE(RunUntil([&] { return app->main() && app->main()->startUpFinished(); }, 1800));
    Frames(60);
    EXPECT_EQ(Shown<rewards::CollectCashView>(), nullptr);
    EXPECT_NEAR(game::CurrencyManager::GetBalance(0), before + prize, 1e-9);
}

}  // namespace
}  // namespace app_test
