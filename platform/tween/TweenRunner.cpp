/*
 * Keeps the list of root tweens and moves each playing one once per frame from a frame hook. Add
 * puts nodes in roots_, Tick works through a copy, and dead or nested nodes leave the list at the
 * end of a tick or when Add runs out of room. Callbacks may add or kill tweens, which is why the
 * loops that run them go over copies.
 */
#include "platform/tween/TweenRunner.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"

namespace platform {

TweenRunner::TweenRunner(Engine& engine) : engine_(engine) {
    hook_ = engine_.AddFrameHook(FramePhase::Tweens, [this] { Tick(); });
    roots_.reserve(capacity_);
}

TweenRunner::~TweenRunner() { engine_.RemoveFrameHook(hook_); }

void TweenRunner::Add(std::shared_ptr<tween_detail::Node> node) {
    if (roots_.size() >= capacity_) {
        // Dead and nested nodes hold places until they are swept, so they go first; the capacity
        // doubles (200 to 400) only if the rest still fill it.
        std::erase_if(roots_, [](const auto& n) { return !n->active || n->nested; });
        if (roots_.size() >= capacity_) {
            Log::Warning("Tweens: more than " + std::to_string(capacity_) +
                         " tweens at once; capacity raised to " + std::to_string(capacity_ * 2));
            SetCapacity(capacity_ * 2);
        }
    }
    roots_.push_back(std::move(node));
}

void TweenRunner::SetCapacity(std::size_t capacity) {
    // At least 1, since Add grows by doubling and 0 would stay 0.
    capacity_ = std::max<std::size_t>(capacity, 1);
    roots_.reserve(capacity_);
}

std::size_t TweenRunner::activeCount() const {
    return static_cast<std::size_t>(std::count_if(
        roots_.begin(), roots_.end(), [](const auto& n) { return n->active && !n->nested; }));
}

void TweenRunner::KillAll(bool complete) {
    auto all = roots_;
    for (auto& n : all) {
        if (!n->active || n->nested) continue;
        if (complete) n->CompleteNow();
        n->Kill();
    }
}

void TweenRunner::Kill(const Object& target, bool complete) {
    auto all = roots_;
    for (auto& n : all) {
        if (!n->active || n->nested) continue;
        // Only a root's own links count; a sequence is not matched through its children.
        bool linked = std::any_of(n->links.begin(), n->links.end(),
                                  [&](const std::weak_ptr<Liveness>& l) { return l.lock() == target.life(); });
        if (!linked) continue;
        if (complete) n->CompleteNow();
        n->Kill();
    }
}

void TweenRunner::Tick() {
    const FrameTime& time = engine_.time();
    ticking_ = roots_;  // tweens made while these play wait for the next frame
    for (auto& n : ticking_) {
        if (!n->active || n->nested || n->completed) continue;
        if (!n->playing) {
            // A paused tween whose object is gone would otherwise stay for ever.
            if (n->LinksGone()) n->Kill();
            continue;
        }
        double dt = n->unscaled ? time.unscaledDeltaTime : time.deltaTime;
        n->Goto(n->elapsed + dt);
        // Looked at again after the move, as a callback may have killed or rewound the tween.
        if (n->active && n->completed && n->autoKill) n->Kill();
    }
    // Drops the copies so they do not keep killed nodes alive until the next tick.
    ticking_.clear();
    std::erase_if(roots_, [](const auto& n) { return !n->active || n->nested; });
}

}  // namespace platform
