#pragma once
// The game's remote configuration, loaded once at start-up and read by the game for the
// rest of the run. Where the module texts, the device language and the user's country come
// from is given through ConfigSources, so the models build and test without the SDK.

#include <functional>
#include <optional>
#include <string>

#include "framework/config/FloatBubbleConfig.h"
#include "framework/config/GameCommonConfig.h"
#include "framework/config/GameRewardConfig.h"
#include "framework/config/LowPriceConfig.h"
#include "framework/config/ModuleReader.h"
#include "framework/config/WheelConfig.h"

namespace framework {

struct ConfigSources {
    ModuleTextSource moduleText;          // the SDK's module texts by name
    std::function<std::string()> language;  // the device language
    std::function<std::string()> country;   // the user record's country; empty without a record
};

class GameConfigs {
public:
    static inline GameCommonConfig gameCommon;
    static inline GameRewardConfig gameReward;
    static inline FloatBubbleConfig floatBubble;
    static inline WheelConfig wheel;
    static inline LowPriceConfig lowPrice;

    static void SetSources(ConfigSources sources);
    static const ConfigSources& Sources();
    // Through the sources; empty when a source is not set.
    static std::string Language();
    static std::string Country();

    // Loads gameCommon, gameReward, floatBubble, wheel and h5Control's lowPrice, in that
    // order. A module that is missing or does not read is logged and left empty; Init
    // always finishes.
    static void Init();
    // True once gameCommon has been read.
    static bool IsCommonLoaded();
    // The free uses of a prop (Back 0, Remove 1, Shuffle 2) from gameCommon; none, logged,
    // before gameCommon has been read or for another prop, so nothing wrong gets stored.
    static std::optional<int> GetFreePropCount(int propType);

    // Back to the empty configuration (tests).
    static void Reset();
};

}  // namespace framework
