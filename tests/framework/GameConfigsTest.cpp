/*
 * Checks how the game's configuration modules are read from named JSON texts into the static
 * members of GameConfigs, and how a missing or broken module is handled. The fixture supplies
 * module texts, language and country from its own fields, so a test fills the modules map, calls
 * Init and looks at the results. Later tests call ReadModule directly, follow the free prop counts
 * into LocalData and switch to the real SDK sources. Since configuration and sources are static,
 * TearDown puts them back after each test.
 */
#include "framework/config/GameConfigs.h"

#include <map>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "FakeCurrencyLedger.h"
#include "tests/support/TempStore.h"
#include "framework/data/LocalData.h"
#include "framework/config/CurrencyConfig.h"
#include "framework/config/WithdrawConfig.h"
#include "framework/money/CurrencyFormat.h"
#include "framework/level/LevelPacking.h"
#include "platform/core/Log.h"
#include "platform/services/Crypto.h"
#include "sdk/config/NetConfigMgr.h"
#include "sdk/core/QueltSDK.h"

using namespace framework;
using nlohmann::json;

namespace {

class GameConfigsTest : public ::testing::Test {
protected:
    void SetUp() override { Install(); }
    // The installed sources capture this fixture, so they must be replaced before it is destroyed.
    // The prop count source in LocalData is cleared as well, so later tests do not start from this
    // configuration.
    void TearDown() override {
        GameConfigs::Reset();
        GameConfigs::SetSources(ConfigSources::Sdk());
        LocalData::SetFreePropCountSource(nullptr);
    }
    // The functions look at the fixture's fields when they are called, not now. A test may
    // therefore change modules, language or country afterwards without installing again.
    void Install() {
        GameConfigs::SetSources({[this](std::string_view name) -> std::optional<std::string> {
                                     auto it = modules.find(std::string(name));
                                     // An absent name gives no value, which is different from a
                                     // module whose text is empty; the cases below cover both.
                                     if (it == modules.end()) return std::nullopt;
                                     return it->second;
                                 },
                                 [this] { return language; }, [this] { return country; }});
    }

    std::map<std::string, std::string> modules;
    std::string language = "pt";
    std::string country = "BR";
};

// Builds three levels, each with one piece whose type equals the level's id. Levels 2 and 3 are
// marked as loop levels, which is why the tests expect three fixed and two random ones. The board
// is packed because the module carries it in that form.
json Levels() {
    json levels = json::array();
    for (int id : {1, 2, 3}) {
        LevelConfig board;
        board.pieces = {LevelItemConfig{{}, id, {}}};
        levels.push_back({{"id", id}, {"isLoop", id > 1}, {"levelConfig", LevelPacking::Pack(board)}});
    }
    return levels;
}

}  // namespace

TEST_F(GameConfigsTest, InitReadsEveryModuleUnderItsWireNames) {
    modules["gameCommon"] = json{{"levels", Levels()},
                                 {"comboConfig", {{"comboDuration", 2.5}}},
                                 {"propConfig", {{"backFreeTime", 2}, {"removeFreeTime", 3}, {"shuffleFreeTime", 4},
                                                 {"backAdTime", 5}, {"removeAdTime", 6}, {"shuffleAdTime", 7}}},
                                 {"rateConfig", {{"rateLevel", 9}}}}
                                .dump();
    modules["gameReward"] = json{{"normalChess", {{"normalChestReward", {{{"total", -1}, {"reward", 0.3}, {"difference", 0}}}}}},
                                 {"cashChess", {{"cashChestReward", json::array()}, {"videoFree", 2}, {"insSwitch", true}}},
                                 {"passLevel", {{"passLevelReward", json::array()}, {"multiply", 3.5}, {"videoFree", 1}}},
                                 {"comboChest", {{"multipleValue", {1.5, 2}}, {"insSwitch", nullptr}}},
                                 {"insAdControl", {{"coolDown", 30}, {"freeTime", 2}}}}
                                .dump();
    modules["floatBubble"] = json{{"isOpen", true}, {"beginSeconds", 10}, {"interval", 30}, {"max", 2},
                                  {"dailyLimit", 5}, {"rewardAmount", 0.5}, {"difference", 0.1}, {"adType", 1}}
                                 .dump();
    modules["wheel"] = json{{"wheelItemConfig", {{{"id", 1}, {"weight", 5}, {"value", 100}}}}, {"presetRewards", {0}}}.dump();
    // Letter case must not matter in the codes: the fixture has "pt" and "BR", and the entry
    // "PT,br" has to match.
    modules["h5Control"] = json{{"lowPrice", {{{"code", "en,es"}, {"lowPrice", 0.5}}, {{"code", "PT,br"}, {"lowPrice", 0.3}}}},
                                {"entrance", {{"isOpen", true}}}}
                               .dump();
    GameConfigs::Init();

    EXPECT_TRUE(GameConfigs::IsCommonLoaded());
    const GameCommonConfig& common = GameConfigs::gameCommon;
    EXPECT_EQ(common.fixedLevelConfig.size(), 3u);
    // Only the levels with isLoop set are counted here, 2 and 3; the fixed list holds all three.
    EXPECT_EQ(common.randomLevelConfig.size(), 2u);
    EXPECT_DOUBLE_EQ(common.comboConfig.comboDuration, 2.5);
    EXPECT_EQ(common.propConfig.shuffleAdTime, 7);
    EXPECT_EQ(common.rateConfig.rateLevel, 9);
    // The three counts differ on purpose, so a mix-up between the props would show.
    EXPECT_EQ(GameConfigs::GetFreePropCount(PropType::Back), 2);
    EXPECT_EQ(GameConfigs::GetFreePropCount(PropType::Remove), 3);
    EXPECT_EQ(GameConfigs::GetFreePropCount(PropType::Shuffle), 4);

    const GameRewardConfig& reward = GameConfigs::gameReward;
    // An ASSERT, because the next line reads the first element.
    ASSERT_EQ(reward.normalChess.normalChestReward.size(), 1u);
    EXPECT_EQ(reward.normalChess.normalChestReward[0].total, -1);
    EXPECT_TRUE(reward.cashChess.insSwitch);
    EXPECT_FLOAT_EQ(reward.passLevel.multiply, 3.5f);
    EXPECT_EQ(reward.comboChest.multipleValue, (std::vector<float>{1.5f, 2}));
    EXPECT_FALSE(reward.comboChest.insSwitch);  // null keeps the zero value
    EXPECT_EQ(reward.insAdControl.coolDown, 30);
    test_support::FakeCurrencyLedger ledger;
    // The single tier is open and has no spread, so the result is exactly 0.3 whatever has been
    // earned.
    EXPECT_DOUBLE_EQ(reward.normalChess.GetReward(), 0.3);

    EXPECT_TRUE(GameConfigs::floatBubble.isOpen);
    EXPECT_EQ(GameConfigs::floatBubble.adType, 1);
    platform::Random random(1);
    for (int i = 0; i < 100; ++i) {
        // The amount is 0.5 with a spread of 0.1 to either side, rounded to the two digits the
        // fake gives by default.
        double amount = GameConfigs::floatBubble.GetBubbleReward(random);
        ASSERT_GE(amount, 0.4);
        ASSERT_LE(amount, 0.6);
        ASSERT_DOUBLE_EQ(amount, CurrencyFormat::RoundToDigits(amount, 2));
    }
    EXPECT_EQ(GameConfigs::wheel.wheelItemConfig[0].value, 100);
    EXPECT_EQ(GameConfigs::wheel.presetRewards, std::vector<int>{0});
    // The second price entry applies; the first one's codes fit neither the language nor the
    // country.
    EXPECT_DOUBLE_EQ(GameConfigs::lowPrice.GetPrice(), 0.3);
}

TEST_F(GameConfigsTest, MissingOrBrokenModulesAreLoggedAndLeftEmpty) {
    const std::string goodCommon = json{{"levels", Levels()}}.dump();
    struct Case {
        std::map<std::string, std::string> modules;
        const char* logged;
        bool commonLoaded;
    };
    // The cases go from no module and empty text through cut-off JSON, a member of the wrong type
    // and an array in place of the object. The last three have a sound gameCommon, to show that a
    // fault in one module does not keep another from loading.
    const Case cases[] = {
        {{}, "\"gameCommon\" is missing", false},
        {{{"gameCommon", ""}}, "\"gameCommon\" is missing", false},
        {{{"gameCommon", "{\"levels\": [1"}}, "\"gameCommon\" does not read", false},
        {{{"gameCommon", "{\"levels\": 5}"}}, "\"gameCommon\" does not read", false},
        {{{"gameCommon", "[]"}}, "\"gameCommon\" does not read", false},
        {{{"gameCommon", goodCommon}, {"wheel", "{\"presetRewards\": \"no\"}"}}, "\"wheel\" does not read", true},
        {{{"gameCommon", goodCommon}, {"h5Control", "{\"entrance\": {}}"}}, "no member \"lowPrice\"", true},
        {{{"gameCommon", goodCommon}, {"h5Control", "{\"lowPrice\": {\"code\": 1}}"}},
         "\"lowPrice\" of module \"h5Control\" does not read", true},
    };
    for (const Case& c : cases) {
        // Init reads through the sources already installed, so replacing the map is enough.
        modules = c.modules;
        platform::LogCapture log;
        GameConfigs::Init();  // always finishes
        // Either severity is accepted; the test fixes the text of the message, not its level.
        EXPECT_TRUE(log.Contains(platform::LogLevel::Error, c.logged) ||
                    log.Contains(platform::LogLevel::Warning, c.logged))
            << c.logged;
        EXPECT_EQ(GameConfigs::IsCommonLoaded(), c.commonLoaded) << c.logged;
        EXPECT_EQ(GameConfigs::gameCommon.fixedLevelConfig.size(), c.commonLoaded ? 3u : 0u);
        // The count is an optional that stays empty until gameCommon has been read. The good text
        // has no propConfig, yet a value is present then, so an empty result means not loaded
        // rather than not configured.
        EXPECT_EQ(GameConfigs::GetFreePropCount(PropType::Remove).has_value(), c.commonLoaded);
        // Holds for the case with a wheel module too: what does not read is left empty, not half
        // filled.
        EXPECT_TRUE(GameConfigs::wheel.wheelItemConfig.empty());
        EXPECT_EQ(GameConfigs::lowPrice.GetPrice(), 0);
    }
}

TEST_F(GameConfigsTest, NoSourcesAtAllStillFinish) {
    // None of the three source functions is set, so Init and Language have to cope without calling
    // them.
    GameConfigs::SetSources({});
    platform::LogCapture log;
    GameConfigs::Init();
    EXPECT_FALSE(GameConfigs::IsCommonLoaded());
    EXPECT_EQ(GameConfigs::Language(), "");
    // With no levels loaded, asking for one gives an empty board instead of failing.
    EXPECT_EQ(GameConfigs::gameCommon.GetLevelConfig(1), LevelConfig{});
}

TEST_F(GameConfigsTest, LowPriceMayArriveAsAnEmbeddedText) {
    // The inner dump turns the list into a string, so lowPrice arrives as JSON text inside JSON
    // and has to be parsed a second time.
    modules["h5Control"] = json{{"lowPrice", json::array({{{"code", "pt"}, {"lowPrice", 0.2}}}).dump()}}.dump();
    GameConfigs::Init();
    EXPECT_DOUBLE_EQ(GameConfigs::lowPrice.GetPrice(), 0.2);
}

TEST_F(GameConfigsTest, ManagerModulesReadThroughTheSameReader) {
    modules["currency"] = json{{"countryExchanges", {{{"code", "en,us"}, {"exchangeRate", 1}, {"symbol", "$"}},
                                                    {{"code", "pt,br"}, {"exchangeRate", 5.5}, {"symbol", "R$"}}}},
                               {"typeConfigs", {{{"type", 0}, {"dotDigits", 2}}}}}
                              .dump();
    modules["withdraw"] = json{{"withdrawList", {{{"id", 2}, {"amount", 5.0}, {"autoPay", true}, {"task", {{0, 10}, {1, 50}}}}}},
                               {"withdrawTypeOfCountry", {{{"country", "br"}, {"supportType", {20, 16}}}}},
                               {"txt", {{{"code", "pt,br"}, {"welComeTips", "Olá"}}}},
                               {"guideLevel", 3}}
                              .dump();
    // Init is not called in this test: ReadModule takes the text source and a module name and
    // returns the filled structure.
    auto currency = ReadModule<CurrencyConfig>(GameConfigs::Sources().moduleText, module_names::Currency);
    // Both the language and the country fit the second entry, "pt,br", hence R$ and not the dollar
    // sign of the first.
    EXPECT_EQ(currency.SelectExchange(GameConfigs::Language(), GameConfigs::Country()).symbol, "R$");
    EXPECT_EQ(currency.typeConfigs.at(0).dotDigits, 2);

    auto withdraw = ReadModule<WithdrawConfig>(GameConfigs::Sources().moduleText, module_names::Withdraw);
    ASSERT_EQ(withdraw.withdrawList.size(), 1u);
    EXPECT_TRUE(withdraw.withdrawList[0].autoPay);
    EXPECT_EQ(withdraw.withdrawList[0].task, (std::vector<std::array<int, 2>>{{0, 10}, {1, 50}}));
    // The numbers 20 and 16 become account types in the order given, and "BR" finds the entry
    // written as "br".
    EXPECT_EQ(withdraw.SupportedAccountTypes("BR"), (std::vector<AccountType>{AccountType::Pix, AccountType::PagBank}));
    // The chosen text is kept in the configuration object itself, so this call must come before
    // localWithdrawTxt is read.
    withdraw.SelectLocalText(GameConfigs::Language(), GameConfigs::Country());
    EXPECT_EQ(withdraw.localWithdrawTxt.welComeTips, "Olá");
    EXPECT_EQ(withdraw.guideLevel, 3);
    EXPECT_EQ(AccountTypeName(AccountType::PayPal), "PayPal");
    EXPECT_EQ(EnumFromName<AccountType>("Pix"), AccountType::Pix);
    // A value without a name is given as its number.
    EXPECT_EQ(AccountTypeName(static_cast<AccountType>(0)), "0");
}

TEST_F(GameConfigsTest, PropCountsStartFromTheConfiguredFreeUsesOnceTheConfigurationIsRead) {
    // Prop counts are saved, so the test needs an empty store of its own; a count left from
    // elsewhere would hide the starting value.
    testing_support::TempStore store;
    // Starts with no source, as before the first Init.
    LocalData::SetFreePropCountSource(nullptr);
    {
        platform::LogCapture log;
        EXPECT_EQ(LocalData::GetPropCount(PropType::Remove), 0);  // before Init: nothing to start from
        modules.clear();
        GameConfigs::Init();                                       // no gameCommon at all
        EXPECT_EQ(LocalData::GetPropCount(PropType::Remove), 0);
        EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "before the gameCommon module was read"));
    }
    modules["gameCommon"] = json{{"propConfig", {{"backFreeTime", 2}, {"removeFreeTime", 3}}}}.dump();
    // A second Init replaces the state left by the failed one, so a configuration that arrives
    // late still takes effect.
    GameConfigs::Init();
    EXPECT_EQ(LocalData::GetPropCount(PropType::Remove), 3);  // the 0s above were not stored
    // The change is applied to the configured 3 and gives 2, while the count for Back still starts
    // from its own 2.
    LocalData::AddPropCount(PropType::Remove, -1);
    EXPECT_EQ(LocalData::GetPropCount(PropType::Remove), 2);
    EXPECT_EQ(LocalData::GetPropCount(PropType::Back), 2);
    EXPECT_EQ(LocalData::GetPropCount(PropType::Shuffle), 0);  // configured as left out: zero
}

TEST_F(GameConfigsTest, TheSdkSourcesAreTheModuleConfigurationTheDeviceLanguageAndTheUserRecord) {
    GameConfigs::SetSources(ConfigSources::Sdk());
    // The SDK keeps its module configuration in static state, so it is cleared here and again at
    // the end.
    sdk::NetConfigMgr::Reset();
    json document = {{"moduleConfigs",
                      {{{"name", "gameCommon"}, {"extraJson", {{"levels", Levels()}}}},
                       {{"name", "h5Control"},
                        {"extraJson", {{"lowPrice", {{{"code", "pt"}, {"lowPrice", 0.2}}, {{"code", "br"}, {"lowPrice", 0.3}}}}}}}}}};
    // The parser expects the document compressed with gzip and then encoded as Base64, so the test
    // builds it in that order.
    ASSERT_TRUE(sdk::NetConfigMgr::ParseModuleConfig(
        platform::Crypto::Base64Encode(platform::Crypto::GzipCompress(document.dump()))));
    platform::LogCapture log;
    GameConfigs::Init();
    EXPECT_TRUE(GameConfigs::IsCommonLoaded());
    EXPECT_EQ(GameConfigs::gameCommon.fixedLevelConfig.size(), 3u);
    // The desktop's language matches neither entry and there is no user record yet: the first.
    EXPECT_EQ(GameConfigs::Language(), sdk::QueltSDK::kDesktopLanguage);
    // The first entry's 0.2 is the fallback when no code matches; the missing user record is
    // logged as a warning and does not stop the lookup.
    EXPECT_DOUBLE_EQ(GameConfigs::lowPrice.GetPrice(), 0.2);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "No user record yet"));
    // The document has only two modules; the others are reported as errors while gameCommon still
    // loads.
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "\"gameReward\" is missing"));
    sdk::NetConfigMgr::Reset();
}
