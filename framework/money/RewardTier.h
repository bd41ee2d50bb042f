#pragma once
// One band of a tiered reward: amounts drawn around `reward` while the player's total
// earnings stay below `total` (-1: no upper bound).

#include <nlohmann/json_fwd.hpp>

namespace framework {

struct RewardTier {
    static constexpr double kOpenEnded = -1;

    double total = 0;
    double reward = 0;
    float difference = 0;  // half-width of the random spread around reward
};

void from_json(const nlohmann::json& j, RewardTier& tier);
void to_json(nlohmann::json& j, const RewardTier& tier);

}  // namespace framework
