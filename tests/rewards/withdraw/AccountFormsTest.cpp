// The account form, the confirmation and the account line of the withdraw screen:
// the channels offered, the background that follows them, the input checks per
// channel, what is stored and what analytics hears.

#include <gtest/gtest.h>

#include "WithdrawScreenFixture.h"
#include "framework/data/LocalData.h"
#include "framework/events/EventBus.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "rewards/withdraw/AccountFill.h"
#include "rewards/withdraw/ConfirmAccountView.h"
#include "rewards/withdraw/FillAccountView.h"
#include "rewards/withdraw/FillAccountViewTypeToggle.h"
#include "rewards/withdraw/WithdrawUi.h"
#include "rewards/withdraw/WithdrawView.h"

namespace rewards::testing_withdraw {
namespace {

using framework::AccountType;
using framework::ViewState;

// Drives the account form, the confirmation dialog and the account line through the views' own
// inputs and buttons, then compares the widgets, the account stored in the manager and the tracked
// events. Accounts are kept per channel, and one channel at a time is the selected one, so tests
// that need a saved account call Enter before they open a view. The vector passed as heard
// collects the view's states in the order they occur. A view is closed and given a Frame before
// the next one of its kind is opened.
class AccountFormsTest : public WithdrawScreenFixture {
protected:
    FillAccountView* OpenForm(std::vector<ViewState>* heard = nullptr) { return Open<FillAccountView>(heard); }
    static float Height(platform::ui::RectTransform* r) { return r->size().y; }
    // Chooses a channel as a tap on its toggle would.
    static void Choose(FillAccountView* form, AccountType type) {
        for (auto& t : form->toggles())
            if (t->type == type) {
                // The click goes through the toggle's pointer handler, so whatever a tap triggers
                // runs here too. The event data is a temporary that lives until the end of this
                // statement, which covers the whole call.
                t->GetComponent<platform::ui::Toggle>()->OnPointerClick(*std::make_unique<platform::ui::PointerEventData>());
                return;
            }
        // This failure does not stop the test: the form simply keeps the channel it had, so later
        // checks may fail as a consequence.
        ADD_FAILURE() << "no toggle for " << framework::AccountTypeName(type);
    }
};

TEST_F(AccountFormsTest, TheChannelsOfTheCountryAreOfferedAndTheBackgroundFollowsThem) {
    FillAccountView* form = OpenForm();
    ASSERT_EQ(form->toggles().size(), 4u);
    std::vector<AccountType> offered;
    for (auto& t : form->toggles()) offered.push_back(t->type);
    // The whole list is compared, so a changed order fails as well as a missing channel. The order
    // matters because the first toggle is the one found switched on below.
    EXPECT_EQ(offered, (std::vector<AccountType>{AccountType::Pix, AccountType::PagBank, AccountType::PayPal,
                                                 AccountType::Sberbank}));
    // The template must stay inactive, or it would stand beside the four real toggles.
    EXPECT_FALSE(form->toggleTemplate->gameObject().activeSelf());
    // The first is preselected: Pix, with its name field and the taller background.
    EXPECT_TRUE(form->toggles()[0]->GetComponent<platform::ui::Toggle>()->isOn());
    EXPECT_EQ(form->currentType, AccountType::Pix);
    EXPECT_TRUE(form->nameInput->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(Height(form->background), 800);
    EXPECT_EQ(form->toggles()[1]->GetComponent<platform::ui::Image>()->sprite(), "Card_PagBank");

    Choose(form, AccountType::PagBank);
    EXPECT_EQ(form->currentType, AccountType::PagBank);
    // The channels exclude each other: switching PagBank on has switched Pix off, and with it went
    // the name field and 100 units of background height (800 to 700).
    EXPECT_FALSE(form->toggles()[0]->GetComponent<platform::ui::Toggle>()->isOn());
    EXPECT_FALSE(form->nameInput->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(Height(form->background), 700);
    form->Close();
    Frame();

    auto module = WithdrawModule();
    // The module text is replaced and the manager disposed before the form is opened again;
    // otherwise the form would still work from the channel list already read.
    module["withdrawTypeOfCountry"][1]["supportType"] = {17, 16, 22, 21, 20};
    modules["withdraw"] = module.dump();
    game::WithdrawManager::DisposeInstance();
    form = OpenForm();
    EXPECT_EQ(form->currentType, AccountType::PayPal);
    EXPECT_FLOAT_EQ(Height(form->background), 850);
    // Two openings give two show events; choosing another channel and closing add none.
    EXPECT_EQ(TrackedAs("redeem_user_show").size(), 2u);
}

TEST_F(AccountFormsTest, TheTipsShowOnTheFirstOpeningOnly) {
    FillAccountView* form = OpenForm();
    EXPECT_EQ(form->tipsText->text(), "Informe a conta");
    // The flag is already false while the first form is still open, so the tips are used up by
    // being shown, not by a submit or a close.
    EXPECT_FALSE(framework::LocalData::GetGuideFillAccount());
    form->Close();
    Frame();
    form = OpenForm();
    EXPECT_EQ(form->tipsText->text(), "");
}

TEST_F(AccountFormsTest, BadInputGivesTheToastAndStoresNothing) {
    struct Case {
        const char* name;
        AccountType type;
        std::string account, holder;
        const char* logged;
    };
    // Blanks alone count as no account, just like an empty text. "ana @b.com" would be an address
    // once its blank was dropped and is still refused, so PayPal entries are judged with their
    // blanks. The long entry has 100,006 characters and must end in the same refusal.
    const Case cases[] = {
        {"empty account", AccountType::PagBank, "", "", "no account was entered"},
        {"blanks only", AccountType::Sberbank, "   ", "", "no account was entered"},
        {"PayPal without an address", AccountType::PayPal, "ana.souza", "", "not an e-mail address"},
        {"PayPal with a blank", AccountType::PayPal, "ana @b.com", "", "not an e-mail address"},
        {"a very long PayPal entry", AccountType::PayPal, std::string(100000, 'a') + "@b.com", "", "not an e-mail"},
        {"Pix without a name", AccountType::Pix, "12345678900", "", "needs the holder's name"},
        {"Pix with a name of blanks", AccountType::Pix, "12345678900", " \t  ", "needs the holder's name"},
    };
    // One form serves all the cases, because a refused submit leaves it open. Each round sets the
    // channel, the account and the name again, so nothing carries over.
    FillAccountView* form = OpenForm();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log capture is new for each case and the toasts are cleared, so a message from an
        // earlier case cannot satisfy the checks below.
        platform::LogCapture log;
        host.toasts.clear();
        Choose(form, c.type);
        form->accountInput->SetText(c.account);
        form->nameInput->SetText(c.holder);
        Press(form->submitButton);
        ASSERT_EQ(host.toasts.size(), 1u);
        EXPECT_EQ(host.toasts[0].text, "Please enter a valid account.");
        EXPECT_EQ(host.toasts[0].seconds, 1);
        EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, c.logged));
        // What the player typed must not show up in the log. Empty and blank entries are left out
        // because such text could be found in almost any message, and the very long entry is left
        // out too.
        if (c.account.find_first_not_of(" ") != std::string::npos && c.account.size() < 100) {
            EXPECT_FALSE(log.Contains(c.account));
        }
        EXPECT_FALSE(form->closed());
        EXPECT_FALSE(Manager().GetAccountInfo(c.type));
        // A refused submit does not select the channel either, although the toggle in the form has
        // already changed.
        EXPECT_EQ(Manager().GetCurSelectType(), AccountType::None);
    }
    EXPECT_TRUE(TrackedAs("redeem_user_submit").empty());
}

TEST_F(AccountFormsTest, AValidEntryIsStoredWithoutBlanksAndAnnounced) {
    int saved = 0;
    framework::EventBus::AddListener<>(framework::GameEventId::AccountSaved, [&] { ++saved; });
    Enter(AccountType::PayPal, "old@b.com");
    std::vector<ViewState> heard;
    FillAccountView* form = OpenForm(&heard);
    // Inputs start empty whatever is saved.
    EXPECT_EQ(form->accountInput->text(), "");
    // No toggle is chosen here: the form starts on Pix, which is why a name is needed as well.
    form->accountInput->SetText("123 456 789 00");
    form->nameInput->SetText("Ana Souza");
    Press(form->submitButton);
    EXPECT_TRUE(host.toasts.empty());
    EXPECT_EQ(Manager().GetCurSelectType(), AccountType::Pix);
    auto pix = Manager().GetAccountInfo(AccountType::Pix);
    ASSERT_TRUE(pix);
    // Only the account loses its blanks: the 14 characters typed become 11 digits, while "Ana
    // Souza" keeps the space inside the name.
    EXPECT_EQ(*pix, (game::AccountInfo{AccountType::Pix, "12345678900", "Ana Souza"}));
    EXPECT_EQ(Manager().GetAccountInfo(AccountType::PayPal)->account, "old@b.com");  // other channels keep theirs
    // The listener was registered before Enter stored the PayPal account, so a count of 1 shows
    // that the submitted form raises the event and Enter does not.
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(heard.back(), ViewState::Destroy);
    // Analytics hears the entry as typed, with all but its last four characters masked.
    auto submitted = TrackedAs("redeem_user_submit");
    ASSERT_EQ(submitted.size(), 1u);
    EXPECT_EQ(submitted[0], (nlohmann::json{{"reason", "*** *** *89 00"}, {"type", "Pix"}}));
}

TEST_F(AccountFormsTest, TheAnalyticsFormOfAnAccountKeepsOnlyItsEnd) {
    // 18 characters: 14 become stars and the last four, ".com", remain.
    EXPECT_EQ(withdraw_ui::MaskedAccount("ana.souza@mail.com"), "**************.com");
    // Blanks are kept and do not count towards the four: from the end, 0, 0, 9 and 8 stay
    // readable.
    EXPECT_EQ(withdraw_ui::MaskedAccount("123 456 789 00"), "*** *** *89 00");
    // The accented letter takes two bytes in UTF-8 but gives one star, so masking counts
    // characters: five stars, then "b.co".
    EXPECT_EQ(withdraw_ui::MaskedAccount("josé@b.co"), "*****b.co");
    EXPECT_EQ(withdraw_ui::MaskedAccount("1234"), "1234");
    EXPECT_EQ(withdraw_ui::MaskedAccount(""), "");
}

TEST_F(AccountFormsTest, TheLaterButtonClosesWithoutStoring) {
    std::vector<ViewState> heard;
    FillAccountView* form = OpenForm(&heard);
    // The field is filled so that the missing account afterwards is the effect of the button and
    // not of an empty input.
    form->accountInput->SetText("12345678900");
    Press(form->laterButton);
    EXPECT_EQ(heard, (std::vector<ViewState>{ViewState::ShowSuccess, ViewState::Destroy}));
    EXPECT_FALSE(Manager().GetAccountInfo(AccountType::Pix));
    EXPECT_EQ(TrackedAs("redeem_user_close").size(), 1u);
}

TEST_F(AccountFormsTest, TheConfirmationShowsTheSavedAccountAndReportsTheChoice) {
    struct Case {
        AccountType type;
        std::string account, holder;
        float height;
        bool nameRow;
    };
    const Case cases[] = {{AccountType::Pix, "12345678900", "Ana", 750, true},
                          {AccountType::PayPal, "ana@b.com", "", 630, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(framework::AccountTypeName(c.type));
        // In the second round the Pix account is still stored, yet the dialog has to show PayPal:
        // it follows the channel entered last.
        Enter(c.type, c.account, c.holder);
        std::vector<ViewState> heard;
        auto* confirm = Open<ConfirmAccountView>(&heard);
        EXPECT_FLOAT_EQ(confirm->background->size().y, c.height);
        EXPECT_EQ(confirm->nameRow->activeSelf(), c.nameRow);
        EXPECT_EQ(confirm->accountText->text(), c.account);
        EXPECT_EQ(confirm->nameText->text(), c.holder);
        EXPECT_EQ(confirm->typeImage->sprite(), "Card_" + framework::AccountTypeName(c.type));
        // The two cases also cover the two answers: Pix is cancelled and reports BusinessFailed,
        // PayPal is submitted and reports BusinessCompleted. The answer has to arrive before
        // Destroy.
        Press(c.type == AccountType::Pix ? confirm->cancelButton : confirm->submitButton);
        const ViewState answer = c.type == AccountType::Pix ? ViewState::BusinessFailed : ViewState::BusinessCompleted;
        EXPECT_EQ(heard, (std::vector<ViewState>{ViewState::ShowSuccess, answer, ViewState::Destroy}));
        Frame();
    }
}

TEST_F(AccountFormsTest, TheAccountLineFollowsEverySavedAccount) {
    auto* view = Open<WithdrawView>();
    Frame();
    AccountFill* line = view->accountFill;
    EXPECT_FALSE(line->typeIcon->gameObject().activeSelf());  // no channel chosen yet
    EXPECT_EQ(line->accountText->text(), "Add your payment account");

    Press(line->enterButton);
    auto* form = Await<FillAccountView>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(TrackedAs("redeem_user_click").size(), 1u);
    Choose(form, AccountType::PagBank);
    form->accountInput->SetText("9988");
    Press(form->submitButton);
    // No frame passes between the press and this check, so the line has to change during the
    // submit itself.
    EXPECT_TRUE(line->typeIcon->gameObject().activeSelf());
    EXPECT_EQ(line->typeIcon->sprite(), "Card_PagBank");
    EXPECT_EQ(line->accountText->text(), "9988");

    // A channel without a picture hides the icon.
    Enter(static_cast<AccountType>(99), "4111");
    // Enter stores the account without raising the event, so it is raised by hand to make the line
    // read the account again.
    framework::EventBus::TriggerEvent<>(framework::GameEventId::AccountSaved);
    EXPECT_FALSE(line->typeIcon->gameObject().activeSelf());
}

}  // namespace
}  // namespace rewards::testing_withdraw
