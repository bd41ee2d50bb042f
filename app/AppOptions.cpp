#include "app/AppOptions.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace app {
namespace {

bool ReadNumber(const char* text, double& out) {
    char* end = nullptr;
    out = std::strtod(text, &end);
    return end && *end == '\0' && end != text;
}

}  // namespace

const char* AppOptions::Usage() {
    return "tiletray [--headless] [--frames N] [--step SECONDS] [--seed N] [--taps FILE]\n"
           "         [--screenshot FILE.png] [--server HOST:PORT] [--stat HOST:PORT]\n"
           "         [--exit-when-playable] [--lockstep] [--dump-frames FILE]\n"
           "         [--size WIDTHxHEIGHT]\n";
}

bool AppOptions::Parse(int argc, char** argv) {
    bool stepGiven = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        auto value = [&](const char*& out) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "%s needs a value\n", argv[i]);
                return false;
            }
            out = argv[++i];
            return true;
        };
        const char* v = nullptr;
        double number = 0;
        if (a == "--headless") {
            headless = true;
        } else if (a == "--exit-when-playable") {
            exitWhenPlayable = true;
        } else if (a == "--lockstep") {
            lockstep = true;
        } else if (a == "--help" || a == "-h") {
            help = true;
            return true;
        } else if (a == "--frames" || a == "--step" || a == "--seed") {
            if (!value(v)) return false;
            if (!ReadNumber(v, number) || number < 0) {
                std::fprintf(stderr, "%s needs a number of 0 or more, not %s\n", argv[i - 1], v);
                return false;
            }
            if (a == "--frames") frames = static_cast<long>(number);
            if (a == "--step") step = number, stepGiven = true;
            if (a == "--seed") seed = static_cast<unsigned long>(number);
        } else if (a == "--taps") {
            if (!value(v)) return false;
            tapsFile = v;
        } else if (a == "--screenshot") {
            if (!value(v)) return false;
            screenshot = v;
        } else if (a == "--dump-frames") {
            if (!value(v)) return false;
            dumpFrames = v;
        } else if (a == "--server") {
            if (!value(v)) return false;
            serverUrl = v;
        } else if (a == "--stat") {
            if (!value(v)) return false;
            statUrl = v;
        } else if (a == "--size") {
            if (!value(v)) return false;
            int w = 0, h = 0;
            if (std::sscanf(v, "%dx%d", &w, &h) != 2 || w < 64 || h < 64) {
                std::fprintf(stderr, "--size needs WIDTHxHEIGHT, not %s\n", v);
                return false;
            }
            width = w;
            height = h;
        } else {
            std::fprintf(stderr, "unknown option %s\n", argv[i]);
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
