#pragma once
// An action run once after a wait, as a routine of a component (it stops with
// the component): the delays of the view roots and the views.

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace framework {

struct DelayedAction {
    // Scaled game time, or real time; an empty action starts nothing.
    static platform::RoutineHandle Start(platform::Component& owner, float seconds,
                                         std::function<void()> action, bool realtime);
};

}  // namespace framework
