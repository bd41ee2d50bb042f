#pragma once
// The multiple phase: the item's amount multiplied for watching enough ads before its
// time runs out. The ads are counted by the withdraw manager whenever any ad shows;
// the card reads the count when the state is entered. The card moves on (to Compelete
// for an automatic item, else Reviewing) once the ads are done, the time is up, or the
// player withdraws now.

#include "framework/ui/PrefabBinder.h"
#include "framework/ui/ViewState.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "rewards/withdraw/StateObject.h"

namespace rewards {

class MultipleState : public StateObject {
public:
    void Init(WithdrawStateMachine& owner, game::WithdrawState value) override;
    void EnterState() override;
    void ExitState() override;
    void UpdateState() override;

    void RefreshView();
    void OnWithdrawNowClick();
    void OnConfirmResult(framework::ViewState result);

    // "hh:mm:ss" of a span's hour, minute and second components (whole days not shown).
    static std::string TimeText(long long seconds);

private:
    void BindViews();
    void MoveOn();

    framework::PrefabBinder* binder_ = nullptr;
    platform::ui::Label* originalAmount_ = nullptr;
    platform::ui::Label* multipleAmount_ = nullptr;
    platform::ui::Label* tips_ = nullptr;
    platform::ui::Image* fill_ = nullptr;
    platform::ui::Label* progress_ = nullptr;
    platform::ui::Label* time_ = nullptr;
};

}  // namespace rewards
