#pragma once
// The web-ad entrance's settings: the object config "entrance" of the module "h5Control".

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Random.h"

namespace rewards {

struct H5EntranceConfig {
    bool isOpen = false;
    int beginLevel = 0;
    int beginSeconds = 0;
    int interval = 0;
    int dailyLimit = 0;
    float rewardAmount = 0;
    float difference = 0;

    // rewardAmount +- difference, rounded to the cash digits.
    double RandomReward(platform::Random& random = platform::Random::Shared()) const;
};

void from_json(const nlohmann::json& j, H5EntranceConfig& c);

}  // namespace rewards
