#pragma once
// Base of the widgets a pointer works (buttons, toggles, sliders, input fields):
// whether it may be used now, and the colour tint it puts on its target graphic
// for its state (normal, pressed, disabled).

#include "platform/core/Object.h"
#include "platform/scene/Color.h"
#include "platform/ui/EventData.h"
#include "platform/ui/Graphic.h"

namespace platform::ui {

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
  public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // Interactable, active and enabled, and allowed by the canvas groups above it.
    bool IsInteractable() const;

    // The graphic tinted for the state; the object's own graphic unless set.
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* g);

    Color normalColor = Color::white();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnEnable() override { ApplyTint(); }
    void OnDisable() override;

  protected:
    void ApplyTint();
    bool pressed_ = false;

  private:
    bool interactable_ = true;
    Handle<Graphic> target_;
};

}  // namespace platform::ui
