// The multiple phase of a withdraw card: entering it from a confirmation, the ads
// counted while it lasts, the countdown, the time running out and withdrawing now.

#include <gtest/gtest.h>

#include "WithdrawScreenFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "rewards/withdraw/ConditionState.h"
#include "rewards/withdraw/ConfirmAccountView.h"
#include "rewards/withdraw/MultipleState.h"
#include "rewards/withdraw/WithdrawItem.h"
#include "rewards/withdraw/WithdrawMulConfirmView.h"
#include "rewards/withdraw/WithdrawView.h"
#include "sdk/events/Events.h"

namespace rewards::testing_withdraw {
namespace {

using framework::AccountType;
using framework::ViewState;
using game::WithdrawState;

class MultipleStateTest : public WithdrawScreenFixture {
protected:
    void SetUp() override {
        WithdrawScreenFixture::SetUp();
        Enter(AccountType::Pix, "12345678900", "Ana");
        Manager().SetIsVerificationCode(true);
    }
    WithdrawView* OpenScreen() {
        view = Open<WithdrawView>();
        Frame();
        return view;
    }
    WithdrawItem& Card(int id) { return *view->items()[static_cast<std::size_t>(id)]; }
    std::string Text(int id, const std::string& child) {
        return Card(id).gameObject().Find("Multiple/" + child)->GetComponent<platform::ui::Label>()->text();
    }
    bool Panel(int id, const char* name) { return Card(id).gameObject().Find(name)->activeSelf(); }
    void AdShown() { sdk::Events::onAdShowEvent().Raise(true); }

    WithdrawView* view = nullptr;
};

TEST_F(MultipleStateTest, AConfirmedItemEntersItsMultiplePhase) {
    framework::LocalData::SetLevel(11);
    SetBalance(6);
    OpenScreen();
    Card(1).ConditionState_Condition->OnClick();
    auto* confirm = Await<ConfirmAccountView>();
    ASSERT_NE(confirm, nullptr);
    Press(confirm->submitButton);
    const game::WithdrawData data = Manager().GetWithdrawData(1);
    EXPECT_EQ(data.state, WithdrawState::Multiple);
    EXPECT_EQ(data.multipleAdTarget, 3);
    EXPECT_DOUBLE_EQ(game::CurrencyManager::GetBalance(0), 1);
    EXPECT_EQ(TrackedAs("redeem_multiply_show").size(), 1u);
    EXPECT_TRUE(Panel(1, "Multiple"));
    EXPECT_EQ(Card(1).animator->currentClip(), WithdrawItem::kCondition2MultipleTrigger);
    EXPECT_EQ(Text(1, "Text_OriginalAmount"), "<size=30>R$</size>5");
    EXPECT_EQ(Text(1, "Text_MultipleAmount"), "<size=30>R$</size>10");
    EXPECT_EQ(Text(1, "TMP_Progress"), "0/3");
    EXPECT_EQ(Text(1, "Text_Tips"), "Watch 3 videos within 30 minutes to raise your withdrawal from R$5 to R$10!");
    // The animation hides the condition panel.
    Run(0.5);
    EXPECT_FALSE(Panel(1, "Condition"));
    EXPECT_TRUE(Panel(1, "Multiple"));
}

TEST_F(MultipleStateTest, AdsCountInTheStoreAndShowAtTheNextOpening) {
    Store(2, WithdrawState::Multiple, 0, 0, 2);
    OpenScreen();
    AdShown();
    Run(2);
    EXPECT_EQ(Text(2, "TMP_Progress"), "0/2");  // an open card does not follow
    EXPECT_EQ(Manager().GetWithdrawData(2).multipleAdCount, 1);
    view->Close();
    Frame();
    OpenScreen();
    EXPECT_EQ(Text(2, "TMP_Progress"), "1/2");
    auto* fill = Card(2).gameObject().Find("Multiple/Image_Fill")->GetComponent<platform::ui::Image>();
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.5f);
    AdShown();
    view->Close();
    Frame();

    // With the ads done the card moves on as it opens: a manual item to review.
    OpenScreen();
    EXPECT_TRUE(Panel(2, "Reviewing"));
    EXPECT_FALSE(Panel(2, "Multiple"));
    EXPECT_EQ(Manager().GetWithdrawData(2).state, WithdrawState::Reviewing);
    auto* amount = Card(2).gameObject().Find("Reviewing/Text_Amount")->GetComponent<platform::ui::Label>();
    EXPECT_EQ(amount->text(), "<size=30>R$</size>60");  // 20, three times
}

TEST_F(MultipleStateTest, AnAutomaticItemWithItsAdsDoneCompletesWithTheMultiplier) {
    Store(1, WithdrawState::Multiple, 0, 3, 3);
    OpenScreen();
    EXPECT_TRUE(Panel(1, "Compelete"));
    EXPECT_EQ(Manager().GetWithdrawData(1).state, WithdrawState::Compelete);
    auto events = TrackedAs("paypal_fail");  // no network here: the payout waits
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["reason"], "10");
    Run(8);
    EXPECT_EQ(topToasts.size(), 1u);
}

TEST_F(MultipleStateTest, TheAmountShownAfterThePhaseCountsTheAdsWatchedMeanwhile) {
    struct Case {
        int id, adsBefore, target;
        const char* next;
        std::string amount;
    };
    // The last ad comes while the screen is open, then the player withdraws at once.
    const Case cases[] = {
        {2, 1, 2, "Reviewing", "<size=30>R$</size>60"},
        {1, 2, 3, "Compelete", "<size=30>R$</size>10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.next);
        Store(c.id, WithdrawState::Multiple, 0, c.adsBefore, c.target);
        OpenScreen();
        AdShown();
        Press(Card(c.id).gameObject().Find("Multiple/Button_WithdrawNow")->GetComponent<platform::ui::Button>());
        auto* ask = Await<WithdrawMulConfirmView>();
        ASSERT_NE(ask, nullptr);
        Press(ask->withdrawButton);
        Frame();
        ASSERT_TRUE(Panel(c.id, c.next));
        EXPECT_EQ(Card(c.id).gameObject().Find(std::string(c.next) + "/Text_Amount")->GetComponent<platform::ui::Label>()->text(),
                  c.amount);
        view->Close();
        Frame();
    }
}

TEST_F(MultipleStateTest, TheCountdownShowsHoursMinutesAndSecondsAndTheEndMovesOn) {
    EXPECT_EQ(MultipleState::TimeText(25 * 3600), "01:00:00");
    EXPECT_EQ(MultipleState::TimeText(3600 + 61), "01:01:01");
    EXPECT_EQ(MultipleState::TimeText(59), "00:00:59");

    Store(2, WithdrawState::Multiple, 0.99, 0, 2);  // 60 minutes, 59.4 of them gone
    OpenScreen();
    Run(1.05);
    EXPECT_EQ(Text(2, "TMP_Time").substr(0, 6), "00:00:");
    Run(40);
    EXPECT_TRUE(Panel(2, "Reviewing"));
    EXPECT_EQ(Manager().GetWithdrawData(2).state, WithdrawState::Reviewing);
    auto timeUp = TrackedAs("redeem_multiply_timeup");
    ASSERT_EQ(timeUp.size(), 1u);
    EXPECT_EQ(timeUp[0], (nlohmann::json{{"result", "20"}, {"type", "0"}}));
    // Manual: no payout and no notice.
    EXPECT_TRUE(TrackedAs("redeem_suc").empty());
    Run(8);
    EXPECT_TRUE(topToasts.empty());
}

TEST_F(MultipleStateTest, WithdrawingNowAsksFirstWhileAdsAreMissing) {
    Store(2, WithdrawState::Multiple, 0, 0, 2);
    OpenScreen();
    auto* now = Card(2).gameObject().Find("Multiple/Button_WithdrawNow")->GetComponent<platform::ui::Button>();

    std::vector<ViewState> heard;
    Press(now);
    auto* ask = Await<WithdrawMulConfirmView>();
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->originalAmount->text(), "<size=30>R$</size>20");
    EXPECT_EQ(ask->multipleAmount->text(), "<size=30>R$</size>60");
    EXPECT_EQ(ask->tips->text(), "Watch 2 more videos to withdraw R$60 instead of R$20.");
    Press(ask->laterButton);
    Run(2);
    EXPECT_TRUE(Panel(2, "Multiple"));
    EXPECT_EQ(TrackedAs("redeem_multiply_later").size(), 1u);

    Press(now);
    ask = Await<WithdrawMulConfirmView>();
    ASSERT_NE(ask, nullptr);
    Press(ask->withdrawButton);
    EXPECT_TRUE(Panel(2, "Reviewing"));
    EXPECT_EQ(Manager().GetWithdrawData(2).state, WithdrawState::Reviewing);
    EXPECT_EQ(TrackedAs("redeem_multiply_click").size(), 2u);
    EXPECT_EQ(TrackedAs("redeem_multiply_now").size(), 1u);
}

TEST_F(MultipleStateTest, TheConfirmationReportsDestroyBeforeBusinessCompleted) {
    // An item of 0.5 with a multiple of 3: the tips name the symbol, 0.5, the ads left and 1.5.
    auto module = WithdrawModule();
    module["withdrawList"][3]["multiple"] = 3;
    modules["withdraw"] = module.dump();
    game::WithdrawManager::DisposeInstance();
    std::vector<ViewState> heard;
    Open<WithdrawMulConfirmView>(&heard, [](WithdrawMulConfirmView* v) { v->InitView(3, 0.5, 2); });
    auto* ask = Find<WithdrawMulConfirmView>();
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->tips->text(), "Watch 2 more videos to withdraw R$1.5 instead of R$0.5.");
    EXPECT_EQ(ask->multipleAmount->text(), "<size=30>R$</size>1.5");
    Press(ask->withdrawButton);
    EXPECT_EQ(heard, (std::vector<ViewState>{ViewState::ShowSuccess, ViewState::Destroy, ViewState::BusinessCompleted}));
    Frame();

    heard.clear();
    Open<WithdrawMulConfirmView>(&heard, [](WithdrawMulConfirmView* v) { v->InitView(3, 0.5, 2); });
    Press(Find<WithdrawMulConfirmView>()->laterButton);
    EXPECT_EQ(heard, (std::vector<ViewState>{ViewState::ShowSuccess, ViewState::Destroy}));
}

TEST_F(MultipleStateTest, AConfirmationAfterTheTimeRanOutMovesNothingFurther) {
    Store(2, WithdrawState::Multiple, 59.0 / 60 + 0.99 / 60, 0, 2);  // a few seconds left
    OpenScreen();
    auto* now = Card(2).gameObject().Find("Multiple/Button_WithdrawNow")->GetComponent<platform::ui::Button>();
    Press(now);
    auto* ask = Await<WithdrawMulConfirmView>();
    ASSERT_NE(ask, nullptr);
    Run(30);
    EXPECT_EQ(Manager().GetWithdrawData(2).state, WithdrawState::Reviewing);
    // The late answer must not push the item through its review.
    Press(ask->withdrawButton);
    Frame();
    EXPECT_EQ(Manager().GetWithdrawData(2).state, WithdrawState::Reviewing);
    EXPECT_TRUE(TrackedAs("redeem_suc").empty());
    EXPECT_TRUE(TrackedAs("paypal_ID").empty());
    EXPECT_TRUE(Panel(2, "Reviewing"));
}

TEST_F(MultipleStateTest, APhaseWithoutAdsToWatchPassesAtOnce) {
    auto module = WithdrawModule();
    module["withdrawList"][2]["multipleAdCount"] = 0;
    modules["withdraw"] = module.dump();
    game::WithdrawManager::DisposeInstance();
    framework::LocalData::SetLevel(4);
    framework::LocalData::SetTotalAdCount(2);
    activeDays = 2;
    OpenScreen();
    Card(2).ConditionState_Condition->OnClick();
    auto* confirm = Await<ConfirmAccountView>();
    ASSERT_NE(confirm, nullptr);
    Press(confirm->submitButton);
    EXPECT_EQ(Manager().GetWithdrawData(2).state, WithdrawState::Reviewing);
    EXPECT_TRUE(Panel(2, "Reviewing"));
    EXPECT_FALSE(Panel(2, "Multiple"));
}

}  // namespace
}  // namespace rewards::testing_withdraw
