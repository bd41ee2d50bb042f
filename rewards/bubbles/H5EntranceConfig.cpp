/*
 * Fills the web-ad entrance's settings from a JSON object and draws a random reward from two of
 * them, borrowing the cash bubbles' formula instead of repeating it.
 */
#include "rewards/bubbles/H5EntranceConfig.h"

#include <nlohmann/json.hpp>

#include "framework/config/FloatBubbleConfig.h"
#include "platform/core/JsonFields.h"

namespace rewards {

using platform::json_fields::BeginRecord;
using platform::json_fields::Read;

double H5EntranceConfig::RandomReward(platform::Random& random) const {
    // The same draw as the cash bubbles'.
    return framework::FloatBubbleConfig{.rewardAmount = rewardAmount, .difference = difference}
        .GetBubbleReward(random);
}

void from_json(const nlohmann::json& j, H5EntranceConfig& c) {
    // When BeginRecord turns the JSON down, c keeps the values it came in with.
    if (!BeginRecord(j, "H5EntranceConfig")) return;
    Read(j, "isOpen", c.isOpen);
    Read(j, "beginLevel", c.beginLevel);
    Read(j, "beginSeconds", c.beginSeconds);
    Read(j, "interval", c.interval);
    Read(j, "dailyLimit", c.dailyLimit);
    Read(j, "rewardAmount", c.rewardAmount);
    Read(j, "difference", c.difference);
}

}  // namespace rewards
