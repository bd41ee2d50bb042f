/*
 * Turns the interactable flag, the pressed flag and the canvas groups' verdict into one tint on
 * the target graphic. Setters and pointer handlers change the state first and then call ApplyTint,
 * which works the colour out afresh.
 */
#include "platform/ui/Selectable.h"

#include "platform/ui/CanvasGroup.h"

namespace platform::ui {

void Selectable::SetInteractable(bool on) {
    interactable_ = on;
    if (!on) pressed_ = false;
    ApplyTint();
}

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

Graphic* Selectable::targetGraphic() const {
    if (Graphic* g = target_.get()) return g;
    return gameObject().GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* g) {
    // The outgoing graphic goes back to white, or it would keep the tint of a state it no longer
    // shows.
    if (Graphic* old = targetGraphic(); old && old != g) old->SetStateTint(Color::white());
    target_ = g;
    ApplyTint();
}

void Selectable::ApplyTint() {
    Graphic* g = targetGraphic();
    if (!g) return;
    if (!IsInteractable())
        g->SetStateTint(disabledColor);
    else if (pressed_)
        g->SetStateTint(pressedColor);
    else
        g->SetStateTint(normalColor);
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    ApplyTint();
}

void Selectable::OnDisable() {
    pressed_ = false;
    // Set directly, because ApplyTint picks disabledColor whenever IsInteractable is false.
    if (Graphic* g = targetGraphic()) g->SetStateTint(normalColor);
}

}  // namespace platform::ui
