/*
 * Checks how currency amounts are rounded, kept, stored and shown, and what happens when the
 * stored tables are damaged. Each test works on a temporary store through the encrypted
 * preferences, and reads the raw store where the exact stored text matters. The manager holds its
 * state in statics and loads its tables on first use, so the fixture resets it around each test
 * and a restart is played by resetting it and reopening the store. Text placed in the store
 * beneath the manager counts only after such a restart.
 */
#include "game/economy/CurrencyManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/config/GameConfigs.h"
#include "framework/data/EncryptedPrefs.h"
#include "framework/data/ValueCipher.h"
#include "framework/money/CurrencyFormat.h"
#include "platform/core/Log.h"
#include "tests/support/TempStore.h"

using framework::CurrencyConfig;
using framework::CurrencyFormat;
using framework::EncryptedPrefs;
using game::CurrencyManager;
using nlohmann::json;

namespace {

// The first exchange is also the fallback when nothing matches. The second has its code in upper
// case and the third is joined by a dash, for the matching rules. Type 7 is left out on purpose,
// to show the default of two digits.
CurrencyConfig Config() {
    CurrencyConfig config;
    config.countryExchanges = {{"en,us", 1, "$"}, {"PT,BR", 5.2f, "R$"}, {"pt-BR", 5, "X"}};
    config.typeConfigs = {{0, 2}, {1, 0}, {2, 4}};
    return config;
}

// The store is a member, so it is open before SetUp and closes after TearDown. The manager is thus
// always reset while its store still exists.
class CurrencyManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        CurrencyManager::Reset();
        CurrencyManager::Init(Config(), "en", "US");
    }
    void TearDown() override {
        CurrencyManager::Reset();
        // One test installs sources that refer to its own local variables. They must be replaced
        // before anything else reads a config.
        framework::GameConfigs::SetSources(framework::ConfigSources::Sdk());
    }
    // A restart: the next use loads from the store again.
    void Restart() {
        CurrencyManager::Reset();
        store.Reopen();
        EncryptedPrefs::UseStore(nullptr);  // what the store found unreadable belongs to the last run
        CurrencyManager::Init(Config(), "en", "US");
    }
    // The default is the JSON word null, so a missing key parses to a null value; an empty text
    // would make the parser throw.
    json Stored(const char* key) { return json::parse(EncryptedPrefs::GetString(key, "null")); }

    testing_support::TempStore store;
};

}  // namespace

TEST_F(CurrencyManagerTest, AddsAmountsRoundedHalfToEvenAtTheTypesDigits) {
    struct Case {
        int type;
        double amount;
        double added;
    };
    // Ties are judged on the decimal number as written: 2.675 is slightly less than that in
    // binary, yet it gives 2.68. With two digits 0.125 and 0.145 go down to the even digit and
    // 0.135 goes up.
    const Case cases[] = {
        {0, 0.125, 0.12}, {0, 0.135, 0.14}, {0, 0.145, 0.14}, {0, 2.675, 2.68},  // 2 digits
        {0, 1e16, 1e16},  {0, 3.3e17, 3.3e17},                                     // left as they are
        {1, 2.5, 2},      {1, 3.5, 4},                                              // 0 digits
        {2, 0.12345, 0.1234}, {2, 0.12355, 0.1236},                                 // 4 digits
        {7, 0.125, 0.12},                                                           // unknown type: 2 digits
    };
    for (const Case& c : cases) {
        // The lookup throws for a type that has no entry yet, so its presence is tested first.
        double before = CurrencyManager::GetBalances().count(c.type) ? CurrencyManager::GetBalances().at(c.type) : 0;
        bool done = false;
        CurrencyManager::AddCurrency(c.type, c.amount, [&] { done = true; });
        // The callback has to run before AddCurrency returns, as no frame or wait follows.
        EXPECT_TRUE(done);
        EXPECT_DOUBLE_EQ(CurrencyManager::GetBalances().at(c.type) - before, c.added)
            << c.amount << " of type " << c.type;
        // Starting each case from zero keeps the difference exact. Next to 1e16 a double can only
        // move in steps of 2, so cents would vanish.
        CurrencyManager::AddCurrency(c.type, -CurrencyManager::GetBalances().at(c.type));  // back to 0
    }
    EXPECT_EQ(CurrencyManager::GetDotDigits(7), 2);
    // Reading a type that was never credited gives zero and is no error.
    EXPECT_EQ(CurrencyManager::GetBalance(9), 0);
}

TEST_F(CurrencyManagerTest, SpendingMayGoBelowZeroAndNeverLowersTheTotal) {
    // 3 - 5 leaves a balance of -2, while the total counts only what came in and stays at 3.
    CurrencyManager::AddCurrency(0, 3);
    CurrencyManager::AddCurrency(0, -5);
    EXPECT_DOUBLE_EQ(CurrencyManager::GetBalance(0), -2);
    EXPECT_DOUBLE_EQ(CurrencyManager::GetTotalEarned(0), 3);
    // A zero or negative amount is ignored, so no caller can lower the total this way.
    CurrencyManager::AddToTotal(0, 0);
    CurrencyManager::AddToTotal(0, -1);
    EXPECT_DOUBLE_EQ(CurrencyManager::GetTotalEarned(0), 3);
    CurrencyManager::AddToTotal(0, 0.005);  // totals are not rounded
    EXPECT_DOUBLE_EQ(CurrencyManager::GetTotalEarned(0), 3.005);
}

TEST_F(CurrencyManagerTest, BalancesAndTotalsRoundTripThroughTheStoreAsTypeKeyedObjects) {
    CurrencyManager::AddCurrency(0, 12.5);
    CurrencyManager::AddCurrency(2, 0.25);
    CurrencyManager::AddCurrency(0, -2.5);
    // The balance of type 0 is 12.5 - 2.5 = 10, but its total stays 12.5. The type numbers become
    // text keys, as JSON allows no others.
    EXPECT_EQ(Stored(CurrencyManager::kBalanceKey), json::parse(R"({"0": 10.0, "2": 0.25})"));
    EXPECT_EQ(Stored(CurrencyManager::kTotalKey), json::parse(R"({"0": 12.5, "2": 0.25})"));
    // The stored key is the enciphered one, with the string tag.
    EXPECT_EQ(store.Raw().GetString("Currency", "<absent>"), "<absent>");
    EXPECT_EQ(store.Raw().GetString(EncryptedPrefs::StoredKey("Currency"), "").substr(0, 1), "2");

    Restart();
    EXPECT_DOUBLE_EQ(CurrencyManager::GetBalance(0), 10);
    EXPECT_DOUBLE_EQ(CurrencyManager::GetBalance(2), 0.25);
    EXPECT_DOUBLE_EQ(CurrencyManager::GetTotalEarned(0), 12.5);

    // A table written by an earlier version reads the same way.
    EncryptedPrefs::SetString(CurrencyManager::kBalanceKey, R"({"0":7.25,"3":1})");
    // The manager still holds its own tables in memory, so the text just written is seen only
    // after a restart.
    Restart();
    // The whole table is replaced: type 2 from before is gone, and type 3 is kept although the
    // config does not list it.
    EXPECT_EQ(CurrencyManager::GetBalances(), (std::map<int, double>{{0, 7.25}, {3, 1}}));
    EXPECT_EQ(CurrencyFormat::GetCashBalanceString(), "7.25");
}

TEST_F(CurrencyManagerTest, DamagedStoredTablesAreLoggedAndNotLost) {
    // The balance table is cut off and cannot be read at all, while the total table parses but has
    // one bad key and one bad value. The first is given up whole, the second only loses those two
    // entries.
    EncryptedPrefs::SetString(CurrencyManager::kBalanceKey, "[1, 2");
    EncryptedPrefs::SetString(CurrencyManager::kTotalKey, R"({"0": 4, "x": 1, "1": "two"})");
    Restart();
    // The capture may start after the restart, because the tables are loaded, and their faults
    // logged, by the first read below.
    platform::LogCapture log;
    EXPECT_EQ(CurrencyManager::GetBalance(0), 0);
    EXPECT_DOUBLE_EQ(CurrencyManager::GetTotalEarned(0), 4);  // the readable entry is kept
    EXPECT_EQ(CurrencyManager::GetTotals().size(), 1u);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "no amount table"));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "\"x\""));
    // One credit writes both tables, so both damaged texts are at stake here.
    CurrencyManager::AddCurrency(0, 1);
    // Both stored texts survive the write that replaces them, aside.
    EXPECT_EQ(EncryptedPrefs::GetString("Currency_unreadable"), "[1, 2");
    EXPECT_EQ(EncryptedPrefs::GetString("TotalCurrency_unreadable"), R"({"0": 4, "x": 1, "1": "two"})");
    // The readable 4 was carried on, and the credit makes it 5. The bad entries are gone from the
    // live table and remain only in the copy.
    EXPECT_EQ(EncryptedPrefs::GetString(CurrencyManager::kTotalKey), R"({"0":5.0})");
}

TEST_F(CurrencyManagerTest, ABalanceWithADamagedTypeTagSurvivesACredit) {
    CurrencyManager::AddCurrency(0, 12.5);
    const std::string balanceKey = EncryptedPrefs::StoredKey(CurrencyManager::kBalanceKey);
    // Appends the stored text from its second character on, so only the type tag changes and the
    // enciphered part stays intact.
    const std::string damaged = std::string("9").append(store.Raw().GetString(balanceKey), 1);
    store.Raw().SetString(balanceKey, damaged);
    Restart();
    platform::LogCapture log;
    // Read three times so that the count of log lines below shows the fault is reported once and
    // not on every read.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(CurrencyManager::GetBalance(0), 0);
    CurrencyManager::AddCurrency(0, 1);
    // Compared in the raw store, since the copy keeps the damaged tag and has to match the old
    // value character by character.
    EXPECT_EQ(store.Raw().GetString(EncryptedPrefs::StoredKey("Currency_unreadable")), damaged);
    // The unreadable balance counts as zero, so the credit starts a fresh table.
    EXPECT_DOUBLE_EQ(CurrencyManager::GetBalance(0), 1);
    int lines = 0;
    for (const auto& line : log.Lines()) lines += line.text.find("\"Currency\"") != std::string::npos;
    EXPECT_EQ(lines, 2);  // the fault once, and where its value went
}

// A table that deciphers to bytes that are not UTF-8 text is damaged, even where the
// bytes with the bad ones replaced would read as JSON: it must not read as that other
// table and then be written over with no copy.
TEST_F(CurrencyManagerTest, ABalanceThatDeciphersToNoTextSurvivesACredit) {
    const std::string balanceKey = EncryptedPrefs::StoredKey(CurrencyManager::kBalanceKey);
    // The bad byte sits in a key in the first text and in a value in the second, where a readable
    // 12.5 stands beside it. Even that amount must not be taken over. In such literals the escape
    // must not be followed by another hex digit, which would become part of it.
    for (const char* text : {"{\"0\xd9: 12.5, *3\": 1}", "{\"0\": 12.5, \"note\": \"caf\xe9\"}"}) {
        // The type tag appended, not prepended to a temporary: GCC 12 misreads the latter at -O3.
        std::string damaged = "2";
        damaged += framework::ValueCipher::Encrypt(text);
        // Clears the copy set aside in the previous round, so the one found below must come from
        // this text.
        store.Raw().DeleteAll();
        store.Raw().SetString(balanceKey, damaged);
        Restart();
        platform::LogCapture log;
        // This read loads the table, so it has to come after the capture has started.
        EXPECT_EQ(CurrencyManager::GetBalances().size(), 0u) << text;
        EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "\"Currency\"")) << text;
        CurrencyManager::AddCurrency(0, 1);
        EXPECT_EQ(store.Raw().GetString(EncryptedPrefs::StoredKey("Currency_unreadable")), damaged) << text;
        EXPECT_DOUBLE_EQ(CurrencyManager::GetBalance(0), 1) << text;
    }
}

TEST_F(CurrencyManagerTest, ExchangeGoesByLanguageThenCountryThenFirst) {
    struct Case {
        const char* language;
        const char* country;
        const char* symbol;
    };
    // In the first case the country would match the first exchange, but the language finds the
    // second before the country is tried. Upper and lower case do not matter on either side.
    const Case cases[] = {
        {"pt", "US", "R$"},  // the code is lower-cased; language first
        {"de", "BR", "R$"},  // then the country
        {"de", "", "$"},     // no user record: the first exchange
        {"PT-br", "xx", "X"},  // a code written pt-BR is one whole piece
    };
    for (const Case& c : cases) {
        CurrencyManager::Init(Config(), c.language, c.country);
        EXPECT_EQ(CurrencyManager::GetCurrencySymbol(), c.symbol) << c.language << "/" << c.country;
    }
    CurrencyConfig dashed;
    dashed.countryExchanges = {{"en,us", 1, "$"}, {"pt-BR", 5, "X"}};
    CurrencyManager::Init(dashed, "pt", "xx");  // pt is no piece of pt-BR
    // Neither code matches, so the first exchange applies. Splitting at the dash would have found
    // pt and shown X.
    EXPECT_EQ(CurrencyFormat::FormatWithSymbol(1234.5, 0), "$1234.5");
}

TEST_F(CurrencyManagerTest, WithoutTheModuleOrAUserRecordNoSymbolAndTwoDigits) {
    // The source below refers to this map, so a module added later is found by the next Init
    // without installing the sources again.
    std::map<std::string, std::string> modules;
    framework::GameConfigs::SetSources({[&](std::string_view name) -> std::optional<std::string> {
                                            auto it = modules.find(std::string(name));
                                            if (it == modules.end()) return std::nullopt;
                                            return it->second;
                                        },
                                        [] { return std::string("de"); }, [] { return std::string(); }});
    platform::LogCapture log;
    CurrencyManager::Init();
    EXPECT_EQ(CurrencyManager::GetCurrencySymbol(), "");
    EXPECT_EQ(CurrencyManager::GetDotDigits(0), 2);
    // The amount is still rounded to the default two digits, with nothing in front of it.
    EXPECT_EQ(CurrencyFormat::FormatWithSymbol(0.125, 0), "0.12");
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "\"currency\" is missing"));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "no exchange"));

    // Type 0 is listed twice and type 1 asks for 40 digits. Both are logged, and neither keeps the
    // rest of the module from being used.
    modules["currency"] = json{{"countryExchanges", {{{"code", "br"}, {"symbol", "R$"}}}},
                               {"typeConfigs", {{{"type", 0}, {"dotDigits", 3}}, {{"type", 0}, {"dotDigits", 1}},
                                                {{"type", 1}, {"dotDigits", 40}}}}}
                              .dump();
    CurrencyManager::Init();
    EXPECT_EQ(CurrencyManager::GetCurrencySymbol(), "R$");  // the only exchange
    EXPECT_EQ(CurrencyManager::GetDotDigits(0), 3);          // the first record of a type counts
    EXPECT_EQ(CurrencyManager::GetDotDigits(1), 15);         // clamped
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "more than once"));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "outside 0 to 15"));
}

TEST_F(CurrencyManagerTest, MoneyTextsAndTheTierDrawReadThisManager) {
    CurrencyManager::Init(Config(), "pt", "");
    CurrencyManager::AddCurrency(0, 1234.5);
    // The exchange has the rate 5.2, yet the amount is printed as it is: the format takes only the
    // symbol from it.
    EXPECT_EQ(CurrencyFormat::FormatWithSymbol(1234.5, 0), "R$1234.5");
    EXPECT_EQ(CurrencyFormat::FormatWithIcon(2000000, 0), "<sprite=0>2000000");
    EXPECT_EQ(CurrencyFormat::GetCashBalanceText(), "<sprite=0>1234.5");
    EXPECT_EQ(CurrencyManager::GetBalanceText(1), "0");
    // Brings the balance to zero but leaves the total at 1234.5, which the draw below depends on.
    CurrencyManager::AddCurrency(0, -1234.5);
    EXPECT_EQ(CurrencyFormat::GetCashBalanceText(), "<sprite=0>0");

    platform::Random random(3);
    // Each tier holds up to its limit, and -1 stands for no limit. The total of 1234.5 is above 1
    // and below 5000, so the second tier pays; going by the balance of zero would pick the first.
    const std::vector<framework::RewardTier> tiers = {{1, 0.30, 0}, {5000, 0.10, 0}, {-1, 0.01, 0}};
    EXPECT_DOUBLE_EQ(CurrencyFormat::PickTierReward(tiers, random), 0.10);  // 1234.5 earned
    CurrencyManager::AddToTotal(0, 4000);
    // 1234.5 + 4000 = 5234.5 is past the last limit, so the open tier applies.
    EXPECT_DOUBLE_EQ(CurrencyFormat::PickTierReward(tiers, random), 0.01);
}

TEST_F(CurrencyManagerTest, ListenersOnceAndIfPresent) {
    int calls = 0;
    CurrencyManager::Listener listener([&] { ++calls; });
    CurrencyManager::RemoveCurrencyChangedListenerIfPresent(listener);  // nothing subscribed: nothing happens
    CurrencyManager::RaiseCurrencyChanged();
    EXPECT_EQ(calls, 0);

    CurrencyManager::AddCurrencyChangedListenerOnce(listener);
    CurrencyManager::AddCurrencyChangedListenerOnce(listener);
    CurrencyManager::RaiseCurrencyChanged();
    EXPECT_EQ(calls, 1);

    // Now the listener is subscribed twice and one notice calls it twice: 1 + 2 = 3.
    CurrencyManager::AddCurrencyChangedListener(listener);  // a plain add subscribes again
    CurrencyManager::RaiseCurrencyChanged();
    EXPECT_EQ(calls, 3);
    // Takes away one of the two subscriptions, so the next notice adds a single call and gives 4.
    CurrencyManager::RemoveCurrencyChangedListener(listener);
    CurrencyManager::RaiseCurrencyChanged();
    EXPECT_EQ(calls, 4);

    // A listener that unsubscribes while the notice runs does not disturb the others.
    int other = 0;
    CurrencyManager::Listener second([&] { ++other; });
    CurrencyManager::Listener leaver([&] { CurrencyManager::RemoveCurrencyChangedListenerIfPresent(second); });
    // The leaver is subscribed ahead of the listener it removes. The notice that is running still
    // reaches that listener and the next one does not, hence one call from two notices.
    CurrencyManager::AddCurrencyChangedListener(leaver);
    CurrencyManager::AddCurrencyChangedListener(second);
    CurrencyManager::RaiseCurrencyChanged();
    CurrencyManager::RaiseCurrencyChanged();
    EXPECT_EQ(other, 1);
    // Code that changes an amount has to raise the notice itself if listeners should hear of it.
    CurrencyManager::AddCurrency(0, 1);  // adding raises nothing
    EXPECT_EQ(other, 1);
}

TEST_F(CurrencyManagerTest, LogLinesFollowTheSwitchExceptAMissingTotal) {
    platform::LogCapture log;
    CurrencyManager::AddCurrency(0, 0.5);
    EXPECT_TRUE(log.Contains("[Add] Type:0  Amount:0.5"));
    EXPECT_TRUE(log.Contains("[Total] Type:0  Amount:0.5"));
    // Drops the lines logged so far, so the empty check below covers only what happens with the
    // switch off.
    log.Clear();
    CurrencyManager::SetLogEnabled(false);
    CurrencyManager::AddCurrency(0, 0.5);
    // Called for its log line alone; with the switch off, a total that exists is read silently.
    CurrencyManager::GetTotalEarned(0);
    EXPECT_TRUE(log.Lines().empty());
    // Nothing was ever earned of type 4, and that line is written even with the switch off.
    CurrencyManager::GetTotalEarned(4);
    EXPECT_TRUE(log.Contains("[Total] Type:4  Amount:0"));
}
