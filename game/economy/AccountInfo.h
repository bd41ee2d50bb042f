#pragma once
// A payout account as the player typed it in, kept per payment channel.

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "framework/config/AccountType.h"

namespace game {

struct AccountInfo {
    framework::AccountType type = framework::AccountType::None;
    std::string account;  // the number, address or key of the account
    std::string name;     // the holder's name
    bool operator==(const AccountInfo&) const = default;
};

void to_json(nlohmann::json& j, const AccountInfo& info);
void from_json(const nlohmann::json& j, AccountInfo& info);

}  // namespace game
