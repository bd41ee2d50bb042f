#pragma once
// The chest-tile claim: a pointer swings over a row of multiplier slots and a claim
// pays the amount times the multiplier under the pointer at the tap; the close button
// pays the amount x 1.

#include <vector>

#include "framework/config/GameRewardConfig.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"
#include "rewards/claim/RewardClaimView.h"

namespace rewards {

class CollectChestView : public RewardClaimView {
  public:
    // The pointer swings between +kPointerReach and -kPointerReach local x.
    static constexpr float kPointerReach = 250;
    static constexpr float kFirstMoveSeconds = 0.8f;
    static constexpr float kSwingSeconds = 1.6f;
    // Upper local x of slots 0..3; above the last is slot 4.
    static constexpr float kSlotThresholds[4] = {-175, -70, 69, 169};

    CollectChestView();

    framework::ComboChestConfig config;
    std::vector<float> multipleValue;
    int result = 0;

    void StartPointer();
    void MovePointer(float target, float duration);
    void StopPointer();
    // The multiplier of the slot under the pointer; 1 (logged) without multipliers.
    float GetPointerMultiple() const;
    // The label flourish of a list of multipliers (not part of the claim).
    void MultipleValueAnim(const std::vector<float>& values);

    platform::ui::RectTransform* pointer() const { return pointer_; }

  protected:
    void BindViews() override;
    void OnOpening() override;
    double DrawAmount() override;
    void ShowAmount() override;
    int FreeClaimsUsed() const override;
    void SetFreeClaimsUsed(int used) override;
    int VideoFree() const override { return config.videoFree; }
    bool InsSwitch() const override { return config.insSwitch; }
    sdk::TrackArgs EventArgs() const override { return sdk::TrackArgs{"result", result}; }
    float TakeClaimMultiplier() override;
    void OnOpened() override { StartPointer(); }
    void OnCloseTapped() override;

  private:
    void ShowPointerReward();

    platform::ui::RectTransform* pointer_ = nullptr;
    platform::ui::RectTransform* multiples_ = nullptr;
    platform::Tween pointerTween_;
    platform::Sequence labelSequence_;
};

}  // namespace rewards
