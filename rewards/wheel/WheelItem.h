#pragma once
// One sector of the prize wheel: shows its configured value and, when the wheel stops
// on it, opens the cash claim with that value.

#include "framework/config/WheelConfig.h"
#include "framework/ui/PrefabBinder.h"
#include "platform/core/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"

namespace rewards {

class WheelItem : public platform::Component {
  public:
    framework::WheelItemConfig config;

    void Init(const framework::WheelItemConfig& item);
    void Settle();
    // The cash claim of a wheel prize, in the reward root.
    static void OpenClaim(double prize);

  private:
    void BindViews();

    framework::PrefabBinder* binder_ = nullptr;
    platform::ui::Image* icon_ = nullptr;
    platform::ui::RichText* valueText_ = nullptr;
};

}  // namespace rewards
