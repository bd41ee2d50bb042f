#pragma once
// Whether the device believes it has a network. The desktop always does; tests switch
// it off to see the offline paths.

#include <functional>

namespace platform {

class Reachability {
public:
    // Told the new state each time it changes, on the thread that reports the change (the
    // platform reports connectivity on the main thread).
    using Listener = std::function<void(bool reachable)>;

    static bool IsReachable();
    static void SetReachable(bool reachable);

    // Returns an id for RemoveListener.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
};

}  // namespace platform
