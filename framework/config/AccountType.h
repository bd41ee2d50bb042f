#pragma once
// The payment channel of a withdraw account, stored and sent as its number (there is no
// channel 0).

#include <optional>
#include <string>
#include <string_view>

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

// The member name ("PayPal"); a number without a member gives its decimal text.
std::string AccountTypeName(AccountType type);
// The member of that name (exactly as spelled), none for any other text.
std::optional<AccountType> AccountTypeFromName(std::string_view name);

}  // namespace framework
