#pragma once
// Drawing straight onto the screen, over everything else, once per frame (a
// frame-rate readout): components that implement it draw in screen coordinates
// (top-left origin, y down) after the user interface.

#include "platform/render/Renderer.h"

namespace platform::ui {

class ImmediateGui {
  public:
    virtual ~ImmediateGui() = default;
    virtual void OnGUI(render::Renderer& renderer) = 0;
};

}  // namespace platform::ui
