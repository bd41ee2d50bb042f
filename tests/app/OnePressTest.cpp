// One press per button on every view of the game and of reward mode, in the running game
// against the local back-end (reward mode on): once a button has begun a view's closing,
// neither a second tap on it (while the closing animation plays) nor a press of any of the
// view's buttons (in the frame a direct close leaves the view standing too) sends an event,
// plays a click or moves money again, and no button, toggle or field under the view takes
// a press. The settings view's double close of a player, as the program replays it, sends
// its close event once.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "ads/desktop/TestAdView.h"
#include "framework/config/AccountType.h"
#include "framework/text/SoundNames.h"
#include "framework/ui/IView.h"
#include "framework/ui/QvView.h"
#include "game/economy/AccountInfo.h"
#include "game/economy/CurrencyManager.h"
#include "game/economy/WithdrawManager.h"
#include "game/startup/Main.h"
#include "game/views/CutScenesView.h"
#include "game/views/GameView.h"
#include "game/views/LoadingView.h"
#include "game/views/SettingView.h"
#include "game/views/WelcomeView.h"
#include "platform/core/Log.h"
#include "platform/media/AudioPlayer.h"
#include "platform/media/NullAudioPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Selectable.h"
#include "platform/vendors/TestAdPresenter.h"
#include "rewards/claim/CollectCashView.h"
#include "rewards/withdraw/GuideMoreView.h"
#include "rewards/withdraw/WithdrawMulConfirmView.h"
#include "sdk/core/QueltSDK.h"
#include "tests/app/GameFixture.h"
#include "tests/app/ProgramRun.h"
#include "tests/support/DevServerProcess.h"

namespace app_test {
namespace {

// What a press can do that a player or the maker would notice.
struct Effects {
    std::map<std::string, int> events;  // analytics events queued, by name
    int clicks = 0;                     // "click" and "clickClose" asked of the audio player
    double balance = 0;
};

struct Size {
    int width, height;
};

class OnePress : public GameFixture, public ::testing::WithParamInterface<Size> {
protected:
    void SetUp() override {
        app::AppOptions options = Headless();
        options.width = GetParam().width;
        options.height = GetParam().height;
        options.serverUrl = options.statUrl = "127.0.0.1:" + std::to_string(server.Port());
        Launch(options);
    }
    void TearDown() override { Quit(); }

    Effects Now() const {
        Effects e;
        constexpr std::string_view kQueued = "statistics event queued", kName = "\"event_name\":\"";
        for (const auto& line : log.Lines()) {
            if (line.text.find(kQueued) == std::string::npos) continue;
            const std::size_t at = line.text.find(kName);
            if (at == std::string::npos) continue;
            const std::size_t from = at + kName.size();
            ++e.events[line.text.substr(from, line.text.find('"', from) - from)];
        }
        if (auto* audio = dynamic_cast<platform::media::NullAudioPlayer*>(&platform::media::AudioPlayer::Shared()))
            for (const auto& r : audio->Requests())
                e.clicks += r.name == framework::SoundNames::click || r.name == framework::SoundNames::clickClose;
        e.balance = game::CurrencyManager::GetBalance(0);
        return e;
    }

    // Presses `name` of the view once as a player taps it, then every button of the view
    // in the same frame and `name` once more in the frames after: only the first press counts.
    void PressTwice(platform::GameObject& viewObject, const std::string& name) {
        SCOPED_TRACE(viewObject.name() + " " + name);
        platform::Handle<framework::QvViewBase> view(viewObject.GetComponent<framework::QvViewBase>());
        ASSERT_TRUE(view.get());
        platform::ui::Button* button = ButtonIn(viewObject, name);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->IsInteractable());
        ASSERT_TRUE(view->TakesPresses());
        const Effects before = Now();
        ASSERT_TRUE(TapButton(*button));
        // A claim that costs a video closes once the ad has paid.
        ASSERT_TRUE(RunUntil([&] {
            if (auto* ad = Find<ads::TestAdView>(); ad && ad->timeUp()) ad->OnCloseClick();
            return !view.get() || view->closing();
        }, 45 * 40)) << "the press began no closing";
        const Effects first = Now();
        if (view.get()) {
            for (auto* widget : viewObject.GetComponentsInChildren<platform::ui::Selectable>(true))
                EXPECT_FALSE(widget->IsInteractable()) << widget->gameObject().name() << " takes a press";
            for (auto* other : viewObject.GetComponentsInChildren<platform::ui::Button>(true)) other->Press();
        }
        // A tap after a direct close lands on what lay beneath: only a view still playing its
        // closing animation is tapped again.
        if (view.get() && !view->closed())
            if (platform::ui::Button* again = ButtonIn(viewObject, name); again && TapButton(*again)) Frames(3);
        const Effects second = Now();
        // The first press's own events, none again.
        for (const auto& [event, count] : first.events) {
            const auto was = before.events.find(event);
            if (was != before.events.end() && was->second == count) continue;
            const auto after = second.events.find(event);
            EXPECT_EQ(after == second.events.end() ? 0 : after->second, count) << event << " sent again";
        }
        EXPECT_EQ(second.clicks, first.clicks) << "a click played again";
        EXPECT_NEAR(second.balance, first.balance, 1e-9) << "money moved again";
    }

    // Runs until the view has gone, sitting through any ad its closing plays.
    bool Ends(const platform::Handle<platform::GameObject>& alive) {
        const bool ended = RunUntil([&] {
            if (auto* ad = Find<ads::TestAdView>(); ad && ad->timeUp()) ad->OnCloseClick();
            return !alive.get();
        }, 45 * 40);
        // Nothing of the ending covers the next view: a level load's cut scene opens a few
        // frames later, and its board lays out after it.
        Frames(5);
        RunUntil([&] { return !Find<game::CutScenesView>() && !Find<ads::TestAdView>(); }, 45 * 10);
        RunUntilPlayable();
        return ended;
    }

    testing_support::DevServerProcess server;
    platform::LogCapture log;
};

struct Case {
    const char* address;
    ViewOn on;
    const char* button;  // the button that begins the view's closing
    std::function<void(framework::IView&)> init = nullptr;
};

TEST_P(OnePress, NoViewTakesASecondPressWhileItCloses) {
    ASSERT_TRUE(RunUntilAnswered([&] { return app->main() && app->main()->startUpFinished(); }));
    ASSERT_TRUE(sdk::QueltSDK::Instance().GetUserInfo()->Reward) << "the local back-end gives reward mode";
    ASSERT_TRUE(RunUntil([&] { return Find<game::WelcomeView>() != nullptr && !Find<game::LoadingView>(); }));
    Frames(30);
    platform::GameObject& welcome = Find<game::WelcomeView>()->gameObject();
    platform::Handle<platform::GameObject> welcomeAlive(&welcome);
    PressTwice(welcome, "Button_Start");
    ASSERT_TRUE(Ends(welcomeAlive));
    // A saved account, for the confirmation.
    game::WithdrawManager::Instance()->SetCurSelectType(framework::AccountType::PayPal);
    game::WithdrawManager::Instance()->SetAccountInfo(
        framework::AccountType::PayPal,
        game::AccountInfo{framework::AccountType::PayPal, "maria.souza@example.com", "Maria Souza"});

    auto hint = [](framework::IView& v) {
        if (auto* g = dynamic_cast<rewards::GuideMoreView*>(&v)) g->InitView(nullptr, 5, 0, 3);
    };
    auto multiple = [](framework::IView& v) {
        if (auto* m = dynamic_cast<rewards::WithdrawMulConfirmView*>(&v)) m->InitView(1, 2.5, 4);
    };
    auto prize = [](framework::IView& v) {
        if (auto* c = dynamic_cast<rewards::CollectCashView*>(&v)) c->InitView(0.35);
    };
    // The views that load a level at their end come last: the later ones open over the
    // same level.
    const Case cases[] = {
        {"SettingView", ViewOn::Reward, "Button_Close"},
        {"RateUsView", ViewOn::Reward, "Button_Close"},
        {"RateUsView", ViewOn::Reward, "Button_FiveStar"},
        {"CollectCashView", ViewOn::Reward, "Button_Claim", prize},
        {"WheelView", ViewOn::Reward, "Button_Spin"},
        {"WithdrawView", ViewOn::Reward, "Button_Close"},
        {"FillAccountView", ViewOn::Reward, "Button_Later"},
        {"ConfirmAccountView", ViewOn::Reward, "Button_Cancel"},
        {"VerificationCodeView", ViewOn::Reward, "Button_Close"},
        {"WithdrawMulConfirmView", ViewOn::Reward, "Button_Later", multiple},
        {"GuideMoreView", ViewOn::Reward, "Button_Later", hint},
        {"GuideMoreView", ViewOn::Reward, "Button_Go", hint},
        {"CollectCashChessView", ViewOn::RewardQueue, "Button_Claim"},
        {"CollectChestView", ViewOn::RewardQueue, "Button_Claim"},
        {"MainView", ViewOn::Game, "Button_Play"},
        {"LoseView", ViewOn::Reward, "Button_Retry"},
        {"WinView", ViewOn::RewardQueue, "Button_Claim"},
        {"NormalWinView", ViewOn::Reward, "Button_Claim"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.address) + " " + c.button);
        framework::IView* view = OpenView(c.address, c.on, c.init);
        ASSERT_NE(view, nullptr) << c.address << " did not open";
        platform::GameObject& object = view->Context();
        platform::Handle<platform::GameObject> alive(&object);
        Frames(30);  // past its opening animation
        ASSERT_TRUE(alive.get()) << c.address << " closed by itself";
        PressTwice(object, c.button);
        ASSERT_TRUE(Ends(alive)) << c.address << " did not end after " << c.button;
        // The wheel's end opens its prize.
        if (auto* won = Find<rewards::CollectCashView>()) {
            platform::GameObject& prizeView = won->gameObject();
            platform::Handle<platform::GameObject> prizeAlive(&prizeView);
            Frames(30);
            PressTwice(prizeView, "Button_Claim");
            ASSERT_TRUE(Ends(prizeAlive));
        }
    }

    // The desktop test ad: its close button ends it once.
    int closes = 0;
    platform::TestAdPresenter::Current().Present({"AppLovin MAX", "interstitial", "test-unit", 1},
                                                 [&closes](bool) { ++closes; });
    ASSERT_TRUE(RunUntil([&] { return Find<ads::TestAdView>() != nullptr; }, 60));
    Frames(60);
    platform::GameObject& ad = Find<ads::TestAdView>()->gameObject();
    platform::Handle<platform::GameObject> adAlive(&ad);
    PressTwice(ad, "Button_Close");
    ASSERT_TRUE(Ends(adAlive));
    EXPECT_EQ(closes, 1);
}

INSTANTIATE_TEST_SUITE_P(Sizes, OnePress, ::testing::Values(Size{720, 1280}, Size{1080, 2400}), [](const auto& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
});

// The player's double tap on the settings' close, replayed by the program from a fresh
// data folder: "setting_ui_close" goes out once.
TEST(OnePressProgram, TheSettingsDoubleCloseSendsItsEventOnce) {
    testing_support::TempDir home;
    const auto taps = home / "double-close.taps";
    // Play, the settings button, and its close twice during the closing animation.
    std::ofstream(taps) << "50 360 920\n140 664 196\n200 620 310\n202 620 310\n";
    const std::string out = RunHeadless(home.path(), "--frames 260 --seed 1 --taps " + taps.string());
    ASSERT_NE(out.find("exit=0"), std::string::npos) << Tail(out);
    ASSERT_EQ(Count(out, "\"event_name\":\"setting_ui_show\""), 1) << "the taps did not reach the settings";
    EXPECT_EQ(Count(out, "\"event_name\":\"setting_ui_close\""), 1) << Tail(out);
}

}  // namespace
}  // namespace app_test
