/*
 * Static calls that all forward to one lazily created EventCenter, so code can raise or hear an
 * event without holding an object.
 */
#pragma once
// The game's process-wide event bus, keyed by GameEventId.

#include "framework/events/EventCenter.h"
#include "framework/events/GameEventId.h"

namespace framework {

class EventBus {
public:
    template <class... Args>
    static void AddListener(int id, std::type_identity_t<EventCenter::Listener<Args...>> listener) {
        Center().AddListener<Args...>(id, std::move(listener));
    }
    template <class... Args>
    static void RemoveListener(int id,
                               const std::type_identity_t<EventCenter::Listener<Args...>>& listener) {
        Center().RemoveListener<Args...>(id, listener);
    }
    // When the types are not written out they are deduced from the arguments: a literal 5 makes
    // Args int, which does not match listeners added for double and raises EventException.
    template <class... Args>
    static void TriggerEvent(int id, Args... args) {
        Center().TriggerEvent<Args...>(id, args...);
    }

    static EventCenter& Center() {
        if (!center_) center_ = std::make_unique<EventCenter>();
        return *center_;
    }
    // A fresh centre (between tests).
    static void ResetForTests() { center_ = std::make_unique<EventCenter>(); }

private:
    static inline std::unique_ptr<EventCenter> center_;
};

}  // namespace framework
