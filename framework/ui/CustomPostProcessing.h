#pragma once
// A full-screen effect on a camera: the rendered image goes to the screen through
// the material. The desktop has no shaders, so the image passes through as it is.

#include <string>

#include "platform/core/Component.h"

namespace framework {

class CustomPostProcessing : public platform::Component {
  public:
    std::string material;
};

}  // namespace framework
