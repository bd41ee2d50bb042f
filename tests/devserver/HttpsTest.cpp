// The envelope over HTTPS: the test's authority is trusted, an unknown one is refused,
// and so is the trusted authority's certificate for another host.

#include <gtest/gtest.h>

#include "tests/devserver/BackendFixture.h"
#include "tests/support/TestCa.h"

using namespace testing_support;

namespace {

class Https : public BackendFixture {
protected:
    // The local back-end over HTTPS with `certificate`, its control calls trusting `ca`.
    void StartHttps(const TestCa& ca, const TestCa::Issued& certificate) {
        DevServerOptions options;
        options.https = true;
        options.cert = certificate.cert;
        options.key = certificate.key;
        options.caCert = ca.caCert;
        StartServer(options);
    }
};

}  // namespace

TEST_F(Https, TrustsTheConfiguredAuthorityAndRefusesAnUnknownOne) {
    TestCa trusted(data / "trusted");
    TestCa stranger(data / "stranger");
    StartHttps(trusted, trusted.server);
    ASSERT_EQ(fyr->baseUrl.rfind("https://", 0), 0u) << fyr->baseUrl;

    struct Case {
        const char* name;
        std::filesystem::path bundle;
        bool success;
    };
    const Case cases[] = {{"test authority", trusted.caCert, true},
                          {"unknown authority", stranger.caCert, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        client.SetCaBundle(c.bundle.string());
        int calls = 0;
        bool success = false;
        std::string msg;
        fyr->retryCount = 0;
        fyr->Login([&](bool ok, const std::string& message, const sdk::FYRLoginResponse*) {
            ++calls;
            success = ok;
            msg = message;
        });
        ASSERT_TRUE(Pump([&] { return calls > 0; }));
        Settle();
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(success, c.success) << msg;
    }
    // Only the trusted handshake reached the server.
    EXPECT_EQ(ReceivedOn(sdk::backend::kPathLogin).size(), 1u);
}

TEST_F(Https, RefusesTheTrustedAuthoritysCertificateForAnotherHost) {
    TestCa trusted(data / "trusted");
    // The server's certificate names the loopback address; the client asks for "localhost".
    StartHttps(trusted, trusted.Issue("address-only", "IP:127.0.0.1"));
    Configure([&](sdk::QueltConfig& c) { c.serverUrl = "localhost:" + std::to_string(server->Port()); });
    InitServices();
    ASSERT_EQ(fyr->baseUrl.rfind("https://localhost:", 0), 0u) << fyr->baseUrl;
    client.SetCaBundle(trusted.caCert.string());

    int calls = 0;
    bool success = true;
    fyr->retryCount = 0;
    fyr->Login([&](bool ok, const std::string&, const sdk::FYRLoginResponse*) {
        ++calls;
        success = ok;
    });
    ASSERT_TRUE(Pump([&] { return calls > 0; }));
    Settle();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(success);
    EXPECT_TRUE(ReceivedOn(sdk::backend::kPathLogin).empty());
}
