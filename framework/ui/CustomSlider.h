#pragma once
// A fill bar with a knob: SetFill fills the image by the value (0..1) and puts
// the knob at that fraction of the bar's own width.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace framework {

class CustomSlider : public platform::Component {
  public:
    platform::Handle<platform::ui::RectTransform> knob;
    platform::Handle<platform::ui::Image> fill;

    void SetFill(float value);
};

}  // namespace framework
