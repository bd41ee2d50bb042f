#include "sdk/core/MainThreadDispatcher.h"

#include <exception>
#include <string>

#include "platform/core/Log.h"

namespace sdk {
namespace {
MainThreadDispatcher* gInstance = nullptr;
}

MainThreadDispatcher* MainThreadDispatcher::Instance() { return gInstance; }

std::recursive_mutex& MainThreadDispatcher::QueueLock() {
    static std::recursive_mutex m;
    return m;
}

std::deque<MainThreadDispatcher::Action>& MainThreadDispatcher::ActionQueue() {
    static std::deque<Action> q;
    return q;
}

void MainThreadDispatcher::Enqueue(Action action) {
    std::lock_guard lock(QueueLock());
    ActionQueue().push_back(std::move(action));
}

void MainThreadDispatcher::Awake() { gInstance = this; }

void MainThreadDispatcher::OnDestroy() {
    if (gInstance == this) gInstance = nullptr;
}

void MainThreadDispatcher::Update() {
    // The lock is held while actions run: an action may enqueue more (the lock is
    // re-entrant), and those run in this same drain; other threads wait for the next.
    std::lock_guard lock(QueueLock());
    auto& queue = ActionQueue();
    while (!queue.empty()) {
        Action action = std::move(queue.front());
        queue.pop_front();
        if (!action) continue;
        try {
            action();
        } catch (const std::exception& e) {
            // The rest stay queued, in order, for the next frame.
            platform::Log::Exception(std::string("main-thread action failed: ") + e.what());
            return;
        } catch (...) {
            platform::Log::Exception("main-thread action failed");
            return;
        }
    }
}

}  // namespace sdk
