// Random play on random valid levels: whatever is tapped and pressed, and however fast,
// the tray and the board stay true. Seeded, so a failure replays.

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <sstream>

#include "framework/config/GameConfigs.h"
#include "game/board/PieceSpawner.h"
#include "game/input/Raycast.h"
#include "game/scene/GameScene.h"
#include "game/tray/Procession.h"
#include "platform/tween/TweenRunner.h"
#include "tests/game/PuzzleWorld.h"

using namespace game;
using puzzle_test::PuzzleWorld;

namespace {

// A level of 2 to 12 triples over up to 8 kinds, stacked up to four deep on a half-unit
// grid, a third of the triples drawn from the bag.
framework::LevelConfig RandomLevel(std::mt19937& rng, bool reward) {
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    framework::LevelConfig level;
    const int kinds = pick(2, 8);
    const int triples = pick(2, 12);
    std::set<std::tuple<int, int, int>> used;
    auto place = [&](int type) {
        for (;;) {
            int x = pick(0, 12), y = pick(0, 16), z = pick(0, 3);
            if (!used.insert({x, y, z}).second) continue;
            level.pieces.push_back({{-3 + 0.5f * x, -3 + 0.5f * y, -static_cast<float>(z)}, type, {}});
            return;
        }
    };
    for (int t = 0; t < triples; ++t) {
        int kind = pick(1, kinds);
        if (reward && pick(0, 9) == 0) kind = pick(30, 31);
        const bool fromBag = pick(0, 2) == 0;
        if (fromBag) level.random.push_back({kind, 1});
        for (int i = 0; i < 3; ++i) place(fromBag ? 0 : kind);
    }
    return level;
}

// What must hold on every frame.
std::string FrameMismatch(const PuzzleWorld& w) {
    const Procession& tray = *w.tray;
    if (tray.EntryCount() > Procession::capacity) return "the tray holds " + std::to_string(tray.EntryCount());
    std::map<int, int> counted;
    for (const auto& e : tray.piecesInfoList)
        if (!e.returning && e.piece) ++counted[e.piece->Kind()];
    for (int k = 0; k < Procession::kKinds; ++k) {
        int have = counted.count(k) ? counted[k] : 0;
        if (tray.records[static_cast<std::size_t>(k)] != have)
            return "records[" + std::to_string(k) + "] = " + std::to_string(tray.records[static_cast<std::size_t>(k)]) +
                   " with " + std::to_string(have) + " in the tray";
    }
    if (PieceSpawner::allCt != static_cast<int>(w.BoardTiles().size()))
        return "allCt = " + std::to_string(PieceSpawner::allCt) + " with " + std::to_string(w.BoardTiles().size()) +
               " tiles on the board";
    return {};
}

}  // namespace

// 1,000 sequences in four runs of 250, each from its own seed, so they run side by side.
class Property : public ::testing::TestWithParam<int> {};

TEST_P(Property, RandomPlayKeepsTheTrayAndTheBoardTrue) {
    constexpr int kSequences = 250;
    std::mt19937 rng(20240501u + static_cast<unsigned>(GetParam()));
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };

    PuzzleWorld w;
    framework::GameConfigs::gameReward.normalChess.normalChestReward = {{-1, 0.02, 0}};
    auto& tweens = platform::TweenRunner::Of(w.engine);
    int wins = 0, losses = 0, settledChecks = 0;
    for (int sequence = 0; sequence < kSequences; ++sequence) {
        const bool reward = sequence % 4 == 3;
        w.host.reward = reward;
        framework::LevelConfig level = RandomLevel(rng, reward);
        PuzzleWorld::SetLevels({level});
        if (sequence == 0)
            w.scene->Init();
        else
            w.scene->LoadLevel(false);
        w.Settle();
        ASSERT_EQ(PieceSpawner::allCt, static_cast<int>(level.pieces.size())) << "sequence " << sequence;

        std::ostringstream trail;
        for (int step = 0; step < 400 && !w.tray->levelEnded(); ++step) {
            const int action = pick(0, 99);
            if (action < 4 && Raycast::canClick) {
                trail << "B ";
                w.scene->Back();
            } else if (action < 7 && Raycast::canClick) {
                trail << "R ";
                w.scene->Remove();
            } else if (action < 9 && Raycast::canClick) {
                trail << "S ";
                w.scene->Shuffle();
            } else {
                auto free = w.FreeTiles();
                if (!free.empty()) {
                    Piece* p = free[static_cast<std::size_t>(pick(0, static_cast<int>(free.size()) - 1))];
                    trail << p->Kind() << ' ';
                    w.TapTile(*p);
                }
            }
            // Now and then the tray comes to rest; otherwise the next move follows within
            // 0 to 20 frames, often faster than the tray.
            if (pick(0, 2) == 0) w.Settle();
            for (int f = pick(0, 20); f > 0; --f) {
                w.Frames(1);
                std::string bad = FrameMismatch(w);
                ASSERT_EQ(bad, "") << "sequence " << sequence << " after " << trail.str();
            }
            if (tweens.activeCount() == 0) {
                w.Frames(1);  // the physics step after the last move
                ++settledChecks;
                ASSERT_EQ(w.CoverMismatch(), "") << "sequence " << sequence << " after " << trail.str();
            }
        }
        w.Settle();
        ASSERT_EQ(FrameMismatch(w), "") << "sequence " << sequence << " after " << trail.str();
        if (!w.tray->levelEnded()) {
            ASSERT_EQ(w.CoverMismatch(), "") << "sequence " << sequence << " after " << trail.str();
        }
        wins += w.host.Count("game_level_suc");
        losses += w.host.Count("game_level_fail");
        w.host.events.clear();
    }
    // The sequences end both ways, so both ends were exercised.
    EXPECT_GT(wins, 25);
    EXPECT_GT(losses, 25);
    EXPECT_GT(settledChecks, 1000);
}

INSTANTIATE_TEST_SUITE_P(FourSeeds, Property, ::testing::Range(0, 4));
