/*
 * Announces changes of a component's live state through its hooks and keeps handles to the
 * routines it started, which the engine runs.
 */
#include "platform/core/Component.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace platform {

Engine& Component::engine() const { return owner_->engine(); }

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroying_ && owner_ && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!awoken_ || destroying_) return;
    bool live = isActiveAndEnabled();
    // Enabling a component on an inactive object leaves it not live, so no hook runs.
    if (live == wasLive_) return;
    wasLive_ = live;
    if (live)
        OnEnable();
    else
        OnDisable();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    auto handle = engine().StartRoutine(*this, std::move(routine));
    // Ended routines are dropped here, so the list does not grow with each start.
    std::erase_if(routines_, [](const RoutineHandle& r) { return !r.IsRunning(); });
    if (handle.IsRunning()) routines_.push_back(handle);
    return handle;
}

void Component::StopRoutine(RoutineHandle& routine) { routine.Stop(); }

void Component::StopAllRoutines() {
    auto routines = std::move(routines_);
    routines_.clear();
    for (auto& r : routines) r.Stop();
}

}  // namespace platform
