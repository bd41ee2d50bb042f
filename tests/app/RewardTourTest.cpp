// Reward mode as a new player meets it, in the shipped program against the local
// back-end: the tour is played once in this process with the program's own frame loop in
// lockstep, its taps and typing written down as a file, and that file replayed by the
// program (headless, --lockstep). The replay must meet the same screens frame for frame
// (its frame dump equals the one of the run here), show on each what a player needs, and
// end with the same money, level and payout request at the back-end.
//
// The tour's back-end serves the packaged modules with one change: the second cash-out
// card asks for five levels instead of ten and is reviewed by hand, so the tour meets a
// card counting its ads, withdraws it at once, and meets it under review within its eight
// levels.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <typeinfo>

#include <nlohmann/json.hpp>

#include "framework/data/LocalData.h"
#include "game/economy/CurrencyManager.h"
#include "game/economy/WithdrawManager.h"
#include "game/views/LoadingView.h"
#include "game/views/LoseView.h"
#include "game/views/RateUsView.h"
#include "game/views/WelcomeView.h"
#include "ads/desktop/TestAdView.h"
#include "platform/render/Renderer.h"
#include "platform/services/Files.h"
#include "platform/services/KeyValueStore.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "game/board/Piece.h"
#include "game/board/PieceSpawner.h"
#include "game/input/Raycast.h"
#include "game/tray/Procession.h"
#include "platform/ui/InputField.h"
#include "rewards/claim/CollectCashChessView.h"
#include "rewards/claim/CollectCashView.h"
#include "rewards/claim/CollectChestView.h"
#include "rewards/claim/WinView.h"
#include "rewards/bubbles/FloatBubble.h"
#include "rewards/currency/CurrencyToast.h"
#include "rewards/wheel/WheelView.h"
#include "rewards/withdraw/ConditionState.h"
#include "rewards/withdraw/ConfirmAccountView.h"
#include "rewards/withdraw/FillAccountView.h"
#include "rewards/withdraw/VerificationCodeView.h"
#include "rewards/withdraw/WithdrawItem.h"
#include "rewards/withdraw/WithdrawMulConfirmView.h"
#include "rewards/withdraw/WithdrawView.h"
#include "sdk/http/BackendValues.h"
#include "tests/app/GameFixture.h"
#include "sdk/config/QueltConfig.h"
#include "tests/support/DevServerProcess.h"
#include "tests/support/TempDir.h"

namespace app_test {
namespace {

using nlohmann::json;

const std::string kProgram = std::string(TT_BINARY_DIR) + "/app/tiletray";
constexpr unsigned long kSeed = 2026;
constexpr const char* kAccount = "player@example.com";
// How long a screen shows before the tour taps on it: its opening animation is over.
constexpr int kSettleFrames = 30;

struct Size {
    int width, height;
};

// Every line of a frame dump (app/FrameDump.h).
std::vector<json> ReadDump(const std::filesystem::path& file) {
    std::vector<json> records;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) records.push_back(json::parse(line));
    return records;
}

// The texts of a frame, in drawing order.
std::vector<std::string> Texts(const json& record) {
    std::vector<std::string> out;
    if (!record.contains("texts")) return out;
    for (const json& t : record["texts"]) out.push_back(t["text"]);
    return out;
}

bool Shows(const json& record, const std::string& text) {
    if (!record.contains("texts")) return false;
    for (const json& t : record["texts"])
        if (t["text"].get<std::string>() == text) return true;
    return false;
}

class RewardTour : public GameFixture, public ::testing::WithParamInterface<Size> {
protected:
    RewardTour() : server(TourBackend()) {}

    // The packaged module document with the second card reachable in the tour and
    // reviewed by hand; the packaged ad strategies as they are.
    static testing_support::DevServerOptions TourBackend() {
        static testing_support::TempDir served;
        const std::filesystem::path packaged = std::filesystem::path(TT_SOURCE_DIR) / "assets" / "remote";
        std::filesystem::create_directories(served / "remote");
        std::filesystem::copy_file(packaged / "adStrategy.json", served / "remote" / "adStrategy.json",
                                   std::filesystem::copy_options::overwrite_existing);
        std::ifstream in(packaged / "NetConfig.json");
        json document = json::parse(in);
        for (json& module : document["moduleConfigs"])
            if (module["name"] == "withdraw") {
                json& second = module["extraJson"]["withdrawList"][1];
                second["task"] = json::array({json::array({0, 5}), json::array({1, 5})});
                second["isMultipleAdOn"] = true;
                second["autoPay"] = false;
                second["popWheel"] = false;
            }
        std::ofstream(served / "remote" / "NetConfig.json") << document.dump();
        testing_support::DevServerOptions options;
        options.assets = served.path();
        return options;
    }

    app::AppOptions TourOptions(const std::filesystem::path& dump) {
        app::AppOptions options = Headless(kSeed);
        options.lockstep = true;
        options.serverUrl = options.statUrl = "127.0.0.1:" + std::to_string(server.Port());
        options.width = GetParam().width;
        options.height = GetParam().height;
        options.dumpFrames = dump.string();
        // Pictures of the steps need a renderer with pixels: SDL's software one.
        if (std::getenv("TT_TOUR_SHOTS")) options.screenshot = (data.path() / "last.png").string();
        return options;
    }

    // A step of the tour: what it waited for, with the frame it showed in.
    struct Step {
        std::string name;
        std::int64_t frame;
    };
    // With TT_TOUR_SHOTS naming a folder, each step's screen is kept there as a picture.
    void Mark(const std::string& name) {
        steps.push_back({name, app->engine().time().frameCount});
        if (const char* folder = std::getenv("TT_TOUR_SHOTS")) {
            std::filesystem::create_directories(folder);
            app->Redraw();
            std::string file = name;
            std::replace(file.begin(), file.end(), ' ', '_');
            app->renderer().SaveScreenshot(std::string(folder) + "/" + std::to_string(GetParam().width) + "x" +
                                           std::to_string(GetParam().height) + "_" +
                                           std::to_string(steps.size()) + "_" + file + ".png");
        }
    }

    template <class View>
    View* Await(int maxFrames = 900) {
        if (!RunUntil([&] { return Shown<View>() != nullptr; }, maxFrames)) {
            ADD_FAILURE() << "no " << typeid(View).name() << " after " << maxFrames << " frames";
            return nullptr;
        }
        Frames(kSettleFrames);  // opened, as a player sees it before tapping
        return Shown<View>();
    }
    template <class View>
    View* Shown() const {
        for (View* v : app->engine().FindObjectsOfType<View>())
            if (!v->closed() && !v->gameObject().destroyPending()) return v;
        return nullptr;
    }
    // Taps the button as a player would, at the middle of its rectangle, which must lie
    // on the screen; then frames until `until`.
    bool Tap(platform::ui::Button* button, const std::function<bool()>& until, int maxFrames = 900) {
        if (!button) {
            ADD_FAILURE() << "no button to tap";
            return false;
        }
        EXPECT_TRUE(OnScreen(button->gameObject())) << button->gameObject().name() << " lies off the screen";
        EXPECT_TRUE(button->interactable()) << button->gameObject().name();
        if (!TapButton(*button)) {
            ADD_FAILURE() << button->gameObject().name() << " is not shown";
            return false;
        }
        return RunUntil(until, maxFrames);
    }
    bool OnScreen(const platform::GameObject& object) const {
        auto* rect = platform::ui::RectTransform::Find(object);
        if (!rect) return false;
        const auto* canvas = platform::ui::Canvas::Of(object);
        if (!canvas) return false;
        const platform::Rect r = canvas->ScreenRectOf(*rect);
        const float w = static_cast<float>(GetParam().width), h = static_cast<float>(GetParam().height);
        return r.xMin() >= -0.5f && r.yMin() >= -0.5f && r.xMax() <= w + 0.5f && r.yMax() <= h + 0.5f;
    }
    void TypeInto(platform::ui::InputField* field, const std::string& text) {
        ASSERT_NE(field, nullptr);
        ASSERT_TRUE(TapObject(field->gameObject()));
        Frames(3);
        input.Type(text);
        Frames(2);
        EXPECT_EQ(field->text(), text);
    }
    // Closes the desktop test ad once its time is up (a rewarded one pays then).
    bool WatchTestAd() {
        platform::Handle<ads::TestAdView> ad(Await<ads::TestAdView>());
        if (!ad.get()) return false;
        Mark("test ad");
        if (!RunUntil([&] { return !ad.get() || ad->timeUp(); }, 45 * 60) || !ad.get()) return false;
        return Tap(ad->Button_Close.get(), [&] { return Shown<ads::TestAdView>() == nullptr; });
    }
    // Plays the level on until its claim opens, claiming cash and chest tiles on the way.
    rewards::WinView* WinTheLevel() {
        const std::int64_t until = app->engine().time().frameCount + 45 * 180;
        while (app->engine().time().frameCount < until) {
            if (auto* win = Shown<rewards::WinView>()) {
                Frames(kSettleFrames);
                return win;
            }
            if (auto* cash = Shown<rewards::CollectCashChessView>()) {
                Mark("cash tile claim");
                ClaimTile(*cash);
                continue;
            }
            if (auto* chest = Shown<rewards::CollectChestView>()) {
                Mark("chest claim");
                ClaimTile(*chest);
                continue;
            }
            if (Shown<game::RateUsView>()) {
                // Asked for a rating once a few levels are behind: not now.
                Mark("rate us");
                Frames(kSettleFrames);
                if (auto* rate = Shown<game::RateUsView>()) {
                    EXPECT_TRUE(Tap(ButtonIn(rate->gameObject(), "Button_Close"),
                                    [&] { return Shown<game::RateUsView>() == nullptr; }));
                }
                continue;
            }
            if (Shown<ads::TestAdView>()) {
                // An interstitial between screens: watched, then closed.
                EXPECT_TRUE(WatchTestAd());
                continue;
            }
            if (Shown<game::LoseView>()) {
                Mark("lose view");
                Frames(kSettleFrames);
                // Looked up again: the settling frames may have ended this view.
                if (auto* lose = Shown<game::LoseView>()) {
                    // In reward mode Retry may be asked to sit through an interstitial first;
                    // the view closes when it does.
                    const auto loseGone = [&] { return Shown<game::LoseView>() == nullptr; };
                    EXPECT_TRUE(Tap(ButtonIn(lose->gameObject(), "Button_Retry"),
                                    [&] { return loseGone() || Shown<ads::TestAdView>() != nullptr; }));
                    if (!loseGone()) {
                        EXPECT_TRUE(WatchTestAd());
                        EXPECT_TRUE(RunUntil(loseGone));
                    }
                    EXPECT_TRUE(RunUntilPlayable());
                }
                continue;
            }
            auto& tweens = platform::TweenRunner::Of(app->engine());
            // A full tray loses the level a moment later: no tap then, or it would land on
            // the lose view's buttons as they appear.
            const bool trayFull = static_cast<int>(TrayKinds().size()) >= game::Procession::capacity;
            if (input.Idle() && !trayFull && app->BoardTakesTaps() && tweens.activeCount() == 0) {
                TapBestTile();
                Frames(2);
            } else if (rewards::FloatBubble* bubble = CashBubbleOverTheBoard()) {
                // The cash bubble floats over the tiles left: the player takes it.
                TakeCashBubble(*bubble);
            } else {
                Frames(1);
            }
        }
        ADD_FAILURE() << "the level did not end in its claim; open: " << OpenViews();
        return nullptr;
    }
    rewards::FloatBubble* LiveCashBubble() const {
        for (auto* bubble : app->engine().FindObjectsOfType<rewards::FloatBubble>())
            if (!bubble->dead && bubble->isActiveAndEnabled()) return bubble;
        return nullptr;
    }
    // A shown cash bubble while the board takes taps and has uncovered tiles, but none
    // of them can be reached: the bubble floats over them.
    rewards::FloatBubble* CashBubbleOverTheBoard() {
        if (!input.Idle() || !game::Raycast::canClick || !app->TappableTiles().empty()) return nullptr;
        auto* spawner = app->engine().FindObjectOfType<game::PieceSpawner>();
        if (!spawner) return nullptr;
        const bool uncovered = std::any_of(spawner->allPiece.begin(), spawner->allPiece.end(), [](auto& h) {
            const game::Piece* tile = h.get();
            return tile && tile->OnBoard() && !tile->IsCovered();
        });
        return uncovered ? LiveCashBubble() : nullptr;
    }
    void TakeCashBubble(rewards::FloatBubble& bubble) {
        Mark("cash bubble");
        const double before = game::CurrencyManager::GetBalance(0);
        const double amount = bubble.amount;
        EXPECT_TRUE(OnScreen(bubble.gameObject()));
        // Where a web-ad bubble drifts over it, the player taps the part left uncovered.
        const auto at = UncoveredPoint(bubble.gameObject());
        ASSERT_TRUE(at) << "the cash bubble is covered";
        TapScreen({at->x, static_cast<float>(app->renderer().ScreenSize().height) - at->y});
        EXPECT_TRUE(WatchTestAd());
        // The bubble pays its own amount once the ad has closed (tiles cleared under the
        // ad may pay too), and goes.
        platform::Handle<rewards::FloatBubble> taken(&bubble);
        EXPECT_TRUE(RunUntil([&] { return !taken.get() || taken->dead; }));
        EXPECT_GE(game::CurrencyManager::GetBalance(0), before + amount - 1e-9);
    }
    // A point of the object (screen pixels, y up) where a tap reaches it and not something
    // drawn over it; none while it is covered everywhere.
    std::optional<platform::Vector2> UncoveredPoint(const platform::GameObject& object) const {
        auto* rect = platform::ui::RectTransform::Find(object);
        const auto* canvas = platform::ui::Canvas::Of(object);
        if (!rect || !canvas) return std::nullopt;
        const platform::Rect box = canvas->ScreenRectOf(*rect);
        for (float fy : {0.5f, 0.25f, 0.75f, 0.1f, 0.9f})
            for (float fx : {0.5f, 0.25f, 0.75f, 0.1f, 0.9f}) {
                const platform::Vector2 at(box.xMin() + box.width * fx, box.yMin() + box.height * fy);
                const auto hits = platform::ui::EventSystem::Of(app->engine()).RaycastAll(at);
                const platform::GameObject* top = hits.empty() ? nullptr : hits.front().gameObject.get();
                if (top && (top == &object || top->IsChildOf(&object))) return at;
            }
        return std::nullopt;
    }
    void ClaimTile(rewards::RewardClaimView& shown) {
        platform::Handle<rewards::RewardClaimView> view(&shown);
        Frames(2);
        ASSERT_TRUE(view.get()) << "the claim ended by itself";
        const bool video = view->needVideo;
        ASSERT_TRUE(Tap(ButtonIn(view->gameObject(), "Button_Claim"), [&] {
            return !view.get() || view->settled() || Shown<ads::TestAdView>() != nullptr;
        }));
        if (video) {
            ASSERT_TRUE(WatchTestAd());
        }
        ASSERT_TRUE(RunUntil([&] { return Shown<rewards::CollectCashChessView>() == nullptr &&
                                          Shown<rewards::CollectChestView>() == nullptr; }));
    }
    // How a level-pass claim is paid.
    enum class Claim { Free, Video, WebAd };
    // The level-pass claim: free, after the multiplying video, or after the web ad
    // offered in its place.
    void ClaimTheLevel(rewards::WinView& win, Claim how) {
        EXPECT_EQ(win.needVideo, how != Claim::Free);
        EXPECT_EQ(win.useWebAd, how == Claim::WebAd);
        const int level = Level();
        const double before = game::CurrencyManager::GetBalance(0);
        // Read while the view is open: a claim closes it.
        const double pays = win.amount * win.multiply;
        const char* button = how == Claim::WebAd ? "Button_H5Claim" : "Button_Claim";
        ASSERT_TRUE(Tap(ButtonIn(win.gameObject(), button), [&] {
            return win.settled() || Shown<ads::TestAdView>() != nullptr;
        }));
        if (how != Claim::Free) {
            ASSERT_TRUE(WatchTestAd());
        }
        auto& tweens = platform::TweenRunner::Of(app->engine());
        ASSERT_TRUE(RunUntil([&] {
            return Level() == level + 1 && Shown<rewards::WinView>() == nullptr && tweens.activeCount() == 0;
        }));
        // The claim pays the level reward times the multiplier, whatever paid for it.
        EXPECT_NEAR(game::CurrencyManager::GetBalance(0) - before, pays, 0.011);
        // The coin fly has ended and the bar shows the new balance.
        auto* bar = app->engine().FindObjectOfType<rewards::CurrencyToast>();
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->amountText()->text(), "<sprite=0>" + game::CurrencyManager::GetBalanceText(0));
    }
    // Wins the level and claims its reward the way `how` names.
    void PlayAndClaim(const std::string& step, Claim how) {
        rewards::WinView* win = WinTheLevel();
        ASSERT_NE(win, nullptr) << step;
        Mark(step);
        ClaimTheLevel(*win, how);
    }
    // Opens the withdraw screen from the bar's cash-out button.
    rewards::WithdrawView* OpenCashOut() {
        auto* bar = app->engine().FindObjectOfType<rewards::CurrencyToast>();
        if (!bar) {
            ADD_FAILURE() << "no currency bar";
            return nullptr;
        }
        Mark("currency bar");
        if (!Tap(ButtonIn(bar->gameObject(), "Button_CashOut"), [&] { return Shown<rewards::WithdrawView>(); }))
            return nullptr;
        return Await<rewards::WithdrawView>();
    }

    std::string OpenViews() const {
        std::string names;
        for (auto* v : app->engine().FindObjectsOfType<framework::QvViewBase>())
            if (!v->closed()) names += v->gameObject().name() + " ";
        names += "(input idle " + std::to_string(input.Idle()) + ", board takes taps " +
                 std::to_string(app->BoardTakesTaps()) + ", tweens " +
                 std::to_string(platform::TweenRunner::Of(app->engine()).activeCount()) + "; ";
        names += "tappable tiles " + std::to_string(app->TappableTiles().size()) + "; tiles";
        auto* spawner = app->engine().FindObjectOfType<game::PieceSpawner>();
        if (spawner)
            for (auto& h : spawner->allPiece)
                if (auto* t = h.get(); t && t->OnBoard() && t->overlapSet.empty()) {
                    auto at = app::GameApp::ScreenPointOf(*t, GetParam().height);
                    names += " (" + std::to_string(int(at.x)) + "," + std::to_string(int(at.y)) + ") under";
                    for (auto& hit : platform::ui::EventSystem::Of(app->engine()).RaycastAll(
                             platform::Vector2(at.x, GetParam().height - at.y)))
                        names += " " + (hit.gameObject ? hit.gameObject->name() : std::string("?"));
                }
        return names + ")";
    }

    std::vector<json> PayoutRequests() {
        std::vector<json> out;
        for (const json& request : server.Received())
            if (request["path"] == sdk::backend::kPathWithdraw) out.push_back(request["json"]);
        return out;
    }

    testing_support::DevServerProcess server;
    std::vector<Step> steps;
};

TEST_P(RewardTour, ANewPlayerEarnsCashsOutSpinsTheWheelAndTheProgramReplaysItAll) {
    testing_support::TempDir out;
    const auto dumpHere = out / "here.jsonl";
    Launch(TourOptions(dumpHere));

    // Welcome.
    auto* welcome = Await<game::WelcomeView>(1800);
    ASSERT_NE(welcome, nullptr);
    ASSERT_TRUE(RunUntil([&] { return Find<game::LoadingView>() == nullptr; }));
    Mark("welcome");
    ASSERT_TRUE(Tap(ButtonIn(welcome->gameObject(), "Button_Start"), [&] { return !Shown<game::WelcomeView>(); }));
    ASSERT_TRUE(RunUntilPlayable());

    // Level 1 pays its claim free.
    rewards::WinView* win = WinTheLevel();
    ASSERT_NE(win, nullptr);
    Mark("win view 1");
    const double balanceBeforeClaim1 = game::CurrencyManager::GetBalance(0);
    ClaimTheLevel(*win, Claim::Free);
    const double balanceAfterClaim1 = game::CurrencyManager::GetBalance(0);

    // A cash bubble floats up during level 2; its video pays.
    ASSERT_TRUE(RunUntil([&] { return LiveCashBubble() != nullptr; }, 45 * 60));
    Frames(kSettleFrames);
    TakeCashBubble(*LiveCashBubble());

    // Level 2 pays free again; level 3 opens with the guide to the cash-out button.
    PlayAndClaim("win view 2", Claim::Free);

    // The cash-out button opens the withdraw screen; the first card asks for an account,
    // the code and the confirmation, then pays through the back-end.
    ASSERT_EQ(Level(), game::WithdrawManager::Instance()->Config().guideLevel);
    auto* screen = OpenCashOut();
    ASSERT_NE(screen, nullptr);
    Mark("withdraw view");
    const double balance = game::CurrencyManager::GetBalance(0);
    ASSERT_GE(balance, 1);
    rewards::WithdrawItem* first = screen->items()[0].get();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(Tap(first->ConditionState_Condition->GetComponent<platform::ui::Button>(),
                    [&] { return Shown<rewards::FillAccountView>() != nullptr; }));
    auto* form = Await<rewards::FillAccountView>();
    ASSERT_NE(form, nullptr);
    Mark("account form");
    TypeInto(form->accountInput, kAccount);
    ASSERT_TRUE(Tap(form->submitButton, [&] { return Shown<rewards::VerificationCodeView>() != nullptr; }));
    auto* code = Await<rewards::VerificationCodeView>();
    ASSERT_NE(code, nullptr);
    Mark("verification code");
    TypeInto(code->codeInput, code->expectedCode);
    ASSERT_TRUE(Tap(code->confirmButton, [&] { return Shown<rewards::ConfirmAccountView>() != nullptr; }));
    auto* confirm = Await<rewards::ConfirmAccountView>();
    ASSERT_NE(confirm, nullptr);
    Mark("confirmation");
    EXPECT_EQ(confirm->accountText->text(), kAccount);
    ASSERT_TRUE(Tap(confirm->submitButton, [&] { return Shown<rewards::ConfirmAccountView>() == nullptr; }));
    Frames(45);
    Mark("card paid");
    EXPECT_EQ(game::WithdrawManager::Instance()->GetWithdrawData(0).state, game::WithdrawState::Compelete);
    EXPECT_NEAR(game::CurrencyManager::GetBalance(0), balance - 1, 1e-9);
    const std::vector<json> payouts = PayoutRequests();
    ASSERT_EQ(payouts.size(), 1u);
    EXPECT_EQ(payouts[0]["shoukuanzhanghao"], kAccount) << payouts[0].dump();

    // Closing the screen opens the wheel (the first card pops it); its prize is claimed.
    ASSERT_TRUE(Tap(ButtonIn(screen->gameObject(), "Button_Close"), [&] { return Shown<rewards::WheelView>(); }));
    auto* wheel = Await<rewards::WheelView>();
    ASSERT_NE(wheel, nullptr);
    Mark("wheel");
    ASSERT_TRUE(Tap(wheel->spinButton(), [&] { return Shown<rewards::CollectCashView>() != nullptr; }, 45 * 5));
    auto* prize = Await<rewards::CollectCashView>();
    ASSERT_NE(prize, nullptr);
    Mark("wheel prize");
    const double beforePrize = game::CurrencyManager::GetBalance(0);
    ASSERT_TRUE(Tap(ButtonIn(prize->gameObject(), "Button_Claim"), [&] { return !Shown<rewards::CollectCashView>(); }));
    EXPECT_GT(game::CurrencyManager::GetBalance(0), beforePrize);
    ASSERT_TRUE(RunUntilPlayable());

    // The free claims are spent: the last ad paid little, so level 3 offers the web ad in
    // place of the multiplying video; once one was taken, level 4 offers the video.
    PlayAndClaim("win view 3", Claim::WebAd);
    PlayAndClaim("win view 4", Claim::Video);
    // From level 5 on what is offered follows the last ad's revenue, which depends on the
    // ads the run met on the way (a drifting bubble taken, a lost level's interstitial).
    // Level 6 holds the cash tiles, level 8 the chest (claimed on the way, see WinTheLevel).
    for (int level = 5; level <= 8; ++level) {
        rewards::WinView* end = WinTheLevel();
        ASSERT_NE(end, nullptr) << "level " << level;
        Mark("win view " + std::to_string(level));
        ClaimTheLevel(*end, end->useWebAd ? Claim::WebAd : Claim::Video);
    }
    const auto marked = [&](const std::string& name) {
        return std::any_of(steps.begin(), steps.end(), [&](const Step& s) { return s.name == name; });
    };
    EXPECT_TRUE(marked("cash tile claim"));
    EXPECT_TRUE(marked("chest claim"));

    // Five levels passed and the balance over five: the second card asks only for the
    // confirmation (account and code are known) and offers more for watching ads; the
    // player withdraws at once and the card goes under review.
    screen = OpenCashOut();
    ASSERT_NE(screen, nullptr);
    Mark("withdraw view 2");
    const double balance2 = game::CurrencyManager::GetBalance(0);
    ASSERT_GE(balance2, 5);
    rewards::WithdrawItem* second = screen->items()[1].get();
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(Tap(second->ConditionState_Condition->GetComponent<platform::ui::Button>(),
                    [&] { return Shown<rewards::ConfirmAccountView>() != nullptr; }));
    confirm = Await<rewards::ConfirmAccountView>();
    ASSERT_NE(confirm, nullptr);
    Mark("confirmation 2");
    ASSERT_TRUE(Tap(confirm->submitButton, [&] { return Shown<rewards::ConfirmAccountView>() == nullptr; }));
    Frames(45);
    Mark("card counting ads");
    EXPECT_EQ(game::WithdrawManager::Instance()->GetWithdrawData(1).state, game::WithdrawState::Multiple);
    ASSERT_TRUE(Tap(ButtonIn(second->gameObject(), "Button_WithdrawNow"),
                    [&] { return Shown<rewards::WithdrawMulConfirmView>() != nullptr; }));
    auto* now = Await<rewards::WithdrawMulConfirmView>();
    ASSERT_NE(now, nullptr);
    Mark("withdraw now");
    ASSERT_TRUE(Tap(ButtonIn(now->gameObject(), "Button_Withdraw"),
                    [&] { return Shown<rewards::WithdrawMulConfirmView>() == nullptr; }));
    Frames(45);
    Mark("card in review");
    EXPECT_EQ(game::WithdrawManager::Instance()->GetWithdrawData(1).state, game::WithdrawState::Reviewing);
    EXPECT_NEAR(game::CurrencyManager::GetBalance(0), balance2 - 5, 1e-9);
    EXPECT_TRUE(OnScreen(second->gameObject()));
    ASSERT_TRUE(Tap(ButtonIn(screen->gameObject(), "Button_Close"), [&] { return !Shown<rewards::WithdrawView>(); }));
    Frames(10);

    const long frames = static_cast<long>(app->engine().time().frameCount);
    const double finalBalance = game::CurrencyManager::GetBalance(0);
    const int finalLevel = Level();
    const std::string script = input.Script();
    Quit();
    const std::vector<json> here = ReadDump(dumpHere);

    // The program replays the file of taps against a back-end that starts afresh.
    server.Reset();
    testing_support::TempDir home;
    const auto taps = home / "tour.taps";
    std::ofstream(taps) << "# the reward-mode tour\n" << script;
    const auto dumpThere = out / "there.jsonl";
    const std::string closed = "127.0.0.1:" + std::to_string(server.Port());
    const std::string output = testing_support::RunCommand(
        "XDG_DATA_HOME=" + home.path().string() + " " + kProgram + " --headless --verbose --lockstep --seed " +
        std::to_string(kSeed) + " --server " + closed + " --stat " + closed + " --size " +
        std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height) + " --frames " +
        std::to_string(frames) + " --taps " + taps.string() + " --dump-frames " + dumpThere.string() +
        // With pictures the run here measured its texts with real fonts; so must the replay.
        (std::getenv("TT_TOUR_SHOTS") ? " --screenshot " + (out / "replay.png").string() : std::string()) +
        " 2>&1; echo \"exit=$?\"");
    ASSERT_NE(output.find("exit=0"), std::string::npos) << output.substr(output.size() > 3000 ? output.size() - 3000 : 0);
    const std::vector<json> there = ReadDump(dumpThere);

    // Frame for frame the same screens.
    ASSERT_EQ(there.size(), here.size());
    for (std::size_t i = 0; i < here.size(); ++i) {
        const std::string a = there[i].dump(), b = here[i].dump();
        if (a == b) continue;
        std::size_t at = 0;
        while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
        const std::size_t from = at > 300 ? at - 300 : 0;
        FAIL() << "record " << i << " (frame " << here[i]["frame"] << ") differs at " << at << ":\n replay: "
               << a.substr(from, 600) << "\n run:    " << b.substr(from, 600);
    }
    const std::vector<json> payouts2 = PayoutRequests();
    ASSERT_EQ(payouts2.size(), 1u);
    EXPECT_EQ(payouts2[0]["shoukuanzhanghao"], kAccount);

    // What the program left behind: no payee account, token or secret in a log line or
    // in clear in a file of its data folder, which only its user can open.
    for (const std::string& secret : {std::string(kAccount), std::string("devtoken-"),
                                     sdk::QueltConfig::Instance()->appSecret}) {
        EXPECT_EQ(output.find(secret), std::string::npos) << secret;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(home.path() / "tiletray")) {
            if (!entry.is_regular_file()) continue;
            EXPECT_EQ(platform::Files::ReadAll(entry.path()).value_or("").find(secret), std::string::npos)
                << secret << " in " << entry.path();
            EXPECT_EQ(static_cast<int>(entry.status().permissions() & std::filesystem::perms::all), 0600)
                << entry.path();
        }
    }
    EXPECT_EQ(static_cast<int>(std::filesystem::status(home.path() / "tiletray").permissions() &
                               std::filesystem::perms::all),
              0700);

    // The same money and level in the program's store.
    platform::KeyValueStore::CloseDefault();
    platform::Files::SetDataDirectory(home.path() / "tiletray");
    game::CurrencyManager::Reset();
    EXPECT_NEAR(game::CurrencyManager::GetBalance(0), finalBalance, 1e-9);
    EXPECT_EQ(framework::LocalData::GetLevel(), finalLevel);
    game::CurrencyManager::Reset();
    platform::KeyValueStore::CloseDefault();
    platform::Files::SetDataDirectory(data.path());

    // What the player saw at each step: the screen as drawn in the frame it was reached.
    auto at = [&](const std::string& name) -> const json& {
        static const json none;
        std::int64_t frame = -1;
        for (const Step& s : steps)
            if (s.name == name) frame = s.frame;
        const json* best = &none;
        for (const json& r : there)
            if (r["frame"].get<std::int64_t>() <= frame) best = &r;
        return *best;
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        const json& screenAt = at(s.name);
        ASSERT_FALSE(screenAt.is_null());
        EXPECT_FALSE(Texts(screenAt).empty());
    }
    const std::pair<const char*, std::vector<std::string>> seen[] = {
        {"welcome", {"Clear levels to collect cash."}},
        {"win view 1", {"Level complete!", "Claim"}},
        {"cash bubble", {"Cash out"}},
        {"test ad", {"Test ad", "Close"}},
        {"withdraw view", {"Cash Out", "Collect 1 in cash"}},
        {"account form", {"Enter the account that will receive your cash."}},
        {"verification code", {"Type the code", "Confirm"}},
        {"confirmation", {kAccount}},
        {"card paid", {"Your first cash-out is on its way."}},
        {"wheel", {"Spin"}},
        {"win view 3", {"Level complete!"}},
        {"card counting ads", {"Withdraw now"}},
        {"withdraw now", {"Withdraw now?", "Keep watching"}},
        {"card in review", {"Under review", "Your first cash-out is on its way."}},
    };
    // The bar rolls up to the new balance: amounts between the old and the new one show.
    const double rollFrom = balanceBeforeClaim1, rollTo = balanceAfterClaim1;
    std::set<std::string> between;
    for (const json& r : there)
        for (const json& t : r["texts"]) {
            const std::string text = t["text"];
            char* end = nullptr;
            const double v = std::strtod(text.c_str(), &end);
            if (!text.empty() && *end == '\0' && v > rollFrom + 0.005 && v < rollTo - 0.005)
                between.insert(text);
        }
    // (The claim's own amounts are two of them.)
    EXPECT_GT(between.size(), 5u) << "the bar jumped from " << rollFrom << " to " << rollTo;

    for (const auto& [step, texts] : seen)
        for (const std::string& text : texts)
            EXPECT_TRUE(Shows(at(step), text)) << step << ": \"" << text << "\" not in " << json(Texts(at(step))).dump();
}

INSTANTIATE_TEST_SUITE_P(Sizes, RewardTour, ::testing::Values(Size{720, 1280}, Size{1080, 1920}, Size{720, 1600}, Size{1080, 2400}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace app_test
