#include "app/AppOptions.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string_view>

namespace app {
namespace {

// A whole number as the command line writes it: digits only, the full 64 bits, no sign,
// no fraction, no exponent (a logged seed above 2^53 must replay exactly).
bool ReadWhole(std::string_view text, std::uint64_t& out) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

bool ReadSeconds(const char* text, double& out) {
    char* end = nullptr;
    out = std::strtod(text, &end);
    return end && *end == '\0' && end != text && std::isfinite(out) && out >= 0;
}

// "HOST:PORT", with or without "http://" or "https://" before it: the form the
// configuration's addresses take. A host is a name or an address (an IPv6 one in
// brackets); the port is 1 to 65535.
bool IsServerAddress(std::string_view text) {
    for (std::string_view scheme : {"http://", "https://"})
        if (text.substr(0, scheme.size()) == scheme) {
            text.remove_prefix(scheme.size());
            break;
        }
    std::string_view host;
    std::string_view rest;
    if (!text.empty() && text.front() == '[') {
        const auto close = text.find(']');
        if (close == std::string_view::npos) return false;
        host = text.substr(1, close - 1);
        rest = text.substr(close + 1);
        if (host.empty() || host.find_first_not_of("0123456789abcdefABCDEF:.") != std::string_view::npos) return false;
    } else {
        const auto colon = text.rfind(':');
        if (colon == std::string_view::npos) return false;
        host = text.substr(0, colon);
        rest = text.substr(colon);
        if (host.empty() ||
            host.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-") !=
                std::string_view::npos)
            return false;
    }
    std::uint64_t port = 0;
    return rest.size() > 1 && rest.front() == ':' && ReadWhole(rest.substr(1), port) && port >= 1 && port <= 65535;
}

bool ReadSize(std::string_view text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string_view::npos) return false;
    std::uint64_t w = 0, h = 0;
    if (!ReadWhole(text.substr(0, x), w) || !ReadWhole(text.substr(x + 1), h)) return false;
    if (w < AppOptions::kMinimumSide || h < AppOptions::kMinimumSide || w > AppOptions::kMaximumSide ||
        h > AppOptions::kMaximumSide)
        return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

bool Refuse(const char* option, const char* wanted, const char* value) {
    std::fprintf(stderr, "tiletray: %s needs %s, not \"%s\"\n", option, wanted, value);
    return false;
}

}  // namespace

const char* AppOptions::Usage() {
    return "tiletray [--headless] [--frames N] [--step SECONDS] [--seed N] [--taps FILE]\n"
           "         [--screenshot FILE.png] [--server HOST:PORT] [--stat HOST:PORT]\n"
           "         [--exit-when-playable] [--lockstep] [--dump-frames FILE]\n"
           "         [--size WIDTHxHEIGHT] [--scene NAME|FILE.json] [--verbose]\n";
}

bool AppOptions::Parse(int argc, char** argv) {
    bool stepGiven = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        const char* option = argv[i];
        auto value = [&](const char*& out) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "tiletray: %s needs a value\n", option);
                return false;
            }
            out = argv[++i];
            return true;
        };
        const char* v = nullptr;
        if (a == "--headless") {
            headless = true;
        } else if (a == "--exit-when-playable") {
            exitWhenPlayable = true;
        } else if (a == "--lockstep") {
            lockstep = true;
        } else if (a == "--verbose") {
            verbose = true;
        } else if (a == "--help" || a == "-h") {
            help = true;
            return true;
        } else if (a == "--frames") {
            std::uint64_t n = 0;
            if (!value(v)) return false;
            if (!ReadWhole(v, n) || n > static_cast<std::uint64_t>(kMaximumFrames))
                return Refuse(option, "a whole number of frames from 0 up", v);
            frames = static_cast<long>(n);
        } else if (a == "--step") {
            if (!value(v)) return false;
            if (!ReadSeconds(v, step)) return Refuse(option, "a number of seconds of 0 or more", v);
            stepGiven = true;
        } else if (a == "--seed") {
            std::uint64_t n = 0;
            if (!value(v)) return false;
            if (!ReadWhole(v, n)) return Refuse(option, "a whole number from 0 to 18446744073709551615", v);
            seed = n;
        } else if (a == "--taps") {
            if (!value(v)) return false;
            if (!std::ifstream(v, std::ios::binary)) return Refuse(option, "a file that can be read", v);
            tapsFile = v;
        } else if (a == "--screenshot") {
            if (!value(v)) return false;
            screenshot = v;
        } else if (a == "--dump-frames") {
            if (!value(v)) return false;
            dumpFrames = v;
        } else if (a == "--server" || a == "--stat") {
            if (!value(v)) return false;
            if (!IsServerAddress(v)) return Refuse(option, "HOST:PORT (optionally after http:// or https://)", v);
            (a == "--server" ? serverUrl : statUrl) = v;
        } else if (a == "--scene") {
            if (!value(v)) return false;
            if (!*v) return Refuse(option, "a template's name", v);
            scene = v;
        } else if (a == "--size") {
            if (!value(v)) return false;
            if (!ReadSize(v, width, height)) return Refuse(option, "WIDTHxHEIGHT, each from 64 to 16384", v);
        } else {
            std::fprintf(stderr, "tiletray: unknown option %s\n", option);
            return false;
        }
    }
    // A headless run has a fixed step unless told (--step 0: real time, for a back-end
    // that answers in real time), and an end: ten seconds of play unless told.
    if (headless && !stepGiven) step = 1.0 / 45.0;
    if (headless && frames < 0) frames = 450;
    return true;
}

}  // namespace app
