#pragma once
// The states of one withdraw card. It holds a copy of the item's stored record, taken
// when the card is made and again after every state's exit, so a state entered sees
// what the exit before it stored through the withdraw manager.

#include <map>
#include <optional>

#include "framework/config/WithdrawConfig.h"
#include "game/economy/WithdrawData.h"
#include "game/economy/WithdrawState.h"
#include "platform/core/Object.h"

namespace rewards {

class StateObject;
class WithdrawItem;

class WithdrawStateMachine {
public:
    WithdrawStateMachine(int id, WithdrawItem& item);

    int id() const { return id_; }
    const game::WithdrawData& data() const { return data_; }
    // None when the item is not configured.
    const framework::WithdrawItemConfig* config() const { return config_ ? &*config_ : nullptr; }
    WithdrawItem& item() const { return item_; }
    StateObject* current() const { return current_.get(); }
    StateObject* Get(game::WithdrawState state) const;

    // A second registration of a state value changes nothing.
    void RegisterState(game::WithdrawState state, StateObject& object);
    // Enters the state without leaving any (the card's first state).
    void StartState(game::WithdrawState state);
    // Leaves the current state, reloads the record, enters the new one.
    void ChangeState(game::WithdrawState state);
    void Tick();

private:
    int id_;
    WithdrawItem& item_;
    game::WithdrawData data_;
    std::optional<framework::WithdrawItemConfig> config_;
    std::map<game::WithdrawState, platform::Handle<StateObject>> states_;
    platform::Handle<StateObject> current_;
};

}  // namespace rewards
