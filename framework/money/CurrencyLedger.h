#pragma once
// What money formatting and the tier draw need of the currency manager: digits, symbol,
// balances and totals. The currency manager installs itself here; until it does, a
// stand-in answers with no symbol, 2 digits and nothing earned.

#include <string>

namespace framework {

class CurrencyLedger {
public:
    static constexpr int kDefaultDotDigits = 2;

    virtual ~CurrencyLedger() = default;
    virtual int GetDotDigits(int type) = 0;
    virtual std::string GetCurrencySymbol() = 0;
    virtual double GetBalance(int type) = 0;          // rounded to the type's digits
    virtual double GetTotalEarned(int type) = 0;      // not rounded

    static CurrencyLedger& Current();
    // Installs a ledger (not owned; it must outlive its use); none restores the stand-in.
    static void SetCurrent(CurrencyLedger* ledger);
};

}  // namespace framework
