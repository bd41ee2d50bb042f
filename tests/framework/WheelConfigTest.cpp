/*
 * Checks how a wheel chooses an index: preset rewards are served first, in order, and weighted
 * draws follow. The position in the presets is kept in EncryptedPrefs, so it outlasts the
 * WheelConfig object, and each test that picks opens a TempStore first to start from its own
 * counter. IndexForDraw turns a drawn number into an index and is tested without any store.
 */
#include "framework/config/WheelConfig.h"

#include <gtest/gtest.h>

#include "tests/support/TempStore.h"
#include "framework/data/EncryptedPrefs.h"
#include "platform/core/Log.h"

using framework::EncryptedPrefs;
using testing_support::TempStore;
using framework::WheelConfig;
using framework::WheelItemConfig;

namespace {
WheelConfig Wheel(std::vector<int> weights, std::vector<int> presets = {}) {
    WheelConfig wheel;
    int id = 1;
    // Ids count from 1, whereas picks return the position in this list, counted from 0.
    for (int w : weights) wheel.wheelItemConfig.push_back(WheelItemConfig{id++, w, 10 * w});
    wheel.presetRewards = std::move(presets);
    return wheel;
}
}  // namespace

TEST(WheelConfigTest, PresetsComeFirstInOrderAcrossARestart) {
    TempStore store;  // the installation's stored counter
    platform::Random random(3);
    WheelConfig firstRun = Wheel({1, 1, 1, 1}, {3, 0});
    EXPECT_EQ(firstRun.PickWheelIndex(random), 3);
    // The fallback of -9 can't be mistaken for a stored position, so reading 1 proves that the
    // counter was written.
    EXPECT_EQ(EncryptedPrefs::GetInt(WheelConfig::kPresetRewardsIdxKey, -9), 1);

    store.Reopen();
    WheelConfig afterRestart = Wheel({1, 1, 1, 1}, {3, 0});  // a fresh model over the same store
    EXPECT_EQ(afterRestart.PickWheelIndex(random), 0);
    EXPECT_EQ(afterRestart.GetPresetRewardsIdx(), 2);
    for (int i = 0; i < 20; ++i) {
        int index = afterRestart.PickWheelIndex(random);
        EXPECT_GE(index, 0);
        EXPECT_LT(index, 4);
    }
    EXPECT_EQ(afterRestart.GetPresetRewardsIdx(), 2);  // weighted picks leave the counter
}

TEST(WheelConfigTest, DrawLandsWhereTheWeightsSayWithIndexZeroTakingDrawZero) {
    WheelConfig wheel = Wheel({0, 5, 5});
    struct Case {
        long long r;
        int index;
    };
    // The chosen index is the first whose running sum of weights reaches the draw. Weights 0, 5, 5
    // sum to 0, 5, 10, so draw 0 gives index 0, 1 to 5 give 1, and 6 to 10 give 2.
    for (Case c : {Case{0, 0}, Case{1, 1}, Case{5, 1}, Case{6, 2}, Case{10, 2}})
        EXPECT_EQ(wheel.IndexForDraw(c.r), c.index) << "draw " << c.r;
    WheelConfig first = Wheel({2, 3});
    for (Case c : {Case{0, 0}, Case{2, 0}, Case{3, 1}, Case{5, 1}}) EXPECT_EQ(first.IndexForDraw(c.r), c.index);

    // Over many draws index 0 wins about 1 in 11 although its weight is 0.
    TempStore store;
    platform::Random random(11);
    int counts[3] = {};
    // Draws run from 0 to 10, eleven values, so 11000 of them should give about 1000, 5000 and
    // 5000. The margins are near five standard deviations, and the fixed seed makes the outcome
    // repeatable.
    const int draws = 11000;
    for (int i = 0; i < draws; ++i) ++counts[wheel.PickWheelIndex(random)];
    EXPECT_NEAR(counts[0], draws / 11, 150);
    EXPECT_NEAR(counts[1], 5 * draws / 11, 250);
    EXPECT_NEAR(counts[2], 5 * draws / 11, 250);
}

TEST(WheelConfigTest, NeverAnswersAnIndexPastTheWheel) {
    platform::LogCapture log;
    platform::Random random(5);
    {
        TempStore store;
        // Neither 7 nor -1 is an index of a two-item wheel. Each still uses up its turn, which is
        // why the preset 1 arrives on the third pick.
        WheelConfig wheel = Wheel({1, 1}, {7, -1, 1});
        for (int i = 0; i < 2; ++i) {
            int index = wheel.PickWheelIndex(random);  // bad presets: a draw instead
            EXPECT_TRUE(index == 0 || index == 1);
        }
        EXPECT_EQ(wheel.PickWheelIndex(random), 1);  // the good preset still comes third
        EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "preset 7"));
    }
    {
        TempStore store;
        // An empty wheel answers -1 even with a preset waiting, and the counter stays where it
        // was.
        EXPECT_EQ(Wheel({}, {0}).PickWheelIndex(random), -1);
        EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "no items"));
        EXPECT_EQ(EncryptedPrefs::GetInt(WheelConfig::kPresetRewardsIdxKey, 0), 0);  // no preset used up
    }
    {
        TempStore store;
        // Used as it is, this position would read before the start of the presets. Only the range
        // of the answer is checked.
        EncryptedPrefs::SetInt(WheelConfig::kPresetRewardsIdxKey, -4);  // damaged counter
        int index = Wheel({1, 1}, {1}).PickWheelIndex(random);
        EXPECT_TRUE(index == 0 || index == 1);
    }
    {
        TempStore store;  // negative weights count as none
        WheelConfig wheel = Wheel({-5, 3});
        for (int i = 0; i < 50; ++i) EXPECT_LT(wheel.PickWheelIndex(random), 2);
    }
}
