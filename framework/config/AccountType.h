#pragma once
// The payment channel of a withdraw account, stored and sent as its number (there is no
// channel 0); the selected channel and the per-channel account keys use its member name.

#include <string>
#include <string_view>
#include <utility>

#include "framework/data/EnumNames.h"

namespace framework {

enum class AccountType : int {
    None = -1,
    AmericanExpress = 1,
    CashApp = 2,
    Convenience = 3,
    DANA = 4,
    DOKU = 5,
    Elo = 6,
    GooglePay = 7,
    GoPay = 8,
    Maestro = 9,
    Mastercard = 10,
    MercadoPago = 11,
    MOMO = 12,
    OnlineBankingIndia = 13,
    OVO = 14,
    OXOX = 15,
    PagBank = 16,
    PayPal = 17,
    Paytm = 18,
    PhonePe = 19,
    Pix = 20,
    QlWl = 21,
    Sberbank = 22,
    Viettel = 23,
    Visa = 24,
};

template <>
struct EnumNames<AccountType> {
    static constexpr std::pair<AccountType, std::string_view> entries[] = {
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
    };
};

// The member name ("PayPal"); a number without a member gives its decimal text, as enum
// names do.
std::string AccountTypeName(AccountType type);

}  // namespace framework
