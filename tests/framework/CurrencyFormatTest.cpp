/*
 * Checks how money amounts are rounded, turned into text and drawn from reward tiers. The
 * functions that take a currency type, and the cash getters, read digits, symbol, balances and
 * earnings from the current ledger, so a test that needs set values keeps a FakeCurrencyLedger
 * alive on its stack. Once it is destroyed no ledger is current, which is the state the fallback
 * test relies on. RoundToDigits, AmountText and ChooseTier get everything they need as arguments
 * and are tested without one.
 */
#include "framework/money/CurrencyFormat.h"

#include <gtest/gtest.h>

#include "FakeCurrencyLedger.h"
#include "platform/core/Log.h"

using framework::CurrencyFormat;
using framework::RewardTier;
using framework::test_support::FakeCurrencyLedger;

TEST(CurrencyFormatTest, RoundsHalvesToEvenAtEachCurrencysDigits) {
    struct Case {
        double amount;
        int digits;
        double expected;
    };
    const Case cases[] = {
        {0.125, 2, 0.12},   // exactly half: down to the even 12
        {0.135, 2, 0.14},   // exactly half after scaling: up to the even 14
        {0.145, 2, 0.14},   // scaled value lies just below 14.5
        {2.675, 2, 2.68},   // scaled value rounds to 267.5, then to the even 268
        {2.5, 0, 2},        {3.5, 0, 4},     {-2.5, 0, -2},   {-0.125, 2, -0.12},
        {1.23456, 3, 1.235}, {1234.5, 2, 1234.5}, {7, 5, 7},
        {1e16, 2, 1e16},    {1.5e17, 2, 1.5e17}, {-3e16, 0, -3e16},  // left as they are
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(CurrencyFormat::RoundToDigits(c.amount, c.digits), c.expected)
            << c.amount << " at " << c.digits << " digits";

    // Types 0, 1 and 2 now have 2, 0 and 4 digits, so the same 0.125 becomes 0.12 for type 0 and 0
    // for type 1. At four digits 0.12345 scales to 1234.5, which goes to the even 1234.
    FakeCurrencyLedger ledger;
    ledger.digits = {{0, 2}, {1, 0}, {2, 4}};
    EXPECT_DOUBLE_EQ(CurrencyFormat::RoundAmount(0.125, 0), 0.12);
    EXPECT_DOUBLE_EQ(CurrencyFormat::RoundAmount(0.125, 1), 0);
    EXPECT_DOUBLE_EQ(CurrencyFormat::RoundAmount(2.5, 1), 2);
    EXPECT_DOUBLE_EQ(CurrencyFormat::RoundAmount(0.12345, 2), 0.1234);
}

// A count below the range acts as 0, so 2.5 goes to the even 2. A count above it is cut to a limit
// that still leaves 0.1 unchanged.
TEST(CurrencyFormatTest, DigitsOutsideTheRangeAreLoggedAndClamped) {
    platform::LogCapture log;
    EXPECT_DOUBLE_EQ(CurrencyFormat::RoundToDigits(2.5, -3), 2);
    EXPECT_DOUBLE_EQ(CurrencyFormat::RoundToDigits(0.1, 40), 0.1);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "digits"));
}

// Zero of either sign prints as a plain 0, and 1e-7 is written out with its leading zeros.
TEST(CurrencyFormatTest, AmountTextIsShortestFixedFormWithoutExponent) {
    struct Case {
        double amount;
        const char* text;
    };
    const Case cases[] = {
        {1000000, "1000000"}, {1e16, "10000000000000000"}, {1234.5, "1234.5"}, {0.1, "0.1"},
        {0.12, "0.12"},       {1e-7, "0.0000001"},         {-3.25, "-3.25"},   {0.0, "0"},
        {-0.0, "0"},          {12, "12"},
    };
    for (const Case& c : cases) EXPECT_EQ(CurrencyFormat::AmountText(c.amount), c.text) << c.amount;
}

TEST(CurrencyFormatTest, PrefixesTheSymbolOrTheCashIcon) {
    FakeCurrencyLedger ledger;
    ledger.symbol = "R$";
    // No digits are set for type 0, so the fake answers with its default count. The icon line
    // below shows the effect: 0.125 comes out as 0.12.
    EXPECT_EQ(CurrencyFormat::FormatWithSymbol(1234.5, 0), "R$1234.5");
    EXPECT_EQ(CurrencyFormat::FormatWithSymbol(2000000, 0), "R$2000000");
    EXPECT_EQ(CurrencyFormat::FormatWithIcon(0.125, 0), "<sprite=0>0.12");
    EXPECT_EQ(CurrencyFormat::FormatWithIcon(-0.001, 0), "<sprite=0>0");  // rounds to negative zero
    EXPECT_EQ(CurrencyFormat::GetCashBalanceText(), "<sprite=0>0");
    // The cash getters take no type; they read the balance of type 0.
    ledger.balances[0] = 12.5;
    EXPECT_EQ(CurrencyFormat::GetCashBalanceString(), "12.5");
    EXPECT_DOUBLE_EQ(CurrencyFormat::GetCashBalance(), 12.5);
}

TEST(CurrencyFormatTest, WithoutACurrencyManagerUsesTwoDigitsAndNoSymbol) {
    platform::LogCapture log;
    EXPECT_EQ(CurrencyFormat::FormatWithSymbol(1.005, 0), "1");  // 100.49999... rounds down
    EXPECT_EQ(CurrencyFormat::FormatWithSymbol(0.125, 0), "0.12");
}

namespace {
// Each tier holds an earnings limit, a reward and the spread around it. A limit of -1 marks an
// open tier that accepts any earnings; the second list leaves it out to reach the case where no
// tier fits.
const std::vector<RewardTier> kTiers = {{1, 0.30, 0.05f}, {5, 0.10, 0.02f}, {-1, 0.01, 0}};
const std::vector<RewardTier> kClosedTiers = {{1, 0.30, 0.05f}, {5, 0.10, 0.02f}};
}  // namespace

TEST(CurrencyFormatTest, TierDrawTakesTheFirstTierAboveTheEarningsOrAnOpenOne) {
    struct Case {
        const std::vector<RewardTier>* tiers;
        double earned;
        int tier;
    };
    const std::vector<RewardTier> openFirst = {{-1, 2, 0}, {10, 3, 0}};
    const Case cases[] = {
        {&kTiers, 0.5, 0},       {&kTiers, 1, 1},          // strictly greater is required
        {&kTiers, 4.99, 1},      {&kTiers, 7, 2},          // the -1 tier
        {&kClosedTiers, 7, 1},                              // none fits: the last tier
        {&openFirst, 0, 0},      {&openFirst, 100, 0},      // a -1 tier stops the walk
    };
    for (const Case& c : cases)
        EXPECT_EQ(CurrencyFormat::ChooseTier(*c.tiers, c.earned), c.tier) << "earned " << c.earned;
}

TEST(CurrencyFormatTest, TierDrawSpreadsAroundTheRewardAndRounds) {
    FakeCurrencyLedger ledger;
    platform::Random random(7);
    struct Case {
        double earned;
        const std::vector<RewardTier>* tiers;
        double low, high;
    };
    // Earnings of 0.5 pick 0.30 with spread 0.05, hence 0.25 to 0.35. Earnings of 1 are past the
    // first limit and pick 0.10 with spread 0.02. The open tier has no spread, so both its bounds
    // are 0.01.
    const Case cases[] = {{0.5, &kTiers, 0.25, 0.35}, {1, &kTiers, 0.08, 0.12}, {7, &kTiers, 0.01, 0.01},
                          {7, &kClosedTiers, 0.08, 0.12}};
    for (const Case& c : cases) {
        // PickTierReward is not handed the earnings; it takes them from the ledger's total for
        // type 0.
        ledger.totals[0] = c.earned;
        for (int i = 0; i < 200; ++i) {
            double reward = CurrencyFormat::PickTierReward(*c.tiers, random);
            // The small slack keeps a reward rounded onto a bound from failing over its last
            // binary digit.
            ASSERT_GE(reward, c.low - 1e-12) << "earned " << c.earned;
            ASSERT_LE(reward, c.high + 1e-12) << "earned " << c.earned;
            ASSERT_DOUBLE_EQ(reward, CurrencyFormat::RoundToDigits(reward, 2));
        }
    }
    // With no digits and no spread the reward of 3.4 must come out as 3, so the digit count comes
    // from the ledger and is not fixed at two.
    ledger.digits[0] = 0;
    ledger.totals[0] = 0;
    EXPECT_DOUBLE_EQ(CurrencyFormat::PickTierReward({{-1, 3.4, 0}}, random), 3);
}

TEST(CurrencyFormatTest, EmptyTierListIsLoggedAndGivesNothing) {
    FakeCurrencyLedger ledger;
    platform::LogCapture log;
    EXPECT_EQ(CurrencyFormat::PickTierReward({}), 0);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "tier list is empty"));
}
