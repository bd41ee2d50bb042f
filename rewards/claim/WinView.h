#pragma once
// The level-pass claim of reward mode: opens when the board is empty and pays the
// level reward times the configured multiplier (amount x 1 when closed); the next
// level loads once the view has closed.

#include "framework/config/GameRewardConfig.h"
#include "rewards/claim/RewardClaimView.h"

namespace rewards {

class WinView : public RewardClaimView {
  public:
    WinView();

    framework::PassLevelConfig config;
    float multiply = 0;

    void Close() override;

  protected:
    void BindViews() override;
    double DrawAmount() override;
    void ShowAmount() override;
    int FreeClaimsUsed() const override;
    void SetFreeClaimsUsed(int used) override;
    int VideoFree() const override { return config.videoFree; }
    bool InsSwitch() const override { return config.insSwitch; }
    sdk::TrackArgs EventArgs() const override;
    float TakeClaimMultiplier() override { return multiply; }
    void OnOpened() override;
};

}  // namespace rewards
