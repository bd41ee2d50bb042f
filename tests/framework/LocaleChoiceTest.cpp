/*
 * Checks how a language and a country pick an entry from lists whose entries carry comma-separated
 * codes. Texts, exchanges and low prices share one order: a language match anywhere in the list,
 * then a country match, then the first entry. Payment channels go by country alone, with the same
 * fallback to the first entry. An empty list gives an empty or zero choice and logs an error.
 */
#include "framework/config/LocaleChoice.h"

#include <gtest/gtest.h>

#include "framework/config/CurrencyConfig.h"
#include "framework/config/LowPriceConfig.h"
#include "framework/config/WithdrawConfig.h"
#include "platform/core/Log.h"

using namespace framework;

// The list is lower-cased before comparing, and a piece has to equal the whole key: "e" does not
// match "en", and "pt-BR" is a single piece. An empty key matches nothing, not even the empty
// piece in "en,,us".
TEST(LocaleChoiceTest, CodePiecesAreSplitAtCommasLowerCasedAndNotTrimmed) {
    struct Case {
        const char* codes;
        const char* key;
        bool match;
    };
    const Case cases[] = {
        {"en,us", "us", true},   {"PT,BR", "pt", true}, {"PT,BR", "br", true},  {"pt-BR", "pt", false},
        {"en, us", "us", false}, {"en, us", " us", true}, {"en,us", "e", false}, {"", "", false},
        {"en,,us", "", false},   {"de", "de", true},
    };
    for (const Case& c : cases) EXPECT_EQ(CodeListContains(c.codes, c.key), c.match) << c.codes << " / " << c.key;
}

TEST(LocaleChoiceTest, WithdrawTextsGoByLanguageThenCountryThenFirst) {
    WithdrawConfig config;
    // The blank in "es, mx" is deliberate: the second piece is " mx", so this entry can be reached
    // by language but not by country.
    config.txt = {WithdrawText{"en,us", "1 USD"}, WithdrawText{"pt,br", "5 BRL"}, WithdrawText{"es, mx", "20 MXN"}};
    struct Case {
        const char* language;
        const char* country;
        const char* chosenCode;
    };
    const Case cases[] = {
        {"pt", "US", "pt,br"},   // language first, even against the country
        {"de", "US", "en,us"},   // then the country, lower-cased
        {"de", "fr", "en,us"},   // then the first entry
        {"DE", "BR", "pt,br"},   // the language is lower-cased too
        {"fr", "mx", "en,us"},   // " mx" after the blank never matches
        {"", "", "en,us"},       // no language, no user record
    };
    for (const Case& c : cases) {
        // One config serves all cases, so each selection has to replace the text left by the one
        // before.
        config.SelectLocalText(c.language, c.country);
        EXPECT_EQ(config.localWithdrawTxt.code, c.chosenCode) << c.language << "/" << c.country;
    }
    platform::LogCapture log;
    config.SelectLocalText("de", "us");
    EXPECT_TRUE(log.Contains("当前语言：de"));
    EXPECT_TRUE(log.Contains("当前国家：us"));
}

TEST(LocaleChoiceTest, ExchangeAndLowPriceChooseTheSameWay) {
    CurrencyConfig currency;
    currency.countryExchanges = {CountryExchange{"en,us", 1, "$"}, CountryExchange{"PT,BR", 5.2f, "R$"},
                                 CountryExchange{"pt-BR", 5, "X"}};
    EXPECT_EQ(currency.SelectExchange("pt", "").symbol, "R$");
    // No entry has "de", so the country decides; "br" is found in "PT,BR" once that list is
    // lower-cased.
    EXPECT_EQ(currency.SelectExchange("de", "br").symbol, "R$");
    EXPECT_EQ(currency.SelectExchange("de", "jp").symbol, "$");

    LowPriceConfig lowPrice;
    // The language "pt" wins with 0.3 although an entry for another language stands first.
    lowPrice.Select({LowPriceEntry{"en,es", 0.5}, LowPriceEntry{"PT,br", 0.3}}, "pt", "us");
    EXPECT_DOUBLE_EQ(lowPrice.GetPrice(), 0.3);
    lowPrice.Select({LowPriceEntry{"en,es", 0.5}, LowPriceEntry{"PT,br", 0.3}}, "ja", "BR");
    EXPECT_DOUBLE_EQ(lowPrice.GetPrice(), 0.3);
    lowPrice.Select({LowPriceEntry{"en,es", 0.5}, LowPriceEntry{"PT,br", 0.3}}, "ja", "jp");
    EXPECT_DOUBLE_EQ(lowPrice.GetPrice(), 0.5);
}

TEST(LocaleChoiceTest, SupportedChannelsGoByCountryThenFirstEntry) {
    WithdrawConfig config;
    // The country is lower-cased on both sides: "BR" finds "br", and "ru" finds "RU".
    config.withdrawTypeOfCountry = {
        CountryWithdrawTypes{"us", {AccountType::PayPal, AccountType::CashApp}},
        CountryWithdrawTypes{"br", {AccountType::Pix, AccountType::PagBank}},
        CountryWithdrawTypes{"RU", {AccountType::Sberbank}},
    };
    struct Case {
        const char* country;
        std::vector<AccountType> types;
    };
    const Case cases[] = {
        {"BR", {AccountType::Pix, AccountType::PagBank}},
        {"ru", {AccountType::Sberbank}},
        {"de", {AccountType::PayPal, AccountType::CashApp}},  // not listed: the first entry
        {"", {AccountType::PayPal, AccountType::CashApp}},    // no user record
    };
    for (const Case& c : cases) EXPECT_EQ(config.SupportedAccountTypes(c.country), c.types) << c.country;
}

TEST(LocaleChoiceTest, EmptyListsAreLoggedAndGiveEmptyChoices) {
    platform::LogCapture log;
    WithdrawConfig withdraw;
    // A leftover from an earlier selection must be cleared, or an empty list would go on showing
    // the old text.
    withdraw.localWithdrawTxt.code = "stale";
    withdraw.SelectLocalText("en", "us");
    EXPECT_EQ(withdraw.localWithdrawTxt.code, "");
    EXPECT_TRUE(withdraw.SupportedAccountTypes("us").empty());
    EXPECT_EQ(CurrencyConfig{}.SelectExchange("en", "us").symbol, "");
    LowPriceConfig lowPrice;
    lowPrice.Select({}, "en", "us");
    // With no entry to fall back on, the price is 0, so callers can receive 0 as well as a
    // configured price.
    EXPECT_EQ(lowPrice.GetPrice(), 0);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "no texts"));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "no payment channels"));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "no exchange"));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "low-price list is empty"));
}
