// The start-up of the whole game, headless: the loading view, the SDK step, the first
// screens of plain and reward mode, the settings applied, the end of loading; without a
// back-end, with an application key the SDK refuses, and against the local back-end.

#include <gtest/gtest.h>

#include "framework/data/EncryptedPrefs.h"
#include "framework/data/LocalData.h"
#include "framework/money/CurrencyFormat.h"
#include "game/economy/CurrencyManager.h"
#include "platform/services/KeyValueStore.h"
#include "framework/ui/GameUIRoot.h"
#include "game/board/PieceSpawner.h"
#include "game/input/Raycast.h"
#include "game/scene/GameScene.h"
#include "game/startup/Main.h"
#include "game/views/GameView.h"
#include "game/views/LoadingView.h"
#include "game/views/MainView.h"
#include "game/views/WelcomeView.h"
#include "platform/core/Log.h"
#include "platform/media/AudioPlayer.h"
#include "platform/ui/Canvas.h"
#include "platform/vendors/FakeMaxSdk.h"
#include "sdk/config/QueltConfig.h"
#include "sdk/core/QueltSDK.h"
#include "sdk/events/Events.h"
#include "tests/app/GameFixture.h"
#include "tests/support/DevServerProcess.h"
#include "tests/support/StoreDamage.h"

namespace app_test {
namespace {

using game::GameView;
using game::LoadingView;
using game::MainView;
using game::WelcomeView;

class Startup : public GameFixture {
protected:
    // The names of the views the game root holds.
    std::vector<std::string> GameRootViews() const {
        std::vector<std::string> names;
        auto* root = framework::GameUIRoot::Instance();
        if (!root) return names;
        for (auto* child : root->gameObject().children()) names.push_back(child->name());
        return names;
    }
    bool Holds(const std::string& view) const {
        auto names = GameRootViews();
        return std::find(names.begin(), names.end(), view) != names.end();
    }
    bool MainViewShown() const { return Find<MainView>() != nullptr; }
};

TEST_F(Startup, WithoutABackEndThePlainGameGoesFromLoadingToTheMainViewAndPlayReachesTheBoard) {
    Launch();
    // The loading view shows first, alone, above everything at its fixed order.
    ASSERT_TRUE(RunUntil([&] { return Find<LoadingView>() != nullptr; }, 5));
    EXPECT_EQ(Find<LoadingView>()->canvas()->sortingOrder(), game::Main::kLoadingViewOrder);
    EXPECT_EQ(platform::Application::targetFrameRate(), 45);
    EXPECT_FALSE(MainViewShown());

    ASSERT_TRUE(RunUntil([&] { return MainViewShown() && !Find<LoadingView>(); }));
    EXPECT_NE(Find<GameView>(), nullptr);
    EXPECT_EQ(Find<WelcomeView>(), nullptr);
    EXPECT_FALSE(Holds("FloatBubbleView"));
    EXPECT_FALSE(Holds("H5FloatBubbleView"));
    EXPECT_FALSE(sdk::QueltSDK::Instance().GetUserInfo()->Reward);
    EXPECT_EQ(host.Count("app_open_suc"), 1);
    EXPECT_TRUE(app->main()->startUpFinished());
    EXPECT_TRUE(platform::media::AudioPlayer::Shared().MusicAudible());
    EXPECT_EQ(platform::media::AudioPlayer::Shared().CurrentMusic(), "bgmMusic");
    // The board is laid out behind the main view, which takes the taps.
    ASSERT_TRUE(RunUntil([&] { return game::PieceSpawner::allCt > 0 && game::Raycast::canClick; }));
    EXPECT_FALSE(app->BoardTakesTaps());

    auto* play = ButtonIn(Find<MainView>()->gameObject(), "Button_Play");
    ASSERT_NE(play, nullptr);
    ASSERT_TRUE(TapButton(*play));
    ASSERT_TRUE(RunUntilPlayable());
    EXPECT_EQ(Find<MainView>(), nullptr);
    EXPECT_EQ(Level(), 1);
    EXPECT_EQ(host.LastLevel("game_level_enter"), 1);
}

TEST_F(Startup, AnApplicationKeyTheSdkRefusesStillGivesAPlayableBoardInPlainMode) {
    platform::LogCapture log;
    Launch(Headless(), [] {
        auto config = std::make_shared<sdk::QueltConfig>(*sdk::QueltConfig::Instance());
        config->appKey = "1234567";  // seven characters: refused
        sdk::QueltConfig::SetInstance(config);
    });
    ASSERT_TRUE(RunUntil([&] { return app->main() && app->main()->startUpFinished(); }));
    EXPECT_EQ(sdk::QueltSDK::Instance().GetUserInfo(), nullptr);
    EXPECT_TRUE(log.Contains(sdk::QueltSDK::kBadAppKeyLog));
    EXPECT_FALSE(Holds("FloatBubbleView"));
    ASSERT_TRUE(RunUntil([&] { return MainViewShown() && !Find<LoadingView>(); }));
    TapButton(*ButtonIn(Find<MainView>()->gameObject(), "Button_Play"));
    ASSERT_TRUE(RunUntilPlayable());
    EXPECT_EQ(game::PieceSpawner::allCt, 9) << "level 1 from the packaged configuration";
}

TEST_F(Startup, UnderTheDebugSwitchTheSdkStepOpensTheMediationDebuggerOnce) {
    for (const bool debug : {true, false}) {
        SCOPED_TRACE(debug ? "debug" : "no debug");
        platform::FakeMaxSdk* max = nullptr;
        Launch(Headless(), [&] {
            auto fake = std::make_unique<platform::FakeMaxSdk>();
            max = fake.get();
            platform::MaxSdk::Install(std::move(fake));
            auto config = std::make_shared<sdk::QueltConfig>(*sdk::QueltConfig::Instance());
            config->debug = debug;
            sdk::QueltConfig::SetInstance(config);
        });
        ASSERT_TRUE(RunUntil([&] { return app->main() && app->main()->startUpFinished(); }));
        Frames(10);
        EXPECT_EQ(max->CountCalls("ShowMediationDebugger"), debug ? 1 : 0);
    }
}

TEST_F(Startup, StepThreeWaitsForTheSceneEvenWhenTheConfigurationCameFirst) {
    Launch();
    ASSERT_TRUE(RunUntil([&] { return app->main() && app->main()->configsLoaded; }));
    // The scene template arrives on a later frame.
    EXPECT_FALSE(app->main()->sceneLoaded);
    EXPECT_FALSE(app->main()->startUpFinished());
    EXPECT_FALSE(LoadingView::LoadingCompeleted);
    ASSERT_TRUE(RunUntil([&] { return app->main()->startUpFinished(); }));
    EXPECT_TRUE(app->main()->sceneLoaded);
    EXPECT_TRUE(LoadingView::LoadingCompeleted);
}

TEST_F(Startup, EachAdRevenueOverwritesTheStoredOne) {
    Launch();
    ASSERT_TRUE(RunUntil([&] { return app->main() && app->main()->startUpFinished(); }));
    sdk::Events::OnRevenuePaid(0.02);
    sdk::Events::OnRevenuePaid(0.005);
    EXPECT_NEAR(framework::LocalData::GetAdRevenue(), 0.005, 1e-7);
}

TEST_F(Startup, StoredSoundSettingsApplyAtTheEndOfLoading) {
    {
        // Written as a settings screen of an earlier run would.
        framework::LocalData::SetMusic(false);
        framework::LocalData::SetSoundEffects(false);
    }
    Launch();
    ASSERT_TRUE(RunUntil([&] { return app->main() && app->main()->startUpFinished(); }));
    auto& audio = platform::media::AudioPlayer::Shared();
    EXPECT_FALSE(audio.MusicOn());
    EXPECT_FALSE(audio.SoundOn());
    // Asked for, and kept until the switch comes on.
    EXPECT_EQ(audio.CurrentMusic(), "bgmMusic");
    EXPECT_FALSE(audio.MusicAudible());
}

class RewardStartup : public Startup {
protected:
    void LaunchAgainstTheBackEnd() {
        app::AppOptions options = Headless();
        options.serverUrl = options.statUrl = "127.0.0.1:" + std::to_string(server.Port());
        Launch(options);
    }
    testing_support::DevServerProcess server;
};

TEST_F(RewardStartup, TheFirstRunShowsTheWelcomeOverALaidOutBoardAndLaterRunsDoNot) {
    LaunchAgainstTheBackEnd();
    ASSERT_TRUE(RunUntilAnswered([&] { return app->main() && app->main()->startUpFinished(); }));
    auto user = sdk::QueltSDK::Instance().GetUserInfo();
    ASSERT_NE(user, nullptr);
    EXPECT_TRUE(user->Reward);
    ASSERT_TRUE(RunUntil([&] { return Find<WelcomeView>() != nullptr && !Find<LoadingView>(); }));
    EXPECT_EQ(Find<MainView>(), nullptr);
    EXPECT_NE(Find<GameView>(), nullptr);
    // No cut scene before the first level: it is on the board behind the welcome.
    EXPECT_GT(game::PieceSpawner::allCt, 0);

    auto* start = ButtonIn(Find<WelcomeView>()->gameObject(), "Button_Start");
    ASSERT_NE(start, nullptr);
    TapButton(*start);
    ASSERT_TRUE(RunUntil([&] { return Find<WelcomeView>() == nullptr; }));
    EXPECT_FALSE(framework::LocalData::GetGuideWelcome());
    EXPECT_EQ(host.Count("guide_start_click"), 1);

    LaunchAgainstTheBackEnd();
    ASSERT_TRUE(RunUntilAnswered([&] { return app->main() && app->main()->startUpFinished(); }));
    EXPECT_TRUE(sdk::QueltSDK::Instance().GetUserInfo()->Reward);
    Frames(60);
    EXPECT_EQ(Find<WelcomeView>(), nullptr);
    EXPECT_EQ(Find<MainView>(), nullptr);
}

// A balance entry damaged on disk does not read, and the first credit of the run, from the
// first level played and won in reward mode, keeps its stored bytes under
// "Currency_unreadable" before it writes the new balance.
class DamagedBalance : public RewardStartup {
protected:
    // The store as the launch opens it again; a reference held across a launch would dangle.
    static platform::KeyValueStore* store() { return &platform::KeyValueStore::Default(); }
    const std::string balanceKey = framework::EncryptedPrefs::StoredKey(game::CurrencyManager::kBalanceKey);
    // A balance of 12.5 as the game stores it, before it is damaged.
    std::string StoreABalance() {
        framework::EncryptedPrefs::SetString(game::CurrencyManager::kBalanceKey, R"({"0": 12.5})");
        return store()->GetString(balanceKey, "");
    }
    // Plays the first level of the first reward-mode run to its end; the stored bytes that
    // must be kept aside.
    void PlayLevelOneOverIt(const std::string& kept) {
        LaunchAgainstTheBackEnd();
        ASSERT_TRUE(RunUntilAnswered([&] { return app->main() && app->main()->startUpFinished(); }));
        ASSERT_TRUE(sdk::QueltSDK::Instance().GetUserInfo()->Reward);
        EXPECT_EQ(game::CurrencyManager::GetBalance(framework::CurrencyFormat::kCashType), 0);
        ASSERT_TRUE(RunUntil([&] { return Find<WelcomeView>() != nullptr && !Find<LoadingView>(); }));
        TapButton(*ButtonIn(Find<WelcomeView>()->gameObject(), "Button_Start"));
        ASSERT_TRUE(RunUntil([&] { return Find<WelcomeView>() == nullptr; }));
        ASSERT_TRUE(RunUntilPlayable());
        ASSERT_TRUE(PlayLevelToTheEnd());
        ASSERT_GT(game::CurrencyManager::GetBalance(framework::CurrencyFormat::kCashType), 0) << "no credit in the level";
        EXPECT_EQ(store()->GetString(framework::EncryptedPrefs::StoredKey("Currency_unreadable"), ""), kept);
        EXPECT_NE(store()->RawValue(balanceKey).value_or(""), kept);
    }
};

TEST_F(DamagedBalance, AnEntryWhoseTypeTagIsDamagedSurvivesTheFirstCreditOfARun) {
    const std::string damaged = "7" + StoreABalance().substr(1);
    store()->SetString(balanceKey, damaged);
    PlayLevelOneOverIt(damaged);
}

// A row whose value lost its SQLite type (text turned into a blob of the same bytes, as one
// flipped bit of a record header does).
TEST_F(DamagedBalance, ARowOfTheWrongTypeSurvivesTheFirstCreditOfARun) {
    const std::string stored = StoreABalance();
    platform::KeyValueStore::CloseDefault();
    ASSERT_TRUE(testing_support::TurnRowIntoBlob(data / platform::KeyValueStore::kDefaultFileName, balanceKey));
    PlayLevelOneOverIt(stored);
    // Kept as sound text, the old balance reads back as it was.
    EXPECT_EQ(framework::EncryptedPrefs::GetString("Currency_unreadable"), R"({"0": 12.5})");
}

}  // namespace
}  // namespace app_test
