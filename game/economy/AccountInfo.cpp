/*
 * Converts a payout account to and from JSON; the channel is stored as its number, so renumbering
 * the enum would change what stored accounts mean.
 */
#include "game/economy/AccountInfo.h"

#include <nlohmann/json.hpp>

#include "platform/core/JsonFields.h"

namespace game {

void to_json(nlohmann::json& j, const AccountInfo& info) {
    j = {{"type", static_cast<int>(info.type)}, {"account", info.account}, {"name", info.name}};
}

void from_json(const nlohmann::json& j, AccountInfo& info) {
    if (!platform::json_fields::BeginRecord(j, "AccountInfo")) return;
    platform::json_fields::Read(j, "type", info.type);
    platform::json_fields::Read(j, "account", info.account);
    platform::json_fields::Read(j, "name", info.name);
}

}  // namespace game
