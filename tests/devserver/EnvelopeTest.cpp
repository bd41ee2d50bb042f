// The envelope against the local back-end over real HTTP on loopback: what goes on the
// wire, what the server decrypts, and how the account's token travels.

#include <gtest/gtest.h>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/services/Crypto.h"
#include "sdk/crypto/StringCategory.h"
#include "sdk/device/QueltDeviceMgr.h"
#include "tests/devserver/BackendFixture.h"

using namespace testing_support;
namespace backend = sdk::backend;

namespace {

class Envelope : public BackendFixture {};

// What a login callback delivered. The call count lets a test tell one completion from none or
// from two.
struct LoginResult {
    int calls = 0;
    bool success = false;
    std::string msg;
    std::optional<sdk::FYRLoginResponse> data;
};

// The callback writes through a reference, so the result must outlive the request. The response is
// copied because the test reads it after the callback has returned; a null response leaves data
// empty.
sdk::OnLoginComplete RecordLogin(LoginResult& result) {
    return [&result](bool success, const std::string& msg, const sdk::FYRLoginResponse* data) {
        ++result.calls;
        result.success = success;
        result.msg = msg;
        if (data) result.data = *data;
    };
}

}  // namespace

TEST_F(Envelope, BodyDecryptsToTheSignedJsonAndHeadersGoInOrder) {
    StartServer();
    // Comes before the requests are built, since the strategy checks below expect the id in the
    // body.
    sdk::QueltDeviceMgr::GetUniqueID(nullptr);  // the advertising id is known
    LoginResult login;
    fyr->Login(RecordLogin(login));
    bool strategyDone = false, gameDone = false;
    strategy->Fetch(backend::kStartupBizCode,
                    [&](bool, const std::vector<sdk::TolmData>*) { strategyDone = true; });
    game->FetchConfig(backend::kModuleGameBizCode,
                      [&](bool, const std::vector<sdk::GameConfig>*) { gameDone = true; });
    // All three requests are in flight together, and the checks below index into each one's
    // record, so the test goes on only when every callback has run.
    ASSERT_TRUE(Pump([&] { return login.calls && strategyDone && gameDone; }));
    ASSERT_TRUE(login.success) << login.msg;

    // The server decrypted every body to the JSON whose MD5 is its sign.
    for (const char* path : {backend::kPathLogin, backend::kPathStrategy, backend::kPathGameConfig}) {
        SCOPED_TRACE(path);
        auto received = ReceivedOn(path);
        ASSERT_EQ(received.size(), 1u);
        const auto& request = received[0];
        EXPECT_TRUE(request["signOk"].get<bool>());
        // Recomputes the digest from the decrypted text, so the result doesn't rest on the
        // server's own signOk alone.
        EXPECT_EQ(request["sign"], sdk::StringCategory::MD5(request["plain"].get<std::string>()));
        EXPECT_TRUE(request["json"].is_object());
    }
    const auto loginJson = ReceivedOn(backend::kPathLogin)[0]["json"];
    EXPECT_EQ(loginJson["method"], "login");
    EXPECT_EQ(loginJson["new"], backend::kNewMarker);
    EXPECT_EQ(loginJson["batId"], sdk::QueltDeviceMgr::privateId());
    EXPECT_TRUE(loginJson["idfa"].is_null());  // unknown ids go out as null
    EXPECT_EQ(loginJson["TempInt"], 0);
    const auto strategyJson = ReceivedOn(backend::kPathStrategy)[0]["json"];
    EXPECT_EQ(strategyJson["bizCode"], backend::kStartupBizCode);
    EXPECT_EQ(strategyJson["extra"].size(), 8u);  // no user record in this test
    // The desktop build is the Android app: the advertising id under its key, no idfa.
    ASSERT_TRUE(strategyJson["goID"].is_string());
    EXPECT_EQ(strategyJson["extra"][sdk::HttpStrategy::kExtraGaid], strategyJson["goID"]);
    EXPECT_FALSE(strategyJson["extra"].contains(sdk::HttpStrategy::kExtraIdfa));
    const auto gameJson = ReceivedOn(backend::kPathGameConfig)[0]["json"];
    EXPECT_EQ(gameJson["channel"], "test-channel");
    EXPECT_EQ(gameJson["site_id"], "test-group");

    const std::string credentials =
        "Basic " + platform::Crypto::Base64Encode("test-app-key-123:test-secret");
    struct Expected {
        const char* path;
        std::vector<std::string> names;
    };
    const std::vector<std::string> common = {"Channel", "productversionname", "platform", "rid",
                                             "sign"};
    // Puts the shared names between a request's own head and tail. Login gets 3 + 5 + 1 = 9 names,
    // from Content-Type through appversion, Channel and sign to accesstoken; the strategy gets 2 +
    // 5 = 7.
    auto with = [&](std::vector<std::string> head, std::vector<std::string> tail) {
        head.insert(head.end(), common.begin(), common.end());
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    const Expected cases[] = {
        {backend::kPathLogin,
         with({"Content-Type", "Authorization", "appversion"}, {"accesstoken"})},
        {backend::kPathStrategy, with({"Content-Type", "Authorization"}, {})},
        {backend::kPathGameConfig,
         with({"Content-Type", "Authorization", "appversion", "gamegroup"}, {"accesstoken"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto blocks = SentHeaders(c.path);
        ASSERT_EQ(blocks.size(), 1u);
        const std::string& raw = blocks[0];
        std::vector<std::string> names;
        for (const auto& name : HeaderNames(raw)) {
            // curl's own request headers stand before ours.
            if (name == "Host" || name == "Accept" || name == "Content-Length" ||
                name == "Accept-Encoding")
                continue;
            names.push_back(name);
        }
        // Comparing whole lists checks the order and also that no header is missing, doubled or
        // added.
        EXPECT_EQ(names, c.names) << raw;
        EXPECT_EQ(HeaderIn(raw, "Content-Type"), backend::kHeaderAValue);
        EXPECT_EQ(HeaderIn(raw, "Authorization"), credentials);
        EXPECT_EQ(HeaderIn(raw, "Channel"), "test-channel");
        EXPECT_EQ(HeaderIn(raw, "productversionname"), sdk::QueltDeviceMgr::VersionName());
        EXPECT_EQ(HeaderIn(raw, "platform"), backend::kPlatformName);
        EXPECT_EQ(HeaderIn(raw, "rid")->size(), 32u);
    }
    // Before a login the token header is sent with an empty value. An absent header would give
    // nullopt and fail this comparison.
    EXPECT_EQ(HeaderIn(SentHeaders(backend::kPathLogin)[0], "accesstoken"), "");
    EXPECT_EQ(HeaderIn(SentHeaders(backend::kPathGameConfig)[0], "gamegroup"), "");
    EXPECT_EQ(HeaderIn(SentHeaders(backend::kPathGameConfig)[0], "appversion"),
              sdk::QueltDeviceMgr::VersionName());
    // The sign the server checked is the one the client sent.
    EXPECT_EQ(HeaderIn(SentHeaders(backend::kPathLogin)[0], "sign"),
              ReceivedOn(backend::kPathLogin)[0]["sign"].get<std::string>());
}

TEST_F(Envelope, LoginSetsTheTokenThatLaterRequestsCarryButNeverTheStrategy) {
    StartServer();
    // Opened before the login so that the capture covers the answer that brings the token.
    platform::LogCapture log;
    LoginResult login;
    fyr->Login(RecordLogin(login));
    // The token is stored when the login completes, so the requests meant to carry it can't start
    // earlier.
    ASSERT_TRUE(Pump([&] { return login.calls > 0; }));
    ASSERT_TRUE(login.success);
    ASSERT_TRUE(login.data);
    EXPECT_EQ(sdk::HttpFYR::Token, "devtoken-1");
    EXPECT_EQ(login.data->assToken, "devtoken-1");
    EXPECT_EQ(login.data->userCountry, "US");
    EXPECT_EQ(login.data->extra.count(backend::kExtraActiveDays), 1u);

    bool removed = false, fetched = false;
    // This flag takes the outcome, so a refused removal makes the wait below fail, while the
    // strategy's flag only records that its callback ran.
    fyr->RemoveNotification("daily", [&](bool ok, const std::string&) { removed = ok; });
    strategy->Fetch(backend::kStartupBizCode,
                    [&](bool, const std::vector<sdk::TolmData>*) { fetched = true; });
    ASSERT_TRUE(Pump([&] { return removed && fetched; }));

    auto cancel = ReceivedOn(backend::kPathFbCancel);
    ASSERT_EQ(cancel.size(), 1u);
    bool carried = false;
    for (const auto& header : cancel[0]["headers"]) {
        // The server reports headers as name and value pairs; one pair with both the right name
        // and the right token is enough.
        carried = carried || (header[0] == "accesstoken" && header[1] == "devtoken-1");
    }
    EXPECT_TRUE(carried);
    // A call through Get names its path and query in `method`.
    const std::string method = cancel[0]["json"]["method"];
    // rfind with position 0 tests for a prefix: the text must begin with the path and a question
    // mark.
    EXPECT_EQ(method.rfind(std::string(backend::kPathFbCancel) + "?", 0), 0u) << method;
    EXPECT_EQ(cancel[0]["json"]["fbTaskUniqueID"], sdk::HttpFYR::NotificationId("daily"));
    // The strategy request leaves the header out altogether, where a login without a token sends
    // it empty.
    EXPECT_FALSE(HeaderIn(SentHeaders(backend::kPathStrategy)[0], "accesstoken").has_value());

    // The token and the application's credentials never reach the log in the clear.
    const std::string credentials = platform::Crypto::Base64Encode("test-app-key-123:test-secret");
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.text.find("devtoken-1"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(credentials), std::string::npos) << line.text;
    }
}

TEST_F(Envelope, PayoutRequestsKeepPersonalFieldsOutOfTheLog) {
    StartServer();
    platform::LogCapture log;
    int calls = 0;
    bool ok = false;
    fyr->RequestMicroWithdraw(1, "PayPal", "payee@example.com", "", 1.5,
                              [&](bool success) {
                                  ++calls;
                                  ok = success;
                              },
                              "wallet", "ID-778899");
    ASSERT_TRUE(Pump([&] { return calls > 0; }));
    EXPECT_TRUE(ok);
    auto received = ReceivedOn(backend::kPathWithdraw);
    ASSERT_EQ(received.size(), 1u);
    const auto& json = received[0]["json"];
    EXPECT_EQ(json["shoukuanzhanghao"], "payee@example.com");
    EXPECT_EQ(json["shoukuanren"], "");  // empty text, not null
    EXPECT_EQ(json["tixianleixing"], 7);
    EXPECT_EQ(json["gerenshibiehao"], "ID-778899");
    // Finding the field's name proves that the request was logged at all. Without that, the two
    // checks below would also pass on an empty log.
    EXPECT_TRUE(log.Contains("shoukuanzhanghao"));
    EXPECT_FALSE(log.Contains("payee@example.com"));
    EXPECT_FALSE(log.Contains("ID-778899"));
}

TEST_F(Envelope, LoginRetriesThreeTimesInTheServicesLife) {
    StartServer();
    // Each rule answers one request, so three of them fail attempts one to three and the fourth
    // gets the normal answer: four requests, one callback.
    for (int i = 0; i < 3; ++i) server->Script({{"path", "/login"}, {"times", 1}, {"code", 1}, {"msg", "busy"}});
    LoginResult first;
    fyr->Login(RecordLogin(first));
    ASSERT_TRUE(Pump([&] { return first.calls > 0; }));
    // A callback per attempt would show up during these extra polls and raise the count above one.
    Settle();
    EXPECT_EQ(first.calls, 1);
    EXPECT_TRUE(first.success);
    EXPECT_EQ(ReceivedOn(backend::kPathLogin).size(), 4u);

    // A fresh service: four failures give one failure with the last message.
    server->Reset();
    InitServices();
    for (int i = 1; i <= 4; ++i) {
        // The numbered messages show which attempt is reported: the last one, fail-4, and not the
        // first.
        server->Script({{"path", "/login"}, {"times", 1}, {"code", 7}, {"msg", "fail-" + std::to_string(i)}});
    }
    LoginResult exhausted;
    fyr->Login(RecordLogin(exhausted));
    ASSERT_TRUE(Pump([&] { return exhausted.calls > 0; }));
    Settle();
    EXPECT_EQ(exhausted.calls, 1);
    EXPECT_FALSE(exhausted.success);
    EXPECT_EQ(exhausted.msg, "fail-4");
    EXPECT_EQ(ReceivedOn(backend::kPathLogin).size(), 4u);

    // The budget is spent: a later login makes one attempt.
    server->Script({{"path", "/login"}, {"times", 1}, {"code", 7}, {"msg", "again"}});
    LoginResult later;
    fyr->Login(RecordLogin(later));
    ASSERT_TRUE(Pump([&] { return later.calls > 0; }));
    EXPECT_FALSE(later.success);
    EXPECT_EQ(ReceivedOn(backend::kPathLogin).size(), 5u);
}

TEST_F(Envelope, LoginAnswerWithoutDataIsARetriedFailure) {
    StartServer();
    // The first answer reports no error but lacks its data, which must count as a failure; the
    // second request gets the normal answer.
    server->Script({{"path", "/login"}, {"times", 1}, {"dropData", true}});
    LoginResult login;
    fyr->Login(RecordLogin(login));
    ASSERT_TRUE(Pump([&] { return login.calls > 0; }));
    Settle();
    EXPECT_EQ(login.calls, 1);
    EXPECT_TRUE(login.success);
    EXPECT_EQ(ReceivedOn(backend::kPathLogin).size(), 2u);
    // The budget counts down from three, and one retry leaves two.
    EXPECT_EQ(fyr->retryCount, 2);
}

TEST_F(Envelope, ATokenWithControlCharactersIsAFailedLoginAndInjectsNoHeader) {
    StartServer();
    // One token for each control character under test: carriage return with line feed, each of the
    // two alone, a zero byte and a tab.
    const std::string tokens[] = {"tok\r\nX-Injected: yes", "tok\nX-Injected: yes", "tok\rX-Injected: yes",
                                  std::string("tok\0X-Injected: yes", 19), "tok\tX-Injected: yes"};
    for (const std::string& token : tokens) {
        // Dumping the token as JSON escapes its control characters, so the trace stays readable on
        // one line.
        SCOPED_TRACE(nlohmann::json(token).dump());
        server->Reset();
        InitServices();
        // The token is static and new services don't clear it, so each round empties it by hand.
        sdk::HttpFYR::Token.clear();
        // Four uses cover the first attempt and its three retries, so no attempt of this login
        // gets a usable token.
        server->Script({{"path", "/login"}, {"times", 4}, {"data", {{"assToken", token}}}});
        platform::LogCapture log;
        LoginResult login;
        fyr->Login(RecordLogin(login));
        ASSERT_TRUE(Pump([&] { return login.calls > 0; }));
        EXPECT_FALSE(login.success);
        EXPECT_EQ(sdk::HttpFYR::Token, "");
        EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "control characters"));

        bool removed = false;
        // A request after the failed login would be the one to carry a token that had been kept,
        // so it is sent before the headers are searched.
        fyr->RemoveNotification("daily", [&](bool ok, const std::string&) { removed = ok; });
        ASSERT_TRUE(Pump([&] { return removed; }));
        for (const auto& request : server->Received())
            for (const auto& header : request["headers"])
                EXPECT_NE(header[0].get<std::string>(), "X-Injected") << request["path"];
    }
}

TEST_F(Envelope, QueryFormCarriesTheEncryptedQueryInTheAddress) {
    StartServer();
    // The ordered type keeps alpha before beta, and the expected query text depends on that order.
    nlohmann::ordered_json data = {{"alpha", "1"}, {"beta", 2}};
    int calls = 0;
    bool ok = false;
    fyr->SendRequestFromJObject<sdk::BaseResponseBean>(
        data, backend::kPathMsgPull,
        [&](bool success, const sdk::BaseResponseBean&) {
            ++calls;
            ok = success;
        },
        backend::kQueryMethod);
    ASSERT_TRUE(Pump([&] { return calls > 0; }));
    EXPECT_TRUE(ok);
    auto received = ReceivedOn(backend::kPathMsgPull);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0]["method"], "GET");
    // Each member is written as name=value followed by an ampersand, the last one included, and
    // the number 2 goes in as plain text.
    EXPECT_EQ(received[0]["plain"], "alpha=1&beta=2&");
    EXPECT_TRUE(received[0]["signOk"].get<bool>());
    EXPECT_FALSE(HeaderIn(SentHeaders(backend::kPathMsgPull)[0], "accesstoken").has_value());
}

// Needs neither server nor fixture, as the helpers under test are static.
TEST(EnvelopeHelpers, AQueryWrapperNamesThePathAndEveryMemberAndTimeStampsCountFromTheEpoch) {
    sdk::UpdateFirebaseTokenBean token;
    token.fbToken = "abc";
    // Members that were never set are still written: the text as an empty value, the number as 0.
    // Here the ampersand stands only between members.
    EXPECT_EQ(sdk::HttpService::CrateGetApiWrapper(token, "/fbrefresh"), "/fbrefresh?fbToken=abc&fbappID=&TempInt=0");
    // Members keep their insertion order, b before a, and the space in the value is left as it is,
    // not percent-encoded.
    EXPECT_EQ(sdk::HttpService::CrateGetApiWrapper(nlohmann::ordered_json{{"b", 2}, {"a", "x y"}}, "/p"), "/p?b=2&a=x y");
    // With no members the question mark still follows the path.
    EXPECT_EQ(sdk::HttpService::CrateGetApiWrapper(nlohmann::ordered_json(), "/p"), "/p?");

    EXPECT_EQ(sdk::HttpService::epoch.ticks, sdk::DateTime::FromParts(1970, 1, 1).ticks);
    // A fixed wall clock makes the expected time stamp computable.
    platform::Clock::SetWallSource([] { return std::int64_t{1'700'000'000'123}; });
    // The local clock's reading: universal time moved by the zone's offset at that moment.
    const sdk::DateTime utc = sdk::DateTime::FromUnixMillis(1'700'000'000'123);
    // A tick is 100 nanoseconds, so 10,000 make a millisecond. In a zone two hours ahead the
    // difference of 72,000,000,000 ticks becomes 7,200,000 milliseconds.
    const std::int64_t offsetMillis = (utc.ToLocalTime().ticks - utc.ticks) / 10'000;
    EXPECT_EQ(sdk::HttpService::GetTimeStamp(), 1'700'000'000'123 + offsetMillis);
    // The wall source is set through a static call, so it has to be put back or later tests would
    // run at the frozen time.
    platform::Clock::UseSystemClocks();
}
