// The strategy and game-configuration answers, and where the module configuration comes
// from, against the devserver.

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "sdk/config/NetConfigMgr.h"
#include "tests/devserver/BackendFixture.h"

using namespace testing_support;
namespace backend = sdk::backend;

namespace {

class ModuleConfig : public BackendFixture {
protected:
    // Loads and pumps until the requests are over; returns every report made.
    std::vector<bool> Load() {
        std::vector<bool> reports;
        sdk::NetConfigMgr::LoadModuleConfig([&](bool loaded) { reports.push_back(loaded); });
        Pump([&] { return !reports.empty(); });
        Settle();
        return reports;
    }
    static nlohmann::json Document(const std::string& source) {
        return {{"moduleConfigs",
                 {{{"name", "gameCommon"}, {"extraJson", {{"source", source}, {"levels", 3}}}},
                  {{"name", "wheel"}, {"extraJson", "plain text"}},
                  {{"name", "gameCommon"}, {"extraJson", {{"source", "duplicate"}}}}}}};
    }
    void StrategyCarries(const std::vector<std::string>& packedDocuments) {
        nlohmann::json list = nlohmann::json::array();
        int n = 0;
        for (const auto& packed : packedDocuments) {
            std::string vid = "v";
            vid += std::to_string(++n);
            list.push_back({{"vid", vid},
                            {"fields", {{{"fkey", backend::kModuleStrategyKey}, {"fvalue", packed}}}}});
        }
        server->Script({{"path", backend::kPathStrategy}, {"data", list}});
    }
    void GameConfigCarries(const std::string& packed) {
        server->Script({{"path", backend::kPathGameConfig},
                        {"data", {{"list", {{{"bCode", backend::kModuleGameCode},
                                             {"configContent", packed}}}}}}});
    }
    static std::string Source() {
        return sdk::NetConfigMgr::GetObjectConfigOf<std::string>("gameCommon", "source");
    }
};

}  // namespace

TEST_F(ModuleConfig, StrategyAndGameConfigurationAnswersParse) {
    StartServer();
    bool strategyOk = false, gameOk = false;
    std::vector<sdk::TolmData> tolm;
    std::vector<sdk::GameConfig> configs;
    int strategyCalls = 0, gameCalls = 0;
    strategy->Fetch(std::string(backend::kStartupBizCode) + "," + backend::kModuleStrategyBizCode,
                    [&](bool ok, const std::vector<sdk::TolmData>* list) {
                        ++strategyCalls;
                        strategyOk = ok;
                        if (list) tolm = *list;
                    });
    game->FetchConfig(backend::kModuleGameBizCode,
                      [&](bool ok, const std::vector<sdk::GameConfig>* list) {
                          ++gameCalls;
                          gameOk = ok;
                          if (list) configs = *list;
                      });
    ASSERT_TRUE(Pump([&] { return strategyCalls && gameCalls; }));
    ASSERT_TRUE(strategyOk);
    ASSERT_EQ(tolm.size(), 2u);
    EXPECT_EQ(tolm[0].vid, "dev-startup");
    ASSERT_EQ(tolm[0].fields.size(), 2u);
    EXPECT_EQ(tolm[0].fields[0].fkey, backend::kRewardKey);
    EXPECT_EQ(tolm[0].fields[0].fvalue, backend::kRewardOn);
    EXPECT_EQ(tolm[1].fields[0].fkey, backend::kModuleStrategyKey);
    ASSERT_TRUE(gameOk);
    ASSERT_EQ(configs.size(), 1u);
    EXPECT_EQ(configs[0].bCode, backend::kModuleGameCode);
    EXPECT_TRUE(configs[0].configContent.is_string());

    // The reward switch follows the script.
    server->Script({{"reward", false}});
    strategyCalls = 0;
    strategy->Fetch(backend::kStartupBizCode, [&](bool ok, const std::vector<sdk::TolmData>* list) {
        ++strategyCalls;
        strategyOk = ok;
        if (list) tolm = *list;
    });
    ASSERT_TRUE(Pump([&] { return strategyCalls > 0; }));
    ASSERT_EQ(tolm.size(), 1u);
    EXPECT_EQ(tolm[0].fields[0].fvalue, backend::kRewardOff);
}

TEST_F(ModuleConfig, EmptyStrategyListSucceedsButEmptyConfigurationListFails) {
    StartServer();
    platform::LogCapture log;
    server->Script({{"path", backend::kPathStrategy}, {"times", 1}, {"data", nlohmann::json::array()}});
    server->Script({{"path", backend::kPathStrategy}, {"times", 1}, {"dropData", true}});
    server->Script({{"path", backend::kPathGameConfig}, {"times", 1}, {"data", {{"list", nlohmann::json::array()}}}});
    server->Script({{"path", backend::kPathGameConfig}, {"times", 1}, {"dropData", true}});

    struct Outcome {
        int calls = 0;
        bool ok = false;
        bool hasList = false;
    };
    Outcome emptyStrategy, missingStrategy, emptyGame, missingGame;
    auto onStrategy = [](Outcome& o) {
        return [&o](bool ok, const std::vector<sdk::TolmData>* list) {
            ++o.calls;
            o.ok = ok;
            o.hasList = list != nullptr;
        };
    };
    auto onGame = [](Outcome& o) {
        return [&o](bool ok, const std::vector<sdk::GameConfig>* list) {
            ++o.calls;
            o.ok = ok;
            o.hasList = list != nullptr;
        };
    };
    strategy->Fetch("codes-a", onStrategy(emptyStrategy));
    ASSERT_TRUE(Pump([&] { return emptyStrategy.calls > 0; }));
    strategy->Fetch("codes-b", onStrategy(missingStrategy));
    game->FetchConfig("codes-c", onGame(emptyGame));
    ASSERT_TRUE(Pump([&] { return emptyGame.calls > 0; }));
    game->FetchConfig("codes-d", onGame(missingGame));
    ASSERT_TRUE(Pump([&] { return missingStrategy.calls && missingGame.calls; }));
    Settle();

    EXPECT_TRUE(emptyStrategy.ok && emptyStrategy.hasList);
    EXPECT_FALSE(missingStrategy.ok || missingStrategy.hasList);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "codes-b"));
    EXPECT_FALSE(emptyGame.ok || emptyGame.hasList);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "codes-c"));
    EXPECT_FALSE(missingGame.ok || missingGame.hasList);
    for (const auto* o : {&emptyStrategy, &missingStrategy, &emptyGame, &missingGame}) {
        EXPECT_EQ(o->calls, 1);
    }
}

TEST_F(ModuleConfig, ComesFromTheStrategyThenTheGameConfigurationThenTheAssetCopy) {
    StartServer();
    Configure([](sdk::QueltConfig& c) {
        c.useLocalValueConfig = true;
        c.localValueConfig = PackModules(Document("asset"));
    });

    // The devserver's own strategy carries the packed document from assets/.
    EXPECT_EQ(Load(), std::vector<bool>{true});
    EXPECT_TRUE(sdk::NetConfigMgr::GetExtraJsonOf("h5Control").has_value());
    EXPECT_TRUE(ReceivedOn(backend::kPathGameConfig).empty());

    struct Case {
        const char* name;
        std::function<void()> script;
        std::string source;
        bool askedGameConfig;
    };
    const Case cases[] = {
        {"strategy", [&] { StrategyCarries({PackModules(Document("strategy"))}); }, "strategy",
         false},
        {"game configuration after an empty strategy",
         [&] {
             server->Script({{"path", backend::kPathStrategy}, {"data", nlohmann::json::array()}});
             GameConfigCarries(PackModules(Document("game")));
         },
         "game", true},
        {"asset copy after both fail",
         [&] {
             server->Script({{"path", backend::kPathStrategy}, {"status", 500}});
             server->Script({{"path", backend::kPathGameConfig}, {"status", 500}});
         },
         "asset", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sdk::NetConfigMgr::Reset();
        server->Reset();
        c.script();
        EXPECT_EQ(Load(), std::vector<bool>{true});
        EXPECT_EQ(Source(), c.source);
        EXPECT_EQ(!ReceivedOn(backend::kPathGameConfig).empty(), c.askedGameConfig);
    }

    // Lookups: the first module of a name wins; strings are kept as they are.
    EXPECT_EQ(sdk::NetConfigMgr::GetObjectConfigOf<int>("gameCommon", "levels"), 3);
    EXPECT_EQ(sdk::NetConfigMgr::GetObjectConfigOf<double>("gameCommon", "levels"), 3.0);
    EXPECT_EQ(sdk::NetConfigMgr::GetObjectConfigOf<std::string>("gameCommon", "missing"), "");
    EXPECT_EQ(sdk::NetConfigMgr::GetExtraJsonOf("wheel"), "plain text");
    EXPECT_FALSE(sdk::NetConfigMgr::GetExtraJsonOf("unknown").has_value());
}

TEST_F(ModuleConfig, SwitchesDecideBeforeAnyRequest) {
    StartServer();
    Configure([](sdk::QueltConfig& c) { c.useLocalValueConfig = false; });
    EXPECT_EQ(Load(), std::vector<bool>{false});
    EXPECT_FALSE(sdk::NetConfigMgr::GetExtraJsonOf("gameCommon").has_value());

    Configure([](sdk::QueltConfig& c) {
        c.useLocalValueConfig = true;
        c.forceLocalValueConfig = true;
        c.localValueConfig = PackModules(Document("asset"));
    });
    EXPECT_EQ(Load(), std::vector<bool>{true});
    EXPECT_EQ(Source(), "asset");

    sdk::NetConfigMgr::Reset();
    Configure([](sdk::QueltConfig& c) { c.localValueConfig.clear(); });
    EXPECT_EQ(Load(), std::vector<bool>{true});  // forced and empty still counts as loaded
    EXPECT_FALSE(sdk::NetConfigMgr::GetExtraJsonOf("gameCommon").has_value());
    EXPECT_TRUE(server->Received().empty());
}

TEST_F(ModuleConfig, TwoStrategyDocumentsReportTwiceAndTheSecondStands) {
    StartServer();
    Configure([](sdk::QueltConfig& c) { c.useLocalValueConfig = true; });
    std::vector<std::string> vids;
    sdk::NetConfigMgr::SetStrategyIdListener([&](const std::string& vid) { vids.push_back(vid); });
    StrategyCarries({PackModules(Document("first")), PackModules(Document("second"))});
    EXPECT_EQ(Load(), (std::vector<bool>{true, true}));
    EXPECT_EQ(Source(), "second");
    EXPECT_EQ(vids, (std::vector<std::string>{"v1", "v2"}));
    sdk::NetConfigMgr::SetStrategyIdListener(nullptr);
}

TEST_F(ModuleConfig, MalformedDocumentsAreLoggedSkippedAndReportedOnce) {
    StartServer();
    platform::LogCapture log;
    const std::string notBase64 = "this is not a packed document";
    const std::string notGzip = "bm90IGd6aXA=";  // Base64 of "not gzip"
    const std::string notModules = PackModules(nlohmann::json::array({1, 2}));

    // Every source malformed: one report of false, and nothing loaded.
    Configure([&](sdk::QueltConfig& c) {
        c.useLocalValueConfig = true;
        c.localValueConfig = notModules;
    });
    StrategyCarries({notBase64});
    GameConfigCarries(notGzip);
    EXPECT_EQ(Load(), std::vector<bool>{false});
    EXPECT_FALSE(sdk::NetConfigMgr::IsLoaded());
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "does not unpack"));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "not a module list"));

    // A malformed strategy document falls through to a sound game configuration.
    server->Reset();
    StrategyCarries({notGzip});
    GameConfigCarries(PackModules(Document("game")));
    EXPECT_EQ(Load(), std::vector<bool>{true});
    EXPECT_EQ(Source(), "game");

    // A later round whose sources all fail keeps the earlier configuration and still
    // hears back once.
    server->Reset();
    StrategyCarries({notBase64});
    GameConfigCarries(notGzip);
    EXPECT_EQ(Load(), std::vector<bool>{true});
    EXPECT_EQ(Source(), "game");

    // Forced and malformed: false, once.
    sdk::NetConfigMgr::Reset();
    Configure([&](sdk::QueltConfig& c) { c.forceLocalValueConfig = true; });
    EXPECT_EQ(Load(), std::vector<bool>{false});
}
