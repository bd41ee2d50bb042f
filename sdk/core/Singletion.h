#pragma once
// Base of the SDK's lazily created plain singletons (the name is the SDK's own
// spelling), with a delayed call for timed SDK work.

#include <functional>
#include <memory>
#include <mutex>

namespace sdk {

namespace detail {
// Waits on the engine's real clock and calls back on the main thread.
void WaitThenCall(float seconds, std::function<void()> act);
}  // namespace detail

template <class T>
class Singletion {
public:
    static T* getInstance() { return GetOrCreate(); }
    static T* GetOrCreate() {
        std::lock_guard lock(syncRoot());
        if (!instance()) instance() = std::make_unique<T>();
        return instance().get();
    }
    // The next getInstance makes a new one.
    static void Dispose() { instance().reset(); }

    // Returns at once; after seconds (cut to whole milliseconds) calls act on the
    // main thread, unless the application has stopped running. A failure in act
    // is logged and goes no further.
    static void Wait(float seconds, std::function<void()> act) {
        detail::WaitThenCall(seconds, std::move(act));
    }

private:
    static std::unique_ptr<T>& instance() {
        static std::unique_ptr<T> i;
        return i;
    }
    static std::mutex& syncRoot() {
        static std::mutex m;
        return m;
    }
};

}  // namespace sdk
