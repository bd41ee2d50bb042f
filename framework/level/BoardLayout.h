#pragma once
// How a level's data becomes a board, apart from any scene: where each tile lies, in which
// order the tiles are drawn, which tiles cover which, and which kind each tile shows. The
// level tools and tests read boards through this, and the board builder takes its tile box,
// drawing order and kinds from here too, so the rule that decides whether a tile can be
// tapped lives in one place.
//
// Level positions are world units. A board tile is laid flat and upright: its tap and
// overlap area is a kTileWidth x kTileHeight box centred on its position (rotations in
// level data are not used for covering; the bundled levels carry none). Two tiles overlap
// when their boxes share some area; boxes that only touch along an edge do not, so tiles
// one width apart sit side by side and a tile half a width off covers its neighbours.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/level/LevelConfig.h"

namespace framework {

class BoardLayout {
public:
    // The box of one board tile (its collider), in world units.
    static constexpr float kTileWidth = 1.0f;
    static constexpr float kTileHeight = 1.0f;
    // Overlaps thinner than this are touching edges, not covering.
    static constexpr float kOverlapEpsilon = 1e-5f;
    // Tiles at this depth or nearer are drawn on the tutorial's layer, above its mask.
    static constexpr float kGuideLayerMaxZ = -5.0f;
    // The area the tile boxes of a level keep inside; the board camera frames it.
    static constexpr float kBoardMinX = -3.5f;
    static constexpr float kBoardMaxX = 3.5f;
    static constexpr float kBoardMinY = -3.5f;
    static constexpr float kBoardMaxY = 5.5f;

    // True when a is drawn before (below) b: larger z first, then smaller x, then larger y.
    static bool DrawsBefore(const LevelVector3& a, const LevelVector3& b);
    // The indexes of pieces in drawing order, back to front; equal positions keep their
    // order in the level.
    static std::vector<int> DrawingOrder(const std::vector<LevelItemConfig>& pieces);
    // The sorting order of each piece (by its index in the level): 1 for the first drawn,
    // n for the one on top.
    static std::vector<int> SortingOrders(const std::vector<LevelItemConfig>& pieces);
    static bool Overlap(const LevelVector3& a, const LevelVector3& b);
    // For each piece (by index), the pieces drawn above it that overlap it: it can be
    // tapped once all of them have left the board.
    static std::vector<std::vector<int>> Coverers(const std::vector<LevelItemConfig>& pieces);

    // Shuffles the bag of random kinds in place.
    using Shuffle = std::function<void(std::vector<int>& bag)>;
    // The kind each piece shows (by index): its own kind, or for a random piece the next
    // kind of the shuffled bag (three of each random group). Outside reward mode cash and
    // chest tiles show as Piece_1. None, with the reason in error, when the bag holds fewer
    // kinds than the level has random pieces.
    static std::optional<std::vector<int>> ResolveKinds(const LevelConfig& level, bool rewardMode,
                                                        const Shuffle& shuffle, std::string* error = nullptr);
    // Whether a kind is shown as itself: cash and chest tiles only in reward mode.
    static bool KindUsable(int type, bool rewardMode);
};

}  // namespace framework
