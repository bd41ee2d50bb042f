#pragma once
// The packaged configuration asset and the module document packed into it, read the way
// the app reads them at start-up.

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "sdk/config/QueltConfig.h"
#include "sdk/crypto/StringCategory.h"

namespace packaged {

inline std::filesystem::path Assets() { return TT_ASSET_DIR; }

inline const sdk::QueltConfig& Config() {
    static const std::optional<sdk::QueltConfig> config = sdk::QueltConfig::Load(Assets() / "config" / "QueltConfig.json");
    if (!config) throw std::runtime_error("the packaged configuration asset does not load");
    return *config;
}

// The unpacked local copy of the module document.
inline const nlohmann::json& LocalDocument() {
    static const nlohmann::json document = nlohmann::json::parse(sdk::StringCategory::Decompress(Config().localValueConfig));
    return document;
}

// A module's content in the local copy; null when absent.
inline nlohmann::json Module(const std::string& name) {
    for (const auto& module : LocalDocument().at("moduleConfigs"))
        if (module.at("name") == name) return module.at("extraJson");
    return nullptr;
}

}  // namespace packaged
