/*
 * Converts a withdraw record to and from JSON. The optional members differ when unset: the account
 * is written as null, while the payout outcome is left out. Both enums are stored as numbers, so
 * their existing values must keep their meaning.
 */
#include "game/economy/WithdrawData.h"

#include <nlohmann/json.hpp>

#include "platform/core/JsonFields.h"
#include "platform/core/Log.h"

namespace game {

using platform::json_fields::BeginRecord;
using platform::json_fields::Read;

void to_json(nlohmann::json& j, const WithdrawData& data) {
    j = {{"id", data.id},
         {"amount", data.amount},
         {"state", static_cast<int>(data.state)},
         {"accountInfo", data.accountInfo ? nlohmann::json(*data.accountInfo) : nlohmann::json(nullptr)},
         {"withdrawalTime", data.withdrawalTime.ToRoundTripString()},
         {"multipleAdCount", data.multipleAdCount},
         {"multipleAdTarget", data.multipleAdTarget}};
    // Leaving it out preserves the difference between an outcome that was not recorded and one of
    // the enum's values.
    if (data.payoutOutcome) j["payoutOutcome"] = static_cast<int>(*data.payoutOutcome);
}

void from_json(const nlohmann::json& j, WithdrawData& data) {
    if (!BeginRecord(j, "WithdrawData")) return;
    Read(j, "id", data.id);
    Read(j, "amount", data.amount);
    Read(j, "state", data.state);
    Read(j, "accountInfo", data.accountInfo);
    std::string time;
    Read(j, "withdrawalTime", time);
    // A missing or empty date is accepted without a log line and keeps the record's current value,
    // which is the minimum date for a new record.
    if (!time.empty()) {
        if (auto parsed = sdk::DateTime::ParseRoundTrip(time)) {
            data.withdrawalTime = *parsed;
        } else {
            // The date only dates the review; the record itself stays usable.
            platform::Log::Error("Withdraw record " + std::to_string(data.id) + ": \"" + time +
                                 "\" is no date; the minimum date is used");
        }
    }
    Read(j, "multipleAdCount", data.multipleAdCount);
    Read(j, "multipleAdTarget", data.multipleAdTarget);
    Read(j, "payoutOutcome", data.payoutOutcome);
}

}  // namespace game
