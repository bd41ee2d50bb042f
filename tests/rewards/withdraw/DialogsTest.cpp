// The verification code and the hint of what is missing.

#include <gtest/gtest.h>

#include <set>

#include "WithdrawScreenFixture.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "rewards/withdraw/GuideMoreView.h"
#include "rewards/withdraw/VerificationCodeView.h"
#include "rewards/withdraw/WithdrawView.h"

namespace rewards::testing_withdraw {
namespace {

using framework::AccountType;
using framework::ViewState;

class DialogsTest : public WithdrawScreenFixture {
protected:
    static std::vector<platform::ui::Label*> Digits(VerificationCodeView& v) {
        std::vector<platform::ui::Label*> out;
        for (auto* child : v.codeImage->gameObject().children()) out.push_back(child->GetComponent<platform::ui::Label>());
        return out;
    }
    static void Type(VerificationCodeView& v, const std::string& text) { v.codeInput->OnTextInput(text); }
};

TEST_F(DialogsTest, ACodeIsFourDigitsDrawnJitteredOverARandomBackground) {
    auto* v = Open<VerificationCodeView>();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(TrackedAs("redeem_code_open").size(), 1u);
    std::set<std::string> backgrounds;
    for (int round = 0; round < 2000; ++round) {
        const std::string& code = v->expectedCode;
        ASSERT_EQ(code.size(), 4u);
        const int n = std::stoi(code);
        ASSERT_GE(n, 1000);
        ASSERT_LE(n, 9998);
        backgrounds.insert(v->codeImage->sprite());
        float x = 20;
        auto digits = Digits(*v);
        for (int i = 0; i < 4; ++i) {
            auto* d = digits[static_cast<std::size_t>(i)];
            ASSERT_EQ(d->text(), code.substr(static_cast<std::size_t>(i), 1));
            ASSERT_GE(d->fontSize(), 40);
            ASSERT_LT(d->fontSize(), 70);
            ASSERT_EQ(d->color().a, 1);
            const platform::Vector2 at = platform::ui::RectTransform::Of(*d).anchoredPosition();
            ASSERT_GE(at.x - x, 20);
            ASSERT_LT(at.x - x, 50);
            ASSERT_GE(at.y, -20);
            ASSERT_LT(at.y, 20);
            x = at.x;
        }
        v->GenerateCode();
    }
    EXPECT_EQ(backgrounds.size(), 10u);
    EXPECT_TRUE(backgrounds.contains("VerificationCodeBg/0"));
    EXPECT_TRUE(backgrounds.contains("VerificationCodeBg/9"));
}

TEST_F(DialogsTest, ConfirmIsUsableWithExactlyFourCharacters) {
    auto* v = Open<VerificationCodeView>();
    EXPECT_FALSE(v->confirmButton->interactable());
    v->codeInput->ActivateInputField();
    Type(*v, "123");
    EXPECT_FALSE(v->confirmButton->interactable());
    Type(*v, "4");
    EXPECT_TRUE(v->confirmButton->interactable());
    v->codeInput->OnKey("Backspace");
    EXPECT_FALSE(v->confirmButton->interactable());
    Type(*v, "45");  // the field takes four at most
    EXPECT_EQ(v->codeInput->text(), "1234");
    EXPECT_TRUE(v->confirmButton->interactable());
}

TEST_F(DialogsTest, OnlyTheExactCodePassesAndAFailedTryKeepsIt) {
    std::vector<ViewState> heard;
    auto* v = Open<VerificationCodeView>(&heard);
    const std::string code = v->expectedCode;
    EXPECT_EQ(store.HoldCount(VerificationCodeView::kAtlasAddress), 1);

    v->codeInput->SetText(std::string(" ").append(code, 0, 3));  // a leading blank
    Press(v->confirmButton);
    ASSERT_EQ(host.toasts.size(), 1u);
    EXPECT_EQ(host.toasts[0].text, "Wrong verification code. Please try again.");
    EXPECT_EQ(host.toasts[0].seconds, 1);
    EXPECT_EQ(heard, (std::vector<ViewState>{ViewState::ShowSuccess, ViewState::BusinessFailed}));
    EXPECT_EQ(v->expectedCode, code);
    EXPECT_FALSE(v->closed());

    // A new code keeps what was typed.
    v->codeInput->SetText("12");
    Press(v->renewButton);
    EXPECT_EQ(v->codeInput->text(), "12");
    const std::string renewed = v->expectedCode;
    v->codeInput->SetText(renewed);
    Press(v->confirmButton);
    EXPECT_EQ(heard, (std::vector<ViewState>{ViewState::ShowSuccess, ViewState::BusinessFailed,
                                             ViewState::BusinessCompleted, ViewState::Destroy}));
    EXPECT_EQ(TrackedAs("redeem_code_pass").size(), 1u);
    EXPECT_EQ(store.HoldCount(VerificationCodeView::kAtlasAddress), 0);
}

TEST_F(DialogsTest, ClosingTheCodeReportsOnlyDestroy) {
    std::vector<ViewState> heard;
    auto* v = Open<VerificationCodeView>(&heard);
    Press(v->closeButton);
    EXPECT_EQ(heard, (std::vector<ViewState>{ViewState::ShowSuccess, ViewState::Destroy}));
    EXPECT_EQ(TrackedAs("redeem_code_close").size(), 1u);
    EXPECT_EQ(store.HoldCount(VerificationCodeView::kAtlasAddress), 0);
}

TEST_F(DialogsTest, TheHintNamesWhatIsMissing) {
    struct Case {
        int type, count;
        std::string tips;
    };
    const Case cases[] = {
        {0, 2, "Pass 2 more levels to withdraw this amount."},
        {1, 3, "Collect 3 more in cash to withdraw this amount."},
        {2, 4, "Watch 4 more videos to withdraw this amount."},
        {3, 1, "Log in on 1 more days to withdraw this amount."},
        {7, 5, "Finish the withdrawal tasks first."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        auto* hint = Open<GuideMoreView>(nullptr, [&](GuideMoreView* v) { v->InitView(nullptr, 5, c.type, c.count); });
        EXPECT_EQ(hint->tipsText->text(), c.tips);
        EXPECT_EQ(hint->targetText->text(), "R$5");
        hint->Close();
        Frame();
    }
    EXPECT_EQ(TrackedAs("redeem_undone_show").size(), 5u);
}

TEST_F(DialogsTest, TheHintShowsTheSelectedChannelsBigCard) {
    struct Case {
        AccountType type;
        bool shown;
        std::string sprite;
    };
    const Case cases[] = {{AccountType::None, false, ""}, {AccountType::PagBank, true, "BigCard_PagBank"},
                          {static_cast<AccountType>(99), false, ""}};  // a channel without pictures
    for (const Case& c : cases) {
        SCOPED_TRACE(framework::AccountTypeName(c.type));
        Manager().SetCurSelectType(c.type);
        auto* hint = Open<GuideMoreView>(nullptr, [](GuideMoreView* v) { v->InitView(nullptr, 1, 1, 1); });
        EXPECT_EQ(hint->cardImage->gameObject().activeSelf(), c.shown);
        if (c.shown) {
            EXPECT_EQ(hint->cardImage->sprite(), c.sprite);
        }
        hint->Close();
        Frame();
    }
}

TEST_F(DialogsTest, GoClosesTheScreenTooLaterOnlyTheHint) {
    auto* screen = Open<WithdrawView>();
    auto* hint = Open<GuideMoreView>(nullptr, [screen](GuideMoreView* v) { v->InitView(screen, 5, 1, 3); });
    Press(hint->laterButton);
    EXPECT_TRUE(hint->closed());
    EXPECT_FALSE(screen->closed());
    EXPECT_EQ(TrackedAs("redeem_undone_later").size(), 1u);
    Frame();

    hint = Open<GuideMoreView>(nullptr, [screen](GuideMoreView* v) { v->InitView(screen, 5, 1, 3); });
    Press(hint->goButton);
    EXPECT_TRUE(hint->closed());
    EXPECT_TRUE(screen->closed());
    EXPECT_EQ(TrackedAs("redeem_undone_go").size(), 1u);
    Frame();
    EXPECT_EQ(reward->ChildrenCount(), 0);

    // An opener that has gone already is left alone.
    screen = Open<WithdrawView>();
    hint = Open<GuideMoreView>(nullptr, [screen](GuideMoreView* v) { v->InitView(screen, 5, 1, 3); });
    screen->Close();
    Frame();
    EXPECT_EQ(hint->opener(), nullptr);
    Press(hint->goButton);
    EXPECT_TRUE(hint->closed());
}

}  // namespace
}  // namespace rewards::testing_withdraw
