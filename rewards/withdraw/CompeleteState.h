#pragma once
// A paid (or requested) withdrawal. Each entry raises the withdraw-completed event; the
// first completion of an item id, over the life of the stored data, also plays the
// card's animation and the fireworks.

#include "platform/ui/Label.h"
#include "rewards/withdraw/StateObject.h"

namespace rewards {

class CompeleteState : public StateObject {
public:
    static constexpr const char* kFirstCompletionKeyPrefix = "First Completion_";

    // Set in the template.
    platform::ui::Label* Text_Amount = nullptr;
    platform::ui::Label* Text_Complete = nullptr;

    void Init(WithdrawStateMachine& owner, game::WithdrawState value) override;
    void EnterState() override;
    void ExitState() override { ShowPanel(false); }
    void UpdateState() override {}
};

}  // namespace rewards
