#pragma once
// Whether the device believes it has a network. The desktop always does; tests switch
// it off to see the offline paths.

namespace platform {

class Reachability {
public:
    static bool IsReachable();
    static void SetReachable(bool reachable);
};

}  // namespace platform
