/*
 * Holds an on/off value, fades the check-mark to match it and keeps the group informed. Both
 * setters and clicks end in Set, which does nothing when the value is unchanged.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/ToggleGroup.h"

namespace platform::ui {

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    isOn_ = on;
    ShowGraphic();
    if (on)
        if (ToggleGroup* g = group_.get()) g->NotifyToggleOn(*this, notify);
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic_.get()) g->SetFadeAlpha(isOn_ ? 1.0f : 0.0f);
}

void Toggle::SetGraphic(Graphic* g) {
    graphic_ = g;
    ShowGraphic();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.get()) old->UnregisterToggle(*this);
    group_ = group;
    if (group) {
        group->RegisterToggle(*this);
        // Joining while on switches the other members off without running their handlers.
        if (isOn_) group->NotifyToggleOn(*this, false);
    }
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    // This limit holds for clicks; SetIsOn(false) from code still turns the toggle off.
    if (isOn_ && group_ && !group_->allowSwitchOff()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowGraphic();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(*this);
}

}  // namespace platform::ui
