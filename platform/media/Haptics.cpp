/*
 * Keeps the one shared haptics object in a slot that is never empty, since installing null puts
 * the desktop form there.
 */
#include "platform/media/Haptics.h"

#include <utility>

namespace platform::media {
namespace {

std::unique_ptr<Haptics>& SharedSlot() {
    static std::unique_ptr<Haptics> shared = std::make_unique<DesktopHaptics>();
    return shared;
}

}  // namespace

Haptics& Haptics::Shared() { return *SharedSlot(); }

std::unique_ptr<Haptics> Haptics::InstallShared(std::unique_ptr<Haptics> haptics) {
    if (!haptics) haptics = std::make_unique<DesktopHaptics>();
    // References obtained earlier from Shared now point to the returned object, and stay valid
    // only while the caller keeps it.
    std::swap(SharedSlot(), haptics);
    return haptics;
}

}  // namespace platform::media
