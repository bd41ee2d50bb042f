// Drawing order, covering and kinds of a board built from level data.

#include <gtest/gtest.h>

#include <algorithm>

#include "framework/level/BoardLayout.h"
#include "framework/level/PieceType.h"

using framework::BoardLayout;
using framework::LevelConfig;
using framework::LevelItemConfig;
using framework::LevelVector3;

namespace {

constexpr int kRandom = static_cast<int>(framework::PieceType::Piece_Random);
constexpr int kCash = static_cast<int>(framework::PieceType::Piece_Cash);
constexpr int kChest = static_cast<int>(framework::PieceType::Piece_Chest);

LevelItemConfig Tile(float x, float y, float z, int type = 1) { return {{x, y, z}, type, {}}; }

}  // namespace

TEST(BoardLayout, SortingOrdersRunBackToFront) {
    // Larger z first; for equal z smaller x first; for equal z and x larger y first.
    const std::vector<LevelItemConfig> pieces = {Tile(1, 0, -1), Tile(0, 0, 0), Tile(0, 0, -1),
                                                 Tile(0, 2, -1), Tile(0, -2, -1)};
    EXPECT_EQ(BoardLayout::SortingOrders(pieces), (std::vector<int>{5, 1, 3, 2, 4}));
    EXPECT_EQ(BoardLayout::DrawingOrder(pieces), (std::vector<int>{1, 3, 2, 4, 0}));
}

TEST(BoardLayout, OverlapNeedsSharedAreaNotATouchingEdge) {
    struct Case {
        LevelVector3 other;
        bool overlaps;
    };
    const LevelVector3 at{0, 0, 0};
    const Case cases[] = {
        {{1, 0, -1}, false},     // side by side
        {{0, 1, -1}, false},     // one above the other
        {{1, 1, -1}, false},     // corners touch
        {{0.5f, 0.5f, -1}, true},  // half a tile off
        {{0.99f, 0, -1}, true},
        {{0, -0.25f, -1}, true},
        {{1.5f, 0, -1}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BoardLayout::Overlap(at, c.other), c.overlaps) << c.other.x << "," << c.other.y;
        EXPECT_EQ(BoardLayout::Overlap(c.other, at), c.overlaps);
    }
}

TEST(BoardLayout, ATileIsCoveredOnlyByOverlappingTilesDrawnAboveIt) {
    // A pyramid: four tiles below, one across all four above, and a neighbour beside it.
    const std::vector<LevelItemConfig> pieces = {Tile(0, 0, 0),       Tile(1, 0, 0),     Tile(0, 1, 0),
                                                 Tile(1, 1, 0),       Tile(0.5f, 0.5f, -0.5f),
                                                 Tile(1.5f, 0.5f, -0.5f)};
    const auto coverers = BoardLayout::Coverers(pieces);
    EXPECT_EQ(coverers[0], (std::vector<int>{4}));
    EXPECT_EQ(coverers[1], (std::vector<int>{4, 5}));
    EXPECT_EQ(coverers[2], (std::vector<int>{4}));
    EXPECT_EQ(coverers[3], (std::vector<int>{4, 5}));
    EXPECT_TRUE(coverers[4].empty());
    EXPECT_TRUE(coverers[5].empty());

    // Within one depth the tile drawn later covers the one it overlaps.
    const std::vector<LevelItemConfig> flat = {Tile(0.5f, 0, 0), Tile(0, 0, 0)};
    const auto flatCoverers = BoardLayout::Coverers(flat);
    EXPECT_EQ(flatCoverers[1], (std::vector<int>{0}));
    EXPECT_TRUE(flatCoverers[0].empty());
}

TEST(BoardLayout, RandomTilesTakeTheBagInTurnAndCashBecomesAPlainTileOutsideRewardMode) {
    LevelConfig level;
    level.random = {{3, 2}};
    for (int i = 0; i < 6; ++i) level.pieces.push_back(Tile(static_cast<float>(i), 0, 0, kRandom));
    auto kinds = BoardLayout::ResolveKinds(level, false, nullptr);
    ASSERT_TRUE(kinds);
    EXPECT_EQ(*kinds, std::vector<int>(6, 3));

    LevelConfig mixed;
    mixed.random = {{kCash, 1}, {5, 1}};
    mixed.pieces = {Tile(0, 0, 0, kChest), Tile(1, 0, 0, kRandom), Tile(2, 0, 0, 7), Tile(3, 0, 0, kRandom)};
    auto reverse = [](std::vector<int>& bag) { std::reverse(bag.begin(), bag.end()); };
    auto reward = BoardLayout::ResolveKinds(mixed, true, reverse);
    auto plain = BoardLayout::ResolveKinds(mixed, false, reverse);
    ASSERT_TRUE(reward && plain);
    // The bag is [cash x3, 5 x3], reversed by the shuffle; the surplus is not placed.
    EXPECT_EQ(*reward, (std::vector<int>{kChest, 5, 7, 5}));
    EXPECT_EQ(*plain, (std::vector<int>{1, 5, 7, 5}));
    mixed.random = {{kCash, 1}};
    EXPECT_EQ(*BoardLayout::ResolveKinds(mixed, false, nullptr), (std::vector<int>{1, 1, 7, 1}));
}

TEST(BoardLayout, ABagShorterThanTheRandomTilesIsRefused) {
    LevelConfig level;
    level.random = {{4, 1}};
    for (int i = 0; i < 4; ++i) level.pieces.push_back(Tile(static_cast<float>(i), 0, 0, kRandom));
    std::string error;
    EXPECT_FALSE(BoardLayout::ResolveKinds(level, true, nullptr, &error));
    EXPECT_NE(error.find("fewer"), std::string::npos);
}
