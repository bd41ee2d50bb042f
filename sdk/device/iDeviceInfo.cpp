#include "sdk/device/iDeviceInfo.h"

#include "platform/services/KeyValueStore.h"
#include "sdk/crypto/Utils.h"

namespace sdk {

std::string iDeviceInfo::StoredPrivateId() {
    if (privateId_) return *privateId_;
    auto& store = platform::KeyValueStore::Default();
    std::string id = store.GetString(DeviceKeys::kPrivateId);
    if (id.empty()) {
        id = Utils::getuuId();
        store.SetString(DeviceKeys::kPrivateId, id);
    }
    privateId_ = id;
    return id;
}

}  // namespace sdk
