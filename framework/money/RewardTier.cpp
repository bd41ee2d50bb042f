/*
 * Maps one reward tier to and from a JSON object with the keys total, reward and difference; a
 * total of -1 passes through like any other number.
 */
#include "framework/money/RewardTier.h"

#include <nlohmann/json.hpp>

#include "platform/core/JsonFields.h"

namespace framework {

void from_json(const nlohmann::json& j, RewardTier& tier) {
    if (!platform::json_fields::BeginRecord(j, "RewardTier")) return;
    platform::json_fields::Read(j, "total", tier.total);
    platform::json_fields::Read(j, "reward", tier.reward);
    platform::json_fields::Read(j, "difference", tier.difference);
}

void to_json(nlohmann::json& j, const RewardTier& tier) {
    j = {{"total", tier.total}, {"reward", tier.reward}, {"difference", tier.difference}};
}

}  // namespace framework
