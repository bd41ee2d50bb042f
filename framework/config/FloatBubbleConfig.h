#pragma once
// The "floatBubble" module: the floating cash bubbles of the game screen.

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Random.h"

namespace framework {

struct FloatBubbleConfig {
    bool isOpen = false;
    int beginSeconds = 0;  // before the first bubble
    int interval = 0;      // seconds between bubbles
    int max = 0;           // bubbles on screen at most
    int dailyLimit = 0;    // bubbles per day
    float rewardAmount = 0;
    float difference = 0;
    int adType = 0;  // 0: a rewarded video, otherwise an interstitial

    // rewardAmount +- difference (drawn in single precision), rounded to the cash digits.
    double GetBubbleReward(platform::Random& random = platform::Random::Shared()) const;
};

void from_json(const nlohmann::json& j, FloatBubbleConfig& c);

}  // namespace framework
