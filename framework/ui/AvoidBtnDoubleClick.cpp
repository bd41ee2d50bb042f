/*
 * Locks the button on a click and counts the delay down in Update, which then unlocks it.
 */
#include "framework/ui/AvoidBtnDoubleClick.h"

#include "platform/core/Engine.h"

namespace framework {

void AvoidBtnDoubleClick::Start() {
    button_ = gameObject().GetComponent<platform::ui::Button>();
    if (auto* b = button_.get())
        b->onClick.AddListener(platform::Delegate<>::Bind(this, &AvoidBtnDoubleClick::OnClick));
}

void AvoidBtnDoubleClick::OnClick() {
    locked_ = true;
    remaining_ = delayTime;
    if (auto* b = button_.get()) b->SetInteractable(false);
}

void AvoidBtnDoubleClick::Update() {
    if (!locked_) return;
    // Checked before subtracting: with a delay of 0.5 and frames of 0.25, two updates use it up
    // and the third unlocks.
    if (remaining_ > 0) {
        remaining_ -= static_cast<float>(engine().time().deltaTime);
        return;
    }
    locked_ = false;
    if (auto* b = button_.get()) b->SetInteractable(true);
}

}  // namespace framework
