#pragma once
// Starts the local back-end (the devserver program) on a free loopback port, waits until
// it answers, and stops it when the object goes. Also speaks its control API: scripted
// answers and the record of what it received.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace httplib {
class Client;
}

namespace testing_support {

// Over HTTPS, as the app's release configuration speaks. Without a certificate of its
// own the server uses the run's test certificate (TestCertificate()), which every HTTP
// client of the process and the programs it starts trust through TT_HTTP_CA_BUNDLE.
struct DevServerOptions {
    bool https = true;
    std::filesystem::path cert;  // with https; empty: the run's test certificate
    std::filesystem::path key;   // with https
    std::filesystem::path caCert;  // what the control calls trust, with https
    std::filesystem::path assets;  // empty: the project's assets/
    std::vector<std::string> extraArguments;
};

// The run's throwaway authority, made (with openssl, a fresh key) on first use in a
// folder that goes when the process ends; TT_HTTP_CA_BUNDLE names it from then on.
struct TestCertificate {
    std::filesystem::path caCert;
    std::filesystem::path cert;
    std::filesystem::path key;
};
const TestCertificate& RunTestCertificate();

class DevServerProcess {
public:
    explicit DevServerProcess(DevServerOptions options = {});
    ~DevServerProcess();
    DevServerProcess(const DevServerProcess&) = delete;
    DevServerProcess& operator=(const DevServerProcess&) = delete;

    int Port() const { return port_; }
    // "http://127.0.0.1:<port>" (or https).
    std::string BaseUrl() const;

    // A client of the server's own scheme that trusts its certificate, for raw requests.
    std::unique_ptr<httplib::Client> RawClient() const;

    // Adds one scripted answer rule (see devserver/README.md).
    void Script(const nlohmann::json& rule);
    // Drops every rule and everything received.
    void Reset();
    // Every request received so far, oldest first.
    nlohmann::json Received();

private:
    nlohmann::json Control(const std::string& method, const std::string& path,
                           const std::string& body);

    DevServerOptions options_;
    int pid_ = -1;
    int port_ = 0;
};

}  // namespace testing_support
