/*
 * Connects a toggle's changes to the caller's handler and to the two look objects.
 */
#include "framework/ui/CustomToggle.h"

namespace framework {

void CustomToggle::Init(std::function<void(bool)> onValueChanged) {
    platform::ui::Toggle* toggle = tg.get();
    if (!toggle) return;
    // Every Init call adds its listeners again, so call it once per toggle.
    if (onValueChanged) toggle->onValueChanged.AddListener(std::move(onValueChanged));
    toggle->onValueChanged.AddListener(
        platform::Delegate<bool>::Bind(this, &CustomToggle::ShowState));
}

void CustomToggle::ShowState(bool isOn) {
    if (auto* o = on.get()) o->SetActive(isOn);
    if (auto* o = off.get()) o->SetActive(!isOn);
}

}  // namespace framework
