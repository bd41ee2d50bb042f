#include "framework/config/CurrencyConfig.h"

#include <nlohmann/json.hpp>

#include "framework/config/LocaleChoice.h"
#include "platform/core/JsonFields.h"
#include "platform/core/Log.h"

namespace framework {

using platform::json_fields::BeginRecord;
using platform::json_fields::Read;

CountryExchange CurrencyConfig::SelectExchange(std::string_view language, std::string_view country) const {
    int index = SelectByLocale(countryExchanges, [](const CountryExchange& e) { return e.code; }, language, country);
    if (index < 0) {
        platform::Log::Error("The currency configuration has no exchange; amounts are shown without a symbol");
        return {};
    }
    return countryExchanges[static_cast<std::size_t>(index)];
}

void from_json(const nlohmann::json& j, CountryExchange& c) {
    if (!BeginRecord(j, "CountryExchange")) return;
    Read(j, "code", c.code);
    Read(j, "exchangeRate", c.exchangeRate);
    Read(j, "symbol", c.symbol);
}

void from_json(const nlohmann::json& j, TypeConfig& c) {
    if (!BeginRecord(j, "TypeConfig")) return;
    Read(j, "type", c.type);
    Read(j, "dotDigits", c.dotDigits);
}

void from_json(const nlohmann::json& j, CurrencyConfig& c) {
    if (!BeginRecord(j, "CurrencyConfig")) return;
    Read(j, "countryExchanges", c.countryExchanges);
    Read(j, "typeConfigs", c.typeConfigs);
}

}  // namespace framework
