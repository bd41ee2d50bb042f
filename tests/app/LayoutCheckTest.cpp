// Every screen of the game and of reward mode, opened in the running game against the
// local back-end (reward mode on), at the phone sizes the game is made for and once
// with a notch and a gesture bar: nothing a player must read or tap lies outside the
// safe area, and every text reads against what is drawn behind it (tests/app/LayoutCheck.h).
// With TT_LAYOUT_SHOTS set to a folder, a picture of each screen is written there.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ads/desktop/TestAdView.h"
#include "framework/config/AccountType.h"
#include "framework/data/LocalData.h"
#include "framework/ui/GameUIRoot.h"
#include "framework/ui/IView.h"
#include "framework/ui/RewardUIRoot.h"
#include "framework/ui/ToastUIRoot.h"
#include "game/economy/AccountInfo.h"
#include "game/economy/WithdrawManager.h"
#include "game/startup/Main.h"
#include "game/views/GameView.h"
#include "game/views/LoadingView.h"
#include "game/views/SettingView.h"
#include "game/views/ToastView.h"
#include "game/views/TopToastView.h"
#include "game/views/WelcomeView.h"
#include "platform/core/GameObject.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Rect.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/vendors/TestAdPresenter.h"
#include "rewards/bubbles/BubbleView.h"
#include "rewards/bubbles/H5Entrance.h"
#include "rewards/claim/CollectCashView.h"
#include "rewards/claim/RewardClaimView.h"
#include "rewards/withdraw/FillAccountView.h"
#include "rewards/withdraw/GuideMoreView.h"
#include "rewards/withdraw/ConditionState.h"
#include "rewards/withdraw/WithdrawItem.h"
#include "rewards/withdraw/WithdrawStateMachine.h"
#include "rewards/withdraw/WithdrawView.h"
#include "rewards/withdraw/WithdrawMulConfirmView.h"
#include "sdk/core/QueltSDK.h"
#include "tests/app/GameFixture.h"
#include "tests/app/LayoutCheck.h"
#include "tests/support/DevServerProcess.h"

namespace app_test {
namespace {

struct ScreenCase {
    const char* name;
    int width, height;
    // Pixels kept free at the top (a notch) and the bottom (a gesture bar).
    int insetTop = 0, insetBottom = 0;
};

const ScreenCase kScreens[] = {
    {"Small540x960", 540, 960},
    {"Phone720x1280", 720, 1280},
    {"Phone1080x1920", 1080, 1920},
    {"Tall720x1600", 720, 1600},
    {"Tall1080x2400", 1080, 2400},
    {"Notched1080x2400", 1080, 2400, 110, 60},
    {"Notched1080x2340", 1080, 2340, 80, 80},
};

// How a view is opened for the check: on which root, queued or not, and what its opener
// would hand it once it shows.
struct ViewCase {
    using On = ViewOn;
    const char* address;
    On on = On::Reward;
    std::function<void(framework::IView&)> init = nullptr;
};

// The code picture is a check for people, drawn in random colours on purpose.
bool IsCodeDigit(const platform::ui::Label& label) {
    const platform::GameObject* parent = label.gameObject().parent();
    return parent && parent->name() == "Image_VerificationCode";
}

class LayoutCheckAt : public GameFixture, public ::testing::WithParamInterface<ScreenCase> {
protected:
    void SetUp() override {
        const ScreenCase& c = GetParam();
        app::AppOptions options = Headless();
        // Long steps: the screens are looked at once their animations are over.
        options.step = kLongStep;
        options.width = c.width;
        options.height = c.height;
        // A picture to read back: SDL's software renderer, no display needed.
        options.screenshot = (data.path() / "last.png").string();
        options.serverUrl = options.statUrl = "127.0.0.1:" + std::to_string(server.Port());
        Launch(options, [&] {
            if (c.insetTop || c.insetBottom)
                platform::Screen::SetSafeArea(platform::Rect(0, static_cast<float>(c.insetBottom),
                                                             static_cast<float>(c.width),
                                                             static_cast<float>(c.height - c.insetTop - c.insetBottom)));
        });
    }
    void TearDown() override {
        Quit();
        platform::Screen::ResetSafeArea();
    }

    // The findings on the screen of that view, with its name in front; a picture when asked.
    void Check(const platform::GameObject& view, const std::string& name) {
        if (const char* folder = std::getenv("TT_LAYOUT_SHOTS")) {
            std::filesystem::create_directories(folder);
            app->Redraw();
            app->renderer().SaveScreenshot(std::string(folder) + "/" + GetParam().name + "_" + name + ".png");
        }
        for (const std::string& finding : LayoutCheck::Inspect(*app, view, IsCodeDigit))
            ADD_FAILURE() << GetParam().name << " " << name << ": " << finding;
    }

    framework::IView* Open(const ViewCase& v) { return OpenView(v.address, v.on, v.init); }

    static constexpr double kLongStep = 0.1;
    // Free claims of every kind used up: each claim costs a video.
    static constexpr int kClaimsSpent = 100;
    static constexpr double kFastForward = 10;
    // Past any opening animation.
    static constexpr int kSettle = 4;
    testing_support::DevServerProcess server;
};

TEST_P(LayoutCheckAt, EveryScreenReadsAndEveryButtonIsInTheSafeArea) {
    ASSERT_TRUE(RunUntilAnswered([&] { return app->main() && app->main()->startUpFinished(); }));
    ASSERT_TRUE(sdk::QueltSDK::Instance().GetUserInfo()->Reward) << "the local back-end gives reward mode";
    ASSERT_TRUE(RunUntil([&] { return Find<game::WelcomeView>() != nullptr && !Find<game::LoadingView>(); }));
    Frames(kSettle);
    Check(Find<game::WelcomeView>()->gameObject(), "WelcomeView");
    ASSERT_TRUE(Press(Find<game::WelcomeView>()->gameObject(), "Button_Start",
                      [&] { return Find<game::WelcomeView>() == nullptr; }));
    Frames(kSettle);
    Check(Find<game::GameView>()->gameObject(), "GameView");
    // The web-ad entrance and the bubbles of both kinds, shown before their time.
    ASSERT_NE(Find<rewards::H5Entrance>(), nullptr) << "the game view carries the web-ad entrance";
    Find<rewards::H5Entrance>()->ShowEntrance();
    for (rewards::BubbleView* bubbles : app->engine().FindObjectsOfType<rewards::BubbleView>()) bubbles->SpawnBubble();
    Frames(kSettle);
    Check(Find<game::GameView>()->gameObject(), "GameView_Entrance");
    for (rewards::BubbleView* bubbles : app->engine().FindObjectsOfType<rewards::BubbleView>())
        Check(bubbles->gameObject(), bubbles->gameObject().name());
    // A saved account, as the confirmation shows it.
    game::WithdrawManager::Instance()->SetCurSelectType(framework::AccountType::PayPal);
    game::WithdrawManager::Instance()->SetAccountInfo(
        framework::AccountType::PayPal,
        game::AccountInfo{framework::AccountType::PayPal, "maria.souza@example.com", "Maria Souza"});

    auto withdrawHint = [](framework::IView& v) {
        if (auto* hint = dynamic_cast<rewards::GuideMoreView*>(&v)) hint->InitView(nullptr, 5, 0, 3);
    };
    auto multipleConfirm = [](framework::IView& v) {
        if (auto* confirm = dynamic_cast<rewards::WithdrawMulConfirmView*>(&v)) confirm->InitView(1, 2.5, 4);
    };
    auto wheelCash = [](framework::IView& v) {
        if (auto* cash = dynamic_cast<rewards::CollectCashView*>(&v)) cash->InitView(0.35);
    };
    const ViewCase views[] = {
        {"WinView", ViewCase::On::RewardQueue},
        {"CollectCashChessView", ViewCase::On::RewardQueue},
        {"CollectChestView", ViewCase::On::RewardQueue},
        {"CollectCashView", ViewCase::On::Reward, wheelCash},
        {"WheelView"},
        {"WithdrawView"},
        {"FillAccountView"},
        {"ConfirmAccountView"},
        {"VerificationCodeView"},
        {"WithdrawMulConfirmView", ViewCase::On::Reward, multipleConfirm},
        {"GuideMoreView", ViewCase::On::Reward, withdrawHint},
        {"NormalWinView"},
        {"LoseView"},
        {"RateUsView"},
        {"SettingView"},
        {"MainView", ViewCase::On::Game},
        {"LoadingView", ViewCase::On::Game},
        {"CutScenesView", ViewCase::On::Toast},
    };
    for (const ViewCase& v : views) {
        SCOPED_TRACE(v.address);
        framework::IView* view = Open(v);
        ASSERT_NE(view, nullptr) << v.address << " did not open";
        platform::Handle<platform::GameObject> alive(&view->Context());
        Frames(kSettle);
        ASSERT_TRUE(alive.get()) << v.address << " closed by itself";
        Check(view->Context(), v.address);
        // Taken away as its root does, without the view's own ending (a level load).
        view->Root()->RemoveView(*view);
        Frames(2);
    }

    // --- The later states a player meets.
    // A video claim's close button, once its delay is over.
    framework::LocalData::SetPassAdVideoFree(kClaimsSpent);
    framework::LocalData::SetCashChessAdVideoFree(kClaimsSpent);
    framework::LocalData::SetChestAdVideoFree(kClaimsSpent);
    // Opened together and waited for once; looked at from the top one down.
    std::vector<framework::IView*> claims;
    for (const char* address : {"WinView", "CollectCashChessView", "CollectChestView"}) {
        claims.push_back(Open({address}));
        ASSERT_NE(claims.back(), nullptr) << address << " did not open";
    }
    // Game time runs fast through the delay: every frame is drawn, and drawing is the cost.
    app->engine().SetTimeScale(kFastForward);
    Frames(static_cast<int>(rewards::RewardClaimView::kCloseButtonDelay / (kLongStep * kFastForward)) + 1);
    app->engine().SetTimeScale(1);
    Frames(kSettle);
    for (auto claim = claims.rbegin(); claim != claims.rend(); ++claim) {
        framework::IView* view = *claim;
        const std::string address = view->AddressName();
        platform::ui::Button* close = ButtonIn(view->Context(), "Button_Close");
        ASSERT_TRUE(close && close->isActiveAndEnabled()) << address << ": no close button after its delay";
        Check(view->Context(), address + "_Close");
        view->Root()->RemoveView(*view);
        Frames(2);
    }
    // The cards past their conditions: one counting its ads (Multiple), one under review,
    // one paid.
    game::WithdrawManager& manager = *game::WithdrawManager::Instance();
    for (int id : {0, 1, 2}) manager.SubmitWithdraw(id);
    manager.CompleteWithdraw(0);
    manager.StartMultiple(1);
    manager.StartReview(2);
    framework::IView* screen = Open({"WithdrawView"});
    ASSERT_NE(screen, nullptr);
    // Looked at as the first screen is: the account broadcast shows in full then.
    Frames(kSettle);
    auto* cards = dynamic_cast<rewards::WithdrawView*>(screen);
    ASSERT_NE(cards, nullptr);
    ASSERT_GE(cards->items().size(), 4u);
    EXPECT_EQ(cards->items()[1]->machine()->data().state, game::WithdrawState::Multiple);
    Check(screen->Context(), "WithdrawView_Multiple_Reviewing_Complete");
    // Withdraw-now on the Multiple card, its ads still to watch: the confirmation.
    ASSERT_TRUE(Press(cards->items()[1]->gameObject(), "Button_WithdrawNow",
                      [&] { return Find<rewards::WithdrawMulConfirmView>() != nullptr; }, 60));
    Frames(kSettle);
    Check(Find<rewards::WithdrawMulConfirmView>()->gameObject(), "WithdrawMulConfirmView_WithdrawNow");
    Find<rewards::WithdrawMulConfirmView>()->Root()->RemoveView(*Find<rewards::WithdrawMulConfirmView>());
    Frames(2);
    // A card whose conditions are not met: the hint of what is missing, over the screen.
    cards->items()[3]->ConditionState_Condition->GetComponent<platform::ui::Button>()->Press();
    ASSERT_TRUE(RunUntil([&] { return Find<rewards::GuideMoreView>() != nullptr; }, 60));
    Frames(kSettle);
    Check(Find<rewards::GuideMoreView>()->gameObject(), "GuideMoreView_UnmetCondition");
    Find<rewards::GuideMoreView>()->Root()->RemoveView(*Find<rewards::GuideMoreView>());
    Frames(2);
    screen->Root()->RemoveView(*screen);
    Frames(2);
    // A player in Brazil: the form offers Pix first, with the holder's name; then its
    // confirmation.
    std::shared_ptr<sdk::QueltUserInfo> user = sdk::QueltSDK::Instance().GetUserInfo();
    const std::string country = user->Country;
    user->Country = "BR";
    manager.SetCurSelectType(framework::AccountType::Pix);
    for (const char* address : {"FillAccountView", "ConfirmAccountView"}) {
        SCOPED_TRACE(address);
        framework::IView* view = Open({address});
        ASSERT_NE(view, nullptr);
        Frames(kSettle);
        if (auto* form = dynamic_cast<rewards::FillAccountView*>(view)) {
            EXPECT_EQ(form->currentType, framework::AccountType::Pix);
            ASSERT_TRUE(form->nameInput && form->nameInput->gameObject().activeInHierarchy()) << "no name field";
        }
        Check(view->Context(), std::string(address) + "_Pix");
        view->Root()->RemoveView(*view);
        Frames(2);
        manager.SetAccountInfo(framework::AccountType::Pix,
                               game::AccountInfo{framework::AccountType::Pix, "123.456.789-09", "Maria Souza"});
    }
    user->Country = country;
    manager.SetCurSelectType(framework::AccountType::PayPal);

    // The settings' policy panel over its dialog.
    ASSERT_TRUE(Press(Find<game::GameView>()->gameObject(), "Button_Setting",
                      [&] { return Find<game::SettingView>() != nullptr; }));
    Frames(kSettle);
    ASSERT_TRUE(Press(Find<game::SettingView>()->gameObject(), "Button_Private",
                      [&] { return Find<game::SettingView>()->privatePanel()->activeSelf(); }));
    Check(*Find<game::SettingView>()->privatePanel(), "SettingView_Policy");

    game::ToastView::Show("Not enough cash to withdraw yet", 2);
    game::TopToastView::Show("Withdrawal sent", "Your payout is on its way", 3);
    Frames(kSettle);
    Check(Find<game::ToastView>()->gameObject(), "ToastView");
    Check(Find<game::TopToastView>()->gameObject(), "TopToastView");

    platform::TestAdPresenter::Current().Present({"AppLovin MAX", "rewarded", "test-rewarded-unit", 5}, [](bool) {});
    ASSERT_TRUE(RunUntil([&] { return Find<ads::TestAdView>() != nullptr; }, 60));
    Frames(kSettle);
    Check(Find<ads::TestAdView>()->gameObject(), "TestAdView");
}

// The check itself: a text made the colour of its panel, a text spilling out of its box
// and a button moved under the notch are each reported.
class LayoutCheckFaults : public LayoutCheckAt {};

TEST_P(LayoutCheckFaults, TheCheckSeesUnreadableTextsAndButtonsUnderTheNotch) {
    ASSERT_TRUE(RunUntilAnswered([&] { return app->main() && app->main()->startUpFinished(); }));
    ASSERT_TRUE(RunUntil([&] { return Find<game::WelcomeView>() != nullptr && !Find<game::LoadingView>(); }));
    Frames(kSettle);
    platform::GameObject& welcome = Find<game::WelcomeView>()->gameObject();
    ASSERT_TRUE(LayoutCheck::Inspect(*app, welcome).empty());
    auto findings = [&] {
        std::string all;
        for (const std::string& f : LayoutCheck::Inspect(*app, welcome)) all += f + "\n";
        return all;
    };

    // The title in the panel's own blue.
    auto* title = welcome.Find("Panel/Title")->GetComponent<platform::ui::Label>();
    const platform::Color titleColour = title->color();
    title->SetColor(platform::Color(0x2F / 255.0f, 0x4F / 255.0f, 0xA8 / 255.0f));
    Frames(1);
    EXPECT_NE(findings().find("Panel/Title \"Welcome!\": no ink"), std::string::npos) << findings();
    // Pale grey on it: seen, but below the contrast a title needs.
    title->SetColor(platform::Color(0.45f, 0.55f, 0.8f));
    Frames(1);
    EXPECT_NE(findings().find("Panel/Title \"Welcome!\": contrast"), std::string::npos) << findings();
    title->SetColor(titleColour);
    // Half past the screen's right edge.
    auto& titleBox = platform::ui::RectTransform::Of(title->gameObject());
    const platform::Vector2 titleAt = titleBox.anchoredPosition();
    titleBox.SetAnchoredPosition({titleAt.x + 420, titleAt.y});
    Frames(1);
    EXPECT_NE(findings().find("Panel/Title: text at"), std::string::npos) << findings();
    titleBox.SetAnchoredPosition(titleAt);

    // A tip far too long for its box.
    auto* tip = welcome.Find("Panel/Text_Text_Tips1")->GetComponent<platform::ui::Label>();
    const std::string tipText = tip->text();
    tip->SetText(tipText + " " + tipText + " " + tipText + " " + tipText);
    Frames(1);
    EXPECT_NE(findings().find("Text_Text_Tips1"), std::string::npos) << findings();
    EXPECT_NE(findings().find("spills out of its box"), std::string::npos) << findings();
    tip->SetText(tipText);

    // The start button under the notch.
    auto& start = platform::ui::RectTransform::Of(*welcome.Find("Panel/Button_Start"));
    start.SetAnchoredPosition({0, 2000});
    Frames(1);
    EXPECT_NE(findings().find("Panel/Button_Start: interactive element"), std::string::npos) << findings();
}

INSTANTIATE_TEST_SUITE_P(Check, LayoutCheckFaults, ::testing::Values(kScreens[4]),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Screens, LayoutCheckAt, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace app_test
