#pragma once
// One state of a withdraw card: a panel of the card whose component the card's state
// machine enters, ticks once a second and leaves. Registering a state hides its panel.

#include "game/economy/WithdrawState.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace rewards {

class WithdrawStateMachine;

class StateObject : public platform::Component {
public:
    WithdrawStateMachine* machine = nullptr;
    game::WithdrawState state = game::WithdrawState::Condition;

    virtual void Init(WithdrawStateMachine& owner, game::WithdrawState value);
    virtual void EnterState() = 0;
    virtual void ExitState() = 0;
    virtual void UpdateState() = 0;

protected:
    // Whether the machine's current state is this one: an answer from a dialog that
    // arrives after the card moved on starts nothing.
    bool IsCurrent() const;
    void ShowPanel(bool shown) { gameObject().SetActive(shown); }
};

}  // namespace rewards
