#include "framework/config/GameConfigs.h"

#include "platform/core/Log.h"

namespace framework {
namespace {
ConfigSources sources;
bool commonLoaded = false;
}  // namespace

void GameConfigs::SetSources(ConfigSources newSources) { sources = std::move(newSources); }

const ConfigSources& GameConfigs::Sources() { return sources; }

std::string GameConfigs::Language() { return sources.language ? sources.language() : std::string(); }

std::string GameConfigs::Country() { return sources.country ? sources.country() : std::string(); }

void GameConfigs::Init() {
    const ModuleTextSource& text = sources.moduleText;
    std::optional<GameCommonConfig> common = TryReadModule<GameCommonConfig>(text, module_names::GameCommon);
    commonLoaded = common.has_value();
    gameCommon = std::move(common).value_or(GameCommonConfig{});
    gameCommon.Init();
    gameReward = ReadModule<GameRewardConfig>(text, module_names::GameReward);
    floatBubble = ReadModule<FloatBubbleConfig>(text, module_names::FloatBubble);
    wheel = ReadModule<WheelConfig>(text, module_names::Wheel);
    auto entries = ReadModuleMember<std::vector<LowPriceEntry>>(text, module_names::H5Control, module_names::H5LowPrice);
    lowPrice = LowPriceConfig{};
    lowPrice.Select(entries, Language(), Country());
}

bool GameConfigs::IsCommonLoaded() { return commonLoaded; }

std::optional<int> GameConfigs::GetFreePropCount(int propType) {
    if (!commonLoaded) {
        platform::Log::Error("Free prop counts asked for before the gameCommon module was read");
        return std::nullopt;
    }
    switch (propType) {
        case 0: return gameCommon.propConfig.backFreeTime;
        case 1: return gameCommon.propConfig.removeFreeTime;
        case 2: return gameCommon.propConfig.shuffleFreeTime;
        default:
            platform::Log::Error("No free count for prop " + std::to_string(propType));
            return std::nullopt;
    }
}

void GameConfigs::Reset() {
    gameCommon = {};
    gameReward = {};
    floatBubble = {};
    wheel = {};
    lowPrice = {};
    commonLoaded = false;
}

}  // namespace framework
