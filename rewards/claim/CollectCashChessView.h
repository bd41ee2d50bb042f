#pragma once
// The cash-tile claim: opens when a triple of cash tiles clears and pays the cash-tile
// reward; its close button pays nothing.

#include "framework/config/GameRewardConfig.h"
#include "rewards/claim/RewardClaimView.h"

namespace rewards {

class CollectCashChessView : public RewardClaimView {
  public:
    CollectCashChessView();

    // The view's show count after this opening.
    int result = 0;

  protected:
    void OnOpening() override;
    double DrawAmount() override;
    void ShowAmount() override;
    int FreeClaimsUsed() const override;
    void SetFreeClaimsUsed(int used) override;
    int VideoFree() const override;
    bool InsSwitch() const override;
    sdk::TrackArgs EventArgs() const override { return sdk::TrackArgs{"result", result}; }
    float TakeClaimMultiplier() override { return 1; }
};

}  // namespace rewards
