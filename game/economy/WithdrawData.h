#pragma once
// The stored state of one withdraw item. Stored as JSON in a list: dates in the round-trip
// text with their kind, enums as numbers. `payoutOutcome` is absent in records of earlier
// versions and in items whose payout was never asked of the back-end; a completed record
// without it counts as paid.

#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "game/economy/AccountInfo.h"
#include "game/economy/WithdrawState.h"
#include "sdk/time/DateTime.h"

namespace game {

struct WithdrawData {
    int id = 0;
    double amount = 0;  // the item's configured amount, copied when the record was made
    WithdrawState state = WithdrawState::Condition;
    std::optional<AccountInfo> accountInfo;  // the account it was submitted with
    sdk::DateTime withdrawalTime = sdk::DateTime::MinValue();
    int multipleAdCount = 0;
    int multipleAdTarget = 0;
    std::optional<PayoutOutcome> payoutOutcome;

    // A full copy, the account included: changing the copy changes nothing stored.
    WithdrawData Clone() const { return *this; }
    // Whether the ads of a multiple phase were all watched.
    bool MultipleEarned() const { return multipleAdTarget != 0 && multipleAdCount >= multipleAdTarget; }
    bool IsPaid() const {
        return state == WithdrawState::Compelete && payoutOutcome.value_or(PayoutOutcome::Paid) == PayoutOutcome::Paid;
    }
    bool operator==(const WithdrawData&) const = default;
};

void to_json(nlohmann::json& j, const WithdrawData& data);
void from_json(const nlohmann::json& j, WithdrawData& data);

}  // namespace game
