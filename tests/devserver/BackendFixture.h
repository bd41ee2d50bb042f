#pragma once
// A devserver on a free loopback port, the SDK's configuration pointed at it, a client of
// the test's own that records every header block it puts on the wire, and the four
// services initialised against it.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/HttpClient.h"
#include "sdk/config/QueltConfig.h"
#include "sdk/http/HttpFYR.h"
#include "sdk/http/HttpGame.h"
#include "sdk/http/HttpStat.h"
#include "sdk/http/HttpStrategy.h"
#include "tests/support/DevServerProcess.h"
#include "tests/support/TempDir.h"

namespace testing_support {

class BackendFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the devserver (once per test) and configures the SDK for it.
    void StartServer(DevServerOptions options = {});
    // Changes the configuration asset in place (switches, the local copy).
    void Configure(const std::function<void(sdk::QueltConfig&)>& change);
    void InitServices();

    bool Pump(const std::function<bool()>& done, double realSeconds = 15.0);
    // Polls a few more frames so that a second completion would have arrived.
    void Settle();
    // The raw header blocks sent to addresses ending in the path, oldest first.
    std::vector<std::string> SentHeaders(const std::string& path) const;
    nlohmann::json ReceivedOn(const std::string& path);

    TempDir data;
    std::unique_ptr<DevServerProcess> server;
    platform::HttpClient client;
    sdk::QueltConfig config;
    std::vector<std::pair<std::string, std::string>> sent;  // url, raw headers
    std::unique_ptr<sdk::HttpFYR> fyr;
    std::unique_ptr<sdk::HttpStrategy> strategy;
    std::unique_ptr<sdk::HttpGame> game;
    std::unique_ptr<sdk::HttpStat> stat;
};

// A loopback port that nothing listens on.
int ClosedPort();

// The module document as the services pack it: Base64 of gzip of the JSON text.
std::string PackModules(const nlohmann::json& document);

// The value of a header in a raw block; none when the header is absent.
std::optional<std::string> HeaderIn(const std::string& raw, const std::string& name);
// The header names of a raw block in wire order (the request line left out).
std::vector<std::string> HeaderNames(const std::string& raw);

}  // namespace testing_support
