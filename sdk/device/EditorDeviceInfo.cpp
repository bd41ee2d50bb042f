#include "sdk/device/EditorDeviceInfo.h"

#include "platform/services/KeyValueStore.h"
#include "sdk/crypto/Utils.h"

namespace sdk {

void EditorDeviceInfo::getUniqueId(IdCallback callback) {
    auto& store = platform::KeyValueStore::Default();
    std::string id = store.GetString(DeviceKeys::kUniqueId);
    if (id.empty()) {
        id = DeviceKeys::kEditorIdPrefix + Utils::getuuId();
        store.SetString(DeviceKeys::kUniqueId, id);
    }
    uniqueId_ = id;
    if (callback) callback(id);
}

}  // namespace sdk
