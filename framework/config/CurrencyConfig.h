#pragma once
// The "currency" module: exchanges per language or country, and the decimal places of
// each currency type. Loaded by the currency manager.

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace framework {

struct CountryExchange {
    std::string code;  // comma-separated language and country codes
    float exchangeRate = 0;
    std::string symbol;  // shown before amounts
};

struct TypeConfig {
    int type = 0;  // 0 is the cash currency
    int dotDigits = 0;
};

struct CurrencyConfig {
    std::vector<CountryExchange> countryExchanges;
    std::vector<TypeConfig> typeConfigs;

    // The exchange for the device language, else for the user's country, else the first
    // one. With no exchange at all: logged, and an exchange without a symbol.
    CountryExchange SelectExchange(std::string_view language, std::string_view country) const;
};

void from_json(const nlohmann::json& j, CountryExchange& c);
void from_json(const nlohmann::json& j, TypeConfig& c);
void from_json(const nlohmann::json& j, CurrencyConfig& c);

}  // namespace framework
