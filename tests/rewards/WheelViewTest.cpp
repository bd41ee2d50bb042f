// The prize wheel: presets first, then weighted draws; the wheel comes to rest on the
// chosen sector and its cash claim pays the sector's value once.

#include <gtest/gtest.h>

#include <cmath>

#include "framework/config/GameConfigs.h"
#include "framework/data/EncryptedPrefs.h"
#include "rewards/claim/CollectCashView.h"
#include "rewards/wheel/WheelView.h"
#include "tests/rewards/RewardWorld.h"

namespace rewards_test {
namespace {

using framework::GameConfigs;
using rewards::CollectCashView;
using rewards::WheelView;

class WheelViewTest : public ::testing::Test {
  protected:
    WheelViewTest() {
        auto& wheel = GameConfigs::wheel;
        wheel.wheelItemConfig.clear();
        for (int i = 0; i < 7; ++i) wheel.wheelItemConfig.push_back({i + 1, 1, 10 * (i + 1)});
        wheel.presetRewards = {3, 0};
    }
    float RestAngle(WheelView* view) const {
        float z = std::fmod(view->wheel()->localEulerAngles().z, 360.0f);
        return z < 0 ? z + 360 : z;
    }
    // Spins, waits for the stop and claims the prize; the sector's index.
    int SpinAndClaim() {
        auto* view = world.OpenReward<WheelView>();
        EXPECT_NE(view, nullptr);
        if (!view) return -1;
        view->OnSpinClick();
        EXPECT_FALSE(view->spinButton()->interactable());
        view->OnSpinClick();  // during the spin: nothing
        world.Seconds(3.1);
        auto* claim = world.Find<CollectCashView>();
        EXPECT_NE(claim, nullptr);
        if (!claim) return -1;
        // Stopped: the spin is spent; another tap before the view is gone neither turns
        // the wheel again nor uses up a second preset.
        EXPECT_FALSE(view->spinButton()->interactable());
        const int presetsUsed = GameConfigs::wheel.GetPresetRewardsIdx();
        view->OnSpinClick();
        world.Seconds(0.1);
        EXPECT_EQ(GameConfigs::wheel.GetPresetRewardsIdx(), presetsUsed);
        EXPECT_EQ(world.engine.FindObjectsOfType<CollectCashView>().size(), 1u);
        const double prize = claim->amount;
        const int index = static_cast<int>(prize / 10) - 1;
        const float rest = RestAngle(view);
        const float target = WheelView::angles[static_cast<std::size_t>(index)];
        float off = std::fabs(rest - target);
        off = std::min(off, 360 - off);
        EXPECT_LE(off, 10.01f) << "rest " << rest << " target " << target;
        const double before = world.Balance();
        claim->OnClaimClick();
        claim->OnClaimClick();
        EXPECT_NEAR(world.Balance() - before, prize, 1e-9);
        world.Seconds(1);  // both views close
        EXPECT_EQ(world.Find<WheelView>(), nullptr);
        EXPECT_EQ(world.Find<CollectCashView>(), nullptr);
        return index;
    }

    RewardWorld world;
};

TEST_F(WheelViewTest, TheEndAngleTurnsThreeTimesOntoTheSector) {
    auto* view = world.OpenReward<WheelView>();
    EXPECT_FLOAT_EQ(view->EndAngle(0, 2, 0), -982.5f);
    EXPECT_FLOAT_EQ(view->EndAngle(97.5f, 6, -10), 317.5f - 10 - 1080);
    ASSERT_EQ(view->items().size(), 7u);
    // The sectors show their configured values.
    EXPECT_EQ(view->gameObject()
                  .Find("Panel/WheelItems/WheelItem3/TMP_Value")
                  ->GetComponent<platform::ui::RichText>()
                  ->text(),
              "40");
}

TEST_F(WheelViewTest, PresetsComeFirstThenWeightedDrawsAndEachPrizePaysOnce) {
    EXPECT_EQ(SpinAndClaim(), 3);
    EXPECT_EQ(SpinAndClaim(), 0);
    EXPECT_EQ(GameConfigs::wheel.GetPresetRewardsIdx(), 2);
    // Only sector 5 has weight left: the draws land there (or on 0, which also wins a draw of 0).
    for (auto& item : GameConfigs::wheel.wheelItemConfig) item.weight = 0;
    GameConfigs::wheel.wheelItemConfig[5].weight = 50;
    for (int i = 0; i < 3; ++i) {
        const int index = SpinAndClaim();
        EXPECT_TRUE(index == 5 || index == 0) << index;
    }
    EXPECT_EQ(GameConfigs::wheel.GetPresetRewardsIdx(), 2);
}

}  // namespace
}  // namespace rewards_test
