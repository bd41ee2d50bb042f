/*
 * Runs the devserver as a child process and talks to it over HTTP. The constructor fills in
 * certificates, forks, reads the port from the child's output through a pipe and makes one health
 * request, so a finished object has already had an answer. Script, Reset and Received all go
 * through Control, which makes a new client for each call and throws unless the status is 200. The
 * destructor kills the child and collects it.
 */
#include "tests/support/DevServerProcess.h"

#include <httplib.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

#include "tests/support/TempDir.h"
#include "tests/support/TestCa.h"

namespace testing_support {
namespace {

// Reads the child's output until it names its port; the devserver prints
// "devserver listening on <scheme>://127.0.0.1:<port>" once its socket is bound.
int ReadPort(int fd, std::chrono::seconds limit) {
    // Output is gathered over several reads, since the line may arrive in pieces.
    std::string seen;
    const auto end = std::chrono::steady_clock::now() + limit;
    const std::string marker = "127.0.0.1:";
    while (std::chrono::steady_clock::now() < end) {
        pollfd p{fd, POLLIN, 0};
        const int left = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                              end - std::chrono::steady_clock::now())
                                              .count());
        // A timeout and a failed poll both end the loop and lead to the exception below, which
        // carries the output seen so far.
        if (poll(&p, 1, left > 0 ? left : 0) <= 0) break;
        char buffer[256];
        const ssize_t got = read(fd, buffer, sizeof buffer);
        // Zero means the child closed its output, usually because it exited, so there is no point
        // in waiting out the limit.
        if (got <= 0) break;
        seen.append(buffer, static_cast<std::size_t>(got));
        const auto line = seen.find("listening on ");
        if (line == std::string::npos) continue;
        const auto at = seen.find(marker, line);
        const auto eol = seen.find('\n', line);
        if (at == std::string::npos || eol == std::string::npos) continue;
        return std::stoi(seen.substr(at + marker.size(), eol - at - marker.size()));
    }
    throw std::runtime_error("devserver did not report its port; output: " + seen);
}

}  // namespace

const TestCertificate& RunTestCertificate() {
    // Declared before the certificate because the certificate's paths point into this folder,
    // which has to last as long as they do.
    static const TempDir folder;
    static const TestCertificate certificate = [] {
        // The initialiser runs once per process. The variable it sets is inherited by programs
        // started afterwards.
        const TestCa ca(folder.path() / "ca");
        ::setenv("TT_HTTP_CA_BUNDLE", ca.caCert.c_str(), 1);
        return TestCertificate{ca.caCert, ca.server.cert, ca.server.key};
    }();
    return certificate;
}

DevServerProcess::DevServerProcess(DevServerOptions options) : options_(std::move(options)) {
    // Only an empty cert is filled in. A caller who brings one must also set key and caCert, which
    // are then used as given.
    if (options_.https && options_.cert.empty()) {
        const TestCertificate& own = RunTestCertificate();
        options_.cert = own.cert;
        options_.key = own.key;
        options_.caCert = own.caCert;
    }
    // Port 0 lets the system pick a free port, so several servers can run side by side; ReadPort
    // finds out which one it was.
    std::vector<std::string> args = {TT_DEVSERVER_PATH, "--port", "0", "--assets",
                                     options_.assets.empty() ? std::string(TT_ASSET_DIR)
                                                             : options_.assets.string()};
    if (options_.https) {
        args.insert(args.end(), {"--https", "--cert", options_.cert.string(), "--key",
                                 options_.key.string()});
    }
    args.insert(args.end(), options_.extraArguments.begin(), options_.extraArguments.end());

    int pipeFds[2];
    if (pipe(pipeFds) != 0) throw std::runtime_error("cannot make a pipe");
    // Taken before the fork, so the child can tell whether its parent is still the same process.
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("cannot fork");
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlive the test
        // If the parent died before prctl took effect, the death signal would never come, so the
        // child leaves by itself.
        if (getppid() != parent) _exit(127);
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        std::vector<char*> argv;
        // The pointers refer to the strings in args, which must not change before execv.
        for (auto& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached only if execv fails. _exit skips the static destructors copied from the test
        // process, one of which would remove the certificate folder still in use there.
        _exit(127);
    }
    pid_ = pid;
    // While the parent holds this end open, a dead child would not show up as end of file in
    // ReadPort.
    close(pipeFds[1]);
    // No destructor runs for an object whose constructor throws, so the child is killed and
    // collected here.
    try {
        port_ = ReadPort(pipeFds[0], std::chrono::seconds(20));
    } catch (...) {
        close(pipeFds[0]);
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        throw;
    }
    close(pipeFds[0]);  // later output goes nowhere; the devserver ignores SIGPIPE
    Control("GET", "/__devserver/health", "");
}

DevServerProcess::~DevServerProcess() {
    // The check matters because kill with -1 signals every process the caller may reach.
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

std::string DevServerProcess::BaseUrl() const {
    return std::string(options_.https ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_);
}

void DevServerProcess::Script(const nlohmann::json& rule) {
    Control("POST", "/__devserver/script", rule.dump());
}

void DevServerProcess::Reset() { Control("POST", "/__devserver/reset", "{}"); }

nlohmann::json DevServerProcess::Received() { return Control("GET", "/__devserver/received", ""); }

std::unique_ptr<httplib::Client> DevServerProcess::RawClient() const {
    auto client = std::make_unique<httplib::Client>(BaseUrl());
    if (options_.https) {
        client->set_ca_cert_path(options_.caCert.string());
        client->enable_server_certificate_verification(true);
    }
    client->set_connection_timeout(5);
    client->set_read_timeout(20);
    return client;
}

nlohmann::json DevServerProcess::Control(const std::string& method, const std::string& path,
                                         const std::string& body) {
    std::unique_ptr<httplib::Client> client = RawClient();
    // Any method other than GET is sent as a POST, and the body is ignored for GET.
    httplib::Result result = method == "GET"
                                 ? client->Get(path.c_str())
                                 : client->Post(path.c_str(), body, "application/json");
    // No result means no HTTP answer came at all, such as a refused connection or a timeout; an
    // error status is handled separately below.
    if (!result) {
        throw std::runtime_error("devserver control " + path + " failed: " +
                                 httplib::to_string(result.error()));
    }
    if (result->status != 200) {
        throw std::runtime_error("devserver control " + path + " answered " +
                                 std::to_string(result->status) + ": " + result->body);
    }
    // The parser throws on empty text, so an empty answer becomes a null value.
    if (result->body.empty()) return nlohmann::json();
    return nlohmann::json::parse(result->body);
}

}  // namespace testing_support
