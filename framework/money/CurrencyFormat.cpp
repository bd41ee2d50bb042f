/*
 * Rounds money amounts and turns them into text, and draws rewards from tier lists. The formatting
 * calls ask the current ledger for a type's digits, round with RoundToDigits, and put the icon or
 * symbol before AmountText; the cash balance is written as the ledger gives it, without rounding
 * again. A tier draw takes its digits and the earned total from the same ledger.
 */
#include "framework/money/CurrencyFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "framework/money/CurrencyLedger.h"
#include "platform/core/Log.h"

namespace framework {
namespace {

// Indexed by the digit count, so it needs an entry for every value from 0 to kMaxDotDigits;
// raising that limit means extending the table.
constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// Independent of the floating-point rounding mode, which a library may have changed.
double RoundHalfToEven(double x) {
    double floor = std::floor(x);
    double fraction = x - floor;
    if (fraction > 0.5) return floor + 1;
    if (fraction < 0.5) return floor;
    // On an exact half the even neighbour wins: 2.5 gives 2 and 3.5 gives 4. For -2.5 the floor is
    // -3, which is odd, so the result is -2.
    return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

}  // namespace

double CurrencyFormat::RoundToDigits(double amount, int digits) {
    if (digits < 0 || digits > kMaxDotDigits) {
        platform::Log::Error("Currency digits " + std::to_string(digits) + " lie outside 0 to 15; clamped");
        digits = std::clamp(digits, 0, kMaxDotDigits);
    }
    // Infinities and NaN also come back as they are. Below the bound, the product with at most
    // 1e15 stays far from overflow.
    if (!std::isfinite(amount) || std::fabs(amount) >= 1e16) return amount;
    double power = kPowersOfTen[digits];
    // For example, 0.125 with 2 digits scales to 12.5, rounds to 12 and comes back as 0.12.
    return RoundHalfToEven(amount * power) / power;
}

std::string CurrencyFormat::AmountText(double amount) {
    if (std::isnan(amount)) return "NaN";
    if (std::isinf(amount)) return amount > 0 ? "Infinity" : "-Infinity";
    if (amount == 0) return "0";
    char buffer[400];  // the widest double in fixed form has 309 integer digits
    auto result = std::to_chars(buffer, buffer + sizeof buffer, amount, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

double CurrencyFormat::RoundAmount(double amount, int type) {
    return RoundToDigits(amount, CurrencyLedger::Current().GetDotDigits(type));
}

std::string CurrencyFormat::FormatWithIcon(double amount, int type) {
    return kCashIcon + AmountText(RoundAmount(amount, type));
}

std::string CurrencyFormat::FormatWithSymbol(double amount, int type) {
    return CurrencyLedger::Current().GetCurrencySymbol() + AmountText(RoundAmount(amount, type));
}

double CurrencyFormat::GetCashBalance() { return CurrencyLedger::Current().GetBalance(kCashType); }

std::string CurrencyFormat::GetCashBalanceString() { return AmountText(GetCashBalance()); }

std::string CurrencyFormat::GetCashBalanceText() { return kCashIcon + GetCashBalanceString(); }

int CurrencyFormat::ChooseTier(const std::vector<RewardTier>& tiers, double earned) {
    // The total must strictly exceed the earnings: with totals 10, 50 and -1, earning 10 picks
    // index 1 and earning 70 picks index 2. Order matters, as the first match wins.
    for (std::size_t i = 0; i < tiers.size(); ++i)
        if (tiers[i].total > earned || tiers[i].total == RewardTier::kOpenEnded) return static_cast<int>(i);
    return static_cast<int>(tiers.size()) - 1;
}

double CurrencyFormat::PickTierReward(const std::vector<RewardTier>& tiers, platform::Random& random) {
    CurrencyLedger& ledger = CurrencyLedger::Current();
    int digits = ledger.GetDotDigits(kCashType);
    double earned = ledger.GetTotalEarned(kCashType);
    int index = ChooseTier(tiers, earned);
    if (index < 0) {
        platform::Log::Error("Reward tier list is empty; the reward is 0");
        return 0;
    }
    const RewardTier& tier = tiers[static_cast<std::size_t>(index)];
    // The absolute value keeps the lower end of the range from exceeding the upper one when a tier
    // has a negative difference.
    float spread = std::fabs(tier.difference);
    double offset = random.Range(-spread, spread);
    return RoundToDigits(tier.reward + offset, digits);
}

}  // namespace framework
