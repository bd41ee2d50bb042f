#pragma once
// Carries callbacks that ad SDKs deliver on their own threads over to the main
// thread. Enqueue from anywhere; the component drains the queue every frame.

#include <deque>
#include <functional>
#include <mutex>

#include "platform/core/Component.h"

namespace sdk {

class MainThreadDispatcher : public platform::Component {
public:
    using Action = std::function<void()>;

    // The dispatcher made last (none before one exists; it does not make itself).
    static MainThreadDispatcher* Instance();
    static void Enqueue(Action action);

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    static std::recursive_mutex& QueueLock();
    static std::deque<Action>& ActionQueue();
};

}  // namespace sdk
