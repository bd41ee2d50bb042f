// The condition panel of a withdraw card: its rows and their progress, and the road
// of a tap: the account, the conditions, the verification code and the confirmation,
// then the deduction and the next state.

#include <gtest/gtest.h>

#include "WithdrawScreenFixture.h"
#include "framework/data/EncryptedPrefs.h"
#include "framework/data/LocalData.h"
#include "framework/events/EventBus.h"
#include "framework/text/LocalizedTexts.h"
#include "platform/services/KeyValueStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "rewards/withdraw/CompeleteState.h"
#include "rewards/withdraw/ConditionState.h"
#include "rewards/withdraw/ConfirmAccountView.h"
#include "rewards/withdraw/FillAccountView.h"
#include "rewards/withdraw/FillAccountViewTypeToggle.h"
#include "rewards/withdraw/GuideMoreView.h"
#include "rewards/withdraw/MultipleState.h"
#include "rewards/withdraw/VerificationCodeView.h"
#include "rewards/withdraw/WithdrawItem.h"
#include "rewards/withdraw/WithdrawView.h"

namespace rewards::testing_withdraw {
namespace {

using framework::AccountType;
using framework::LocalData;
using framework::ViewState;
using game::WithdrawState;

// Follows a withdraw card from its condition rows to the state after the cash-out. Tests set
// level, balance, ad counts and login days, open the screen and tap through
// Condition(id).OnClick(). The road then leads through the account form if no account is saved,
// the check of the conditions, the verification code if it was not passed before, and the
// confirmation, which deducts the collect targets and changes the card's state. Dialogs appear
// some time after the tap, so they are fetched with Await, and a Frame follows a press or a close
// where its effects have to settle.
class ConditionStateTest : public WithdrawScreenFixture {
protected:
    WithdrawView* OpenScreen() {
        view = Open<WithdrawView>();
        Frame();
        return view;
    }
    // The id is used as the position in the screen's list, so the two must agree. The screen has
    // to be open, and an id past the end is not checked.
    WithdrawItem& Card(int id) { return *view->items()[static_cast<std::size_t>(id)]; }
    ConditionState& Condition(int id) { return *Card(id).ConditionState_Condition; }
    std::string Row(int id, int row, const char* child) {
        auto* o = Card(id).gameObject().Find("Condition/Rows/Row" + std::to_string(row) + "/" + child);
        auto* label = o ? o->GetComponent<platform::ui::Label>() : nullptr;
        return label ? label->text() : "<none>";
    }
    bool RowDone(int id, int row) {
        return Card(id).gameObject().Find("Condition/Rows/Row" + std::to_string(row) + "/Image_Compelete")->activeSelf();
    }
    bool RowShown(int id, int row) {
        return Card(id).gameObject().Find("Condition/Rows/Row" + std::to_string(row))->activeSelf();
    }
    // Confirms the account dialog the tap led to.
    void Confirm() {
        // A fatal assertion in a helper leaves only the helper: if no dialog comes, the calling
        // test goes on and its own checks report the rest.
        auto* confirm = Await<ConfirmAccountView>();
        ASSERT_NE(confirm, nullptr);
        Press(confirm->submitButton);
        Frame();
    }

    // Null until OpenScreen, which points it at the newest screen. After Close and Frame it must
    // not be used until the screen is opened again.
    WithdrawView* view = nullptr;
};

TEST_F(ConditionStateTest, RowsCountLevelsPassedCashAdsAndLoginDays) {
    struct Case {
        const char* name;
        int level;
        double cash;
        int ads, webAds;
        int days;
        // Item 1: Level 10, Collect 5. Item 2: Level 3, Watch 2, Login 2.
        std::string level1, collect1, level2, watch2, login2;
        bool done1, done2;
        std::pair<int, int> gap1, gap2;
    };
    // The level row counts levels passed, one less than the current level: level 10 gives 9/10,
    // level 11 gives 10/10. Cash is cut to whole units, so 4.99 reads 4/5. Ads are the sum of both
    // counters, 1 + 1 in the last case. Progress beyond a target is shown as it is, as in 9/3.
    const Case cases[] = {
        {"nothing yet", 1, 0, 0, 0, 0, "0/10", "0/5", "0/3", "0/2", "0/2", false, false, {0, 10}, {0, 3}},
        {"one level short", 10, 4.99, 1, 0, 1, "9/10", "4/5", "9/3", "1/2", "1/2", false, false, {0, 1}, {2, 1}},
        {"web ads count too", 11, 5, 1, 1, 2, "10/10", "5/5", "10/3", "2/2", "2/2", true, true, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The progress is set before the screen opens, so the rows must be right at once, without
        // waiting for a tick.
        LocalData::SetLevel(c.level);
        SetBalance(c.cash);
        LocalData::SetTotalAdCount(c.ads);
        ads->h5AdCount = c.webAds;
        activeDays = c.days;
        OpenScreen();
        EXPECT_EQ(Row(1, 0, "Text_Condition"), c.level1);
        EXPECT_EQ(Row(1, 1, "Text_Condition"), c.collect1);
        EXPECT_EQ(Row(2, 0, "Text_Condition"), c.level2);
        EXPECT_EQ(Row(2, 1, "Text_Condition"), c.watch2);
        EXPECT_EQ(Row(2, 2, "Text_Condition"), c.login2);
        EXPECT_EQ(RowDone(1, 0), c.level1 == "10/10");
        EXPECT_EQ(Condition(1).allDone(), c.done1);
        EXPECT_EQ(Condition(2).allDone(), c.done2);
        EXPECT_EQ(Condition(1).GetFirstGap(), c.gap1);
        // A gap is a kind of task and the amount it lacks, not a row number. With one level short,
        // item 2 has its level row met and Watch at 1/2, which gives {2, 1} although Watch is row
        // 1. With nothing open the result is {0, 0}, so only the second number tells whether
        // something is missing.
        EXPECT_EQ(Condition(2).GetFirstGap(), c.gap2);
        // The finger shows exactly when everything is done.
        EXPECT_EQ(Card(1).gameObject().Find("Condition/GameObj_Finger")->activeSelf(), c.done1);
        view->Close();
        Frame();
    }
    OpenScreen();
    EXPECT_EQ(Row(1, 0, "TMP_ConditionDesc"), "Pass 10 levels");
    EXPECT_EQ(Row(2, 2, "TMP_ConditionDesc"), "Log in on 2 days");
    // The count is that of the configured tasks, not of the row objects in the card.
    EXPECT_EQ(Condition(2).conditionCount(), 3);
    EXPECT_TRUE(RowShown(2, 2));
    EXPECT_FALSE(RowShown(2, 3));  // more rows than tasks: the rest are hidden
    EXPECT_FALSE(RowShown(0, 1));
}

TEST_F(ConditionStateTest, ATargetOfNothingIsMetWithAFullBar) {
    auto module = WithdrawModule();
    // Item 3 gets a single task with a target of 0, before the cards are built. Dividing 0 by 0
    // would give a fill that is not a number, which never equals 1.
    module["withdrawList"][3]["task"] = {{1, 0}};
    modules["withdraw"] = module.dump();
    OpenScreen();
    auto* fill = Card(3).gameObject().Find("Condition/Rows/Row0/Image_Fill")->GetComponent<platform::ui::Image>();
    EXPECT_EQ(fill->fillAmount(), 1.0f);
    EXPECT_EQ(Row(3, 0, "Text_Condition"), "0/0");
    EXPECT_TRUE(Condition(3).allDone());
}

TEST_F(ConditionStateTest, ProgressFollowsOnTheSecondTick) {
    OpenScreen();
    EXPECT_EQ(Row(3, 0, "Text_Condition"), "0/5");
    game::CurrencyManager::AddCurrency(0, 7.5);
    // Just over one second, so that one tick has passed since the money was added.
    Run(1.1);
    EXPECT_EQ(Row(3, 0, "Text_Condition"), "7/5");
    EXPECT_EQ(Row(3, 1, "Text_Condition"), "7/10");
    EXPECT_TRUE(RowDone(3, 0));
    // One row met is not enough: the second target is still open.
    EXPECT_FALSE(Condition(3).allDone());
    // The row lacks 2.5, and the gap reports it as the whole number 3.
    EXPECT_EQ(Condition(3).GetFirstGap(), (std::pair<int, int>{1, 3}));
}

TEST_F(ConditionStateTest, WithoutAnAccountATapOpensTheFormAndGoesOnOnlyOnceOneIsSaved) {
    OpenScreen();
    Condition(3).OnClick();
    auto* form = Await<FillAccountView>();
    ASSERT_NE(form, nullptr);
    form->OnLaterClick();  // closed without saving: nothing further
    // Leaves time for a dialog that should not come, so that its absence means something.
    Run(0.2);
    EXPECT_EQ(Find<GuideMoreView>(), nullptr);
    EXPECT_EQ(Find<VerificationCodeView>(), nullptr);

    Condition(3).OnClick();
    form = Await<FillAccountView>();
    ASSERT_NE(form, nullptr);
    // This channel needs no holder's name, so the account alone makes a valid entry.
    form->toggles()[1]->Select();  // PagBank
    form->accountInput->SetText("12345");
    Press(form->submitButton);
    // Saved and closed: the conditions are checked, and they are not met.
    auto* hint = Await<GuideMoreView>();
    ASSERT_NE(hint, nullptr);
    // The form has closed by now, and the hint belongs to the withdraw screen, not to the form.
    EXPECT_EQ(hint->opener(), view);
    // With a balance of 0 both collect rows are open, 5 and 10; the hint names the first.
    EXPECT_EQ(hint->tipsText->text(), "Collect 5 more in cash to withdraw this amount.");
    // Both taps are tracked, including the one that ended with the form being closed.
    EXPECT_EQ(TrackedAs("redeem_level_click").size(), 2u);
    EXPECT_EQ(TrackedAs("redeem_level_click")[0]["result"], "0.5");
}

TEST_F(ConditionStateTest, AFirstWithdrawalPassesTheCodeThenTheConfirmationAndTakesTheCollectTargets) {
    Enter(AccountType::Pix, "12345678900", "Ana");
    SetBalance(20);
    OpenScreen();
    int notices = 0;
    // Kept in a variable so that the same delegate can be removed at the end. It refers to a local
    // counter and must not stay registered after the test.
    auto counting = platform::Delegate<>([&] { ++notices; });
    game::CurrencyManager::AddCurrencyChangedListener(counting);

    Condition(3).OnClick();
    auto* code = Await<VerificationCodeView>();
    ASSERT_NE(code, nullptr);
    // Picks a code that is certain to be wrong: "1234", unless that is the expected one.
    code->codeInput->SetText(code->expectedCode == "1234" ? "4321" : "1234");
    Press(code->confirmButton);
    // A wrong code neither sets the flag nor leads on, and the same view takes a second attempt.
    EXPECT_FALSE(Manager().GetIsVerificationCode());
    EXPECT_EQ(Find<ConfirmAccountView>(), nullptr);
    code->codeInput->SetText(code->expectedCode);
    Press(code->confirmButton);
    EXPECT_TRUE(Manager().GetIsVerificationCode());

    auto* confirm = Await<ConfirmAccountView>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->accountText->text(), "12345678900");
    EXPECT_EQ(confirm->nameText->text(), "Ana");
    Press(confirm->submitButton);
    Frame();

    // 5 and 10 taken in two steps, each followed by the notice.
    EXPECT_DOUBLE_EQ(game::CurrencyManager::GetBalance(0), 5);
    EXPECT_EQ(notices, 2);
    EXPECT_EQ(view->cashText->text(), "<sprite=0>5");
    const game::WithdrawData data = Manager().GetWithdrawData(3);
    EXPECT_EQ(data.state, WithdrawState::Reviewing);  // manual, no multiple phase
    ASSERT_TRUE(data.accountInfo);
    EXPECT_EQ(data.accountInfo->account, "12345678900");
    // The moment kept with the withdrawal comes from the server clock, so that clock has to be
    // known before a withdrawal can begin.
    EXPECT_EQ(data.withdrawalTime, sdk::ServerTimeMgr::GetRealDateTime());
    EXPECT_FALSE(Card(3).gameObject().Find("Condition")->activeSelf());
    EXPECT_TRUE(Card(3).gameObject().Find("Reviewing")->activeSelf());
    // A withdrawal that goes into review does not call up the wheel; the automatic item further
    // down does when it completes.
    EXPECT_FALSE(WithdrawView::ShowWheelView);
    game::CurrencyManager::RemoveCurrencyChangedListener(counting);
}

TEST_F(ConditionStateTest, WithTheCodePassedATapGoesStraightToTheConfirmationAndCancelStopsThere) {
    Enter(AccountType::PagBank, "777");
    // With this flag set the code step is left out, so a tap leads from the met conditions to the
    // confirmation.
    Manager().SetIsVerificationCode(true);
    SetBalance(20);
    OpenScreen();
    std::vector<ViewState> heard;
    Condition(3).OnClick();
    auto* confirm = Await<ConfirmAccountView>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(Find<VerificationCodeView>(), nullptr);
    Press(confirm->cancelButton);
    Frame();
    // Money and state change on the confirming press only; after a cancel the card stands as
    // before and can be tapped again.
    EXPECT_EQ(Manager().GetWithdrawData(3).state, WithdrawState::Condition);
    EXPECT_DOUBLE_EQ(game::CurrencyManager::GetBalance(0), 20);
    EXPECT_TRUE(Card(3).gameObject().Find("Condition")->activeSelf());
}

TEST_F(ConditionStateTest, ASecondConfirmationChangesNothing) {
    Enter(AccountType::PagBank, "777");
    Manager().SetIsVerificationCode(true);
    SetBalance(20);
    OpenScreen();
    // A quick double tap opens two confirmations.
    Condition(3).OnClick();
    // The second tap comes before any frame has run, so the first dialog is not there yet to cover
    // the card.
    Condition(3).OnClick();
    Frame();
    Frame();
    std::vector<ConfirmAccountView*> dialogs = engine.FindObjectsOfType<ConfirmAccountView>(true);
    // Two dialogs are the precondition here: the guard under test acts when the second one is
    // confirmed, not when it opens.
    ASSERT_EQ(dialogs.size(), 2u);
    Press(dialogs[0]->submitButton);
    Press(dialogs[1]->submitButton);
    Frame();
    // The 15 is taken once, and the review event below is sent once as well.
    EXPECT_DOUBLE_EQ(game::CurrencyManager::GetBalance(0), 5);
    EXPECT_EQ(Manager().GetWithdrawData(3).state, WithdrawState::Reviewing);
    EXPECT_EQ(TrackedAs("redeem_review_show").size(), 1u);
    EXPECT_EQ(TrackedAs("redeem_suc").size(), 0u);
}

TEST_F(ConditionStateTest, AnAutomaticItemCompletesCelebratesOnceAndPopsTheWheel) {
    Enter(AccountType::Pix, "12345678900", "Ana");
    Manager().SetIsVerificationCode(true);
    // A balance of 1 is just enough for item 0.
    SetBalance(1);
    int completed = 0, fireworks = 0;
    framework::EventBus::AddListener<>(framework::GameEventId::WithdrawCompleted, [&] { ++completed; });
    framework::EventBus::AddListener<>(framework::GameEventId::ShowFireworks, [&] { ++fireworks; });
    OpenScreen();
    Condition(0).OnClick();
    Confirm();
    // This item skips the review and is complete as soon as it is confirmed.
    EXPECT_EQ(Manager().GetWithdrawData(0).state, WithdrawState::Compelete);
    EXPECT_TRUE(WithdrawView::ShowWheelView);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(fireworks, 1);
    EXPECT_TRUE(view->fireworks->activeSelf());
    EXPECT_EQ(Card(0).animator->currentClip(), WithdrawItem::kCompeleteTrigger);
    EXPECT_EQ(TrackedAs("redeem_suc").size(), 1u);
    // The default passed is true, so reading false proves that the key was written. It ends in the
    // item's id, 0.
    EXPECT_FALSE(framework::EncryptedPrefs::GetPlainBool("First Completion_0", true));
    // Item 0 shows the withdraw text for the first cash-out.
    auto* done = Card(0).gameObject().Find("Compelete/Text_Complete")->GetComponent<platform::ui::Label>();
    EXPECT_EQ(done->text(), "Primeiro saque enviado");
    view->Close();
    Frame();
    // The completed withdrawal may have brought up the wheel once the screen closed. It is closed
    // so that it does not stand in the way of the next opening.
    if (auto* wheel = Find<WheelView>()) wheel->Close();
    Frame();

    // Every later opening raises the event again, without the celebration.
    OpenScreen();
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(fireworks, 1);
    EXPECT_FALSE(view->fireworks->activeSelf());
    EXPECT_NE(Card(0).animator->currentClip(), WithdrawItem::kCompeleteTrigger);
}

TEST_F(ConditionStateTest, TheTaskFinishedEventGoesOncePerItemAmount) {
    Enter(AccountType::PayPal, "a@b.co");
    SetBalance(1);
    OpenScreen();
    auto events = TrackedAs("redeem_task_finish");
    ASSERT_EQ(events.size(), 1u);  // item 0 (1) is met; the others are not
    EXPECT_EQ(events[0], (nlohmann::json{{"result", "1"}, {"type", "PayPal"}}));
    // The key ends in the item's amount, 1, and not in its id, 0, so the event is limited per
    // amount. Again the default of true shows that the value was really stored.
    EXPECT_FALSE(framework::EncryptedPrefs::GetPlainBool("redeem_task_finish1", true));
    view->Close();
    Frame();
    OpenScreen();
    // A new screen does not send the event again, because the mark lives in the preferences and
    // not in the view.
    EXPECT_EQ(TrackedAs("redeem_task_finish").size(), 1u);
}

TEST_F(ConditionStateTest, TheMoneyTakenAndTheNewStateReachTheStoreTogether) {
    Enter(AccountType::PagBank, "777");
    Manager().SetIsVerificationCode(true);
    SetBalance(20);
    OpenScreen();
    // A second reader of the file sees what a run after a crash would find.
    auto reader = platform::KeyValueStore::Open(tempStore.Raw().File());
    ASSERT_NE(reader, nullptr);
    // The reader works on the raw store, where entries lie under a converted key, so the names
    // have to be converted before the lookup.
    const std::string balanceKey = framework::EncryptedPrefs::StoredKey(game::CurrencyManager::kBalanceKey);
    const std::string dataKey = framework::EncryptedPrefs::StoredKey(game::WithdrawManager::kDataKey);
    const std::string balanceBefore = reader->GetString(balanceKey), dataBefore = reader->GetString(dataKey);
    // Without this check a wrong key would read as empty before and after, and "unchanged" would
    // prove nothing.
    ASSERT_FALSE(dataBefore.empty());
    // At each deduction (two collect targets), before the card has moved on.
    std::vector<std::pair<bool, bool>> storedAtDeduction;
    // Runs inside each deduction and notes whether the file already differs from its state before
    // the tap: first the balance, then the withdraw data.
    auto watching = platform::Delegate<>([&] {
        storedAtDeduction.emplace_back(reader->GetString(balanceKey) != balanceBefore,
                                       reader->GetString(dataKey) != dataBefore);
    });
    game::CurrencyManager::AddCurrencyChangedListener(watching);
    Condition(3).OnClick();
    Confirm();
    game::CurrencyManager::RemoveCurrencyChangedListener(watching);
    // Nothing of the withdrawal was on file until all of it was.
    EXPECT_EQ(storedAtDeduction, (std::vector<std::pair<bool, bool>>{{false, false}, {false, false}}));
    EXPECT_NE(reader->GetString(balanceKey), balanceBefore);
    EXPECT_NE(reader->GetString(dataKey), dataBefore);
    // The store is reopened first and then both managers are rebuilt, so the values below come
    // from the file and not from memory.
    tempStore.Reopen();
    game::CurrencyManager::Reset();
    game::CurrencyManager::Init();
    game::WithdrawManager::DisposeInstance();
    EXPECT_DOUBLE_EQ(game::CurrencyManager::GetBalance(0), 5);
    EXPECT_EQ(Manager().GetWithdrawData(3).state, WithdrawState::Reviewing);
}

TEST_F(ConditionStateTest, CollectTargetsAreCoveredByTheBalanceTogether) {
    // Item 3 collects 5 and 10: a balance of 10 meets each row, not their sum.
    Enter(AccountType::PagBank, "777");
    Manager().SetIsVerificationCode(true);
    SetBalance(10);
    OpenScreen();
    Condition(3).OnClick();
    auto* hint = Await<GuideMoreView>();
    ASSERT_NE(hint, nullptr);
    // The two targets need 15 together and the balance is 10, which leaves the 5 named here
    // although both rows look complete.
    EXPECT_EQ(hint->tipsText->text(), "Collect 5 more in cash to withdraw this amount.");
    EXPECT_EQ(Find<ConfirmAccountView>(), nullptr);
    hint->Close();
    Frame();

    // Enough when the road began, short when the confirmation comes: refused.
    SetBalance(15);
    Condition(3).OnClick();
    auto* confirm = Await<ConfirmAccountView>();
    ASSERT_NE(confirm, nullptr);
    // The balance falls half a unit short after the dialog has opened, so the amount has to be
    // checked again on the confirming press.
    SetBalance(14.5);
    Press(confirm->submitButton);
    Frame();
    // All or nothing: the first target of 5 could have been paid from 14.5, but it is not taken
    // either.
    EXPECT_DOUBLE_EQ(game::CurrencyManager::GetBalance(0), 14.5);
    EXPECT_EQ(Manager().GetWithdrawData(3).state, WithdrawState::Condition);
    ASSERT_FALSE(host.toasts.empty());
    EXPECT_EQ(host.toasts.back().text, "Finish the withdrawal tasks first.");
}

TEST_F(ConditionStateTest, NoWithdrawalBeginsBeforeTheServerTimeIsKnown) {
    Enter(AccountType::PagBank, "777");
    Manager().SetIsVerificationCode(true);
    SetBalance(20);
    OpenScreen();
    sdk::ServerTimeMgr::Reset();  // no login in this run
    Condition(3).OnClick();
    // Time enough for a confirmation to show up if the tap had led on.
    Run(0.2);
    EXPECT_EQ(Find<ConfirmAccountView>(), nullptr);
    ASSERT_EQ(host.toasts.size(), 1u);
    // Every task is met: the toast names what is missing, the connection.
    EXPECT_EQ(host.toasts[0].text, framework::LocalizedTexts::Toast::WithdrawalNeedsConnection());
    EXPECT_NE(host.toasts[0].text, framework::LocalizedTexts::Toast::WithdrawalTaskNotCompleted());

    // The screen stays open: once the time is known, the next tap on the same card goes through.
    sdk::ServerTimeMgr::SetServerNow("2024-05-01 12:00:00");
    Condition(3).OnClick();
    Confirm();
    const game::WithdrawData data = Manager().GetWithdrawData(3);
    EXPECT_EQ(data.state, WithdrawState::Reviewing);
    EXPECT_EQ(data.withdrawalTime, sdk::ServerTimeMgr::GetRealDateTime());
}

TEST_F(ConditionStateTest, ADoubleTapOnTheCodeConfirmationOpensOneAccountConfirmation) {
    Enter(AccountType::PagBank, "777");
    SetBalance(20);
    OpenScreen();
    Condition(3).OnClick();
    auto* code = Await<VerificationCodeView>();
    ASSERT_NE(code, nullptr);
    code->codeInput->SetText(code->expectedCode);
    Press(code->confirmButton);
    // The code is still correct on the second press, so only the closed state of the view can hold
    // it back. Otherwise a second dialog would open and the pass would be tracked twice.
    Press(code->confirmButton);  // the same frame: the view is closed but not yet gone
    // Two frames, so that a second dialog would have appeared by the time they are counted.
    Frame();
    Frame();
    EXPECT_EQ(engine.FindObjectsOfType<ConfirmAccountView>(true).size(), 1u);
    EXPECT_EQ(TrackedAs("redeem_code_pass").size(), 1u);
}

TEST_F(ConditionStateTest, AChangeToTheStateTheCardIsInDoesNothing) {
    // Stored before the screen opens, so the card starts in review instead of reaching it by a
    // tap.
    Store(3, WithdrawState::Reviewing, 24);
    OpenScreen();
    Card(3).machine()->ChangeState(WithdrawState::Reviewing);
    // Waits long enough for effects that a repeated entry into the state might start with a delay;
    // no toast and no success event may follow.
    Run(8);
    EXPECT_EQ(Manager().GetWithdrawData(3).state, WithdrawState::Reviewing);
    EXPECT_TRUE(Card(3).gameObject().Find("Reviewing")->activeSelf());
    EXPECT_TRUE(topToasts.empty());
    EXPECT_TRUE(TrackedAs("redeem_suc").empty());
}

}  // namespace
}  // namespace rewards::testing_withdraw
