#pragma once
// A full-screen effect on a camera: the rendered image goes to the screen through
// the material. The desktop has no shaders, so the image passes through as it is.

#include <string>

#include "platform/core/Component.h"
#include "platform/ui/PostProcessor.h"

namespace framework {

class CustomPostProcessing : public platform::Component, public platform::ui::IPostProcessor {
  public:
    std::string material;

    void OnRenderImage(platform::render::Renderer& renderer) override { renderer.PostProcess(material); }
};

}  // namespace framework
