#include "framework/config/GameRewardConfig.h"

#include <nlohmann/json.hpp>

#include "framework/money/CurrencyFormat.h"
#include "platform/core/JsonFields.h"

namespace framework {

using platform::json_fields::BeginRecord;
using platform::json_fields::Read;

double NormalChessConfig::GetReward(platform::Random& random) const {
    return CurrencyFormat::PickTierReward(normalChestReward, random);
}
double CashChessConfig::GetReward(platform::Random& random) const {
    return CurrencyFormat::PickTierReward(cashChestReward, random);
}
double PassLevelConfig::GetReward(platform::Random& random) const {
    return CurrencyFormat::PickTierReward(passLevelReward, random);
}
double ComboChestConfig::GetReward(platform::Random& random) const {
    return CurrencyFormat::PickTierReward(comboChestReward, random);
}

void from_json(const nlohmann::json& j, NormalChessConfig& c) {
    if (!BeginRecord(j, "NormalChessConfig")) return;
    Read(j, "normalChestReward", c.normalChestReward);
}

void from_json(const nlohmann::json& j, CashChessConfig& c) {
    if (!BeginRecord(j, "CashChessConfig")) return;
    Read(j, "cashChestReward", c.cashChestReward);
    Read(j, "videoFree", c.videoFree);
    Read(j, "insSwitch", c.insSwitch);
}

void from_json(const nlohmann::json& j, PassLevelConfig& c) {
    if (!BeginRecord(j, "PassLevelConfig")) return;
    Read(j, "passLevelReward", c.passLevelReward);
    Read(j, "multiply", c.multiply);
    Read(j, "videoFree", c.videoFree);
    Read(j, "insSwitch", c.insSwitch);
}

void from_json(const nlohmann::json& j, ComboChestConfig& c) {
    if (!BeginRecord(j, "ComboChestConfig")) return;
    Read(j, "comboChestReward", c.comboChestReward);
    Read(j, "multipleValue", c.multipleValue);
    Read(j, "videoFree", c.videoFree);
    Read(j, "insSwitch", c.insSwitch);
}

void from_json(const nlohmann::json& j, InsAdControlConfig& c) {
    if (!BeginRecord(j, "InsAdControlConfig")) return;
    Read(j, "coolDown", c.coolDown);
    Read(j, "freeTime", c.freeTime);
}

void from_json(const nlohmann::json& j, GameRewardConfig& c) {
    if (!BeginRecord(j, "GameRewardConfig")) return;
    Read(j, "normalChess", c.normalChess);
    Read(j, "cashChess", c.cashChess);
    Read(j, "passLevel", c.passLevel);
    Read(j, "comboChest", c.comboChest);
    Read(j, "insAdControl", c.insAdControl);
}

}  // namespace framework
