#pragma once
// The "gameCommon" module: the level list and the combo, prop and rating settings.

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "framework/level/LevelConfig.h"
#include "framework/level/LevelEntry.h"
#include "platform/core/Random.h"

namespace framework {

struct ComboConfig {
    double comboDuration = 0;  // seconds within which clears count as one combo
};

struct PropConfig {
    // Uses of each prop given on its first use.
    int backFreeTime = 0;
    int removeFreeTime = 0;
    int shuffleFreeTime = 0;
    int backAdTime = 0;
    int removeAdTime = 0;
    int shuffleAdTime = 0;
};

struct RateConfig {
    int rateLevel = 0;
};

struct GameCommonConfig {
    std::vector<LevelEntry> levels;  // every level in play order
    ComboConfig comboConfig;
    PropConfig propConfig;
    RateConfig rateConfig;
    // Rebuilt by Init from levels: all entries, and the entries that loop.
    std::vector<LevelEntry> fixedLevelConfig;
    std::vector<LevelEntry> randomLevelConfig;

    void Init();
    // The board of a level number (a new record on every call); see LevelChoice.
    LevelConfig GetLevelConfig(int levelNumber, platform::Random& random = platform::Random::Shared()) const;
};

void from_json(const nlohmann::json& j, ComboConfig& c);
void from_json(const nlohmann::json& j, PropConfig& c);
void from_json(const nlohmann::json& j, RateConfig& c);
void from_json(const nlohmann::json& j, GameCommonConfig& c);

}  // namespace framework
