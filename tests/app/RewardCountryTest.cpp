// Reward mode for a player in Russia: the login answers the country "RU" and every screen
// of a short run (the welcome view with its exchange texts, the board with the bar, the
// withdraw screen, the level-pass claim) speaks roubles; no screen shows another
// currency's symbol. With the device language "ru" the language chooses; with one that no
// list knows ("de") the login's country does.
//
// With TT_TOUR_SHOTS naming a folder, each screen is kept there as a picture.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "game/economy/CurrencyManager.h"
#include "game/views/LoadingView.h"
#include "game/views/WelcomeView.h"
#include "platform/render/Renderer.h"
#include "platform/tween/TweenRunner.h"
#include "rewards/claim/RewardClaimView.h"
#include "rewards/claim/WinView.h"
#include "rewards/currency/CurrencyToast.h"
#include "rewards/withdraw/WithdrawView.h"
#include "sdk/http/BackendValues.h"
#include "sdk/time/ServerTimeMgr.h"
#include "tests/app/GameFixture.h"
#include "tests/support/DevServerProcess.h"
#include "tests/support/ScopedEnvironment.h"

namespace app_test {
namespace {

using nlohmann::json;

struct Player {
    const char* locale;
    const char* name;
};

class RewardCountry : public GameFixture, public ::testing::WithParamInterface<Player> {
protected:
    // The back-end's login as it answers a player in Russia.
    void LoginAnswersRussia() {
        namespace backend = sdk::backend;
        const std::time_t now = std::time(nullptr);
        std::tm utc{};
        gmtime_r(&now, &utc);
        char text[64];
        std::strftime(text, sizeof text, sdk::ServerTimeMgr::kServerTimeFormat, &utc);
        server.Script({{"path", backend::kPathLogin},
                       {"data",
                        {{"assToken", "devtoken-ru"},
                         {"userID", "dev-russia"},
                         {"accStatus", 0},
                         {"userInviteCode", "DEVRU"},
                         {"registerTime", text},
                         {"curTime", text},
                         {"userCountry", "RU"},
                         {"currency", "RUB"},
                         {"timeZone", "Europe/Moscow"},
                         {"extra",
                          {{backend::kExtraActiveDays, 1},
                           {backend::kExtraRegisterDays, 1},
                           {backend::kExtraCreateTime, static_cast<double>(now)}}}}}});
    }
    template <class View>
    View* Shown() const {
        for (View* v : app->engine().FindObjectsOfType<View>())
            if (!v->closed() && !v->gameObject().destroyPending()) return v;
        return nullptr;
    }
    template <class View>
    View* Await(int maxFrames = 1800) {
        if (!RunUntil([&] { return Shown<View>() != nullptr; }, maxFrames)) return nullptr;
        Frames(30);
        return Shown<View>();
    }
    // The frame a screen was reached in, and its picture when asked for.
    void Mark(const std::string& screen) {
        marks.emplace_back(screen, app->engine().time().frameCount);
        if (const char* folder = std::getenv("TT_TOUR_SHOTS")) {
            std::filesystem::create_directories(folder);
            app->Redraw();
            app->renderer().SaveScreenshot(std::string(folder) + "/" + GetParam().name + "_" + screen + ".png");
        }
    }

    testing_support::DevServerProcess server;
    testing_support::ScopedEnvironment environment;
    std::vector<std::pair<std::string, std::int64_t>> marks;
};

TEST_P(RewardCountry, EveryScreenShowsRoublesTheWelcomeViewIncluded) {
    environment.SetLocale(GetParam().locale);
    LoginAnswersRussia();
    const auto dump = data / "frames.jsonl";
    app::AppOptions options = Headless(2026);
    options.lockstep = true;
    options.serverUrl = options.statUrl = "127.0.0.1:" + std::to_string(server.Port());
    options.dumpFrames = dump.string();
    if (std::getenv("TT_TOUR_SHOTS")) options.screenshot = (data / "last.png").string();
    Launch(options);

    auto* welcome = Await<game::WelcomeView>();
    ASSERT_NE(welcome, nullptr);
    ASSERT_TRUE(RunUntil([&] { return Find<game::LoadingView>() == nullptr; }));
    ASSERT_EQ(game::CurrencyManager::GetCurrencySymbol(), "₽");
    Mark("welcome");
    ASSERT_TRUE(Press(welcome->gameObject(), "Button_Start", [&] { return !Shown<game::WelcomeView>(); }));
    ASSERT_TRUE(RunUntilPlayable());
    Mark("board");

    auto* bar = app->engine().FindObjectOfType<rewards::CurrencyToast>();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(Press(bar->gameObject(), "Button_CashOut", [&] { return Shown<rewards::WithdrawView>() != nullptr; }));
    auto* screen = Await<rewards::WithdrawView>();
    ASSERT_NE(screen, nullptr);
    Mark("withdraw");
    ASSERT_TRUE(Press(screen->gameObject(), "Button_Close", [&] { return !Shown<rewards::WithdrawView>(); }));
    ASSERT_TRUE(RunUntilPlayable());

    // Level 1 to its claim, the tile claims on the way taken (free at the start).
    rewards::WinView* win = nullptr;
    for (int step = 0; step < 45 * 120 && !win; ++step) {
        if ((win = Shown<rewards::WinView>())) break;
        rewards::RewardClaimView* tile = nullptr;
        for (auto* v : app->engine().FindObjectsOfType<rewards::RewardClaimView>())
            if (!v->closed() && !v->settled()) tile = v;
        if (tile) {
            Frames(30);
            platform::Handle<rewards::RewardClaimView> view(tile);
            ASSERT_TRUE(Press(tile->gameObject(), "Button_Claim", [&] { return !view.get() || view->closed(); }));
        } else if (input.Idle() && app->BoardTakesTaps() &&
                   platform::TweenRunner::Of(app->engine()).activeCount() == 0) {
            TapBestTile();
            Frames(2);
        } else {
            Frames(1);
        }
    }
    ASSERT_NE(win, nullptr);
    Frames(30);
    Mark("win view");
    Quit();

    // Every text drawn in the run, frame by frame: roubles, never another symbol.
    std::vector<json> frames;
    std::ifstream in(dump);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) frames.push_back(json::parse(line));
    ASSERT_FALSE(frames.empty());
    for (const json& frame : frames)
        for (const json& t : frame.value("texts", json::array())) {
            const std::string text = t["text"];
            EXPECT_EQ(text.find('$'), std::string::npos) << "frame " << frame["frame"] << ": " << text;
            EXPECT_EQ(text.find("Rp"), std::string::npos) << "frame " << frame["frame"] << ": " << text;
        }
    // The screen as drawn in the frame each was reached: its money texts in roubles.
    auto textsAt = [&](std::int64_t at) {
        std::vector<std::string> texts;
        const json* best = nullptr;
        for (const json& frame : frames)
            if (frame["frame"].get<std::int64_t>() <= at) best = &frame;
        if (best)
            for (const json& t : best->value("texts", json::array())) texts.push_back(t["text"]);
        return texts;
    };
    for (const auto& [name, frame] : marks) {
        SCOPED_TRACE(name);
        const auto texts = textsAt(frame);
        ASSERT_FALSE(texts.empty());
        if (name == "welcome") {
            EXPECT_NE(std::find(texts.begin(), texts.end(), "₽1"), texts.end());
            EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                                    [](const std::string& t) { return t.find("1 = ₽1") != std::string::npos; }));
        }
        if (name == "withdraw") {
            EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                                    [](const std::string& t) { return t.find("₽") != std::string::npos; }));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Russia, RewardCountry,
                         ::testing::Values(Player{"ru_RU.UTF-8", "russian"}, Player{"de_DE.UTF-8", "german"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace app_test
