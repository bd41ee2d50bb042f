#pragma once
// The game's module document, put together from its one source: a JSON file per module in
// assets/remote/modules/, with the generated level list added to "gameCommon". The same
// document is written unpacked for the local back-end (assets/remote/NetConfig.json) and
// packed into the configuration asset's local copy (assets/config/QueltConfig.json).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/level/LevelEntry.h"

namespace levelgen {

class ModuleDocument {
public:
    // The modules of the document, in its order.
    static const std::vector<std::string>& ModuleNames();

    // {"moduleConfigs":[{"name":..,"extraJson":..},..]} from <modulesDir>/<name>.json; none
    // with the reason when a module file is missing or not a JSON object, or when a code of
    // the currency module's exchanges has no texts in the withdraw module.
    static std::optional<nlohmann::ordered_json> Build(const std::filesystem::path& modulesDir,
                                                      const std::vector<framework::LevelEntry>& levels,
                                                      std::string* error = nullptr);
    // Base64 of the gzip of the document's compact JSON.
    static std::string Pack(const nlohmann::ordered_json& document);
    // The configuration asset's text with the local module copy switched on and replaced;
    // every other field is kept as it stands. None when the text is not a JSON object.
    static std::optional<std::string> WithLocalCopy(std::string_view configText, const std::string& packed,
                                                    std::string* error = nullptr);
};

}  // namespace levelgen
