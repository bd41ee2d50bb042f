// The packaged levels: enough of them, growing, well formed, and each one winnable under the
// covering and tray rules.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>

#include "framework/config/GameCommonConfig.h"
#include "framework/level/BoardLayout.h"
#include "framework/level/LevelPacking.h"
#include "framework/level/PieceType.h"
#include "tests/assets/PackagedConfig.h"
#include "tools/levelgen/LevelGenerator.h"
#include "tools/levelgen/LevelSolver.h"

using framework::BoardLayout;
using framework::LevelConfig;
using framework::PieceType;

namespace {

// Piece types as plain ints, since a tile's stored type is compared as an int. kChest doubles as
// the highest valid type: it bounds the type checks and sizes the hasty player's tray.
constexpr int kRandom = static_cast<int>(PieceType::Piece_Random);
constexpr int kCash = static_cast<int>(PieceType::Piece_Cash);
constexpr int kChest = static_cast<int>(PieceType::Piece_Chest);
// For a level with random tiles, one lost deal in ten is tolerated, counted separately for each
// mode.
constexpr int kDealsChecked = 10;
constexpr int kDealsToClear = 9;

// A level's configuration entry (id, loop flag) kept beside its decoded board, so a failure can
// name the id.
struct Level {
    framework::LevelEntry entry;
    LevelConfig board;
};

// Decoded once, on the first call, and shared by the tests. The configuration's order is kept, and
// the tests rely on it: front() is the tutorial and back() the hardest level. A level that does
// not decode throws with its id, so no test runs on a shortened list.
const std::vector<Level>& Levels() {
    static const std::vector<Level> levels = [] {
        const auto common = packaged::Module("gameCommon").get<framework::GameCommonConfig>();
        std::vector<Level> out;
        for (const auto& entry : common.levels) {
            std::string error;
            auto board = framework::LevelPacking::Decode(entry.levelConfig, &error);
            if (!board) throw std::runtime_error("level " + std::to_string(entry.id) + " does not decode: " + error);
            out.push_back({entry, *board});
        }
        return out;
    }();
    return levels;
}

// A single random tile is enough: the level's kinds then depend on the deal, and it is tested over
// several seeds instead of one.
bool HasRandomTiles(const LevelConfig& board) {
    return std::any_of(board.pieces.begin(), board.pieces.end(), [](const auto& p) { return p.type == kRandom; });
}

// Tiles share a layer only when their z is exactly equal; depths 0, 0 and -1 make two layers.
int LayerCount(const LevelConfig& board) {
    std::set<float> depths;
    for (const auto& p : board.pieces) depths.insert(p.pos.z);
    return static_cast<int>(depths.size());
}

// Kinds that can turn up on the board: those fixed on tiles plus those in the bag. The random
// marker is left out because it stands for a kind not yet dealt.
std::set<int> KindsOf(const LevelConfig& board) {
    std::set<int> kinds;
    for (const auto& p : board.pieces)
        if (p.type != kRandom) kinds.insert(p.type);
    for (const auto& g : board.random) kinds.insert(g.type);
    return kinds;
}

levelgen::SolveResult SolveDeal(const LevelConfig& board, bool rewardMode, std::uint64_t seed, bool* replays) {
    auto kinds = BoardLayout::ResolveKinds(board, rewardMode, [&](std::vector<int>& bag) { levelgen::ShuffleBag(bag, seed); });
    if (!kinds) throw std::runtime_error("the bag does not cover the random tiles");
    const auto solverBoard = levelgen::SolverBoard::FromLevel(board, *kinds);
    auto result = levelgen::LevelSolver::Solve(solverBoard);
    *replays = !result.solved || levelgen::LevelSolver::Replay(solverBoard, result.order);
    return result;
}

// A hasty player: completes a triple when it can, else pairs a tile with one in the tray, else
// taps any free tile. Returns whether the board was cleared.
bool HastyPlayerWins(const LevelConfig& board, std::uint64_t seed) {
    // The seed drives both the deal and the random taps below, so a play gives the same outcome on
    // every run.
    auto kinds = BoardLayout::ResolveKinds(board, true, [&](std::vector<int>& bag) { levelgen::ShuffleBag(bag, seed); });
    const auto coverers = BoardLayout::Coverers(board.pieces);
    const int n = static_cast<int>(board.pieces.size());
    // blockers[i] counts the tiles still lying over tile i; covers is the reverse of coverers,
    // listing the tiles that c lies on. Taking a tile then updates only those under it: a tile
    // with two coverers becomes free when the second is taken.
    std::vector<int> blockers(n);
    std::vector<std::vector<int>> covers(n);
    for (int i = 0; i < n; ++i) {
        blockers[i] = static_cast<int>(coverers[i].size());
        for (int c : coverers[i]) covers[c].push_back(i);
    }
    std::vector<char> onBoard(n, 1);
    // Tiles waiting in the tray, indexed by kind, each 0 to 2 because a third clears the triple.
    // waiting is their sum.
    std::vector<int> tray(kChest + 1, 0);
    int waiting = 0;
    std::mt19937_64 dice(seed);
    for (int left = n; left > 0; --left) {
        std::vector<int> free;
        for (int i = 0; i < n; ++i)
            if (onBoard[i] && blockers[i] == 0) free.push_back(i);
        auto byTray = [&](int count) {
            auto it = std::find_if(free.begin(), free.end(), [&](int t) { return tray[(*kinds)[t]] == count; });
            return it == free.end() ? -1 : *it;
        };
        int tile = byTray(2);
        if (tile < 0) tile = byTray(1);
        if (tile < 0) tile = free[dice() % free.size()];
        onBoard[tile] = 0;
        for (int c : covers[tile]) --blockers[c];
        int& inTray = tray[(*kinds)[tile]];
        // Checked before the capacity, so a tile that completes a triple is accepted even when one
        // place is left. It was never added to waiting, hence minus 2 and not 3.
        if (inTray == 2) {
            inTray = 0;
            waiting -= 2;
        } else {
            // A tile that fills the last place without making a triple loses. With a capacity of
            // 7, six waiting tiles and an unmatched one end the game.
            if (waiting + 1 >= levelgen::LevelSolver::kTrayCapacity) return false;
            ++inTray;
            ++waiting;
        }
    }
    return true;
}

}  // namespace

TEST(PackagedLevels, ThirtyOrMoreLevelsWithUniqueIdsLoopLevelsAndRewardTiles) {
    const auto& levels = Levels();
    ASSERT_GE(levels.size(), 30u);
    std::set<int> ids;
    int loops = 0;
    bool cash = false, chest = false;
    for (const auto& level : levels) {
        EXPECT_TRUE(ids.insert(level.entry.id).second) << "id " << level.entry.id << " twice";
        loops += level.entry.isLoop;
        const auto kinds = KindsOf(level.board);
        cash |= kinds.count(kCash) > 0;
        chest |= kinds.count(kChest) > 0;
    }
    EXPECT_FALSE(levels.front().entry.isLoop) << "the tutorial is not played again";
    EXPECT_GE(loops, 10);
    EXPECT_TRUE(cash && chest) << "reward mode needs cash and chest tiles on some levels";
}

TEST(PackagedLevels, GrowFromASmallFirstLevelToAboutThreeHundredTiles) {
    const auto& levels = Levels();
    std::size_t largest = 0;
    for (const auto& level : levels) {
        const std::size_t n = level.board.pieces.size();
        EXPECT_LE(n, 300u) << "level " << level.entry.id;
        // In whole numbers, a level needs at least three quarters of the largest count before it:
        // after 200 tiles, 150 pass and 149 fail. largest is updated afterwards, so the first
        // level is compared with 0.
        EXPECT_GE(4 * n, 3 * largest) << "level " << level.entry.id << " falls far behind the levels before it";
        largest = std::max(largest, n);
    }
    EXPECT_LE(levels.front().board.pieces.size(), 12u);
    EXPECT_GE(largest, 270u);
    const auto& last = levels.back().board;
    // The layers are measured against the second level, the kinds against the first. The kinds
    // must more than triple: from 3, at least 10 are needed.
    EXPECT_GE(LayerCount(last), 3 * LayerCount(levels[1].board));
    EXPECT_GT(KindsOf(last).size(), 3 * KindsOf(levels.front().board).size());
}

TEST(PackagedLevels, GetHarderForAHastyPlayer) {
    constexpr int kPlays = 100;
    std::vector<double> winRates;
    for (const auto& level : Levels()) {
        int wins = 0;
        // Every level is played with the same seeds, 0 to 99, so the win rates are repeatable and
        // differ only through the boards.
        for (int play = 0; play < kPlays; ++play) wins += HastyPlayerWins(level.board, static_cast<std::uint64_t>(play));
        winRates.push_back(static_cast<double>(wins) / kPlays);
    }
    // Averages the half-open range [from, to), which must not be empty.
    auto mean = [&](std::size_t from, std::size_t to) {
        double sum = 0;
        for (std::size_t i = from; i < to; ++i) sum += winRates[i];
        return sum / static_cast<double>(to - from);
    };
    const std::size_t n = winRates.size();
    EXPECT_EQ(winRates[0], 1.0) << "the tutorial cannot be lost";
    EXPECT_GE(mean(1, 5), 0.8) << "the first levels after the tutorial are easy";
    // Thirds by position, without the tutorial: with 30 levels, indexes 1-9, 10-19 and 20-29. The
    // first step down must be strict, while the later two thirds may tie, as they would once both
    // reach zero wins.
    EXPECT_GT(mean(1, n / 3), mean(n / 3, 2 * n / 3));
    EXPECT_GE(mean(n / 3, 2 * n / 3), mean(2 * n / 3, n));
    EXPECT_LE(mean(n - 10, n), 0.05) << "the last levels need thought";
}

TEST(PackagedLevels, BoardsAreWellFormed) {
    for (const auto& level : Levels()) {
        SCOPED_TRACE("level " + std::to_string(level.entry.id));
        const auto& board = level.board;
        std::set<std::tuple<float, float, float>> places;
        std::map<int, int> fixedCounts;
        int randomTiles = 0;
        for (const auto& p : board.pieces) {
            // A position is the tile's centre, so half its size is taken off or added to keep the
            // whole tile inside the board.
            EXPECT_GE(p.pos.x - BoardLayout::kTileWidth / 2, BoardLayout::kBoardMinX);
            EXPECT_LE(p.pos.x + BoardLayout::kTileWidth / 2, BoardLayout::kBoardMaxX);
            EXPECT_GE(p.pos.y - BoardLayout::kTileHeight / 2, BoardLayout::kBoardMinY);
            EXPECT_LE(p.pos.y + BoardLayout::kTileHeight / 2, BoardLayout::kBoardMaxY);
            // Only an exact match of x, y and z counts as a duplicate; tiles may be stacked at the
            // same x and y.
            EXPECT_TRUE(places.insert({p.pos.x, p.pos.y, p.pos.z}).second) << "two tiles at one place";
            // Covering takes tiles as upright boxes.
            EXPECT_EQ(p.eulerAngles, framework::LevelVector3{});
            EXPECT_GE(p.type, 0);
            EXPECT_LE(p.type, kChest);
            if (p.type == kRandom) ++randomTiles;
            else ++fixedCounts[p.type];
        }
        // Tiles leave the tray in threes, so 7 of a kind would leave one that can never be
        // cleared.
        for (const auto& [kind, count] : fixedCounts) EXPECT_EQ(count % 3, 0) << framework::PieceTypeName(kind);
        int bag = 0;
        for (const auto& group : board.random) {
            EXPECT_GE(group.type, 1);
            EXPECT_LE(group.type, kChest);
            EXPECT_GE(group.count, 1);
            // A group's count is in triples: a count of 2 deals 6 tiles.
            bag += 3 * group.count;
        }
        EXPECT_EQ(bag, randomTiles) << "the bag should deal exactly the random tiles";
    }
}

TEST(PackagedLevels, TheFirstLevelIsTheTutorial) {
    const auto& board = Levels().front().board;
    EXPECT_FALSE(HasRandomTiles(board));
    // With three kinds the tray can never hold seven tiles without a triple.
    EXPECT_LE(KindsOf(board).size(), 3u);

    const auto coverers = BoardLayout::Coverers(board.pieces);
    int covered = 0;
    for (const auto& c : coverers) covered += !c.empty();
    EXPECT_GT(covered, 0) << "the first board shows covered tiles";

    std::set<int> tutorialKinds;
    for (const auto& at : levelgen::LevelGenerator::TutorialTilePositions()) {
        auto it = std::find_if(board.pieces.begin(), board.pieces.end(), [&](const auto& p) { return p.pos == at; });
        // Stops the test here, because the index and the type below are read through the iterator.
        ASSERT_NE(it, board.pieces.end()) << "no tutorial tile at " << at.x << "," << at.y;
        const auto index = static_cast<std::size_t>(it - board.pieces.begin());
        // A tutorial tile must be free from the start, so that it can be tapped in any order.
        EXPECT_TRUE(coverers[index].empty());
        EXPECT_LE(at.z, BoardLayout::kGuideLayerMaxZ);
        tutorialKinds.insert(it->type);
    }
    EXPECT_EQ(tutorialKinds.size(), 1u) << "the three tutorial taps make a triple";
}

TEST(PackagedLevels, EveryLevelWithFixedKindsHasAClearingInBothModes) {
    for (const auto& level : Levels()) {
        if (HasRandomTiles(level.board)) continue;
        for (bool reward : {true, false}) {
            SCOPED_TRACE("level " + std::to_string(level.entry.id) + (reward ? " reward mode" : " plain mode"));
            bool replays = false;
            // One deal is enough: with no random tiles there is nothing for the seed to change.
            const auto result = SolveDeal(level.board, reward, 0, &replays);
            // An exhausted search proves nothing about the board, so the message tells it apart
            // from a board shown to have no clearing.
            EXPECT_TRUE(result.solved) << (result.exhausted ? "search gave up" : "proved lost");
            EXPECT_TRUE(replays);
        }
    }
}

TEST(PackagedLevels, LevelsWithRandomKindsClearForNineDealsInTen) {
    int randomLevels = 0;
    for (const auto& level : Levels()) {
        if (!HasRandomTiles(level.board)) continue;
        ++randomLevels;
        for (bool reward : {true, false}) {
            SCOPED_TRACE("level " + std::to_string(level.entry.id) + (reward ? " reward mode" : " plain mode"));
            int cleared = 0;
            for (int seed = 1; seed <= kDealsChecked; ++seed) {
                bool replays = false;
                cleared += SolveDeal(level.board, reward, static_cast<std::uint64_t>(seed), &replays).solved;
                // Holds for a lost deal too, so that deal only lowers the count; a failure here
                // means the solver's order does not clear the board it was found for.
                EXPECT_TRUE(replays) << "deal " << seed;
            }
            EXPECT_GE(cleared, kDealsToClear);
        }
    }
    // Without this, a package with no random tiles would skip every level above and pass untested.
    EXPECT_GE(randomLevels, 3);
}
