#pragma once
// The game's remote configuration, loaded once at start-up and read by the game for the
// rest of the run. The module texts, the device language and the user's country come
// through ConfigSources: by default the SDK's, and a test's own where it sets them.

#include <functional>
#include <optional>
#include <string>

#include "framework/config/FloatBubbleConfig.h"
#include "framework/config/GameCommonConfig.h"
#include "framework/config/GameRewardConfig.h"
#include "framework/config/LowPriceConfig.h"
#include "framework/config/ModuleReader.h"
#include "framework/config/WheelConfig.h"
#include "framework/game/PropType.h"

namespace framework {

struct ConfigSources {
    ModuleTextSource moduleText;            // module texts by name
    std::function<std::string()> language;  // the device language
    std::function<std::string()> country;   // the user record's country; empty without a record

    // The SDK's module configuration, device language and user record.
    static ConfigSources Sdk();
};

class GameConfigs {
public:
    static inline GameCommonConfig gameCommon;
    static inline GameRewardConfig gameReward;
    static inline FloatBubbleConfig floatBubble;
    static inline WheelConfig wheel;
    static inline LowPriceConfig lowPrice;

    // Replaces the sources (tests); ConfigSources::Sdk() restores the SDK's.
    static void SetSources(ConfigSources sources);
    static const ConfigSources& Sources();
    // Through the sources; empty when a source is not set.
    static std::string Language();
    static std::string Country();

    // Loads gameCommon, gameReward, floatBubble, wheel and h5Control's lowPrice, in that
    // order, and gives the local store the props' free counts. A module that is missing or
    // does not read is logged and left empty; Init always finishes.
    static void Init();
    // True once gameCommon has been read.
    static bool IsCommonLoaded();
    // The free uses of a prop from gameCommon; none, logged, before gameCommon has been
    // read, so that no count of 0 gets stored as if it had been configured.
    static std::optional<int> GetFreePropCount(PropType type);

    // Back to the empty configuration (tests).
    static void Reset();
};

}  // namespace framework
