#pragma once
// The "withdraw" module: the withdraw items, the payment channels of each country and the
// withdraw texts of each language or country. Loaded by the withdraw manager; the stored
// withdraw state and accounts are the manager's.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "framework/config/AccountType.h"

namespace framework {

struct WithdrawItemConfig {
    int id = 0;
    double amount = 0;        // paid out
    int multipleAdCount = 0;  // ads to watch in the multiple phase
    int multiple = 0;         // payout multiplier after those ads
    bool isMultipleAdOn = false;
    int multipleDuration = 0;  // minutes
    bool autoPay = false;      // paid through the back-end on completion
    bool popWheel = false;     // the wheel opens after confirmation
    // [condition type, target]: condition types Level 0, Collect 1, Watch 2, Login 3.
    std::vector<std::array<int, 2>> task;
};

struct CountryWithdrawTypes {
    std::string country;
    std::vector<AccountType> supportType;
};

struct WithdrawText {
    std::string code;  // comma-separated language and country codes
    std::string exchangeRate;
    std::string exchangeTarget;
    std::string accTips;
    std::string welComeTips;
    std::string welComeTips1;
    std::string verSucTips;
};

struct WithdrawConfig {
    std::vector<WithdrawItemConfig> withdrawList;  // in display order
    std::vector<CountryWithdrawTypes> withdrawTypeOfCountry;
    std::vector<WithdrawText> txt;
    WithdrawText localWithdrawTxt;  // set by SelectLocalText
    int guideLevel = 0;

    // localWithdrawTxt = the text for the device language, else the user's country, else
    // the first text; with no text at all, logged, and empty texts.
    void SelectLocalText(std::string_view language, std::string_view country);
    // The channels of the first entry whose country, lower-cased, equals the user's
    // country, else of the first entry; none (logged) when no country is listed.
    std::vector<AccountType> SupportedAccountTypes(std::string_view country) const;
};

void from_json(const nlohmann::json& j, WithdrawItemConfig& c);
void from_json(const nlohmann::json& j, CountryWithdrawTypes& c);
void from_json(const nlohmann::json& j, WithdrawText& c);
void to_json(nlohmann::json& j, const WithdrawText& c);
void from_json(const nlohmann::json& j, WithdrawConfig& c);

}  // namespace framework
