#pragma once
// What a web address names, read without a resolver: its host, whether that host is this
// machine, and the address in a form a log line may carry.

#include <string>
#include <string_view>

namespace platform {

class NetAddress {
public:
    // The host of "scheme://user@host:port/path" (or of "host:port"), without the
    // user-info, port or IPv6 brackets; empty when there is none.
    static std::string_view HostOf(std::string_view url);
    // True for "localhost", an IPv4 address in 127.0.0.0/8 and the IPv6 loopback ::1
    // (also as an IPv4-mapped 127 address), brackets allowed; a name that only begins
    // with "127." is not.
    static bool IsLoopbackHost(std::string_view host);
    // The address without its user-info and with control characters escaped (\r, \n,
    // \t, \xNN), so a logged address can neither split a line nor show a password.
    static std::string ForLog(std::string_view url);
    // The text with control characters and backslashes escaped as ForLog does.
    static std::string Escaped(std::string_view text);
};

}  // namespace platform
