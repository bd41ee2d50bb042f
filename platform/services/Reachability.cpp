#include "platform/services/Reachability.h"

#include <atomic>

namespace platform {
namespace {
std::atomic<bool> gReachable{true};
}

bool Reachability::IsReachable() { return gReachable.load(); }
void Reachability::SetReachable(bool reachable) { gReachable.store(reachable); }

}  // namespace platform
