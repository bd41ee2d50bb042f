#pragma once
// A submitted withdrawal under review. It completes at the first opening of the screen
// more than five days (server time) after the submission; it never counts down while
// the screen is open.

#include "platform/ui/Label.h"
#include "rewards/withdraw/StateObject.h"

namespace rewards {

class ReviewingState : public StateObject {
public:
    static constexpr double kReviewSeconds = 5 * 86400.0;

    void Init(WithdrawStateMachine& owner, game::WithdrawState value) override;
    void EnterState() override;
    void ExitState() override;
    void UpdateState() override {}

private:
    platform::ui::Label* amount_ = nullptr;
};

}  // namespace rewards
