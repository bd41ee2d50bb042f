/*
 * Drives the client in short waits under a steady-clock limit, and finds a refused loopback port
 * by binding one and closing it.
 */
#include "tests/support/HttpPump.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace testing_support {

bool PumpUntil(platform::HttpClient& client, const std::function<bool()>& done,
               double realSecondsLimit) {
    const auto limit = std::chrono::steady_clock::now() +
                       std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                           std::chrono::duration<double>(realSecondsLimit));
    while (!done()) {
        // Reached once done() has failed, so a condition that already holds succeeds even with a
        // limit of zero.
        if (std::chrono::steady_clock::now() > limit) return false;
        client.Poll();
        // Poll() may have met the condition; testing here saves a wait.
        if (done()) break;
        client.WaitForActivity(20);
    }
    return true;
}

int ClosedPort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    // sin_port stays 0, which makes bind() pick a free port.
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t size = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    close(fd);
    return ntohs(address.sin_port);
}

}  // namespace testing_support
