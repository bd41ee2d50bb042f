// The command line: a headless run always has a fixed step and an end unless told
// otherwise, and values that do not read are refused.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/AppOptions.h"

namespace app_test {
namespace {

// Turns a list of arguments into the argc and argv a program gets. The list is taken by value
// because argv needs writable characters, and those stay in `args` until the parse returns.
bool Parse(std::vector<std::string> args, app::AppOptions& out) {
    // The program name fills argv[0]. It goes in before the pointers are collected, since an
    // insert moves the strings and would leave earlier pointers stale.
    args.insert(args.begin(), "tiletray");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    return out.Parse(static_cast<int>(argv.size()), argv.data());
}

TEST(AppOptions, AHeadlessRunHasAFixedStepAndAnEndUnlessToldOtherwise) {
    struct Case {
        std::vector<std::string> args;
        double step;
        long frames;
    };
    // A headless run without `--frames` ends after 450 frames, which at 1/45 s each is ten seconds
    // of game time. `--step 0` changes the step alone and leaves that end in place.
    for (const Case& c : std::vector<Case>{
             {{}, 0, -1},                                    // a window: real time, until closed
             {{"--headless"}, 1.0 / 45.0, 450},
             {{"--headless", "--step", "0"}, 0, 450},       // real time, asked for
             {{"--headless", "--frames", "90", "--step", "0.01"}, 0.01, 90},
             {{"--headless", "--exit-when-playable"}, 1.0 / 45.0, 450},
         }) {
        app::AppOptions o;
        ASSERT_TRUE(Parse(c.args, o));
        // The argument count names the failing row: the five rows have 0, 1, 3, 5 and 2 arguments.
        EXPECT_DOUBLE_EQ(o.step, c.step) << c.args.size();
        EXPECT_EQ(o.frames, c.frames) << c.args.size();
    }
}

TEST(AppOptions, ValuesThatDoNotReadAreRefused) {
    // Some rows are well formed but out of range, such as `10x10` or port 65536, one past the
    // largest port. Others have the right start and something left over, such as `0.1s`.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--frames"}, {"--frames", "ten"}, {"--frames", "-1"}, {"--frames", "1.5"}, {"--frames", "1e3"},
             {"--frames", ""}, {"--step", "-1"}, {"--step", "nan"}, {"--step", "inf"}, {"--step", "0.1s"},
             {"--seed", "1x"}, {"--seed", "-1"}, {"--seed", "1.5"}, {"--seed", "1e19"}, {"--seed", " 1"},
             {"--seed", "18446744073709551616"},  // one past 64 bits
             {"--size", "100"}, {"--size", "10x10"}, {"--size", "720x1280x2"}, {"--size", "720x-1280"},
             {"--size", "99999x99999"}, {"--size", "720 x1280"}, {"--taps"}, {"--taps", "/no/such/taps/file"},
             {"--server", "127.0.0.1"}, {"--server", "127.0.0.1:0"}, {"--server", "127.0.0.1:65536"},
             {"--server", ":8080"}, {"--server", "host name:80"}, {"--server", "127.0.0.1:80/path"},
             {"--stat", "ftp://127.0.0.1:80"}, {"--stat", "[::1:80"}, {"--scene", ""}, {"--unknown"}}) {
        app::AppOptions o;
        EXPECT_FALSE(Parse(args, o)) << args[0] << " " << (args.size() > 1 ? args[1] : "");
    }
    app::AppOptions o;
    // Accepted values of the same options show that the refusals above come from the values and
    // not from the options themselves.
    ASSERT_TRUE(Parse({"--server", "127.0.0.1:8080", "--stat", "https://localhost:8081", "--size", "360x640"}, o));
    EXPECT_EQ(o.serverUrl, "127.0.0.1:8080");
    EXPECT_EQ(o.statUrl, "https://localhost:8081");
    EXPECT_EQ(o.width, 360);
    EXPECT_EQ(o.height, 640);
    EXPECT_TRUE(Parse({"--server", "[::1]:8080", "--stat", "http://example.com:80"}, o));
}

TEST(AppOptions, ASeedReadsAsAWholeNumberOfSixtyFourBits) {
    // Neighbours above 2^53 that a floating-point read would round to one number.
    for (const std::uint64_t seed : {0ULL, 1ULL, 9007199254740993ULL, 12319657824779016751ULL, 12319657824779016192ULL,
                                     18446744073709551615ULL}) {
        // 9007199254740993 is 2^53 + 1, which a double would turn into 9007199254740992. The last
        // seed is 2^64 - 1, the largest that fits.
        app::AppOptions o;
        ASSERT_TRUE(Parse({"--seed", std::to_string(seed)}, o)) << seed;
        EXPECT_EQ(o.seed, seed);
    }
}

}  // namespace
}  // namespace app_test
