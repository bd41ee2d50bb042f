#pragma once
// The card's first state: the item's conditions, one row per task, and the start of a
// withdrawal. A tap checks, in this order, the saved account of the selected channel
// (else the account form), the conditions (else the hint of what is missing), the
// verification code (once per installation) and the account confirmation; once
// confirmed, the collect targets are taken from the balance and the card moves on to
// Multiple, Compelete or Reviewing.

#include <utility>
#include <vector>

#include "framework/ui/ViewState.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "rewards/withdraw/StateObject.h"
#include "rewards/withdraw/WithdrawItemCondition.h"

namespace rewards {

class ConditionState : public StateObject {
public:
    static constexpr const char* kTaskFinishKeyPrefix = "redeem_task_finish";
    static constexpr float kToastSeconds = 1.0f;

    // Set in the template.
    std::vector<platform::Handle<WithdrawItemCondition>> conditionsObj;
    platform::ui::Label* Text_Amount = nullptr;
    platform::GameObject* GameObj_Finger = nullptr;

    void Init(WithdrawStateMachine& owner, game::WithdrawState value) override;
    void EnterState() override;
    void ExitState() override;
    void UpdateState() override;

    void OnClick();
    void CheckAccount();
    void CheckConditions();
    void CheckVerification();
    void OpenConfirmAccount();
    void OnFillAccountClosed(framework::ViewState result);
    void OnVerificationResult(framework::ViewState result);
    void OnAccountConfirmed(framework::ViewState result);
    // (type, remaining) of the first shown row with something left; (0, 0) when none.
    std::pair<int, int> GetFirstGap() const;
    void DeductCollectTargets();
    void TrackTaskFinished();

    bool allDone() const { return allDone_; }
    int conditionCount() const { return conditionCount_; }

private:
    bool HasAccount() const;
    // False (with the failure toast) until a login anchored server time.
    bool ServerTimeKnown() const;
    double CollectTargetSum() const;
    // Whole units the balance lacks to cover the sum of the collect targets; 0 when none.
    int CollectShortfall() const;
    // The stored moves of the exit: the submission and the item's next stored state.
    void StoreExitMoves();
    // After a withdrawal the store did not take: the managers hold again what the store
    // holds, and the player hears of it.
    void WithdrawalNotStored();
    // A handler that reaches this state only while it lives.
    template <class F>
    framework::ViewStateHandler Guarded(F method);

    platform::Handle<platform::ui::Button> button_;
    bool allDone_ = false;
    int conditionCount_ = 0;
    bool exitMovesStored_ = false;  // stored with the deduction, before the change
};

}  // namespace rewards
