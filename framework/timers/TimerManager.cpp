/*
 * Keeps the shared list of timers and ticks the running ones each frame. Instance creates the
 * manager on its own persistent object when needed, and OnDestroy forgets it, so a later call can
 * make a new one with an empty list.
 */
#include "framework/timers/TimerManager.h"

#include <algorithm>

#include "framework/timers/Timer.h"
#include "platform/core/Engine.h"

namespace framework {
namespace {
TimerManager* gInstance = nullptr;
}

TimerManager* TimerManager::Instance() {
    if (gInstance) return gInstance;
    auto* engine = platform::Engine::TryCurrent();
    // Without a current engine there is nowhere to create the object, so callers must expect null.
    if (!engine) return nullptr;
    auto* object = engine->CreateObject("TimerManager");
    object->DontDestroyOnLoad();
    gInstance = object->AddComponent<TimerManager>();
    return gInstance;
}

void TimerManager::AddTimer(const std::shared_ptr<Timer>& timer) {
    // A second entry for one timer would tick it twice per frame.
    if (!timer || Contains(timer.get())) return;
    timers_.push_back(timer);
}

void TimerManager::RemoveTimer(const Timer* timer) {
    std::erase_if(timers_, [timer](const std::shared_ptr<Timer>& t) { return t.get() == timer; });
}

bool TimerManager::Contains(const Timer* timer) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [timer](const std::shared_ptr<Timer>& t) { return t.get() == timer; });
}

void TimerManager::Update() {
    if (timers_.empty()) return;
    float scaled = static_cast<float>(platform::Time::deltaTime());
    float real = static_cast<float>(platform::Time::unscaledDeltaTime());
    // A snapshot, so a callback that stops its own or another timer does not make
    // the walk skip one; timers stopped during the walk are not ticked.
    auto snapshot = timers_;
    // The snapshot's shared pointers also keep a timer alive while its own Tick removes it from
    // the list. Timers added by a callback wait for the next frame.
    for (auto& timer : snapshot)
        if (timer->isRunning() && Contains(timer.get())) timer->Tick(scaled, real);
}

void TimerManager::OnDestroy() {
    if (gInstance == this) gInstance = nullptr;
}

}  // namespace framework
