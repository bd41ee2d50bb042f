// The game's executable: a window by default, or headless with a fixed frame step.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace {

struct Options {
    bool headless = false;
    long frames = -1;  // -1: until quit
    double step = 0;   // 0: real time
    unsigned long seed = 0x5eed;
};

bool ParseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        auto value = [&](const char* name) -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "%s needs a value\n", name);
                return nullptr;
            }
            return argv[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--frames") {
            const char* v = value("--frames");
            if (!v) return false;
            o.frames = std::strtol(v, nullptr, 10);
        } else if (a == "--step") {
            const char* v = value("--step");
            if (!v) return false;
            o.step = std::strtod(v, nullptr);
        } else if (a == "--seed") {
            const char* v = value("--seed");
            if (!v) return false;
            o.seed = std::strtoul(v, nullptr, 10);
        } else if (a == "--help") {
            std::printf("tiletray [--headless] [--frames N] [--step SECONDS] [--seed N]\n");
            std::exit(0);
        } else {
            std::fprintf(stderr, "unknown option %s\n", argv[i]);
            return false;
        }
    }
    if (o.headless && o.frames < 0) o.frames = 450;  // ten seconds of play, then stop
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) return 2;

    platform::Engine engine;
    engine.random().Seed(options.seed);
    engine.SetTargetFrameRate(45);
    engine.SetMaximumDeltaTime(1.0 / 3.0);

    auto start = std::chrono::steady_clock::now();
    if (options.step > 0) {
        for (long f = 0; (options.frames < 0 || f < options.frames) && !engine.isQuitting(); ++f)
            engine.Step(options.step);
    } else {
        engine.Run(options.frames);
    }
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    auto frames = engine.time().frameCount;
    platform::Log::Info("ran " + std::to_string(frames) + " frames in " + std::to_string(seconds) +
                        " s (" + std::to_string(seconds > 0 ? frames / seconds : 0.0) + " fps)");
    return 0;
}
