#pragma once
// Money as the screens show it: amounts rounded to their currency's digits, written in
// the invariant culture after the cash icon or the currency symbol, and reward amounts
// drawn from tier lists. Currency type 0 is the cash currency.

#include <string>
#include <vector>

#include "framework/money/RewardTier.h"
#include "platform/core/Random.h"

namespace framework {

class CurrencyFormat {
public:
    // The rich-text tag that draws the cash icon inline.
    static constexpr const char* kCashIcon = "<sprite=0>";
    static constexpr int kCashType = 0;
    static constexpr int kMaxDotDigits = 15;

    // Scales by 10^digits, rounds halves to even, scales back. Magnitudes of 1e16 and more
    // come back unchanged; digits outside 0 to 15 are logged and clamped into that range.
    static double RoundToDigits(double amount, int digits);
    // Shortest text that reads back as the same double, with a point, no grouping and never
    // in exponent form; zero (also negative zero) is "0".
    static std::string AmountText(double amount);

    static double RoundAmount(double amount, int type);
    static std::string FormatWithIcon(double amount, int type);
    static std::string FormatWithSymbol(double amount, int type);
    static double GetCashBalance();
    static std::string GetCashBalanceString();
    static std::string GetCashBalanceText();

    // The first tier whose total exceeds the cash earned so far, or whose total is -1,
    // else the last tier; its reward plus a uniform spread of +-difference, rounded to the
    // cash digits. An empty list is logged and gives 0.
    static double PickTierReward(const std::vector<RewardTier>& tiers,
                                 platform::Random& random = platform::Random::Shared());
    // The tier that PickTierReward draws from; -1 for an empty list.
    static int ChooseTier(const std::vector<RewardTier>& tiers, double earned);
};

}  // namespace framework
