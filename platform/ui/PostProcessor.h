#pragma once
// A full-screen effect on a camera. After the world is drawn as the main camera
// sees it, each enabled post-processor on the camera's object runs over that
// picture, in component order, before the user interface is drawn on top.

#include "platform/render/Renderer.h"

namespace platform::ui {

class IPostProcessor {
  public:
    virtual ~IPostProcessor() = default;
    virtual void OnRenderImage(render::Renderer& renderer) = 0;
};

}  // namespace platform::ui
