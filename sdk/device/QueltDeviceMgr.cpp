#include "sdk/device/QueltDeviceMgr.h"

#include "sdk/device/EditorDeviceInfo.h"

namespace sdk {
namespace {
std::unique_ptr<iDeviceInfo>& Implementation() {
    static std::unique_ptr<iDeviceInfo> implementation;
    return implementation;
}
}  // namespace

std::string QueltDeviceMgr::afInstaller;
std::string QueltDeviceMgr::afInfo;

iDeviceInfo& QueltDeviceMgr::Instance() {
    auto& implementation = Implementation();
    if (!implementation) implementation = std::make_unique<EditorDeviceInfo>();
    return *implementation;
}

void QueltDeviceMgr::SetImplementation(std::unique_ptr<iDeviceInfo> implementation) {
    Implementation() = std::move(implementation);
}

}  // namespace sdk
