#pragma once
// The prize wheel that follows a withdrawal: seven values; a spin turns the wheel about
// three full turns onto a reward chosen beforehand (the configured presets first, then
// by weight) and opens its cash claim. The drawn prize is stored with the draw and stays
// until its claim pays it: a run that ends before then offers it again at the next start.

#include <array>
#include <vector>

#include "framework/ui/PrefabBinder.h"
#include "framework/ui/QvView.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "rewards/wheel/WheelItem.h"

namespace rewards {

class WheelView : public framework::QvView<WheelView> {
  public:
    int turns = 4;
    float duration = 3;
    // The resting angle (degrees about z) that puts item i under the pointer.
    static constexpr std::array<float, 7> angles = {0,      42.5f,  97.5f, 152.5f,
                                                    207.5f, 262.5f, 317.5f};

    void Start() override;
    void RefreshView();
    void OnSpinClick();
    void Spin();
    // The claim of a prize drawn in an earlier run and never claimed; nothing without one.
    static void OfferDrawnPrize();

    // The end angle of a spin from rest angle z onto an index with a jitter.
    float EndAngle(float z, int index, int jitter) const;

    const std::vector<WheelItem*>& items() const { return items_; }
    platform::ui::RectTransform* wheel() const { return wheel_; }
    platform::ui::Button* spinButton() const { return spinButton_; }

  private:
    void BindViews();

    framework::PrefabBinder* binder_ = nullptr;
    platform::ui::Button* spinButton_ = nullptr;
    platform::ui::RectTransform* wheel_ = nullptr;
    std::vector<WheelItem*> items_;
    platform::ui::Animator* animator_ = nullptr;
    platform::Sequence spin_;
    // One spin per opening: the view closes once the wheel stops.
    bool spun_ = false;
};

}  // namespace rewards
