#pragma once
// Toggles of which at most one is on: turning one on turns the others off.
// Unless switching off is allowed, the toggle that is on cannot be turned off by
// a click.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform::ui {

class Toggle;

class ToggleGroup : public Component {
  public:
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool on) { allowSwitchOff_ = on; }

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    // Turns every other member off.
    void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool sendCallback = true);

  private:
    std::vector<Handle<Toggle>> toggles_;
    bool allowSwitchOff_ = false;
};

}  // namespace platform::ui
