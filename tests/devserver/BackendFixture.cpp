/*
 * Runs a test's services against a real server process on loopback and lets the test look at both
 * ends of the wire. SetUp brings the SDK's static state to a known start, and StartServer then
 * launches the server, installs a configuration holding its port and builds the services, in that
 * order. Pump and Settle poll the client that carries the requests. What was sent is read from the
 * recorded header blocks, what arrived from the server's own list.
 */
#include "tests/devserver/BackendFixture.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <sstream>

#include "platform/services/Crypto.h"
#include "platform/services/Files.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Reachability.h"
#include "sdk/config/NetConfigMgr.h"
#include "sdk/device/EditorDeviceInfo.h"
#include "sdk/device/QueltDeviceMgr.h"
#include "tests/support/HttpPump.h"

namespace testing_support {

void BackendFixture::SetUp() {
    platform::Files::SetDataDirectory(data.path());
    // Closed after the directory has moved, so a store opened by an earlier test isn't carried
    // into this one.
    platform::KeyValueStore::CloseDefault();
    sdk::QueltDeviceMgr::SetImplementation(std::make_unique<sdk::EditorDeviceInfo>());
    platform::Reachability::SetReachable(true);
    sdk::HttpFYR::Token.clear();
    sdk::HttpFYR::UserInfo.reset();
    sdk::NetConfigMgr::Reset();
    sdk::HttpService::SetConversionInfoSource([] {
        sdk::AFConversionInfo info;
        info.channel = "test-channel";
        info.channelGroup = "test-group";
        return info;
    });
    sdk::HttpService::SetClient(&client);
    client.SetSentHeadersObserver(
        [this](const std::string& url, std::string_view raw) { sent.emplace_back(url, raw); });

    config.appKey = "test-app-key-123";
    config.appSecret = "test-secret";
    config.fyrAppId = "test-fyr";
    config.debug = false;  // https, as the player's build speaks
    config.printLog = true;
}

void BackendFixture::TearDown() {
    // The services go first, while the client and configuration they were set up with are still
    // installed.
    fyr.reset();
    strategy.reset();
    game.reset();
    stat.reset();
    // HttpService was given the address of a fixture member, so it has to let go before the
    // fixture is destroyed.
    sdk::HttpService::SetClient(nullptr);
    sdk::HttpService::SetConversionInfoSource(nullptr);
    sdk::QueltConfig::SetInstance(nullptr);
    sdk::NetConfigMgr::Reset();
    platform::Reachability::SetReachable(true);
    server.reset();
    platform::KeyValueStore::CloseDefault();
    platform::Files::SetDataDirectory({});
}

void BackendFixture::StartServer(DevServerOptions options) {
    server = std::make_unique<DevServerProcess>(options);
    // The port is known only once the server process exists.
    config.serverUrl = "127.0.0.1:" + std::to_string(server->Port());
    config.statUrl = "";
    config.debug = !options.https;
    // Installs a copy: later edits to the member have no effect until Configure installs another.
    sdk::QueltConfig::SetInstance(std::make_shared<sdk::QueltConfig>(config));
    InitServices();
}

void BackendFixture::Configure(const std::function<void(sdk::QueltConfig&)>& change) {
    change(config);
    sdk::QueltConfig::SetInstance(std::make_shared<sdk::QueltConfig>(config));
}

void BackendFixture::InitServices() {
    // Replaces any earlier services, so a second call also starts with fresh per-service state
    // such as the login retry count.
    fyr = std::make_unique<sdk::HttpFYR>();
    strategy = std::make_unique<sdk::HttpStrategy>();
    game = std::make_unique<sdk::HttpGame>();
    stat = std::make_unique<sdk::HttpStat>();
    fyr->Init();
    strategy->Init();
    game->Init();
    stat->Init();
}

bool BackendFixture::Pump(const std::function<bool()>& done, double realSeconds) {
    return PumpUntil(client, done, realSeconds);
}

void BackendFixture::Settle() {
    // Waits for the last request to finish; the extra polls then give a stray second callback its
    // chance to run.
    PumpUntil(client, [this] { return client.InFlight() == 0; });
    for (int i = 0; i < 3; ++i) client.Poll();
}

std::vector<std::string> BackendFixture::SentHeaders(const std::string& path) const {
    std::vector<std::string> out;
    for (const auto& [url, raw] : sent) {
        const auto query = url.find('?');
        // Without a query, find gives npos and substr keeps the whole address.
        const std::string bare = url.substr(0, query);
        if (bare.size() >= path.size() && bare.compare(bare.size() - path.size(), path.size(), path) == 0) {
            out.push_back(raw);
        }
    }
    return out;
}

nlohmann::json BackendFixture::ReceivedOn(const std::string& path) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& request : server->Received()) {
        if (request["path"] == path) out.push_back(request);
    }
    return out;
}

std::string PackModules(const nlohmann::json& document) {
    return platform::Crypto::Base64Encode(platform::Crypto::GzipCompress(document.dump()));
}

std::vector<std::string> HeaderNames(const std::string& raw) {
    std::vector<std::string> names;
    std::istringstream lines(raw);
    std::string line;
    std::getline(lines, line);  // request line
    while (std::getline(lines, line)) {
        // getline stops at the line feed and leaves the carriage return, which would otherwise
        // hide the empty line that ends the block.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) break;
        names.push_back(line.substr(0, line.find(':')));
    }
    return names;
}

std::optional<std::string> HeaderIn(const std::string& raw, const std::string& name) {
    std::istringstream lines(raw);
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto colon = line.find(':');
        if (colon == std::string::npos || line.substr(0, colon) != name) continue;
        std::string value = line.substr(colon + 1);
        // Drops one leading space at most. A header that is present without a value gives an empty
        // text, which callers can tell from the nullopt of an absent one.
        if (!value.empty() && value.front() == ' ') value.erase(0, 1);
        return value;
    }
    return std::nullopt;
}

}  // namespace testing_support
