/*
 * Keeps the balance and the lifetime total of each currency type in one process-wide State. Both
 * tables are read from the encrypted store on first use, and a change alters the cached table and
 * then writes it back whole. AddCurrency() updates the balance first and the total second, then
 * calls the caller's callback; listeners hear of it only through a separate
 * RaiseCurrencyChanged(). Init() should come before amounts are added, because the digits it loads
 * decide how they are rounded. Money formatting reads the same figures through the Ledger object.
 */
#include "game/economy/CurrencyManager.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/core/JsonText.h"
#include "framework/config/GameConfigs.h"
#include "framework/config/ModuleReader.h"
#include "framework/data/EncryptedPrefs.h"
#include "framework/money/CurrencyFormat.h"
#include "framework/money/CurrencyLedger.h"
#include "platform/core/Log.h"

namespace game {
namespace {

using framework::CurrencyFormat;
using framework::EncryptedPrefs;
using Amounts = std::map<int, double>;
using Listeners = std::vector<CurrencyManager::Listener>;

struct State {
    // Empty means not loaded yet, which differs from a loaded table without entries; the same
    // holds for the totals.
    std::optional<Amounts> balances;
    std::optional<Amounts> totals;
    framework::CountryExchange countryExchange;
    std::map<int, framework::TypeConfig> typeConfigs;
    bool logEnabled = true;
    // Replaced whole on every change, so a raise walks the list it started with.
    std::shared_ptr<const Listeners> listeners = std::make_shared<const Listeners>();
};

State& S() {
    static State state;
    return state;
}

// {"0": 12.5, ...}: the member names are the types as decimal text.
Amounts ReadAmounts(const char* key) {
    std::string text = EncryptedPrefs::GetString(key, "");
    Amounts amounts;
    if (text.empty()) return amounts;
    nlohmann::json json = platform::ParseJson(text);
    if (!json.is_object()) {
        // Counted as empty; the store keeps it aside before the next write replaces it.
        EncryptedPrefs::NoteUnreadable(key, "no amount table");
        return amounts;
    }
    bool skipped = false;
    for (auto it = json.begin(); it != json.end(); ++it) {
        const std::string& name = it.key();
        int type = 0;
        // The whole name has to be a number that fits an int: "12" gives type 12, while "12a"
        // stops before its end and "99999999999" overflows, so both are skipped.
        auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), type);
        if (ec != std::errc() || end != name.data() + name.size() || !it->is_number()) {
            platform::Log::Error(std::string("Currency: the stored \"") + key + "\" entry \"" + name + "\": " +
                                 it->dump() + " is no amount of a currency type; skipped");
            skipped = true;
            continue;
        }
        amounts[type] = it->get<double>();
    }
    // The next write stores the table without the skipped members: the text as it was
    // goes aside first.
    if (skipped) EncryptedPrefs::NoteUnreadable(key, "members that are no amount of a currency type");
    return amounts;
}

// Replaces the stored table as a whole, so the map passed in must hold all the types and not just
// the changed one.
void WriteAmounts(const char* key, const Amounts& amounts) {
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [type, amount] : amounts) json[std::to_string(type)] = amount;
    EncryptedPrefs::SetString(key, json.dump());
}

// Returns the cached table itself. A caller that changes it must call WriteAmounts() afterwards,
// or the change is lost at the next reload.
Amounts& Balances() {
    State& s = S();
    if (!s.balances) s.balances = ReadAmounts(CurrencyManager::kBalanceKey);
    return *s.balances;
}

Amounts& Totals() {
    State& s = S();
    if (!s.totals) s.totals = ReadAmounts(CurrencyManager::kTotalKey);
    return *s.totals;
}

std::string Number(double value) { return CurrencyFormat::AmountText(value); }

void LogSwitched(const std::string& line) {
    if (S().logEnabled) platform::Log::Info(line);
}

// What money formatting and the tier draw read of this manager.
class Ledger : public framework::CurrencyLedger {
public:
    // Registered while the program's statics are set up, so a ledger is in place before Init() has
    // run; the methods then answer with the default digits.
    Ledger() { framework::CurrencyLedger::SetCurrent(this); }
    int GetDotDigits(int type) override { return CurrencyManager::GetDotDigits(type); }
    std::string GetCurrencySymbol() override { return CurrencyManager::GetCurrencySymbol(); }
    double GetBalance(int type) override { return CurrencyManager::GetBalance(type); }
    double GetTotalEarned(int type) override { return CurrencyManager::GetTotalEarned(type); }
};
Ledger ledger;

}  // namespace

void CurrencyManager::Init() {
    auto config = framework::ReadModule<framework::CurrencyConfig>(framework::GameConfigs::Sources().moduleText,
                                                                   framework::module_names::Currency);
    Init(config, framework::GameConfigs::Language(), framework::GameConfigs::Country());
}

void CurrencyManager::Init(const framework::CurrencyConfig& config, std::string_view language,
                           std::string_view country) {
    // Set again so that this ledger is the current one after Init(), even if another was put in
    // its place since start-up.
    framework::CurrencyLedger::SetCurrent(&ledger);
    State& s = S();
    s.countryExchange = config.SelectExchange(language, country);
    // Without this a second Init() would keep the old digits, because emplace() below does not
    // overwrite an existing entry.
    s.typeConfigs.clear();
    // Taken by value: clamping alters the copy and leaves the caller's configuration as it was.
    for (framework::TypeConfig type : config.typeConfigs) {
        if (type.dotDigits < 0 || type.dotDigits > CurrencyFormat::kMaxDotDigits) {
            platform::Log::Error("Currency type " + std::to_string(type.type) + " has " +
                                 std::to_string(type.dotDigits) + " digits, outside 0 to 15; clamped");
            type.dotDigits = std::clamp(type.dotDigits, 0, CurrencyFormat::kMaxDotDigits);
        }
        if (!s.typeConfigs.emplace(type.type, type).second)
            platform::Log::Error("Currency type " + std::to_string(type.type) +
                                 " is configured more than once; the first one counts");
    }
}

int CurrencyManager::GetDotDigits(int type) {
    auto it = S().typeConfigs.find(type);
    // Also the answer for all types before Init(), when the table is still empty.
    return it == S().typeConfigs.end() ? kDefaultDotDigits : it->second.dotDigits;
}

double CurrencyManager::GetBalance(int type) {
    const Amounts& balances = Balances();
    auto it = balances.find(type);
    if (it == balances.end()) return 0;
    // The stored sum is left as it is and only the result is rounded. This hides binary
    // remainders: 0.1 plus 0.2 is stored as 0.30000000000000004 and reads as 0.3 at two digits.
    return CurrencyFormat::RoundToDigits(it->second, GetDotDigits(type));
}

std::string CurrencyManager::GetBalanceText(int type) { return CurrencyFormat::AmountText(GetBalance(type)); }

// Hands out the live table with unrounded amounts. The reference ends with ReloadFromStore() or
// Reset(), which destroy the map behind it.
const std::map<int, double>& CurrencyManager::GetBalances() { return Balances(); }

const std::map<int, double>& CurrencyManager::GetTotals() { return Totals(); }

double CurrencyManager::GetTotalEarned(int type) {
    const Amounts& totals = Totals();
    auto it = totals.find(type);
    if (it == totals.end()) {
        platform::Log::Info("[Total] Type:" + std::to_string(type) + "  Amount:0");
        return 0;
    }
    LogSwitched("[Total] Type:" + std::to_string(type) + "  Amount:" + Number(it->second));
    return it->second;
}

void CurrencyManager::AddCurrency(int type, double amount, const std::function<void()>& onDone) {
    // Rounded before use, so the balance and the total move by the same amount: at two digits,
    // 1.238 adds 1.24 to both.
    amount = CurrencyFormat::RoundToDigits(amount, GetDotDigits(type));
    Amounts& balances = Balances();
    auto it = balances.find(type);
    if (it != balances.end()) {
        it->second += amount;
    } else {
        balances[type] = amount;
    }
    WriteAmounts(kBalanceKey, balances);
    LogSwitched("[Add] Type:" + std::to_string(type) + "  Amount:" + Number(amount));
    // Comes after the balance is written and before onDone, so the callback finds both tables up
    // to date. Adding 5 and then -3 to an empty type leaves a balance of 2 and a total of 5.
    AddToTotal(type, amount);
    if (onDone) onDone();
}

void CurrencyManager::AddToTotal(int type, double amount) {
    // Written as a negation so that a NaN is turned away too; "amount <= 0" would let it through.
    if (!(amount > 0)) return;  // spending never lowers the total
    Amounts& totals = Totals();
    // A type seen for the first time starts at 0 here. The amount is added as given, so a direct
    // caller does its own rounding.
    double& total = totals[type];
    total += amount;
    WriteAmounts(kTotalKey, totals);
    LogSwitched("[Total] Type:" + std::to_string(type) + "  Amount:" + Number(total));
}

std::string CurrencyManager::GetCurrencySymbol() { return S().countryExchange.symbol; }

const framework::CountryExchange& CurrencyManager::GetCountryExchange() { return S().countryExchange; }

// Builds a new list instead of changing the current one, which a raise may be walking at this
// moment. A listener added twice is called twice.
void CurrencyManager::AddCurrencyChangedListener(const Listener& listener) {
    auto next = std::make_shared<Listeners>(*S().listeners);
    next->push_back(listener);
    S().listeners = std::move(next);
}

void CurrencyManager::RemoveCurrencyChangedListener(const Listener& listener) {
    const Listeners& current = *S().listeners;
    // Searches from the back, so the latest of several equal listeners goes and the earlier ones
    // stay.
    auto last = std::find(current.rbegin(), current.rend(), listener);
    if (last == current.rend()) return;
    auto next = std::make_shared<Listeners>(current);
    // Turns the reverse position into an index: in A, B, A the last A lies 3 steps from rend(),
    // and 3 - 1 gives index 2.
    next->erase(next->begin() + (std::distance(last, current.rend()) - 1));
    S().listeners = std::move(next);
}

void CurrencyManager::AddCurrencyChangedListenerOnce(const Listener& listener) {
    const Listeners& current = *S().listeners;
    if (std::find(current.begin(), current.end(), listener) == current.end()) AddCurrencyChangedListener(listener);
}

void CurrencyManager::RemoveCurrencyChangedListenerIfPresent(const Listener& listener) {
    // An absent listener is already ignored there, so no check is needed first.
    RemoveCurrencyChangedListener(listener);
}

void CurrencyManager::RaiseCurrencyChanged() {
    // Holding the pointer keeps this list alive while listeners add or remove others. A listener
    // removed during the raise may still be called in it; changes count from the next raise.
    std::shared_ptr<const Listeners> snapshot = S().listeners;
    for (const Listener& listener : *snapshot) listener();
}

void CurrencyManager::SetLogEnabled(bool enabled) { S().logEnabled = enabled; }

void CurrencyManager::ReloadFromStore() {
    State& s = S();
    // Drops the cache without writing it, so the next access reads the store again. References
    // from GetBalances() and GetTotals() must not be used past this point.
    s.balances.reset();
    s.totals.reset();
}

// Clears the state in memory only; the stored amounts stay and are loaded again on next use.
void CurrencyManager::Reset() {
    State& s = S();
    s.balances.reset();
    s.totals.reset();
    s.countryExchange = {};
    s.typeConfigs.clear();
    s.logEnabled = true;
    s.listeners = std::make_shared<const Listeners>();
}

}  // namespace game
