/*
 * Constructing the fake makes it the current ledger and destroying it leaves none, so its scope
 * decides when money code sees it; tests fill its public members directly.
 */
#pragma once
// A currency ledger with set digits, symbol, balances and totals, installed for one test.

#include <map>
#include <string>

#include "framework/money/CurrencyLedger.h"

namespace framework::test_support {

class FakeCurrencyLedger : public CurrencyLedger {
public:
    FakeCurrencyLedger() { CurrencyLedger::SetCurrent(this); }
    // Clears the current ledger instead of restoring an earlier one, so two fakes should not
    // overlap.
    ~FakeCurrencyLedger() override { CurrencyLedger::SetCurrent(nullptr); }

    int GetDotDigits(int type) override {
        auto it = digits.find(type);
        return it == digits.end() ? kDefaultDotDigits : it->second;
    }
    std::string GetCurrencySymbol() override { return symbol; }
    // A type that was not set reads as 0.
    double GetBalance(int type) override { return balances[type]; }
    double GetTotalEarned(int type) override { return totals[type]; }

    std::map<int, int> digits;
    std::string symbol;
    std::map<int, double> balances;
    std::map<int, double> totals;
};

}  // namespace framework::test_support
