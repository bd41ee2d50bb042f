/*
 * Manages who owns a coroutine frame and when it may resume. A frame belongs to its Routine until
 * released, then to a RoutineState shared by the scheduler and its handles. Each wait stores a
 * readiness test in the promise of the suspended routine.
 */
#include "platform/core/Routine.h"

#include "platform/core/Engine.h"

namespace platform {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

Routine::ChildAwaiter::~ChildAwaiter() {
    if (child) child.destroy();
}

bool Routine::ChildAwaiter::await_suspend(CoHandle parent) {
    childState = std::make_shared<RoutineState>();
    childState->handle = child;
    // The state owns the frame now; clearing this copy keeps the awaiter's destructor from
    // destroying it a second time.
    child = {};
    if (auto& ps = parent.promise().state) childState->owner = ps->owner;
    Engine::Current().StartRoutineState(childState);
    if (childState->done) return false;  // finished without waiting: go straight on
    auto state = childState;
    // The test holds a share of the child's state, so the done flag stays readable for as long as
    // the parent waits.
    parent.promise().ready = [state] { return state->done; };
    return true;
}

void RoutineHandle::Stop() {
    if (!state_ || state_->done) return;
    // A coroutine may not be destroyed while it is executing, so a stop from inside its own resume
    // only leaves a request.
    if (state_->running) {
        state_->stopRequested = true;
        return;
    }
    // Marked before the frame is destroyed, so destructors of its locals that call Stop again
    // return at once.
    state_->done = true;
    if (state_->handle) {
        state_->handle.destroy();
        state_->handle = {};
    }
}

namespace {
// Even a wait that is already over lasts until a later frame: WaitForSeconds(0) begun in frame 10
// is ready in frame 11 at the earliest.
std::function<bool()> AfterThisFrame(std::function<bool()> test) {
    auto frame = Time::frameCount();
    return [frame, test = std::move(test)] { return Time::frameCount() > frame && test(); };
}
}  // namespace

void WaitForSeconds::await_suspend(Routine::CoHandle h) const {
    double target = Time::time() + seconds;
    // The small tolerance keeps rounding in the summed time from costing an extra frame.
    h.promise().ready = AfterThisFrame([target] { return Time::time() + 1e-9 >= target; });
}

void WaitForSecondsRealtime::await_suspend(Routine::CoHandle h) const {
    double target = Time::unscaledTime() + seconds;
    h.promise().ready =
        AfterThisFrame([target] { return Time::unscaledTime() + 1e-9 >= target; });
}

void NextFrame::await_suspend(Routine::CoHandle h) const {
    h.promise().ready = AfterThisFrame([] { return true; });
}

void WaitUntil::await_suspend(Routine::CoHandle h) const {
    h.promise().ready = AfterThisFrame(condition);
}

void WaitWhile::await_suspend(Routine::CoHandle h) const {
    h.promise().ready = AfterThisFrame([c = condition] { return !c(); });
}

}  // namespace platform
