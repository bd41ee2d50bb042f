#include "framework/config/ModelStore.h"

namespace framework {
namespace {
ModelStore* installed = nullptr;
}

ModelStore& ModelStore::Current() {
    static MemoryModelStore fallback;
    return installed ? *installed : fallback;
}

void ModelStore::SetCurrent(ModelStore* store) { installed = store; }

int MemoryModelStore::GetInt(const std::string& key, int defaultValue) {
    auto it = ints_.find(key);
    return it == ints_.end() ? defaultValue : it->second;
}

void MemoryModelStore::SetInt(const std::string& key, int value) { ints_[key] = value; }

std::optional<std::string> MemoryModelStore::GetObjectJson(const std::string& key) {
    auto it = objects_.find(key);
    if (it == objects_.end()) return std::nullopt;
    return it->second;
}

void MemoryModelStore::SetObjectJson(const std::string& key, const std::string& json) { objects_[key] = json; }

}  // namespace framework
