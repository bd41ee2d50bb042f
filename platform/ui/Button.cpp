/*
 * Turns a pointer click or a direct Press into onClick, if interactable.
 */
#include "platform/ui/Button.h"

namespace platform::ui {

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::Press() {
    if (!IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace platform::ui
