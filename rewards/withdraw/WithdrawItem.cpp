#include "rewards/withdraw/WithdrawItem.h"

#include "game/economy/WithdrawManager.h"
#include "platform/core/Log.h"
#include "rewards/withdraw/CompeleteState.h"
#include "rewards/withdraw/ConditionState.h"
#include "rewards/withdraw/MultipleState.h"
#include "rewards/withdraw/ReviewingState.h"
#include "rewards/withdraw/WithdrawView.h"

namespace rewards {

using game::WithdrawState;

void WithdrawItem::BindViews() {
    binder_ = GetComponent<framework::PrefabBinder>();
    if (!binder_) {
        platform::Log::Error("WithdrawItem " + gameObject().name() + " has no binder");
        return;
    }
    binder_->Init();
    ConditionState_Condition = binder_->GetObj<ConditionState>("ConditionState_Condition");
    multiple = binder_->GetObj<MultipleState>("MultipleState_Multiple");
    reviewing = binder_->GetObj<ReviewingState>("ReviewingState_Reviewing");
    complete = binder_->GetObj<CompeleteState>("CompeleteState_Compelete");
    animator = binder_->GetObj<platform::ui::Animator>("Animator_WithdrawItemTemplate");
}

void WithdrawItem::Init(WithdrawView* view, int id) {
    BindViews();
    parentView = view;
    machine_ = std::make_unique<WithdrawStateMachine>(id, *this);
    if (ConditionState_Condition) machine_->RegisterState(WithdrawState::Condition, *ConditionState_Condition);
    if (multiple) machine_->RegisterState(WithdrawState::Multiple, *multiple);
    if (reviewing) machine_->RegisterState(WithdrawState::Reviewing, *reviewing);
    if (complete) machine_->RegisterState(WithdrawState::Compelete, *complete);
    machine_->StartState(game::WithdrawManager::Instance()->GetWithdrawData(id).state);
    StartRoutine(TickLoop());
}

platform::Routine WithdrawItem::TickLoop() {
    while (true) {
        co_await platform::WaitForSecondsRealtime(kTickSeconds);
        if (machine_) machine_->Tick();
    }
}

void WithdrawItem::PlayAnim(const char* trigger) {
    if (animator) animator->SetTrigger(trigger);
}

}  // namespace rewards
