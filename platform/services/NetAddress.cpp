/*
 * Picks addresses apart as plain text, without looking any name up. HostOf and ForLog both start
 * from Authority, which returns offsets, so one can slice a view and the other can edit a copy.
 * IsLoopbackHost takes a bare host, so a full address goes through HostOf first. The view HostOf
 * returns points into the caller's text and must not outlive it.
 */
#include "platform/services/NetAddress.h"

#include <arpa/inet.h>

#include <cctype>
#include <utility>

namespace platform {
namespace {

// Where the authority begins and ends: after "scheme://" (or at the start) up to the
// first "/", "?" or "#".
std::pair<std::size_t, std::size_t> Authority(std::string_view url) {
    std::size_t start = 0;
    if (auto scheme = url.find("://"); scheme != std::string_view::npos) start = scheme + 3;
    std::size_t end = url.find_first_of("/?#", start);
    if (end == std::string_view::npos) end = url.size();
    return {start, end};
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

std::string_view NetAddress::HostOf(std::string_view url) {
    const auto [start, end] = Authority(url);
    std::string_view host = url.substr(start, end - start);
    // The last "@" ends the user-info, so "u:p@x@host" gives "host" even with an "@" in the
    // password.
    if (auto at = host.rfind('@'); at != std::string_view::npos) host = host.substr(at + 1);
    if (!host.empty() && host.front() == '[') {
        const auto close = host.find(']');
        return close == std::string_view::npos ? host.substr(1) : host.substr(1, close - 1);
    }
    // Without a colon, find gives npos and substr keeps the whole host.
    return host.substr(0, host.find(':'));
}

bool NetAddress::IsLoopbackHost(std::string_view host) {
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    // No IPv4 or IPv6 text reaches this length, so longer input needs no parsing.
    if (host.empty() || host.size() >= INET6_ADDRSTRLEN) return false;
    if (EqualsNoCase(host, "localhost")) return true;
    const std::string text(host);
    in_addr v4{};
    if (inet_pton(AF_INET, text.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (inet_pton(AF_INET6, text.c_str(), &v6) == 1) {
        if (IN6_IS_ADDR_LOOPBACK(&v6)) return true;
        // A mapped address carries its IPv4 bytes at 12 to 15, so byte 12 is the first number.
        return IN6_IS_ADDR_V4MAPPED(&v6) && v6.s6_addr[12] == 127;
    }
    return false;
}

std::string NetAddress::ForLog(std::string_view url) {
    const auto [start, end] = Authority(url);
    std::string bare(url);
    const std::string_view authority = url.substr(start, end - start);
    if (auto at = authority.rfind('@'); at != std::string_view::npos) bare.erase(start, at + 1);
    return Escaped(bare);
}

std::string NetAddress::Escaped(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Where char is signed, UTF-8 bytes would be negative and pass for control characters.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\r') {
            out += "\\r";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (byte < 0x20 || byte == 0x7f) {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        } else if (c == '\\') {
            // Doubled so that a backslash and "n" in the input stay distinct from an escaped
            // newline.
            out += "\\\\";
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace platform
