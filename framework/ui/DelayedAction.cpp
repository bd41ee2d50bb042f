/*
 * Wraps a wait and a callback in a routine run by the owner.
 */
#include "framework/ui/DelayedAction.h"

namespace framework {
namespace {

// Parameters are taken by value, since the coroutine outlives the call that started it and
// references could dangle.
platform::Routine Wait(float seconds, bool realtime, std::function<void()> action) {
    if (realtime)
        co_await platform::WaitForSecondsRealtime(seconds);
    else
        co_await platform::WaitForSeconds(seconds);
    action();
}

}  // namespace

platform::RoutineHandle DelayedAction::Start(platform::Component& owner, float seconds,
                                             std::function<void()> action, bool realtime) {
    if (!action) return {};
    return owner.StartRoutine(Wait(seconds, realtime, std::move(action)));
}

}  // namespace framework
