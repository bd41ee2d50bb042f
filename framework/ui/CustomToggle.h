#pragma once
// A toggle with two looks: the "on" object shows while it is on, the "off" one
// while it is off. Init adds the caller's handler and the look switch to the
// toggle's changes; the look follows from the next change on.

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Toggle.h"

namespace framework {

class CustomToggle : public platform::Component {
  public:
    platform::Handle<platform::GameObject> on, off;
    platform::Handle<platform::ui::Toggle> tg;

    void Init(std::function<void(bool)> onValueChanged);
    void ShowState(bool isOn);
};

}  // namespace framework
