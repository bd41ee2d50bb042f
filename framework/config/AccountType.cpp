#include "framework/config/AccountType.h"

#include <array>
#include <utility>

namespace framework {
namespace {

constexpr std::array<std::pair<AccountType, std::string_view>, 25> kNames{{
    {AccountType::None, "None"},
    {AccountType::AmericanExpress, "AmericanExpress"},
    {AccountType::CashApp, "CashApp"},
    {AccountType::Convenience, "Convenience"},
    {AccountType::DANA, "DANA"},
    {AccountType::DOKU, "DOKU"},
    {AccountType::Elo, "Elo"},
    {AccountType::GooglePay, "GooglePay"},
    {AccountType::GoPay, "GoPay"},
    {AccountType::Maestro, "Maestro"},
    {AccountType::Mastercard, "Mastercard"},
    {AccountType::MercadoPago, "MercadoPago"},
    {AccountType::MOMO, "MOMO"},
    {AccountType::OnlineBankingIndia, "OnlineBankingIndia"},
    {AccountType::OVO, "OVO"},
    {AccountType::OXOX, "OXOX"},
    {AccountType::PagBank, "PagBank"},
    {AccountType::PayPal, "PayPal"},
    {AccountType::Paytm, "Paytm"},
    {AccountType::PhonePe, "PhonePe"},
    {AccountType::Pix, "Pix"},
    {AccountType::QlWl, "QlWl"},
    {AccountType::Sberbank, "Sberbank"},
    {AccountType::Viettel, "Viettel"},
    {AccountType::Visa, "Visa"},
}};

}  // namespace

std::string AccountTypeName(AccountType type) {
    for (const auto& [value, name] : kNames)
        if (value == type) return std::string(name);
    return std::to_string(static_cast<int>(type));
}

std::optional<AccountType> AccountTypeFromName(std::string_view name) {
    for (const auto& [value, member] : kNames)
        if (member == name) return value;
    return std::nullopt;
}

}  // namespace framework
