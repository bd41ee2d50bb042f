#include "platform/core/KillPoint.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace platform {

void KillPoint::Reach(std::string_view moment) {
    static const std::string chosen = [] {
        const char* value = std::getenv(kVariable);
        return std::string(value ? value : "");
    }();
    if (chosen.empty() || chosen != moment) return;
    // Straight to the stream: the log's own sink may keep lines that a kill would lose.
    std::fprintf(stderr, "killed at %s\n", chosen.c_str());
    std::fflush(stderr);
    std::raise(SIGKILL);
}

}  // namespace platform
