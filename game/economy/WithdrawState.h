#pragma once
// Where a withdraw item stands, and the kinds of its conditions. Stored and sent as numbers.

#include <string_view>
#include <utility>

#include "framework/data/EnumNames.h"

namespace game {

enum class WithdrawState : int {
    Condition = 0,  // conditions still to meet
    Multiple = 1,   // watching ads multiplies the payout
    Reviewing = 2,  // submitted, waiting
    Compelete = 3,  // paid or requested (spelled so)
};

// The first number of each task entry of a withdraw item.
enum class WithdrawConditionType : int { Level = 0, Collect = 1, Watch = 2, Login = 3 };

// What the back-end answered to an automatic payout of a completed item.
enum class PayoutOutcome : int {
    Paid = 0,      // the back-end accepted it
    Failed = 1,    // refused, or unknown after the request left (a timeout): never sent again blindly
    NotSent = 2,   // the request never left (no network): sent again once the network is back
    Awaiting = 3,  // sent, no answer yet
};

}  // namespace game

template <>
struct framework::EnumNames<game::WithdrawState> {
    static constexpr std::pair<game::WithdrawState, std::string_view> entries[] = {
        {game::WithdrawState::Condition, "Condition"},
        {game::WithdrawState::Multiple, "Multiple"},
        {game::WithdrawState::Reviewing, "Reviewing"},
        {game::WithdrawState::Compelete, "Compelete"},
    };
};
