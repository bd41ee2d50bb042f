#include "framework/money/CurrencyLedger.h"

#include "platform/core/Log.h"

namespace framework {
namespace {

// Answers while no currency manager is installed; says so once, so a missing wiring shows.
class StandInLedger : public CurrencyLedger {
public:
    int GetDotDigits(int) override {
        Warn();
        return kDefaultDotDigits;
    }
    std::string GetCurrencySymbol() override {
        Warn();
        return {};
    }
    double GetBalance(int) override {
        Warn();
        return 0;
    }
    double GetTotalEarned(int) override {
        Warn();
        return 0;
    }

private:
    void Warn() {
        // One flag serves all four queries, so a single warning is logged whichever comes first.
        if (warned_) return;
        warned_ = true;
        platform::Log::Warning("No currency manager yet: amounts use 2 digits, no symbol and nothing earned");
    }
    bool warned_ = false;
};

CurrencyLedger* installed = nullptr;

}  // namespace

CurrencyLedger& CurrencyLedger::Current() {
    // Being static, it keeps its warned flag when a ledger is installed and later removed.
    static StandInLedger standIn;
    return installed ? *installed : standIn;
}

void CurrencyLedger::SetCurrent(CurrencyLedger* ledger) { installed = ledger; }

}  // namespace framework
