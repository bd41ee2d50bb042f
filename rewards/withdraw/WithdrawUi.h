#pragma once
// What the withdraw screens share: their sounds, their analytics events, the amount
// text of cards and dialogs, and the payout factor an item's panels show.

#include <string>

#include "framework/config/WithdrawConfig.h"
#include "game/economy/WithdrawData.h"
#include "sdk/analytics/Analytics.h"

namespace rewards::withdraw_ui {

void PlaySound(const char* clip);
void Track(const char* event);
void Track(const char* event, const sdk::TrackArgs& args);

// "<size=30>{symbol}</size>{amount}", the amount in its shortest text.
std::string AmountText(double amount);
// A number as the screens write it (shortest text, a point, no grouping).
std::string NumberText(double value);

// The configured multiple when the ads of a multiple phase were all watched, else 1.
int PayoutFactor(const game::WithdrawData& data, const framework::WithdrawItemConfig* config);

// The account as analytics may carry it: blanks kept where they were typed, every
// other character but the last four masked.
std::string MaskedAccount(const std::string& typed);

}  // namespace rewards::withdraw_ui
