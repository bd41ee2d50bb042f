// The combo count, its countdown and colours, and what a clear pays.

#include <gtest/gtest.h>

#include "framework/config/GameConfigs.h"
#include "framework/events/CurrencyToastLevel.h"
#include "framework/events/EventBus.h"
#include "framework/text/LocalizedTexts.h"
#include "game/combo/ComboShow.h"
#include "platform/media/Localization.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"
#include "game/economy/CurrencyManager.h"
#include "game/scene/GameScene.h"
#include "platform/scene/Vector3.h"
#include "tests/game/PuzzleWorld.h"

using namespace game;
using puzzle_test::FixtureLevel;
using puzzle_test::PuzzleWorld;

namespace {

// The world stays null until Make runs, so each test calls Make before anything else.
class Combo : public ::testing::Test {
protected:
    // Builds the world, sets the combo's duration and the pay, subscribes to the gains and only
    // then starts the level. Every gain announced from the start on therefore lands in the list of
    // amounts.
    void Make(bool reward, double duration = 5) {
        world = std::make_unique<PuzzleWorld>(std::vector{FixtureLevel("flat7")}, reward);
        framework::GameConfigs::gameCommon.comboConfig.comboDuration = duration;
        // A single tier with the limit -1 fits whatever total has been earned, so the base pay of
        // a clear stays 0.02 throughout a test.
        framework::GameConfigs::gameReward.normalChess.normalChestReward = {{-1, 0.02, 0}};
        framework::EventBus::AddListener<framework::CurrencyToastLevel, platform::Vector3, double>(
            framework::GameEventId::CurrencyGained,
            [this](framework::CurrencyToastLevel level, platform::Vector3, double amount) {
                EXPECT_EQ(level, framework::CurrencyToastLevel::Level1);
                flown.push_back(amount);
            });
        world->Start();
    }
    // Three taps of a kind; the triple clears 0.3 s after the last.
    void Clear(int kind) {
        // The tile is looked up anew for each tap, since the one tapped before is no longer free.
        for (int i = 0; i < 3; ++i) world->TapTile(*world->FreeTileOfKind(kind));
        world->Seconds(0.3);
    }
    std::unique_ptr<PuzzleWorld> world;
    std::vector<double> flown;
};

}  // namespace

// The pay is the base times the count: 0.02, 0.04 and 0.06, then 0.02 again once the combo has
// lapsed.
TEST_F(Combo, ClearsInsideTheCountdownCountUpAndTheFirstPaysOnce) {
    Make(true);
    ComboShow& combo = *world->combo;
    struct Step {
        // Clear itself adds 0.3 s, so a wait of 2.7 puts 3 s between two clears. The third clear
        // comes 7 s after the first and still counts, because each clear restarts the 5 s
        // countdown. The last gap of 6 s is too long.
        double wait;  // before the clear
        int kind;
        int count;
        bool shown;
    };
    // Clears at about 0 s, 3 s, 7 s and 13 s.
    const Step steps[] = {{0, 1, 1, false}, {2.7, 2, 2, true}, {3.7, 3, 3, true}, {5.7, 4, 1, false}};
    std::vector<double> paid;
    for (const Step& s : steps) {
        world->Seconds(s.wait);
        Clear(s.kind);
        EXPECT_EQ(ComboShow::curComboCount, s.count);
        // A count of one is not shown; the display appears from the second clear on.
        EXPECT_EQ(combo.obj->activeSelf(), s.shown);
        EXPECT_EQ(combo.comboText, platform::media::Localization::FormatText(
                                       framework::LocalizedTexts::Script::Combo(), {std::to_string(s.count)}));
        EXPECT_EQ(combo.TMP_Combo->text(), combo.comboText);
        paid.push_back(0.02 * s.count);
    }
    // Equal sizes mean one gain for each clear, no more and no fewer, and keep the indexing below
    // in range.
    ASSERT_EQ(flown.size(), paid.size());
    for (std::size_t i = 0; i < paid.size(); ++i) EXPECT_NEAR(flown[i], paid[i], 1e-9);
    EXPECT_NEAR(CurrencyManager::GetBalance(0), 0.02 + 0.04 + 0.06 + 0.02, 1e-9);
}

TEST_F(Combo, TheBarDrainsAndStandsStillWhileARewardViewIsOpen) {
    Make(false);
    ComboShow& combo = *world->combo;
    Clear(1);
    EXPECT_NEAR(combo.fill, 1.0, 0.02);
    world->Seconds(2.5);
    // Half of the 5 s has passed, so half of the bar is left. The tolerance of 0.02 stands for a
    // tenth of a second.
    EXPECT_NEAR(combo.fill, 0.5, 0.02);
    EXPECT_FLOAT_EQ(combo.Image_ComboProgress->fillAmount(), combo.fill);
    combo.OnRootChildrenChanged("GameUIRoot", 2);
    EXPECT_FALSE(combo.paused) << "only the reward root holds the countdown";
    combo.OnRootChildrenChanged(ComboShow::kRewardRoot, 1);
    // Twice the full duration: a countdown that still ran would have ended the combo long before.
    world->Seconds(10);
    EXPECT_EQ(ComboShow::curComboCount, 1);
    EXPECT_NEAR(combo.fill, 0.5, 0.02);
    combo.OnRootChildrenChanged(ComboShow::kRewardRoot, 0);
    // The pause kept half the bar, which is 2.5 s. Waiting 2.6 s is just enough to end the combo,
    // and would not be if closing the view refilled the bar.
    world->Seconds(2.6);
    EXPECT_EQ(ComboShow::curComboCount, 0);
}

TEST_F(Combo, ColoursChangeEveryFiveCombos) {
    Make(false);
    ComboShow& combo = *world->combo;
    // Set by hand, so the test does not depend on the colours the scene brings.
    combo.colors = {platform::Color(1, 1, 1), platform::Color(1, 0.8f, 0), platform::Color(1, 0.2f, 0.2f)};
    for (int count = 1; count <= 12; ++count) {
        combo.AddCombo();
        // The changes fall on the fifth and tenth combo themselves: 4 still has the first colour,
        // 5 the second and 10 the third.
        std::size_t expected = count < 5 ? 0 : count < 10 ? 1 : 2;
        EXPECT_EQ(combo.progressColor, combo.colors[expected]) << "combo " << count;
        EXPECT_EQ(combo.TMP_ComboProgress->color(), combo.colors[expected]);
    }
}

TEST_F(Combo, ANewLevelEndsTheCombo) {
    Make(false);
    Clear(1);
    Clear(2);
    ASSERT_EQ(ComboShow::curComboCount, 2);
    // The count is read right after the load with no frame in between, so the load itself has to
    // reset it.
    world->scene->LoadLevel(false);
    EXPECT_EQ(ComboShow::curComboCount, 0);
    EXPECT_FALSE(world->combo->obj->activeSelf());
}

TEST_F(Combo, NoDurationAndNoColoursAreHarmless) {
    Make(false, 0);
    ComboShow& combo = *world->combo;
    // An empty list leaves no colour to pick, so the bar must keep the one it had.
    combo.colors.clear();
    const platform::Color before = combo.progressColor;
    Clear(1);
    world->Frames(2);
    // The fill must be a true zero. Dividing zero time by zero duration would give a value that
    // equals nothing and fails here.
    EXPECT_EQ(combo.fill, 0.0f);
    EXPECT_EQ(combo.progressColor, before);
    EXPECT_EQ(ComboShow::curComboCount, 0) << "with no time to wait every clear stands alone";
    Clear(2);
    Clear(3);
    // No further frame runs after the last clear, so the count may be one or already zero. Two
    // would mean that clears were joined.
    EXPECT_LE(ComboShow::curComboCount, 1);
}

// Neither a gain is announced nor the balance touched, although a reward tier is configured.
TEST_F(Combo, PlainModeClearsPayNothing) {
    Make(false);
    Clear(1);
    EXPECT_TRUE(flown.empty());
    EXPECT_EQ(CurrencyManager::GetBalance(0), 0.0);
}

TEST(Claims, CashAndChestTriplesQueueTheirClaimsAndCreditNothing) {
    PuzzleWorld w({FixtureLevel("cash_chest")}, true);
    // Ordinary clears would pay 0.02 here, so a claim triple that was wrongly paid like one would
    // show in the balance.
    framework::GameConfigs::gameReward.normalChess.normalChestReward = {{-1, 0.02, 0}};
    w.Start();
    for (int kind : {31, 30}) {
        for (int i = 0; i < 3; ++i) w.TapTile(*w.FreeTileOfKind(kind));
        w.Settle();
    }
    // These must hold before the views are looked up below, since the pointers found are used
    // unchecked.
    ASSERT_EQ(w.host.CountViews("CollectChestView"), 1);
    ASSERT_EQ(w.host.CountViews("CollectCashChessView"), 1);
    EXPECT_TRUE(w.host.LastView("CollectChestView")->queued);
    EXPECT_TRUE(w.host.LastView("CollectCashChessView")->queued);
    EXPECT_EQ(w.host.LastView("CollectChestView")->root, ViewRoot::Reward);
    // Queueing a claim must not credit it in advance.
    EXPECT_EQ(CurrencyManager::GetBalance(0), 0.0);
    // The board is empty: reward mode queues its win view.
    w.Seconds(1.1);
    ASSERT_EQ(w.host.CountViews("WinView"), 1);
    EXPECT_TRUE(w.host.LastView("WinView")->queued);
}
