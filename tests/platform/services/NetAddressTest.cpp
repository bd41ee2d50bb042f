// Hosts read from addresses, the loopback check by address, and addresses as logged.

#include <gtest/gtest.h>

#include "platform/services/NetAddress.h"

using platform::NetAddress;

TEST(NetAddressTest, LoopbackIsKnownByAddressNotByPrefix) {
    struct Case {
        const char* host;
        bool loopback;
    } cases[] = {{"127.0.0.1", true},      {"127.9.8.7", true},          {"localhost", true},
                 {"LocalHost", true},      {"::1", true},                {"[::1]", true},
                 {"::ffff:127.0.0.2", true}, {"127.example.com", false}, {"127.0.0.1.example.com", false},
                 {"128.0.0.1", false},     {"10.0.0.1", false},          {"::2", false},
                 {"localhost.example", false}, {"", false},              {"0.0.0.0", false}};
    for (const auto& c : cases) EXPECT_EQ(NetAddress::IsLoopbackHost(c.host), c.loopback) << c.host;
}

TEST(NetAddressTest, TheHostLeavesOutUserInfoPortAndBrackets) {
    EXPECT_EQ(NetAddress::HostOf("http://user:pw@api.example.com:8080/a?b"), "api.example.com");
    EXPECT_EQ(NetAddress::HostOf("https://[::1]:9/x"), "::1");
    EXPECT_EQ(NetAddress::HostOf("127.0.0.1:18080"), "127.0.0.1");
    EXPECT_EQ(NetAddress::HostOf("http://evil.example@127.0.0.1/"), "127.0.0.1");
    EXPECT_EQ(NetAddress::HostOf("http:///path"), "");
}

TEST(NetAddressTest, ALoggedAddressHasNoPasswordAndCannotSplitALine) {
    struct Case {
        const char* url;
        const char* logged;
    } cases[] = {{"http://user:password@host/pic.png", "http://host/pic.png"},
                 {"https://a@b@host:81/x@y", "https://host:81/x@y"},  // an "@" after the host stays
                 {"http://host/a\r\nX-Forged: line", "http://host/a\\r\\nX-Forged: line"},
                 {"http://host/\t\x01\x7f\\", "http://host/\\t\\x01\\x7f\\\\"},
                 {"file:///tmp/x.png", "file:///tmp/x.png"}};
    for (const auto& c : cases) EXPECT_EQ(NetAddress::ForLog(c.url), c.logged) << c.url;
}
