#include "framework/config/WithdrawConfig.h"

#include <nlohmann/json.hpp>

#include "framework/config/LocaleChoice.h"
#include "platform/core/JsonFields.h"
#include "platform/core/Log.h"

namespace framework {

using platform::json_fields::BeginRecord;
using platform::json_fields::Read;

void WithdrawConfig::SelectLocalText(std::string_view language, std::string_view country) {
    int index = SelectByLocale(txt, [](const WithdrawText& t) { return t.code; }, language, country);
    if (index < 0) {
        platform::Log::Error("The withdraw configuration has no texts; the withdraw texts stay empty");
        localWithdrawTxt = {};
        return;
    }
    localWithdrawTxt = txt[static_cast<std::size_t>(index)];
}

std::vector<AccountType> WithdrawConfig::SupportedAccountTypes(std::string_view country) const {
    if (withdrawTypeOfCountry.empty()) {
        platform::Log::Error("The withdraw configuration lists no payment channels; none is offered");
        return {};
    }
    std::string lowerCountry = ToLowerAscii(country);
    for (const CountryWithdrawTypes& entry : withdrawTypeOfCountry)
        if (!lowerCountry.empty() && ToLowerAscii(entry.country) == lowerCountry) return entry.supportType;
    return withdrawTypeOfCountry.front().supportType;
}

void from_json(const nlohmann::json& j, WithdrawItemConfig& c) {
    if (!BeginRecord(j, "WithdrawItemConfig")) return;
    Read(j, "id", c.id);
    Read(j, "amount", c.amount);
    Read(j, "multipleAdCount", c.multipleAdCount);
    Read(j, "multiple", c.multiple);
    Read(j, "isMultipleAdOn", c.isMultipleAdOn);
    Read(j, "multipleDuration", c.multipleDuration);
    Read(j, "autoPay", c.autoPay);
    Read(j, "popWheel", c.popWheel);
    Read(j, "task", c.task);
}

void from_json(const nlohmann::json& j, CountryWithdrawTypes& c) {
    if (!BeginRecord(j, "CountryWithdrawTypes")) return;
    Read(j, "country", c.country);
    Read(j, "supportType", c.supportType);
}

void from_json(const nlohmann::json& j, WithdrawText& c) {
    if (!BeginRecord(j, "WithdrawText")) return;
    Read(j, "code", c.code);
    Read(j, "exchangeRate", c.exchangeRate);
    Read(j, "exchangeTarget", c.exchangeTarget);
    Read(j, "accTips", c.accTips);
    Read(j, "welComeTips", c.welComeTips);
    Read(j, "welComeTips1", c.welComeTips1);
    Read(j, "verSucTips", c.verSucTips);
}

void to_json(nlohmann::json& j, const WithdrawText& c) {
    j = {{"code", c.code},       {"exchangeRate", c.exchangeRate}, {"exchangeTarget", c.exchangeTarget},
         {"accTips", c.accTips}, {"welComeTips", c.welComeTips},   {"welComeTips1", c.welComeTips1},
         {"verSucTips", c.verSucTips}};
}

void from_json(const nlohmann::json& j, WithdrawConfig& c) {
    if (!BeginRecord(j, "WithdrawConfig")) return;
    Read(j, "withdrawList", c.withdrawList);
    Read(j, "withdrawTypeOfCountry", c.withdrawTypeOfCountry);
    Read(j, "txt", c.txt);
    Read(j, "guideLevel", c.guideLevel);
}

}  // namespace framework
