// The command line: a headless run always has a fixed step and an end unless told
// otherwise, and values that do not read are refused.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppOptions.h"

namespace app_test {
namespace {

bool Parse(std::vector<std::string> args, app::AppOptions& out) {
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
    for (const Case& c : std::vector<Case>{
             {{}, 0, -1},                                    // a window: real time, until closed
             {{"--headless"}, 1.0 / 45.0, 450},
             {{"--headless", "--step", "0"}, 0, 450},       // real time, asked for
             {{"--headless", "--frames", "90", "--step", "0.01"}, 0.01, 90},
             {{"--headless", "--exit-when-playable"}, 1.0 / 45.0, 450},
         }) {
        app::AppOptions o;
        ASSERT_TRUE(Parse(c.args, o));
        EXPECT_DOUBLE_EQ(o.step, c.step) << c.args.size();
        EXPECT_EQ(o.frames, c.frames) << c.args.size();
    }
}

TEST(AppOptions, ValuesThatDoNotReadAreRefused) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--frames"}, {"--frames", "ten"}, {"--step", "-1"}, {"--seed", "1x"}, {"--size", "100"},
             {"--size", "10x10"}, {"--taps"}, {"--unknown"}}) {
        app::AppOptions o;
        EXPECT_FALSE(Parse(args, o)) << args[0];
    }
    app::AppOptions o;
    ASSERT_TRUE(Parse({"--server", "127.0.0.1:8080", "--stat", "127.0.0.1:8081", "--size", "360x640"}, o));
    EXPECT_EQ(o.serverUrl, "127.0.0.1:8080");
    EXPECT_EQ(o.statUrl, "127.0.0.1:8081");
    EXPECT_EQ(o.width, 360);
    EXPECT_EQ(o.height, 640);
}

}  // namespace
}  // namespace app_test
