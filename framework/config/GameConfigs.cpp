#include "framework/config/GameConfigs.h"

#include "framework/data/LocalData.h"
#include "platform/core/Log.h"
#include "sdk/core/QueltSDK.h"

namespace framework {
namespace {
ConfigSources sources = ConfigSources::Sdk();
bool commonLoaded = false;
}  // namespace

ConfigSources ConfigSources::Sdk() {
    ConfigSources sdkSources;
    sdkSources.moduleText = [](std::string_view name) { return sdk::QueltSDK::Instance().GetExtraJson(std::string(name)); };
    sdkSources.language = [] { return sdk::QueltSDK::GetLanguage(); };
    sdkSources.country = [] {
        std::shared_ptr<sdk::QueltUserInfo> user = sdk::QueltSDK::Instance().GetUserInfo();
        if (!user) {
            platform::Log::Warning("No user record yet: the user's country is unknown");
            return std::string();
        }
        return user->Country;
    };
    return sdkSources;
}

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
    LocalData::SetFreePropCountSource(&GameConfigs::GetFreePropCount);
    gameReward = ReadModule<GameRewardConfig>(text, module_names::GameReward);
    floatBubble = ReadModule<FloatBubbleConfig>(text, module_names::FloatBubble);
    wheel = ReadModule<WheelConfig>(text, module_names::Wheel);
    auto entries = ReadModuleMember<std::vector<LowPriceEntry>>(text, module_names::H5Control, module_names::H5LowPrice);
    lowPrice = LowPriceConfig{};
    lowPrice.Select(entries, Language(), Country());
}

bool GameConfigs::IsCommonLoaded() { return commonLoaded; }

std::optional<int> GameConfigs::GetFreePropCount(PropType type) {
    if (!commonLoaded) {
        platform::Log::Error("Free prop counts asked for before the gameCommon module was read");
        return std::nullopt;
    }
    switch (type) {
        case PropType::Back: return gameCommon.propConfig.backFreeTime;
        case PropType::Remove: return gameCommon.propConfig.removeFreeTime;
        case PropType::Shuffle: return gameCommon.propConfig.shuffleFreeTime;
    }
    platform::Log::Error("No free count for prop " + std::to_string(static_cast<int>(type)));
    return std::nullopt;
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
