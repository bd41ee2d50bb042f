#pragma once
// The level-pass claim of reward mode: opens when the board is empty and pays the
// level reward times the configured multiplier (amount x 1 when closed). The passed level
// is stored with the credit; the next level loads once the view has closed.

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
    void StoreProgress() override;

  private:
    // The level this view passes the player to, known from its opening.
    int nextLevel_ = 0;
};

}  // namespace rewards
