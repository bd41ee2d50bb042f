#pragma once
// Named moments at which a test may have the process killed, to see what a restart finds
// when a player's device dies there. The environment setting names one moment; it is read
// once, and a run that reaches that moment dies at once by SIGKILL, as a killed process
// does: nothing is flushed, no destructor runs, no transaction still open commits. Without
// the setting every moment passes.

#include <string_view>

namespace platform {

class KillPoint {
public:
    static constexpr const char* kVariable = "TT_KILL_AT";

    static void Reach(std::string_view moment);
};

}  // namespace platform
