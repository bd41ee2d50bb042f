// The flow of one level: cut scene, placing, announcements, rating prompt, first-level
// tutorial, background change, and what a new level stops.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include <nlohmann/json.hpp>

#include "framework/config/GameConfigs.h"
#include "framework/data/LocalData.h"
#include "game/board/BackgroundChange.h"
#include "game/board/PieceSpawner.h"
#include "game/input/Raycast.h"
#include "game/scene/GameScene.h"
#include "game/tray/Procession.h"
#include "platform/assets/AssetStore.h"
#include "platform/core/Log.h"
#include "platform/scene/SpriteRenderer.h"
#include "tests/game/PuzzleWorld.h"
#include "tests/support/TempDir.h"

using namespace game;
using framework::LocalData;
using puzzle_test::FixtureLevel;
using puzzle_test::PuzzleWorld;

namespace {

// The first level has 21 tiles and the second 3, so the size of the board tells which one was
// placed.
std::vector<framework::LevelConfig> TwoLevels() { return {FixtureLevel("flat7"), FixtureLevel("three_orders")}; }

}  // namespace

TEST(LevelFlow, PlainModeShowsTheCutSceneBeforeEveryBoard) {
    PuzzleWorld w(TwoLevels());
    // The host now leaves the cut scene open, and the test reports its end by hand through the
    // view's handler.
    w.host.completeCutScenes = false;
    w.scene->Init();
    w.Frames(2);
    const auto* cut = w.host.LastView("CutScenesView");
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->root, ViewRoot::Toast);
    EXPECT_TRUE(w.BoardTiles().empty());
    EXPECT_EQ(w.host.Count("game_level_enter"), 0);
    // Only a completed cut scene places the board.
    cut->handler(framework::ViewState::Destroy);
    EXPECT_TRUE(w.BoardTiles().empty());
    cut->handler(framework::ViewState::BusinessCompleted);
    EXPECT_EQ(w.BoardTiles().size(), 21u);
    EXPECT_EQ(w.host.Count("game_level_enter"), 1);
    EXPECT_EQ(w.host.events.back().level, 1);

    // The old board goes as soon as the next level is asked for, while the new one waits for its
    // own cut scene.
    w.scene->LoadLevel(true);
    EXPECT_EQ(w.host.CountViews("CutScenesView"), 2);
    EXPECT_TRUE(w.BoardTiles().empty());
}

TEST(LevelFlow, RewardModeFirstRunPlacesTheBoardBehindTheWelcome) {
    PuzzleWorld w(TwoLevels(), true);
    w.Start();
    EXPECT_EQ(w.host.CountViews("CutScenesView"), 0);
    EXPECT_EQ(w.BoardTiles().size(), 21u);
    // With the welcome flag down the first run is over, and reward mode shows the cut scene before
    // the board just as plain mode does.
    LocalData::SetGuideWelcome(false);
    w.host.completeCutScenes = false;
    w.scene->LoadLevel(true);
    EXPECT_EQ(w.host.CountViews("CutScenesView"), 1);
    EXPECT_TRUE(w.BoardTiles().empty());
}

TEST(LevelFlow, PlacingAnnouncesTheLevelThenResetsTheTray) {
    PuzzleWorld w(TwoLevels());
    std::vector<std::string> order;
    // Both handlers are added before Start, which loads the first level and raises the two events.
    GameScene::LoadLevelEvent.Add([&] { order.push_back("loaded"); });
    GameScene::LoadLevelCompletedEvent.Add([&] { order.push_back("completed"); });
    w.Start();
    EXPECT_EQ(order, (std::vector<std::string>{"loaded", "completed"}));
    EXPECT_EQ(w.host.Count("game_level_enter"), 1);
}

TEST(LevelFlow, RetryKeepsTheLevelAndNextRaisesItByOne) {
    PuzzleWorld w(TwoLevels());
    w.Start();
    // False replays the current level, so 21 tiles come back; true moves to level 2 and its 3
    // tiles.
    w.scene->LoadLevel(false);
    w.Settle();
    EXPECT_EQ(LocalData::GetLevel(), 1);
    EXPECT_EQ(w.BoardTiles().size(), 21u);
    w.scene->LoadLevel(true);
    w.Settle();
    EXPECT_EQ(LocalData::GetLevel(), 2);
    EXPECT_EQ(w.BoardTiles().size(), 3u);
    EXPECT_EQ(w.host.events.back().level, 2);
}

TEST(LevelFlow, ANewLevelStopsWhatTheLevelBeforeStillDoes) {
    PuzzleWorld w(TwoLevels());
    w.Start();
    // Seven tiles with no kind three times fill the tray without a triple, which loses the level.
    for (int k : {1, 1, 2, 2, 3, 3, 4}) w.TapTile(*w.FreeTileOfKind(k));
    ASSERT_EQ(w.host.Count("game_level_fail"), 1);
    // Retry at once, while the last slide still runs.
    w.scene->LoadLevel(false);
    EXPECT_FALSE(Raycast::canClick) << "an empty board takes no taps";
    w.Settle();
    // Anything left running from the lost level would show here: a late slide would put a tile in
    // the tray or a count in the records, and a late ending would close the new level or hold its
    // taps.
    EXPECT_TRUE(w.tray->piecesInfoList.empty());
    EXPECT_EQ(w.tray->records[1], 0);
    EXPECT_FALSE(w.tray->levelEnded());
    EXPECT_TRUE(Raycast::canClick);
    EXPECT_EQ(PieceSpawner::allCt, 21);
    // A red channel of 1 means the tile is not greyed; no tile of this flat level is covered, so
    // none may be.
    for (Piece* p : w.BoardTiles()) EXPECT_FLOAT_EQ(p->spriteRenderer->color().r, 1.0f);
    // A tap on the new board works and lands alone in the tray.
    w.TapTile(*w.FreeTileOfKind(5));
    EXPECT_EQ(w.TrayKinds(), (std::vector<int>{5}));
}

TEST(LevelFlow, TheRatingPromptOpensOnceAtItsLevel) {
    // One configured level is enough: the level number climbs to 4 while the same board is used
    // again.
    PuzzleWorld w({FixtureLevel("three_orders")});
    framework::GameConfigs::gameCommon.rateConfig.rateLevel = 3;
    w.Start();
    // Level numbers in play order, with a retry of level 3.
    struct Step {
        bool next;
        int level;
        // The running total of prompts, not those of this step alone.
        int prompts;
    };
    // Level 2 opens none and level 3 opens the first. The retry of 3 and then level 4 leave the
    // total at 1.
    for (Step s : {Step{true, 2, 0}, Step{true, 3, 1}, Step{false, 3, 1}, Step{true, 4, 1}}) {
        w.scene->LoadLevel(s.next);
        w.Settle();
        EXPECT_EQ(LocalData::GetLevel(), s.level);
        EXPECT_EQ(w.host.CountViews("RateUsView"), s.prompts) << "at level " << s.level;
    }
    EXPECT_EQ(w.host.LastView("RateUsView")->root, ViewRoot::Reward);
    // Opening the prompt lowers this flag, though the player has given no answer.
    EXPECT_FALSE(LocalData::GetRateUs());
}

TEST(LevelFlow, TheFirstLevelTutorialStartsOnce) {
    PuzzleWorld w({FixtureLevel("three_orders")});
    // A bare object with a name and a tag stands for the mask. It must be registered before Start,
    // because placing the first level already starts the tutorial.
    nlohmann::json mask = {{"name", "GuideMask"}, {"tag", "GuideMask"}};
    platform::AssetStore::Of(w.engine).Register(std::make_shared<platform::Template>("GuideMask", mask));
    w.Start();
    EXPECT_NE(w.engine.Find("GuideMask"), nullptr);
    EXPECT_EQ(w.host.Count("guide_game_tips"), 1);
    // The flag goes down at the first start, so the retry below sends no second tips event.
    EXPECT_FALSE(LocalData::GetGuideGame());
    w.scene->LoadLevel(false);
    w.Settle();
    EXPECT_EQ(w.host.Count("guide_game_tips"), 1);
}

TEST(LevelFlow, AMissingTutorialMaskIsLoggedAndNotTriedAgain) {
    platform::LogCapture log;
    PuzzleWorld w({FixtureLevel("three_orders")});
    // The packaged assets hold the mask: the game's own templates alone do not.
    testing_support::TempDir assets;
    std::filesystem::create_directories(assets / "templates");
    std::filesystem::copy(std::string(TT_ASSET_DIR) + "/templates/game", assets / "templates/game",
                          std::filesystem::copy_options::recursive);
    // The root has to change before Start, or the mask would be looked up among the packaged
    // assets.
    platform::AssetStore::Of(w.engine).SetRoot(assets.path());
    w.Start();
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Asset for GuideMask failed to load."));
    EXPECT_EQ(w.host.Count("guide_game_tips"), 0);
    // The flag goes down even though the load failed, which is what keeps later levels from trying
    // again.
    EXPECT_FALSE(LocalData::GetGuideGame());
}

TEST(LevelFlow, TheBackgroundChangesEveryChangeLevelLevels) {
    PuzzleWorld w({FixtureLevel("three_orders")});
    w.Start();
    BackgroundChange& bg = *w.scene->backgroundChange;
    auto* image = bg.gameObject().GetComponent<platform::SpriteRenderer>();
    EXPECT_EQ(image->sprite(), bg.images[0]);
    struct Step {
        int level;
        bool changes;
    };
    // With an interval of 5, levels 5, 10 and 15 are due while 1, 4 and 6 are not. The second call
    // at level 5 stands for a retry: the change was made already, so the picture stays.
    bg.changeLevel = 5;
    for (Step s : {Step{1, false}, Step{4, false}, Step{5, true}, Step{5, false}, Step{6, false}, Step{10, true},
                   Step{15, true}}) {
        LocalData::SetLevel(s.level);
        const int before = bg.currentIndex;
        bg.Change();
        // A change has to land on a different index; drawing the same picture again would count as
        // none.
        EXPECT_EQ(bg.currentIndex != before, s.changes) << "level " << s.level;
        EXPECT_EQ(image->sprite(), bg.images[static_cast<std::size_t>(bg.currentIndex)]);
    }
    // Level 20 would be due at an interval of 5, so the 0 alone stops the change. It must be
    // handled before any remainder is taken, as dividing by zero is undefined.
    bg.changeLevel = 0;
    LocalData::SetLevel(20);
    const int before = bg.currentIndex;
    bg.Change();
    EXPECT_EQ(bg.currentIndex, before);
    bg.changeLevel = 5;
    // Level 20 is due again, but with one picture there is no other to change to. The index is set
    // to 0 first because the old one may lie past the end of the shortened list.
    bg.images.resize(1);
    bg.currentIndex = 0;
    bg.Change();
    EXPECT_EQ(bg.currentIndex, 0);
}
