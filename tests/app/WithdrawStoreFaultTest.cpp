// The running program, against the local back-end, when its store fails the withdrawal's
// transaction: the player is told, nothing is taken or paid, and the withdrawal goes
// through once, later, when the store takes writes again.

#include <gtest/gtest.h>

#include <string>

#include "framework/config/AccountType.h"
#include "framework/text/LocalizedTexts.h"
#include "framework/ui/RewardUIRoot.h"
#include "game/economy/AccountInfo.h"
#include "game/economy/CurrencyManager.h"
#include "game/economy/WithdrawManager.h"
#include "game/startup/Main.h"
#include "game/views/WelcomeView.h"
#include "platform/services/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "rewards/withdraw/ConditionState.h"
#include "rewards/withdraw/ConfirmAccountView.h"
#include "rewards/withdraw/WithdrawItem.h"
#include "rewards/withdraw/WithdrawView.h"
#include "sdk/core/QueltSDK.h"
#include "sdk/http/BackendValues.h"
#include "tests/app/GameFixture.h"
#include "tests/support/DevServerProcess.h"

namespace app_test {
namespace {

using framework::AccountType;
using game::WithdrawState;
using Fault = platform::KeyValueStore::Fault;

class WithdrawStoreFault : public GameFixture {
protected:
    void SetUp() override {
        app::AppOptions options = Headless();
        options.serverUrl = options.statUrl = "127.0.0.1:" + std::to_string(server.Port());
        Launch(options);
        ASSERT_TRUE(RunUntilAnswered([&] { return app->main() && app->main()->startUpFinished(); }));
        ASSERT_TRUE(sdk::QueltSDK::Instance().GetUserInfo()->Reward) << "the local back-end gives reward mode";
        ASSERT_TRUE(RunUntil([&] { return Find<game::WelcomeView>() != nullptr; }));
    }
    void TearDown() override {
        platform::KeyValueStore::Default().InjectFault(Fault::None);
        Quit();
    }

    template <class View>
    View* Shown() const {
        for (View* v : app->engine().FindObjectsOfType<View>())
            if (!v->closed() && !v->gameObject().destroyPending()) return v;
        return nullptr;
    }
    // The first card's click, as far as the account confirmation. The click goes to the
    // card's handler; the tour taps the card itself.
    rewards::ConfirmAccountView* ClickFirstCard(rewards::WithdrawView& screen) {
        screen.items()[0]->ConditionState_Condition->OnClick();
        if (!RunUntil([&] { return Shown<rewards::ConfirmAccountView>(); })) return nullptr;
        Frames(30);
        return Shown<rewards::ConfirmAccountView>();
    }
    int Payouts() {
        int n = 0;
        for (const auto& request : server.Received()) n += request["path"] == sdk::backend::kPathWithdraw;
        return n;
    }
    bool Showing(const std::string& text) const {
        for (auto* label : app->engine().FindObjectsOfType<platform::ui::Label>())
            if (label->gameObject().activeInHierarchy() && label->text() == text) return true;
        return false;
    }

    testing_support::DevServerProcess server;
};

TEST_F(WithdrawStoreFault, AFailedCommitTakesNothingPaysNothingAndTheWithdrawalGoesThroughLater) {
    // A player with cash, a saved account and the code passed.
    auto& manager = *game::WithdrawManager::Instance();
    manager.SetCurSelectType(AccountType::PayPal);
    manager.SetAccountInfo(AccountType::PayPal, game::AccountInfo{AccountType::PayPal, "ana@example.com", "Ana"});
    manager.SetIsVerificationCode(true);
    game::CurrencyManager::AddCurrency(0, 20);
    ASSERT_TRUE(manager.GetWithdrawItemConfig(0) && manager.GetWithdrawItemConfig(0)->autoPay);
    framework::RewardUIRoot::Instance()->AddViewNamed("WithdrawView", nullptr, nullptr);
    ASSERT_TRUE(RunUntil([&] { return Shown<rewards::WithdrawView>(); }));
    Frames(30);
    auto* screen = Shown<rewards::WithdrawView>();
    const double balance = game::CurrencyManager::GetBalance(0);

    auto* confirm = ClickFirstCard(*screen);
    ASSERT_NE(confirm, nullptr);
    platform::KeyValueStore::Default().InjectFault(Fault::FailCommit);
    ASSERT_TRUE(TapButton(*confirm->submitButton));
    const std::string told = framework::LocalizedTexts::Toast::WithdrawalNotStored();
    EXPECT_TRUE(RunUntil([&] { return Showing(told); }, 300));
    platform::KeyValueStore::Default().InjectFault(Fault::None);
    Frames(45);
    EXPECT_DOUBLE_EQ(game::CurrencyManager::GetBalance(0), balance);
    EXPECT_EQ(manager.GetWithdrawData(0).state, WithdrawState::Condition);
    EXPECT_EQ(screen->items()[0]->machine()->current(), screen->items()[0]->ConditionState_Condition);
    // On file as in memory: what a second reader of the store finds.
    game::CurrencyManager::ReloadFromStore();
    manager.ReloadFromStore();
    EXPECT_DOUBLE_EQ(game::CurrencyManager::GetBalance(0), balance);
    EXPECT_EQ(manager.GetWithdrawData(0).state, WithdrawState::Condition);
    EXPECT_EQ(Payouts(), 0);

    // The store takes writes again: the same card pays once.
    confirm = ClickFirstCard(*screen);
    ASSERT_NE(confirm, nullptr);
    ASSERT_TRUE(TapButton(*confirm->submitButton));
    EXPECT_TRUE(RunUntilAnswered([&] { return Payouts() == 1; }));
    EXPECT_EQ(manager.GetWithdrawData(0).state, WithdrawState::Compelete);
    EXPECT_LT(game::CurrencyManager::GetBalance(0), balance);
}

}  // namespace
}  // namespace app_test
