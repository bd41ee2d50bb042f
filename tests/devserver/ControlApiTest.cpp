// The local back-end's control API as plain HTTP clients speak it: a reset with no body
// at all, and a rule too big for curl to send without asking first (Expect: 100-continue).

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <string>

#include "tests/support/DevServerProcess.h"

namespace {

// One connection to the back-end, written and read by hand.
class RawConnection {
public:
    explicit RawConnection(int port) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        timeval timeout{5, 0};
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawConnection() { ::close(fd_); }
    bool connected() const { return connected_; }
    void Send(const std::string& bytes) {
        for (std::size_t sent = 0; sent < bytes.size();) {
            const ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;
            sent += static_cast<std::size_t>(n);
        }
    }
    // What arrives until `until` stands in it (or the connection goes quiet).
    std::string ReadUntil(const std::string& until) {
        std::string got;
        char buffer[4096];
        while (got.find(until) == std::string::npos) {
            const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            got.append(buffer, static_cast<std::size_t>(n));
        }
        return got;
    }

private:
    int fd_;
    bool connected_ = false;
};

std::string StatusLine(const std::string& answer) { return answer.substr(0, answer.find("\r\n")); }

}  // namespace

TEST(DevServerControl, AResetWithNoBodyAtAllResetsEverything) {
    testing_support::DevServerProcess server;
    {
        RawConnection service(server.Port());
        service.Send("GET /gameconfig HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        service.ReadUntil("\r\n\r\n");
    }
    ASSERT_EQ(server.Received().size(), 1u);
    RawConnection connection(server.Port());
    ASSERT_TRUE(connection.connected());
    // As `curl -X POST` sends it: neither a length nor a body.
    connection.Send("POST /__devserver/reset HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    const std::string answer = connection.ReadUntil("}");
    EXPECT_EQ(StatusLine(answer), "HTTP/1.1 200 OK") << answer;
    EXPECT_NE(answer.find(R"({"ok":true})"), std::string::npos) << answer;
    EXPECT_TRUE(server.Received().empty());
    // A reset with a body still resets (the body is not read).
    server.Reset();
    EXPECT_TRUE(server.Received().empty());
}

TEST(DevServerControl, ARuleOverOneKilobyteSentAfterExpectContinueIsTaken) {
    testing_support::DevServerProcess server;
    const std::string rule = nlohmann::json{{"path", "/x"}, {"msg", std::string(3000, 'm')}}.dump();
    RawConnection connection(server.Port());
    ASSERT_TRUE(connection.connected());
    connection.Send("POST /__devserver/script HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
                    "Content-Length: " +
                    std::to_string(rule.size()) + "\r\nExpect: 100-continue\r\n\r\n");
    EXPECT_EQ(StatusLine(connection.ReadUntil("\r\n\r\n")), "HTTP/1.1 100 Continue");
    connection.Send(rule);
    const std::string answer = connection.ReadUntil("}");
    EXPECT_EQ(StatusLine(answer), "HTTP/1.1 200 OK") << answer.substr(0, 200);
    EXPECT_NE(answer.find(R"({"ok":true})"), std::string::npos);
}
