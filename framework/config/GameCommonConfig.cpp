#include "framework/config/GameCommonConfig.h"

#include <nlohmann/json.hpp>

#include "framework/level/LevelChoice.h"
#include "platform/core/JsonFields.h"

namespace framework {

using platform::json_fields::BeginRecord;
using platform::json_fields::Read;

void GameCommonConfig::Init() {
    fixedLevelConfig.clear();
    randomLevelConfig.clear();
    for (const LevelEntry& entry : levels) {
        fixedLevelConfig.push_back(entry);
        if (entry.isLoop) randomLevelConfig.push_back(entry);
    }
}

LevelConfig GameCommonConfig::GetLevelConfig(int levelNumber, platform::Random& random) const {
    return LevelChoice::GetLevelConfig(fixedLevelConfig, randomLevelConfig, levelNumber, random);
}

void from_json(const nlohmann::json& j, ComboConfig& c) {
    if (!BeginRecord(j, "ComboConfig")) return;
    Read(j, "comboDuration", c.comboDuration);
}

void from_json(const nlohmann::json& j, PropConfig& c) {
    if (!BeginRecord(j, "PropConfig")) return;
    Read(j, "backFreeTime", c.backFreeTime);
    Read(j, "removeFreeTime", c.removeFreeTime);
    Read(j, "shuffleFreeTime", c.shuffleFreeTime);
    Read(j, "backAdTime", c.backAdTime);
    Read(j, "removeAdTime", c.removeAdTime);
    Read(j, "shuffleAdTime", c.shuffleAdTime);
}

void from_json(const nlohmann::json& j, RateConfig& c) {
    if (!BeginRecord(j, "RateConfig")) return;
    Read(j, "rateLevel", c.rateLevel);
}

void from_json(const nlohmann::json& j, GameCommonConfig& c) {
    if (!BeginRecord(j, "GameCommonConfig")) return;
    Read(j, "levels", c.levels);
    Read(j, "comboConfig", c.comboConfig);
    Read(j, "propConfig", c.propConfig);
    Read(j, "rateConfig", c.rateConfig);
}

}  // namespace framework
