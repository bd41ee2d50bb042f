#include "framework/config/FloatBubbleConfig.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "framework/money/CurrencyFormat.h"
#include "platform/core/JsonFields.h"

namespace framework {

using platform::json_fields::BeginRecord;
using platform::json_fields::Read;

double FloatBubbleConfig::GetBubbleReward(platform::Random& random) const {
    float low = rewardAmount - difference;
    float high = rewardAmount + difference;
    float drawn = random.Range(std::min(low, high), std::max(low, high));
    return CurrencyFormat::RoundAmount(drawn, CurrencyFormat::kCashType);
}

void from_json(const nlohmann::json& j, FloatBubbleConfig& c) {
    if (!BeginRecord(j, "FloatBubbleConfig")) return;
    Read(j, "isOpen", c.isOpen);
    Read(j, "beginSeconds", c.beginSeconds);
    Read(j, "interval", c.interval);
    Read(j, "max", c.max);
    Read(j, "dailyLimit", c.dailyLimit);
    Read(j, "rewardAmount", c.rewardAmount);
    Read(j, "difference", c.difference);
    Read(j, "adType", c.adType);
}

}  // namespace framework
