// How a request fails: every failure ends in exactly one completion with a code the
// caller can read, and nothing counts as success without an integer `code` of 0.

#include <gtest/gtest.h>

#include "platform/core/Clock.h"
#include "platform/services/Reachability.h"
#include "sdk/stats/BigDataFormat.h"
#include "tests/devserver/BackendFixture.h"
#include "tests/support/HttpPump.h"

using namespace testing_support;
namespace backend = sdk::backend;

namespace {

// An event line the local back-end accepts: the event table's field count.
std::string EventLine() {
    std::string line;
    for (int i = 0; i < sdk::BigDataFormat::kEventFieldCount; ++i) sdk::BigDataFormat::AppendField(line, i);
    sdk::BigDataFormat::FinishLine(line);
    return line;
}

class Failures : public BackendFixture {
protected:
    struct Result {
        int calls = 0;
        bool success = false;
        int code = 0;
        std::string msg;
    };
    // A bare envelope call on the statistics path, whose answer nobody post-processes.
    void Send(Result& result, sdk::HttpService& service) {
        sdk::BigData body;
        body.tableName = sdk::BigDataFormat::kEventTable;
        body.logContent = EventLine();
        service.SendRequest<sdk::BaseResponseBean>(
            body, backend::kPathStat, [&result](bool success, const sdk::BaseResponseBean& answer) {
                ++result.calls;
                result.success = success;
                result.code = answer.code;
                result.msg = answer.msg;
            });
    }
    Result SendAndWait(sdk::HttpService& service) {
        Result result;
        Send(result, service);
        EXPECT_TRUE(Pump([&] { return result.calls > 0; }));
        Settle();
        return result;
    }
};

// A service whose cipher fails, as the platform's would on a broken key.
class BrokenCipherService : public sdk::BaseHttp<BrokenCipherService> {
public:
    void Init() override { baseUrl = sdk::QueltConfig::ServerUrl(); }
    std::string Encrypt(const std::string&) override {
        throw std::runtime_error("加密失败：broken key");
    }
};

}  // namespace

TEST_F(Failures, ScriptedAnswersEndInOneCompletionEach) {
    StartServer();
    struct Case {
        const char* name;
        nlohmann::json rule;
        bool success;
        int code;
    };
    const Case cases[] = {
        {"HTTP 500", {{"status", 500}, {"msg", "down"}}, false, 500},
        {"error code", {{"code", 1234}, {"msg", "refused"}}, false, 1234},
        {"plain JSON answer", {{"form", "plain"}}, true, 0},
        {"plain JSON with an error code", {{"form", "plain"}, {"code", 5}}, false, 5},
        {"no code", {{"dropCode", true}}, false, sdk::HttpService::kInvalidAnswerCode},
        {"code that is not an integer", {{"code", "0"}}, false, sdk::HttpService::kInvalidAnswerCode},
        {"garbage body", {{"form", "garbage"}}, false, sdk::HttpService::kInvalidAnswerCode},
        {"empty body", {{"form", "empty"}}, false, sdk::HttpService::kInvalidAnswerCode},
        {"JSON that is not an object", {{"form", "raw"}, {"body", "[0]"}}, false,
         sdk::HttpService::kInvalidAnswerCode},
        // get<int>() would wrap these to 0, a success.
        {"code 2^32", {{"code", 4294967296LL}}, false, sdk::HttpService::kInvalidAnswerCode},
        {"code -2^32", {{"code", -4294967296LL}}, false, sdk::HttpService::kInvalidAnswerCode},
        {"code with a fraction", {{"code", 0.5}}, false, sdk::HttpService::kInvalidAnswerCode},
        {"code in floating form", {{"form", "raw"}, {"body", R"({"code": 0.0})"}}, true, 0},
        // Far under the size cap, deep enough to overflow any recursion over it.
        {"answer nested 100000 levels",
         {{"form", "raw"},
          {"body", R"({"code":0,"data":)" + std::string(100000, '[') + std::string(100000, ']') + "}"}},
         false, sdk::HttpService::kInvalidAnswerCode},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        nlohmann::json rule = c.rule;
        rule["path"] = backend::kPathStat;
        rule["times"] = 1;
        server->Script(rule);
        const Result result = SendAndWait(*stat);
        EXPECT_EQ(result.calls, 1);
        EXPECT_EQ(result.success, c.success);
        EXPECT_EQ(result.code, c.code);
    }
}

TEST_F(Failures, HttpErrorStatusCarriesTheDecryptedBodyAsMessage) {
    StartServer();
    server->Script({{"path", backend::kPathStat}, {"times", 1}, {"status", 500}, {"msg", "down"}});
    const Result result = SendAndWait(*stat);
    EXPECT_EQ(result.code, 500);
    EXPECT_NE(result.msg.find("\"down\""), std::string::npos) << result.msg;
}

TEST_F(Failures, ClosedPortFailsAtOnceWithMinusOne) {
    config.serverUrl = "127.0.0.1:" + std::to_string(ClosedPort());
    sdk::QueltConfig::SetInstance(std::make_shared<sdk::QueltConfig>(config));
    InitServices();
    platform::ManualClock clock;  // frozen: only a refusal can end the request
    const Result result = SendAndWait(*stat);
    EXPECT_EQ(result.calls, 1);
    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.code, -1);
}

TEST_F(Failures, DelayedAnswerTimesOutOnceAfterTenSeconds) {
    StartServer();
    platform::ManualClock clock;
    server->Script({{"path", backend::kPathStat}, {"times", 1}, {"delayMs", 20000}});
    Result result;
    Send(result, *stat);
    ASSERT_TRUE(Pump([&] { return !ReceivedOn(backend::kPathStat).empty(); }));
    clock.Advance(9.5);
    client.Poll();
    EXPECT_EQ(result.calls, 0);
    clock.Advance(1.0);
    client.Poll();
    EXPECT_EQ(result.calls, 1);
    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.code, -1);
    Settle();
    EXPECT_EQ(result.calls, 1);
}

TEST_F(Failures, OversizeAnswerFailsOnce) {
    StartServer();
    client.SetMaxResponseBytes(64);
    server->Script({{"path", backend::kPathStat}, {"times", 1}, {"form", "raw"},
                    {"body", std::string(4096, 'A')}});
    const Result result = SendAndWait(*stat);
    EXPECT_EQ(result.calls, 1);
    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.code, -1);
}

TEST_F(Failures, NoNetworkAnswersAtOnceAndSendsNothing) {
    StartServer();
    platform::Reachability::SetReachable(false);
    Result result;
    Send(result, *stat);
    EXPECT_EQ(result.calls, 1);  // before any poll
    EXPECT_EQ(result.code, -1);
    EXPECT_EQ(result.msg, "NotReachable");
    platform::Reachability::SetReachable(true);
    Settle();
    EXPECT_TRUE(ReceivedOn(backend::kPathStat).empty());
}

TEST_F(Failures, EncryptionFailureEndsInOneFailure) {
    StartServer();
    BrokenCipherService broken;
    broken.Init();
    const Result result = SendAndWait(broken);
    EXPECT_EQ(result.calls, 1);
    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.code, sdk::HttpService::kEncryptionFailedCode);
    EXPECT_TRUE(ReceivedOn(backend::kPathStat).empty());
}

TEST_F(Failures, ServiceGoneBeforeItsAnswerDropsTheCompletion) {
    StartServer();
    Result result;
    Send(result, *stat);
    stat.reset();
    Settle();
    EXPECT_EQ(result.calls, 0);
}

TEST_F(Failures, StatisticsFallBackToTheServerAddressAndItsCipher) {
    StartServer();  // statUrl is empty
    EXPECT_EQ(stat->baseUrl, sdk::QueltConfig::ServerUrl());
    bool done = false, ok = false;
    sdk::BigData body;
    body.tableName = sdk::BigDataFormat::kEventTable;
    body.versioncode = sdk::BigDataFormat::kEventVersion;
    body.logContent = EventLine();
    stat->SendEvent(body, [&](bool success) {
        done = true;
        ok = success;
    });
    ASSERT_TRUE(Pump([&] { return done; }));
    EXPECT_TRUE(ok);
    auto received = ReceivedOn(backend::kPathStat);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_TRUE(received[0]["signOk"].get<bool>());
    EXPECT_EQ(received[0]["json"]["logContent"], body.logContent);
    EXPECT_EQ(received[0]["json"]["cst"], sdk::BigData::kCst);
}
