#pragma once
// A withdraw manager over a fresh local store, with the "withdraw" and "currency" modules
// of the test, the language pt and the country BR.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/config/GameConfigs.h"
#include "game/economy/CurrencyManager.h"
#include "game/economy/WithdrawManager.h"
#include "platform/services/Reachability.h"
#include "sdk/time/ServerTimeMgr.h"
#include "tests/support/TempStore.h"

namespace game::test_support {

// Item 1: automatic, 1.125, a multiple phase of 3 ads paying 3 times. Item 2: manual, 5.
// Item 3: automatic, 10, no multiple phase.
inline nlohmann::json WithdrawModule() {
    return {{"withdrawList",
             {{{"id", 1}, {"amount", 1.125}, {"multipleAdCount", 3}, {"multiple", 3}, {"autoPay", true}},
              {{"id", 2}, {"amount", 5.0}, {"autoPay", false}, {"task", {{0, 10}, {1, 50}}}},
              {{"id", 3}, {"amount", 10.0}, {"autoPay", true}}}},
            {"withdrawTypeOfCountry",
             {{{"country", "us"}, {"supportType", {17, 2}}}, {{"country", "br"}, {"supportType", {20, 16}}}}},
            {"txt", {{{"code", "en,us"}, {"accTips", "Account"}}, {{"code", "pt,br"}, {"accTips", "Conta"}}}},
            {"guideLevel", 3}};
}

class WithdrawFixture : public ::testing::Test {
protected:
    void SetUp() override {
        modules["withdraw"] = WithdrawModule().dump();
        modules["currency"] =
            nlohmann::json{{"countryExchanges", {{{"code", "pt,br"}, {"symbol", "R$"}}}},
                           {"typeConfigs", {{{"type", 0}, {"dotDigits", 2}}}}}
                .dump();
        framework::GameConfigs::SetSources(
            {[this](std::string_view name) -> std::optional<std::string> {
                 auto it = modules.find(std::string(name));
                 if (it == modules.end()) return std::nullopt;
                 return it->second;
             },
             [this] { return language; }, [this] { return country; }});
        platform::Reachability::SetReachable(true);
        sdk::ServerTimeMgr::Reset();
        sdk::ServerTimeMgr::SetServerNow("2024-05-01 12:00:00");
        CurrencyManager::Reset();
        CurrencyManager::Init();
        WithdrawManager::DisposeInstance();
    }
    void TearDown() override {
        WithdrawManager::DisposeInstance();
        CurrencyManager::Reset();
        sdk::ServerTimeMgr::Reset();
        platform::Reachability::SetReachable(true);
        framework::GameConfigs::SetSources(framework::ConfigSources::Sdk());
    }
    WithdrawManager& Manager() { return *WithdrawManager::Instance(); }
    // A restart: the next use makes a new manager over the reopened store.
    void Restart() {
        WithdrawManager::DisposeInstance();
        store.Reopen();
    }
    // The account the player entered and selected.
    void Enter(framework::AccountType type, const std::string& account, const std::string& name) {
        Manager().SetAccountInfo(type, AccountInfo{type, account, name});
        Manager().SetCurSelectType(type);
    }

    testing_support::TempStore store;
    std::map<std::string, std::string> modules;
    std::string language = "pt";
    std::string country = "BR";
};

}  // namespace game::test_support
