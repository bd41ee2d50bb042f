#include "rewards/withdraw/WithdrawStateMachine.h"

#include "game/economy/WithdrawManager.h"
#include "rewards/withdraw/StateObject.h"

namespace rewards {

using game::WithdrawManager;
using game::WithdrawState;

WithdrawStateMachine::WithdrawStateMachine(int id, WithdrawItem& item)
    : id_(id),
      item_(item),
      data_(WithdrawManager::Instance()->GetWithdrawData(id)) {
    if (const auto* c = WithdrawManager::Instance()->GetWithdrawItemConfig(id)) config_ = *c;
}

StateObject* WithdrawStateMachine::Get(WithdrawState state) const {
    auto it = states_.find(state);
    return it == states_.end() ? nullptr : it->second.get();
}

void WithdrawStateMachine::RegisterState(WithdrawState state, StateObject& object) {
    if (states_.contains(state)) return;
    states_[state] = &object;
    object.Init(*this, state);
}

void WithdrawStateMachine::StartState(WithdrawState state) {
    StateObject* object = Get(state);
    if (!object) return;
    current_ = object;
    object->EnterState();
}

void WithdrawStateMachine::ChangeState(WithdrawState state) {
    StateObject* next = Get(state);
    // Changing to the state the card is in would run its exit's stored moves again.
    if (!next || next == current_.get()) return;
    if (StateObject* old = current_.get()) old->ExitState();
    data_ = WithdrawManager::Instance()->GetWithdrawData(id_);
    current_ = next;
    next->EnterState();
}

void WithdrawStateMachine::Tick() {
    if (StateObject* c = current_.get()) c->UpdateState();
}

}  // namespace rewards
