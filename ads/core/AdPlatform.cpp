/*
 * Keeps the ad host in one atomic, Android until SetHost stores another.
 */
#include "ads/core/AdPlatform.h"

#include <atomic>

namespace ads {
namespace {
std::atomic<AdHost> gHost{AdHost::Android};
}

AdHost AdPlatform::Host() { return gHost.load(); }
void AdPlatform::SetHost(AdHost host) { gHost.store(host); }

}  // namespace ads
