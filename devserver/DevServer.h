#pragma once
// The local back-end: every path of the account, strategy, game-configuration and
// statistics services over the app's envelope. Each request is decrypted, its "sign"
// checked and recorded; answers come from the remote configuration in assets/ or from a
// test's script, and go back encrypted. The control API lives under /__devserver/.

#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace httplib {
struct Request;
struct Response;
class Server;
}  // namespace httplib

namespace devserver {

struct Settings {
    std::filesystem::path assets;
    std::string keyAddress;  // address the cipher is keyed from; empty: the Host header's
    bool reward = true;      // the strategy's reward switch at start and after a reset
};

class DevServer {
public:
    explicit DevServer(Settings settings);
    // Registers every route on the server, with the cap on a request's body.
    void Install(httplib::Server& server);

    // Far above the largest request the app makes (a full statistics batch is under
    // 100 KB); a larger body is answered 413 without being read.
    static constexpr std::size_t kMaxBodyBytes = 1u << 20;
    // False for a control call that carries an Origin header or a Host other than loopback.
    static bool IsControlCallAllowed(const httplib::Request& req);

private:
    struct Envelope {
        std::string plain;   // the decrypted request text
        bool decrypted = false;
        bool signOk = false;
    };

    void Serve(const httplib::Request& req, httplib::Response& res);
    void Control(const httplib::Request& req, httplib::Response& res);
    Envelope Open(const httplib::Request& req, const std::string& address) const;
    nlohmann::json DefaultAnswer(const std::string& path, const nlohmann::json& request);
    nlohmann::json StrategyList(const std::string& bizCodes);
    nlohmann::json GameConfigList(const std::string& bizCodes) const;
    // Checks every line of a statistics upload for its table's field count.
    nlohmann::json StatAnswer(const nlohmann::json& request) const;
    std::optional<nlohmann::json> TakeRule(const std::string& path);
    std::string Address(const httplib::Request& req) const;

    Settings settings_;
    std::string packedModules_;  // the module document as the services pack it
    // The ad strategies by business code (assets/remote/adStrategy.json): each value is
    // sent as the JSON text of its strategy key. A script can replace them until a reset.
    nlohmann::json adStrategies_ = nlohmann::json::object();
    nlohmann::json packagedAdStrategies_ = nlohmann::json::object();

    std::mutex mutex_;
    bool reward_;
    int logins_ = 0;
    std::deque<nlohmann::json> rules_;
    nlohmann::json received_ = nlohmann::json::array();
};

}  // namespace devserver
