#include "sdk/device/DevicePlatform.h"

#include <atomic>

namespace sdk {
namespace {
std::atomic<DeviceOs> gOs{DeviceOs::Android};
}  // namespace

DeviceOs DevicePlatform::Current() { return gOs.load(); }
void DevicePlatform::Set(DeviceOs os) { gOs.store(os); }

}  // namespace sdk
