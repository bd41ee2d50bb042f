/*
 * Keeps one process-wide reachable flag, true at the start, and tells registered listeners when it
 * flips. The flag is atomic and read without a lock, while the mutex guards the listener map and
 * the id counter.
 */
#include "platform/services/Reachability.h"

#include <atomic>
#include <map>
#include <mutex>
#include <vector>

namespace platform {
namespace {
std::atomic<bool> gReachable{true};
std::mutex gListenersMutex;
std::map<int, Reachability::Listener> gListeners;
int gNextListenerId = 1;
}  // namespace

bool Reachability::IsReachable() { return gReachable.load(); }

void Reachability::SetReachable(bool reachable) {
    // Exchange compares and sets in one step, so two threads reporting the same change notify
    // once.
    if (gReachable.exchange(reachable) == reachable) return;
    std::vector<Listener> listeners;
    {
        std::lock_guard lock(gListenersMutex);
        // Calls go to copies, so a listener removed during the round may still be called once.
        for (const auto& [id, listener] : gListeners) listeners.push_back(listener);
    }
    // Outside the lock: a listener may add or remove listeners.
    for (const Listener& listener : listeners) listener(reachable);
}

int Reachability::AddListener(Listener listener) {
    std::lock_guard lock(gListenersMutex);
    int id = gNextListenerId++;
    gListeners.emplace(id, std::move(listener));
    return id;
}

void Reachability::RemoveListener(int id) {
    std::lock_guard lock(gListenersMutex);
    gListeners.erase(id);
}

}  // namespace platform
