// Payouts of completed withdraw items against the local back-end: what arrives, and what
// is stored when the back-end refuses or the network is gone.

#include <gtest/gtest.h>

#include <memory>
#include <regex>

#include "WithdrawFixture.h"
#include "platform/core/Log.h"
#include "platform/services/HttpClient.h"
#include "sdk/config/QueltConfig.h"
#include "sdk/device/EditorDeviceInfo.h"
#include "sdk/device/QueltDeviceMgr.h"
#include "sdk/http/BackendValues.h"
#include "sdk/http/HttpFYR.h"
#include "sdk/http/HttpStat.h"
#include "sdk/http/LogMask.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/stats/BigDataManager.h"
#include "platform/core/Engine.h"
#include "tests/support/DevServerProcess.h"
#include "tests/support/HttpPump.h"

using framework::AccountType;
using game::PayoutOutcome;
using game::WithdrawData;
using game::WithdrawState;
using nlohmann::json;

namespace {

class WithdrawPayoutTest : public game::test_support::WithdrawFixture {
protected:
    void SetUp() override {
        WithdrawFixture::SetUp();
        sdk::QueltDeviceMgr::SetImplementation(std::make_unique<sdk::EditorDeviceInfo>());
        sdk::HttpService::SetClient(&client);
        server = std::make_unique<testing_support::DevServerProcess>();
        sdk::QueltConfig config;
        config.serverUrl = "127.0.0.1:" + std::to_string(server->Port());
        config.appKey = "test-app-key-123";
        config.appSecret = "test-secret";
        config.debug = false;  // https, as the player's build speaks
        sdk::QueltConfig::SetInstance(std::make_shared<sdk::QueltConfig>(config));
        fyr = std::make_unique<sdk::HttpFYR>();
        fyr->Init();
    }
    void TearDown() override {
        WithdrawFixture::TearDown();  // the manager goes before the service it calls
        fyr.reset();
        sdk::HttpService::SetClient(nullptr);
        sdk::QueltConfig::SetInstance(nullptr);
        server.reset();
    }

    // Submits item id with the channel's account and completes it, as the item's flow does.
    void Complete(int id, AccountType type, const std::string& account, const std::string& name) {
        Enter(type, account, name);
        Manager().SubmitWithdraw(id);
        Manager().CompleteWithdraw(id);
    }
    // Pumps until no request is in flight and a few frames more.
    void Settle() {
        testing_support::PumpUntil(client, [this] { return client.InFlight() == 0; });
        for (int i = 0; i < 3; ++i) client.Poll();
    }
    json Payouts() {
        json out = json::array();
        for (const json& request : server->Received())
            if (request["path"] == sdk::backend::kPathWithdraw) out.push_back(request["json"]);
        return out;
    }
    std::optional<PayoutOutcome> Outcome(int id) { return Manager().GetWithdrawData(id).payoutOutcome; }

    platform::HttpClient client;
    std::unique_ptr<testing_support::DevServerProcess> server;
    std::unique_ptr<sdk::HttpFYR> fyr;
};

}  // namespace

TEST_F(WithdrawPayoutTest, AutomaticPixAndPayPalPayoutsArriveWithTheirFields) {
    Complete(3, AccountType::Pix, "123.456.789-00", "Ana Souza");
    EXPECT_EQ(Outcome(3), PayoutOutcome::Awaiting);
    Settle();
    EXPECT_EQ(Outcome(3), PayoutOutcome::Paid);

    Complete(1, AccountType::PayPal, "ana@mail.com", "Ana Souza");
    Settle();
    EXPECT_EQ(Outcome(1), PayoutOutcome::Paid);
    EXPECT_TRUE(Manager().GetWithdrawData(1).IsPaid());

    json payouts = Payouts();
    ASSERT_EQ(payouts.size(), 2u);
    const json& pix = payouts[0];
    EXPECT_EQ(pix["zhifufangshi"], "payerMax-PIX");
    EXPECT_EQ(pix["shoukuanzhanghao"], "123.456.789-00");
    EXPECT_EQ(pix["shoukuanren"], "Ana Souza");
    EXPECT_EQ(pix["disanfangzhanghuleixing"], "C");
    EXPECT_EQ(pix["gerenshibiehao"], "123.456.789-00");  // the account goes twice
    EXPECT_DOUBLE_EQ(pix["total"].get<double>(), 10);
    const json& pp = payouts[1];
    EXPECT_EQ(pp["zhifufangshi"], "Paypal");
    EXPECT_EQ(pp["shoukuanzhanghao"], "ana@mail.com");
    EXPECT_EQ(pp["shoukuanren"], "");  // no name, and two empty texts
    EXPECT_EQ(pp["disanfangzhanghuleixing"], "");
    EXPECT_EQ(pp["gerenshibiehao"], "");
    EXPECT_DOUBLE_EQ(pp["total"].get<double>(), 1.12);  // 1.125 rounded half to even at 2 digits
    for (const json& request : payouts) {
        EXPECT_EQ(request["zichanleixing"], 8) << request.dump();  // the assets type of cash
        EXPECT_EQ(request["tixianleixing"], 7) << request.dump();
    }
}

TEST_F(WithdrawPayoutTest, TheMultiplierNeedsEveryAdOfTheMultiplePhaseAndTheTotalIsRounded) {
    struct Case {
        int watched;     // of the item's 3
        bool multiple;   // entered the multiple phase at all
        double total;
    };
    const Case cases[] = {{2, true, 1.12}, {3, true, 3.38}, {0, false, 1.12}};  // 3.375 rounds to the even 3.38
    for (const Case& c : cases) {
        server->Reset();
        WithdrawData data = Manager().GetWithdrawData(1);
        data.state = WithdrawState::Condition;
        data.multipleAdCount = data.multipleAdTarget = 0;
        data.payoutOutcome.reset();
        Manager().SaveWithdrawData(data);
        if (c.multiple) {
            Manager().StartMultiple(1);
            for (int i = 0; i < c.watched; ++i) Manager().OnAdShown(true);
        }
        Complete(1, AccountType::PayPal, "ana@mail.com", "");
        Settle();
        json payouts = Payouts();
        ASSERT_EQ(payouts.size(), 1u) << c.watched;
        EXPECT_DOUBLE_EQ(payouts[0]["total"].get<double>(), c.total) << c.watched;
    }
}

TEST_F(WithdrawPayoutTest, ARefusedPayoutIsRecordedAsNotPaidAndNotSentAgain) {
    server->Script({{"path", sdk::backend::kPathWithdraw}, {"code", 1001}, {"msg", "refused"}});
    platform::LogCapture log;
    Complete(3, AccountType::Pix, "123", "Ana");
    Settle();
    EXPECT_EQ(Outcome(3), PayoutOutcome::Failed);
    EXPECT_FALSE(Manager().GetWithdrawData(3).IsPaid());
    EXPECT_EQ(Manager().GetWithdrawData(3).state, WithdrawState::Compelete);  // the state is kept
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "did not pay it"));

    platform::Reachability::SetReachable(false);
    platform::Reachability::SetReachable(true);
    Manager().ResendUnsentPayouts();
    Restart();
    Manager();
    Settle();
    EXPECT_EQ(Payouts().size(), 1u);
    EXPECT_EQ(Outcome(3), PayoutOutcome::Failed);
}

TEST_F(WithdrawPayoutTest, APayoutWithoutNetworkIsSentOnceWhenTheNetworkIsBack) {
    platform::Reachability::SetReachable(false);
    Complete(3, AccountType::Pix, "123", "Ana");
    Settle();
    EXPECT_EQ(Payouts().size(), 0u);
    EXPECT_EQ(Outcome(3), PayoutOutcome::NotSent);
    EXPECT_FALSE(Manager().GetWithdrawData(3).IsPaid());

    platform::Reachability::SetReachable(true);
    EXPECT_EQ(Outcome(3), PayoutOutcome::Awaiting);
    Manager().ResendUnsentPayouts();  // already under way: not sent twice
    platform::Reachability::SetReachable(false);
    platform::Reachability::SetReachable(true);
    Settle();
    ASSERT_EQ(Payouts().size(), 1u);
    EXPECT_EQ(Payouts()[0]["shoukuanzhanghao"], "123");
    EXPECT_EQ(Outcome(3), PayoutOutcome::Paid);
    Manager().ResendUnsentPayouts();
    Settle();
    EXPECT_EQ(Payouts().size(), 1u);
}

TEST_F(WithdrawPayoutTest, APayoutLeftUnsentByTheLastRunGoesOutAtTheNextStart) {
    platform::Reachability::SetReachable(false);
    Complete(1, AccountType::PayPal, "ana@mail.com", "");
    ASSERT_EQ(Outcome(1), PayoutOutcome::NotSent);
    Restart();  // the app ends offline and starts again with a network
    platform::Reachability::SetReachable(true);
    Manager();
    Settle();
    ASSERT_EQ(Payouts().size(), 1u);
    EXPECT_EQ(Outcome(1), PayoutOutcome::Paid);
}

TEST_F(WithdrawPayoutTest, AChannelWithoutPayoutOrARecordWithoutAccountSendsNothing) {
    platform::LogCapture log;
    Complete(3, AccountType::Visa, "4111111111111111", "Ana");  // payment type "error"
    EXPECT_EQ(Outcome(3), PayoutOutcome::Failed);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "the channel Visa cannot be paid"));

    Manager().SetCurSelectType(AccountType::Pix);  // selected, but no account was ever saved
    Manager().SubmitWithdraw(1);
    bool answered = false, paid = true;
    Manager().RequestPayout(1, 1, [&](bool success) {
        answered = true;
        paid = success;
    });
    EXPECT_TRUE(answered);
    EXPECT_FALSE(paid);
    EXPECT_EQ(Outcome(1), PayoutOutcome::Failed);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "no account was submitted"));
    Settle();
    EXPECT_EQ(Payouts().size(), 0u);
}

// The payee's account is reported to the statistics service as an event's "result"; it
// reaches the wire there, and no log line of the flow shows it, whatever the outcome.
TEST_F(WithdrawPayoutTest, NoLogLineOfAPayoutCarriesThePayeeAccountWhateverTheOutcome) {
    const std::string account = "zq7payee@example.com";
    enum class Flow { Paid, Failed, NotSent, Manual };
    struct Case {
        const char* name;
        Flow flow;
        int id;
    } cases[] = {{"paid", Flow::Paid, 1}, {"failed", Flow::Failed, 1}, {"not sent", Flow::NotSent, 1},
                 {"manual", Flow::Manual, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sdk::LogMask::ResetPersonalValues();  // what the mask knows comes from this run of the flow
        platform::Engine engine;
        sdk::BigDataManager::Dispose();
        sdk::BigDataManager::SetTransport(sdk::BigDataManager::DefaultTransport());
        sdk::HttpStat stat;
        stat.Init();
        server->Reset();
        Restart();
        if (c.flow == Flow::Failed) server->Script({{"path", sdk::backend::kPathWithdraw}, {"code", 1001}});
        platform::LogCapture log;
        if (c.flow == Flow::NotSent) platform::Reachability::SetReachable(false);
        Complete(c.id, AccountType::PayPal, account, "");
        Settle();
        if (c.flow == Flow::NotSent) {
            EXPECT_EQ(Outcome(c.id), PayoutOutcome::NotSent);
            platform::Reachability::SetReachable(true);  // the queued events go out with the next one
            sdk::Analytics::Track("network_back");
        }
        sdk::BigDataManager::getInstance()->Flush();
        Settle();
        sdk::BigDataManager::Dispose();

        bool onTheWire = false;
        for (const json& request : server->Received())
            if (request["path"] == sdk::backend::kPathStat)
                onTheWire = onTheWire || request["plain"].get<std::string>().find(account) != std::string::npos;
        EXPECT_TRUE(onTheWire);
        EXPECT_TRUE(log.Contains("statistics event queued"));
        EXPECT_TRUE(log.Contains(std::string("request ") + sdk::backend::kPathStat));
        // An upload is logged as its line count.
        const std::regex counted(R"("logContent":"[0-9]+ lines?")");
        for (const auto& line : log.Lines()) {
            if (line.text.find(std::string("request ") + sdk::backend::kPathStat) != std::string::npos) {
                EXPECT_TRUE(std::regex_search(line.text, counted)) << line.text;
            }
        }
        for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find(account), std::string::npos) << line.text;
    }
    sdk::LogMask::ResetPersonalValues();
}
