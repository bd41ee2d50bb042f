#pragma once
// Plays an engine's tweens: once per frame, in the engine's tween phase (after
// routines and late updates), it moves every playing tween that is not inside a
// sequence by the frame's time, scaled or real as each tween says.

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/tween/TweenNode.h"

namespace platform {

class TweenRunner : public EngineService {
public:
    explicit TweenRunner(Engine& engine);
    ~TweenRunner() override;

    static TweenRunner& Of(Engine& engine) { return engine.Service<TweenRunner>(); }
    static TweenRunner& Current() { return Of(Engine::Current()); }

    void Add(std::shared_ptr<tween_detail::Node> node);
    // How many tweens may play at once before the runner grows (with a warning).
    void SetCapacity(std::size_t capacity);
    std::size_t capacity() const { return capacity_; }
    // Tweens alive and not inside a sequence.
    std::size_t activeCount() const;

    void KillAll(bool complete = false);
    // Every tween linked to the object.
    void Kill(const Object& target, bool complete = false);

    void Tick();

private:
    Engine& engine_;
    Engine::HookId hook_ = 0;
    std::size_t capacity_ = 200;
    std::vector<std::shared_ptr<tween_detail::Node>> roots_;
    std::vector<std::shared_ptr<tween_detail::Node>> ticking_;
};

}  // namespace platform
