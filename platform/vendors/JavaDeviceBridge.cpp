#include "platform/vendors/JavaDeviceBridge.h"

#include <cstdio>

#include "platform/core/Random.h"

namespace platform {
namespace {
std::unique_ptr<JavaDeviceBridge>& Installed() {
    static std::unique_ptr<JavaDeviceBridge> bridge;
    return bridge;
}
}  // namespace

JavaDeviceBridge& JavaDeviceBridge::Current() {
    auto& bridge = Installed();
    if (!bridge) bridge = std::make_unique<DesktopDeviceBridge>();
    return *bridge;
}

void JavaDeviceBridge::Install(std::unique_ptr<JavaDeviceBridge> bridge) { Installed() = std::move(bridge); }

void DesktopDeviceBridge::RequestUniqueId() {
    static const std::string id = [] {
        char text[32];
        std::snprintf(text, sizeof text, "desktop-%016llx",
                      static_cast<unsigned long long>(Random::Shared().Engine()()));
        return std::string(text);
    }();
    AnswerUniqueId(id);
}

}  // namespace platform
