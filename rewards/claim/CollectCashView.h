#pragma once
// The prize wheel's cash claim: shows the prize, and its one button credits it (ending the
// stored prize in the same transaction) and tells the opener BusinessCompleted.

#include "framework/ui/PrefabBinder.h"
#include "framework/ui/QvView.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"

namespace rewards {

class CollectCashView : public framework::QvView<CollectCashView> {
  public:
    double amount = 0;

    // Run by the opener once the view is shown.
    void InitView(double prize);
    void OnClaimClick();

  private:
    void BindViews();

    framework::PrefabBinder* binder_ = nullptr;
    platform::ui::Button* claimButton_ = nullptr;
    platform::ui::Animator* animator_ = nullptr;
};

}  // namespace rewards
