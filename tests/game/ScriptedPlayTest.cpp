// Scripted players on the packaged levels, headless: one clears a level by tapping
// uncovered tiles in a clearing order, one fills the tray with kinds that never meet.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "framework/config/GameConfigs.h"
#include "framework/data/LocalData.h"
#include "framework/level/LevelPacking.h"
#include "game/board/PieceSpawner.h"
#include "game/input/Raycast.h"
#include "game/scene/GameScene.h"
#include "game/tray/Procession.h"
#include "platform/scene/Transform.h"
#include "tests/assets/PackagedConfig.h"
#include "tests/game/PuzzleWorld.h"
#include "tools/levelgen/LevelSolver.h"

using namespace game;
using framework::LocalData;
using puzzle_test::PuzzleWorld;

namespace {

// Call it after the world is constructed, because the constructor resets the configs, and before
// Start, which loads the first level from them.
void UsePackagedLevels() {
    framework::GameConfigs::gameCommon = packaged::Module("gameCommon").get<framework::GameCommonConfig>();
    framework::GameConfigs::gameCommon.Init();
}

framework::LevelConfig PackagedBoard(int level) {
    const auto& entries = framework::GameConfigs::gameCommon.fixedLevelConfig;
    // Levels count from 1, so level 1 is entry 0; at() throws for a level past the end of the
    // list.
    return *framework::LevelPacking::Decode(entries.at(static_cast<std::size_t>(level - 1)).levelConfig);
}

// The placed tile at each of the level's pieces (by index).
std::vector<Piece*> TilesOfPieces(const PuzzleWorld& w, const framework::LevelConfig& board) {
    // Keeps the index order of board.pieces, with null where no tile stands, so that an index in
    // the solver's plan picks the right tile.
    std::vector<Piece*> out;
    for (const auto& piece : board.pieces) {
        Piece* found = nullptr;
        for (Piece* p : w.BoardTiles())
            if (puzzle_test::Near(platform::Transform::Of(*p).position(), {piece.pos.x, piece.pos.y, piece.pos.z}))
                found = p;
        out.push_back(found);
    }
    return out;
}

// Clears the board on screen in an order the solver finds for the kinds as dealt.
void PlayToTheEnd(PuzzleWorld& w, const framework::LevelConfig& board) {
    // The tiles are looked up once, before the first tap, since taken tiles can no longer be found
    // by their board position. A failed ASSERT leaves only this helper, not the test that called
    // it.
    std::vector<Piece*> tiles = TilesOfPieces(w, board);
    std::vector<int> kinds;
    for (Piece* p : tiles) {
        ASSERT_NE(p, nullptr);
        kinds.push_back(p->Kind());
    }
    auto plan = levelgen::LevelSolver::Solve(levelgen::SolverBoard::FromLevel(board, kinds));
    ASSERT_TRUE(plan.solved);
    for (int index : plan.order) {
        Piece* tile = tiles[static_cast<std::size_t>(index)];
        ASSERT_TRUE(tile->OnBoard());
        ASSERT_FALSE(tile->IsCovered()) << "the plan taps only uncovered tiles";
        w.TapTile(*tile);
        ASSERT_FALSE(tile->OnBoard()) << "the tap took the tile";
        // The winning tap is not followed by a settle, so the clock stays at the moment of the win
        // and the caller can time the win view from there.
        if (!w.tray->levelEnded()) w.Settle();
    }
}

}  // namespace

TEST(ScriptedPlay, ClearsAPackagedLevelAndTheNextOneIsLoaded) {
    PuzzleWorld w;
    UsePackagedLevels();
    LocalData::SetGuideGame(false);
    w.Start();
    const framework::LevelConfig first = PackagedBoard(1);
    ASSERT_EQ(w.BoardTiles().size(), first.pieces.size());
    PlayToTheEnd(w, first);

    ASSERT_EQ(w.host.Count("game_level_suc"), 1);
    const double wonAt = w.host.events.back().time;
    EXPECT_EQ(w.host.events.back().level, 1);
    // Long enough to pass the one-second delay of the win view. The tolerance of 0.03 below leaves
    // room for one frame of 1/45 second, about 0.022.
    w.Seconds(1.2);
    const puzzle_test::OpenedView* win = w.host.LastView("NormalWinView");
    ASSERT_NE(win, nullptr);
    EXPECT_NEAR(win->time - wonAt, 1.0, 0.03);
    // Still one: the time that passed did not report the win again.
    EXPECT_EQ(w.host.Count("game_level_suc"), 1);

    // The win view's close loads the next level.
    w.scene->LoadLevel(true);
    w.Settle();
    // Loading with true moved the saved level on from 1 to 2; the retry in the next test passes
    // false and stays where it is.
    EXPECT_EQ(LocalData::GetLevel(), 2);
    EXPECT_EQ(w.BoardTiles().size(), PackagedBoard(2).pieces.size());
    EXPECT_EQ(w.host.events.back().name, "game_level_enter");
    EXPECT_EQ(w.host.events.back().level, 2);
    EXPECT_TRUE(Raycast::canClick);
}

TEST(ScriptedPlay, SevenTilesOfNoCommonKindLoseAndRetryKeepsTheLevel) {
    PuzzleWorld w;
    UsePackagedLevels();
    LocalData::SetGuideGame(false);
    w.Start();
    // The first packaged level with seven kinds free to take one after another.
    bool lost = false;
    // Whether seven different kinds can be uncovered depends on the board, so up to ten levels are
    // tried.
    for (int level = 1; level <= 10 && !lost; ++level) {
        LocalData::SetLevel(level);
        w.scene->LoadLevel(false);
        w.Settle();
        std::set<int> taken;
        for (;;) {
            Piece* pick = nullptr;
            // Takes the last free tile whose kind is not in the tray yet. As no kind is taken
            // twice, no triple can form and the tray only fills.
            for (Piece* p : w.FreeTiles())
                if (!taken.count(p->Kind())) pick = p;
            // The free tiles show only kinds already taken: this board cannot be lost this way, so
            // the next level is tried.
            if (!pick) break;
            taken.insert(pick->Kind());
            w.TapTile(*pick);
            if (w.tray->levelEnded()) break;
            w.Settle();
        }
        // Seven different kinds fill the seven places of the tray without a triple.
        lost = taken.size() == 7;
    }
    ASSERT_TRUE(lost) << "no packaged level lets seven kinds be taken";
    const int level = LocalData::GetLevel();
    // One failure in all, so the levels given up on the way did not count as lost.
    EXPECT_EQ(w.host.Count("game_level_fail"), 1);
    EXPECT_EQ(w.host.events.back().level, level);
    EXPECT_EQ(w.host.CountViews("LoseView"), 1);
    EXPECT_EQ(w.host.Count("game_level_suc"), 0);
    EXPECT_FALSE(Raycast::canClick);

    // Retry: the same level and the same board.
    w.scene->LoadLevel(false);
    w.Settle();
    EXPECT_EQ(LocalData::GetLevel(), level);
    // The lost board is dealt again in full, and the checks below see that the tray is empty and
    // taps are allowed once more.
    EXPECT_EQ(w.BoardTiles().size(), PackagedBoard(level).pieces.size());
    EXPECT_TRUE(w.tray->piecesInfoList.empty());
    EXPECT_TRUE(Raycast::canClick);
}
