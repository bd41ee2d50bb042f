#pragma once
// A button: a click on it (down and up on the same button) runs every click
// handler, in the order they were added, while it is interactable.

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace platform::ui {

class Button : public Selectable, public IPointerClickHandler {
  public:
    // Every handler runs on each click.
    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& data) override;
    // Runs the handlers as a click would (when interactable).
    void Press();
};

}  // namespace platform::ui
