// devserver: the app's four back-ends on one loopback port, for tests and local play.
//
//   devserver [--port N] [--host ADDRESS [--allow-remote]] [--assets DIR] [--key-address URL]
//             [--reward on|off] [--https --cert FILE --key FILE]
//
// --host takes a loopback address unless --allow-remote says the server may be reached
// from other machines. --port 0 picks a free port. Once the socket is bound the program prints
// "devserver listening on <scheme>://<host>:<port>" on standard output.

#include <httplib.h>
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "devserver/DevServer.h"
#include "platform/core/AssetDirectory.h"
#include "platform/services/NetAddress.h"

namespace {

int Usage(const char* problem) {
    std::fprintf(stderr,
                 "devserver: %s\n"
                 "usage: devserver [--port N] [--host ADDRESS [--allow-remote]] [--assets DIR] "
                 "[--key-address URL] [--reward on|off] [--https --cert FILE --key FILE]\n",
                 problem);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    signal(SIGPIPE, SIG_IGN);  // whoever reads our output may go away first

    devserver::Settings settings;
    // The assets installed beside the program (or TT_ASSET_DIR) unless --assets says.
    if (auto found = platform::AssetDirectory::Locate(platform::AssetDirectory::Executable(argv[0]), TT_SHARE_NAME))
        settings.assets = found->string();
    std::string host = "127.0.0.1";
    int port = 18080;
    bool https = false;
    bool allowRemote = false;
    std::string cert, key;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* v = nullptr;
        if (arg == "--https") {
            https = true;
        } else if (arg == "--allow-remote") {
            allowRemote = true;
        } else if (arg == "--port" && (v = value())) {
            port = std::atoi(v);
        } else if (arg == "--host" && (v = value())) {
            host = v;
        } else if (arg == "--assets" && (v = value())) {
            settings.assets = v;
        } else if (arg == "--key-address" && (v = value())) {
            settings.keyAddress = v;
        } else if (arg == "--reward" && (v = value())) {
            settings.reward = std::string(v) != "off";
        } else if (arg == "--cert" && (v = value())) {
            cert = v;
        } else if (arg == "--key" && (v = value())) {
            key = v;
        } else {
            return Usage(("unknown or incomplete argument " + arg).c_str());
        }
    }
    if (https && (cert.empty() || key.empty())) return Usage("--https needs --cert and --key");
    // What it serves steers the app and what it records holds the app's credentials: only
    // this machine talks to it unless the developer says otherwise.
    if (!allowRemote && !platform::NetAddress::IsLoopbackHost(host))
        return Usage(("--host " + host + " is not a loopback address; add --allow-remote to serve other machines")
                         .c_str());
    if (settings.assets.empty()) return Usage("no assets beside the program; give --assets DIR or set TT_ASSET_DIR");

    std::unique_ptr<httplib::Server> server;
    if (https) {
        auto secure = std::make_unique<httplib::SSLServer>(cert.c_str(), key.c_str());
        if (!secure->is_valid()) return Usage("the certificate or key does not load");
        server = std::move(secure);
    } else {
        server = std::make_unique<httplib::Server>();
    }

    devserver::DevServer dev(settings);
    dev.Install(*server);

    int bound = port;
    if (port == 0) {
        bound = server->bind_to_any_port(host.c_str());
    } else if (!server->bind_to_port(host.c_str(), port)) {
        bound = -1;
    }
    if (bound <= 0) {
        std::fprintf(stderr, "devserver: cannot listen on %s:%d\n", host.c_str(), port);
        return 1;
    }
    std::printf("devserver listening on %s://%s:%d\n", https ? "https" : "http", host.c_str(),
                bound);
    std::fflush(stdout);
    return server->listen_after_bind() ? 0 : 1;
}
