#include "tools/levelgen/ModuleDocument.h"

#include "framework/config/ModuleReader.h"
#include "framework/level/LevelPacking.h"
#include "platform/services/Files.h"

namespace levelgen {

namespace names = framework::module_names;

const std::vector<std::string>& ModuleDocument::ModuleNames() {
    static const std::vector<std::string> kNames = {names::GameCommon, names::GameReward, names::FloatBubble,
                                                    names::Wheel,      names::Currency,   names::Withdraw,
                                                    names::H5Control,  names::H5Waterfall};
    return kNames;
}

std::optional<nlohmann::ordered_json> ModuleDocument::Build(const std::filesystem::path& modulesDir,
                                                           const std::vector<framework::LevelEntry>& levels,
                                                           std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<nlohmann::ordered_json> {
        if (error) *error = why;
        return std::nullopt;
    };
    nlohmann::ordered_json modules = nlohmann::ordered_json::array();
    for (const std::string& name : ModuleNames()) {
        const auto file = modulesDir / (name + ".json");
        auto text = platform::Files::ReadAll(file);
        if (!text) return fail(file.string() + " cannot be read");
        nlohmann::ordered_json content = nlohmann::ordered_json::parse(*text, nullptr, false);
        if (!content.is_object()) return fail(file.string() + " is not a JSON object");
        if (name == names::GameCommon) {
            if (content.contains("levels")) return fail(file.string() + " must not list levels: they are generated");
            nlohmann::ordered_json list = nlohmann::ordered_json::array();
            for (const auto& entry : levels)
                list.push_back({{"id", entry.id}, {"isLoop", entry.isLoop}, {"levelConfig", entry.levelConfig}});
            nlohmann::ordered_json withLevels = {{"levels", std::move(list)}};
            withLevels.update(content);
            content = std::move(withLevels);
        }
        modules.push_back({{"name", name}, {"extraJson", std::move(content)}});
    }
    return nlohmann::ordered_json{{"moduleConfigs", std::move(modules)}};
}

std::string ModuleDocument::Pack(const nlohmann::ordered_json& document) {
    // Module documents travel in the same packed form as level texts.
    return framework::LevelPacking::PackJson(document.dump());
}

std::optional<std::string> ModuleDocument::WithLocalCopy(std::string_view configText, const std::string& packed,
                                                         std::string* error) {
    nlohmann::ordered_json config = nlohmann::ordered_json::parse(configText, nullptr, false);
    if (!config.is_object()) {
        if (error) *error = "the configuration asset is not a JSON object";
        return std::nullopt;
    }
    config["useLocalValueConfig"] = true;
    config["localValueConfig"] = packed;
    return config.dump(2) + "\n";
}

}  // namespace levelgen
