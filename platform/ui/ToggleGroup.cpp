/*
 * Keeps a list of handles to member toggles and turns the others off when one reports that it went
 * on. Toggles register themselves through SetGroup and leave on a change of group or on
 * destruction.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/ui/Toggle.h"

namespace platform::ui {

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    for (auto& t : toggles_)
        if (t.get() == &toggle) return;
    toggles_.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    // Handles whose toggle is gone are dropped in the same pass.
    std::erase_if(toggles_, [&](const Handle<Toggle>& t) { return !t || t.get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
    // Iterates over a copy, because handlers run by Set may register or unregister toggles and
    // change toggles_.
    auto members = toggles_;
    for (auto& t : members)
        if (Toggle* other = t.get(); other && other != &toggle && other->isOn())
            other->Set(false, sendCallback);
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(),
                       [](const Handle<Toggle>& t) { return t && t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& t : toggles_)
        if (t && t->isOn()) out.push_back(t.get());
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool keep = allowSwitchOff_;
    // Set does not consult this flag, but handlers that ask during the loop see switching off
    // allowed; the former setting returns afterwards.
    allowSwitchOff_ = true;
    auto members = toggles_;
    for (auto& t : members)
        if (Toggle* toggle = t.get()) toggle->Set(false, sendCallback);
    allowSwitchOff_ = keep;
}

}  // namespace platform::ui
