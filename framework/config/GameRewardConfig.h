#pragma once
// The "gameReward" module: the tiered rewards of cleared triples, cash tiles, level passes
// and chest tiles, and the interstitial gate.

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "framework/money/RewardTier.h"
#include "platform/core/Random.h"

namespace framework {

struct NormalChessConfig {
    std::vector<RewardTier> normalChestReward;
    double GetReward(platform::Random& random = platform::Random::Shared()) const;
};

struct CashChessConfig {
    std::vector<RewardTier> cashChestReward;
    int videoFree = 0;
    bool insSwitch = false;
    double GetReward(platform::Random& random = platform::Random::Shared()) const;
};

struct PassLevelConfig {
    std::vector<RewardTier> passLevelReward;
    float multiply = 0;
    int videoFree = 0;
    bool insSwitch = false;
    double GetReward(platform::Random& random = platform::Random::Shared()) const;
};

struct ComboChestConfig {
    std::vector<RewardTier> comboChestReward;
    std::vector<float> multipleValue;
    int videoFree = 0;
    bool insSwitch = false;
    double GetReward(platform::Random& random = platform::Random::Shared()) const;
};

struct InsAdControlConfig {
    int coolDown = 0;  // seconds between interstitials
    int freeTime = 0;  // interstitial requests let pass before the first is shown
};

struct GameRewardConfig {
    NormalChessConfig normalChess;
    CashChessConfig cashChess;
    PassLevelConfig passLevel;
    ComboChestConfig comboChest;
    InsAdControlConfig insAdControl;
};

void from_json(const nlohmann::json& j, NormalChessConfig& c);
void from_json(const nlohmann::json& j, CashChessConfig& c);
void from_json(const nlohmann::json& j, PassLevelConfig& c);
void from_json(const nlohmann::json& j, ComboChestConfig& c);
void from_json(const nlohmann::json& j, InsAdControlConfig& c);
void from_json(const nlohmann::json& j, GameRewardConfig& c);

}  // namespace framework
