// The clearing search and the replay of an order under the tray's rules.

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "tools/levelgen/LevelSolver.h"

using levelgen::LevelSolver;
using levelgen::SolverBoard;

namespace {

// Free tiles of the given kinds, nothing covering anything.
SolverBoard Loose(const std::vector<int>& kinds) {
    return SolverBoard{kinds, std::vector<std::vector<int>>(kinds.size())};
}

}  // namespace

TEST(LevelSolver, ReplayFollowsTheTrayRules) {
    // Kinds 1..7, three of each, all free.
    std::vector<int> kinds;
    for (int k = 1; k <= 7; ++k) kinds.insert(kinds.end(), {k, k, k});
    const SolverBoard board = Loose(kinds);
    auto tile = [](int kind, int copy) { return (kind - 1) * 3 + copy; };

    struct Case {
        const char* name;
        std::vector<int> order;
        bool wins;
        const char* why;
    };
    std::vector<int> triples(kinds.size());
    std::iota(triples.begin(), triples.end(), 0);
    std::vector<int> sixThenTriple = {tile(1, 0), tile(1, 1), tile(2, 0), tile(2, 1), tile(3, 0), tile(3, 1), tile(1, 2)};
    std::vector<int> sevenKinds;
    for (int k = 1; k <= 7; ++k) sevenKinds.push_back(tile(k, 0));
    const Case cases[] = {
        {"triples one after another", triples, true, ""},
        {"a seventh tile that makes a triple", sixThenTriple, false, "tiles left"},
        {"seven kinds", sevenKinds, false, "tray is full"},
        {"a tile twice", {0, 0}, false, "no such tile"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(LevelSolver::Replay(board, c.order, &error), c.wins) << c.name;
        EXPECT_NE(error.find(c.why), std::string::npos) << c.name << ": " << error;
    }

    SolverBoard covered = Loose({1, 1, 1});
    covered.coverers[0] = {2};
    std::string error;
    EXPECT_FALSE(LevelSolver::Replay(covered, {0, 1, 2}, &error));
    EXPECT_NE(error.find("covered by tile 2"), std::string::npos) << error;
    EXPECT_TRUE(LevelSolver::Replay(covered, {2, 1, 0}));
}

TEST(LevelSolver, ClearsAPileWhoseTopsMustNotAllBeTakenFirst) {
    // Seven kinds on top (tiles 0..6); under each top tile lie the other two tiles of its
    // kind, and under some of those the pile of kind 8. Taking the tops in a row loses.
    std::vector<int> kinds;
    std::vector<std::vector<int>> coverers;
    for (int k = 0; k < 7; ++k) {
        kinds.push_back(k + 1);
        coverers.push_back({});
    }
    for (int k = 0; k < 7; ++k) {
        for (int copy = 0; copy < 2; ++copy) {
            kinds.push_back(k + 1);
            coverers.push_back({k});
        }
    }
    for (int i = 0; i < 3; ++i) {
        kinds.push_back(8);
        coverers.push_back({7, 8, 9});
    }
    const SolverBoard board{kinds, coverers};
    const auto result = LevelSolver::Solve(board);
    ASSERT_TRUE(result.solved);
    EXPECT_TRUE(LevelSolver::Replay(board, result.order));
}

TEST(LevelSolver, ProvesABoardLostWhenSevenKindsMustComeFirst) {
    // The top tiles of seven kinds cover every other tile: the tray fills before a triple.
    std::vector<int> kinds;
    std::vector<std::vector<int>> coverers;
    std::vector<int> tops;
    for (int k = 0; k < 7; ++k) {
        kinds.push_back(k + 1);
        coverers.push_back({});
        tops.push_back(k);
    }
    for (int k = 0; k < 7; ++k)
        for (int copy = 0; copy < 2; ++copy) {
            kinds.push_back(k + 1);
            coverers.push_back(tops);
        }
    const auto result = LevelSolver::Solve(SolverBoard{kinds, coverers});
    EXPECT_FALSE(result.solved);
    EXPECT_FALSE(result.exhausted);
}

TEST(LevelSolver, GivesUpAtItsNodeLimit) {
    std::vector<int> kinds;
    for (int k = 1; k <= 5; ++k) kinds.insert(kinds.end(), {k, k, k});
    const auto result = LevelSolver::Solve(Loose(kinds), 4);
    EXPECT_FALSE(result.solved);
    EXPECT_TRUE(result.exhausted);
}

TEST(LevelSolver, ABagDealIsAPermutationFixedByItsSeed) {
    std::vector<int> bag(30);
    std::iota(bag.begin(), bag.end(), 0);
    auto a = bag, b = bag, c = bag;
    levelgen::ShuffleBag(a, 7);
    levelgen::ShuffleBag(b, 7);
    levelgen::ShuffleBag(c, 8);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_NE(a, bag);
    std::sort(a.begin(), a.end());
    EXPECT_EQ(a, bag);
}
