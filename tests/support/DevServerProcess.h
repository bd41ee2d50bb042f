#pragma once
// Starts the local back-end (the devserver program) on a free loopback port, waits until
// it answers, and stops it when the object goes. Also speaks its control API: scripted
// answers and the record of what it received.

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace testing_support {

struct DevServerOptions {
    bool https = false;
    std::filesystem::path cert;  // with https
    std::filesystem::path key;   // with https
    std::filesystem::path caCert;  // what the control calls trust, with https
    std::filesystem::path assets;  // empty: the project's assets/
    std::vector<std::string> extraArguments;
};

class DevServerProcess {
public:
    explicit DevServerProcess(DevServerOptions options = {});
    ~DevServerProcess();
    DevServerProcess(const DevServerProcess&) = delete;
    DevServerProcess& operator=(const DevServerProcess&) = delete;

    int Port() const { return port_; }
    // "http://127.0.0.1:<port>" (or https).
    std::string BaseUrl() const;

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
