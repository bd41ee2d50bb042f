#include "rewards/withdraw/ReviewingState.h"

#include "framework/ui/PrefabBinder.h"
#include "game/economy/WithdrawManager.h"
#include "rewards/withdraw/WithdrawCompletion.h"
#include "rewards/withdraw/WithdrawStateMachine.h"
#include "rewards/withdraw/WithdrawUi.h"
#include "sdk/time/ServerTimeMgr.h"

namespace rewards {

using game::WithdrawState;

void ReviewingState::Init(WithdrawStateMachine& owner, WithdrawState value) {
    StateObject::Init(owner, value);
    if (auto* binder = GetComponent<framework::PrefabBinder>()) {
        binder->Init();
        amount_ = binder->GetObj<platform::ui::Label>("Text_Amount");
    }
}

void ReviewingState::EnterState() {
    // From the data as it stands on entry: ads of the multiple phase may have been
    // counted since the screen opened.
    const auto& data = machine->data();
    if (amount_) amount_->SetText(withdraw_ui::AmountText(withdraw_ui::PayoutFactor(data, machine->config()) * data.amount));
    ShowPanel(true);
    const sdk::DateTime due = machine->data().withdrawalTime.AddSeconds(kReviewSeconds);
    if (sdk::ServerTimeMgr::GetRealDateTime() > due) machine->ChangeState(WithdrawState::Compelete);
}

void ReviewingState::ExitState() {
    WithdrawCompletion::ScheduleTopToast();
    game::WithdrawManager::Instance()->CompleteWithdraw(machine->id());
    ShowPanel(false);
}

}  // namespace rewards
