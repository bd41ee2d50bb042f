#include "rewards/withdraw/StateObject.h"

#include "rewards/withdraw/WithdrawStateMachine.h"

namespace rewards {

void StateObject::Init(WithdrawStateMachine& owner, game::WithdrawState value) {
    machine = &owner;
    state = value;
    ShowPanel(false);
}

bool StateObject::IsCurrent() const { return machine && machine->current() == this; }

}  // namespace rewards
