#pragma once
// One card of the withdraw screen, for one withdraw item: its four state panels in a
// state machine that starts in the item's stored state and is ticked once a second
// of real time for as long as the screen is open.

#include <memory>

#include "framework/ui/PrefabBinder.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/ui/Animator.h"
#include "rewards/withdraw/WithdrawStateMachine.h"

namespace rewards {

class ConditionState;
class MultipleState;
class ReviewingState;
class CompeleteState;
class WithdrawView;

class WithdrawItem : public platform::Component {
public:
    static constexpr double kTickSeconds = 1;
    static constexpr const char* kCondition2MultipleTrigger = "Condition2Multiple";
    static constexpr const char* kCompeleteTrigger = "Compelete";

    ConditionState* ConditionState_Condition = nullptr;
    MultipleState* multiple = nullptr;
    ReviewingState* reviewing = nullptr;
    CompeleteState* complete = nullptr;
    platform::ui::Animator* animator = nullptr;
    platform::Handle<WithdrawView> parentView;

    void Init(WithdrawView* view, int id);
    void PlayAnim(const char* trigger);

    WithdrawStateMachine* machine() const { return machine_.get(); }

private:
    void BindViews();
    platform::Routine TickLoop();

    framework::PrefabBinder* binder_ = nullptr;
    std::unique_ptr<WithdrawStateMachine> machine_;
};

}  // namespace rewards
