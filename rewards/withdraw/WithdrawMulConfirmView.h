#pragma once
// Asks a player in the multiple phase whether to withdraw now, giving up the
// multiplied amount, or to wait for the remaining ads. Withdraw closes and then reports
// BusinessCompleted; later only closes.

#include "framework/ui/PrefabBinder.h"
#include "framework/ui/QvView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace rewards {

class WithdrawMulConfirmView : public framework::QvView<WithdrawMulConfirmView> {
public:
    platform::ui::Label* originalAmount = nullptr;
    platform::ui::Label* multipleAmount = nullptr;
    platform::ui::Label* tips = nullptr;
    platform::ui::Button* withdrawButton = nullptr;
    platform::ui::Button* laterButton = nullptr;

    // Called by the opener once the view is shown; count is the ads still missing.
    void InitView(int id, double amount, int count);
    void OnWithdrawClick();
    void OnLaterClick();

private:
    void BindViews();

    framework::PrefabBinder* binder_ = nullptr;
};

}  // namespace rewards
