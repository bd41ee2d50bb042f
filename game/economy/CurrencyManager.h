#pragma once
// The player's money in reward mode: the balance and the total ever earned of each
// currency type (0 is the cash currency), the exchange chosen for the player's language or
// country, and the decimal places of each type. Balances and totals are loaded from the
// encrypted store on first use and written through whole on every change. Main thread.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/config/CurrencyConfig.h"
#include "platform/core/Delegate.h"

namespace game {

class CurrencyManager {
public:
    using Listener = platform::Delegate<>;

    static constexpr const char* kBalanceKey = "Currency";
    static constexpr const char* kTotalKey = "TotalCurrency";
    static constexpr int kDefaultDotDigits = 2;

    // Chooses the exchange and the currency types from the "currency" module, the device
    // language and the user's country. Without the module or an exchange: logged, no
    // symbol and 2 digits for every type.
    static void Init();
    static void Init(const framework::CurrencyConfig& config, std::string_view language, std::string_view country);

    static int GetDotDigits(int type);
    // The balance rounded to the type's digits; 0 for a type without one.
    static double GetBalance(int type);
    static std::string GetBalanceText(int type);
    static const std::map<int, double>& GetBalances();
    static const std::map<int, double>& GetTotals();
    // Not rounded; 0 for a type without one.
    static double GetTotalEarned(int type);
    // Adds a signed amount rounded to the type's digits (negative to spend, which may
    // leave the balance below 0), counts it toward the total when positive, then onDone.
    // Raises no notice: the caller does when the views should follow.
    static void AddCurrency(int type, double amount, const std::function<void()>& onDone = {});
    static void AddToTotal(int type, double amount);
    static std::string GetCurrencySymbol();
    static const framework::CountryExchange& GetCountryExchange();

    static void AddCurrencyChangedListener(const Listener& listener);
    static void RemoveCurrencyChangedListener(const Listener& listener);
    static void AddCurrencyChangedListenerOnce(const Listener& listener);
    static void RemoveCurrencyChangedListenerIfPresent(const Listener& listener);
    static void RaiseCurrencyChanged();

    // Gates the "[Add]" and "[Total]" lines; on from the start.
    static void SetLogEnabled(bool enabled);

    // The balances and totals as the store holds them, after a transaction that did not
    // stand (read again on next use).
    static void ReloadFromStore();
    // Forgets what was loaded and chosen, as a restart does (tests).
    static void Reset();
};

}  // namespace game
