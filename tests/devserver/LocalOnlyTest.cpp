// The local back-end answers its own machine only: it will not listen elsewhere unless
// told, its control calls refuse what a web page or a rebound name could send, and a
// hostile body neither crashes it nor is read past the cap.

#include <gtest/gtest.h>

#include <httplib.h>

#include <memory>
#include <string>

#include "devserver/DevServer.h"
#include "sdk/crypto/EncryUtil.h"
#include "tests/support/DevServerProcess.h"
#include "tests/support/TempDir.h"

using namespace testing_support;

TEST(DevServerLocalOnly, AnAddressOtherThanLoopbackNeedsAllowRemote) {
    for (const char* host : {"0.0.0.0", "192.168.7.9", "127.example.com", "::"}) {
        const std::string out = RunCommand(std::string(TT_BINARY_DIR) + "/devserver/devserver --port 0 --host '" +
                                           host + "' 2>&1; echo \"exit=$?\"");
        EXPECT_NE(out.find("not a loopback address"), std::string::npos) << host << ": " << out;
        EXPECT_NE(out.find("exit=2"), std::string::npos) << host << ": " << out;
    }
}

TEST(DevServerLocalOnly, ControlCallsWithAnOriginOrAForeignHostAreRefused) {
    DevServerProcess server;
    auto client = server.RawClient();
    const std::string rule = R"({"path":"/login","code":7})";
    struct Case {
        const char* what;
        httplib::Headers headers;
        int status;
    } cases[] = {
        {"a web page's simple POST", {{"Origin", "http://evil.example"}}, 403},
        {"an Origin naming this machine", {{"Origin", "http://127.0.0.1"}}, 403},
        {"a rebound name", {{"Host", "evil.example:" + std::to_string(server.Port())}}, 403},
        {"a name that begins like loopback", {{"Host", "127.0.0.1.evil.example"}}, 403},
        {"localhost", {{"Host", "localhost:" + std::to_string(server.Port())}}, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto posted = client->Post("/__devserver/script", c.headers, rule, "text/plain");
        ASSERT_TRUE(posted);
        EXPECT_EQ(posted->status, c.status);
        auto read = client->Get("/__devserver/received", c.headers);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->status, c.status);
        if (c.status == 403) {
            EXPECT_EQ(read->body.find("["), std::string::npos) << read->body;
        }
    }
    server.Reset();
    // The services themselves answer whoever the app is.
    auto service = client->Post("/stateec", {{"Origin", "http://evil.example"}}, "", "text/plain");
    ASSERT_TRUE(service);
    EXPECT_EQ(service->status, 200);
}

TEST(DevServerLocalOnly, ADeeplyNestedBodyIsRecordedUnparsedAndALargeOneIsRefused) {
    DevServerProcess server;
    auto client = server.RawClient();
    const std::string address = "http://127.0.0.1:" + std::to_string(server.Port());
    const std::string nested = std::string(60000, '[') + std::string(60000, ']');
    const std::string body =
        sdk::EncryUtil::AesEncrypt(nested, sdk::EncryUtil::GetPPPP(address), sdk::EncryUtil::GetVVVV(address))
            .value_or("");
    ASSERT_GT(body.size(), 150000u);
    auto answered = client->Post("/afid", body, "text/plain");
    ASSERT_TRUE(answered);
    EXPECT_EQ(answered->status, 200);
    const auto received = server.Received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_TRUE(received[0]["json"].is_null());
    EXPECT_EQ(received[0]["plain"].get<std::string>().size(), nested.size());

    const std::string huge(devserver::DevServer::kMaxBodyBytes + 1, 'A');
    auto refused = client->Post("/afid", huge, "text/plain");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 413);
    EXPECT_EQ(server.Received().size(), 1u);  // still up, and nothing more recorded
}
