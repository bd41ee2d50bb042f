#pragma once
// How the game is started: in a window (real time) or headless (a fixed frame step),
// with the command line's seed, taps, frame count, screenshot and service addresses.

#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct AppOptions {
    bool headless = false;
    long frames = -1;        // -1: until quit
    double step = 0;         // seconds per frame; 0: real time (headless: 1/45 unless given)
    // None: a seed from the system's entropy, so each run draws its own numbers (the
    // request `random`s among them); the run logs it for a replay with --seed.
    std::optional<std::uint64_t> seed;
    std::string tapsFile;    // a script of taps (platform/render/ScriptedInput.h)
    std::string screenshot;  // a PNG of the last frame, written at the end
    std::string dumpFrames;  // texts and buttons of each frame that shows something new (app/FrameDump.h)
    std::string serverUrl;   // the services' address in place of the configuration's
    std::string statUrl;     // the statistics address in place of the configuration's
    bool exitWhenPlayable = false;  // end once the board takes taps
    bool lockstep = false;  // each frame waits (bounded) for the requests in flight
    // Every log line from information up, whatever the configuration's `printLog` says: a
    // developer's switch, so the player's build can keep its release log gate.
    bool verbose = false;
    std::string scene;       // the first scene's template in place of the game's start-up
    int width = 720, height = 1280;
    static constexpr int kMinimumSide = 64, kMaximumSide = 16384;
    static constexpr long kMaximumFrames = 1L << 40;

    // Reads the command line; false (and a message on standard error) when it does not
    // read. --help prints the usage and sets `help`.
    bool Parse(int argc, char** argv);
    bool help = false;
    static const char* Usage();
};

}  // namespace app
