/*
 * Derives a board's drawing order, covering and shown kinds from plain level data. DrawsBefore
 * ranks two positions, DrawingOrder sorts piece indexes by it, and SortingOrders inverts that list
 * so Coverers can ask which of two overlapping tiles is on top. ResolveKinds is separate and
 * depends only on piece types and the random groups.
 */
#include "framework/level/BoardLayout.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "framework/level/PieceType.h"

namespace framework {

// Compares exactly, without a tolerance, which keeps the ordering consistent for the sort.
bool BoardLayout::DrawsBefore(const LevelVector3& a, const LevelVector3& b) {
    if (a.z != b.z) return a.z > b.z;
    if (a.x != b.x) return a.x < b.x;
    return a.y > b.y;
}

std::vector<int> BoardLayout::DrawingOrder(const std::vector<LevelItemConfig>& pieces) {
    std::vector<int> order(pieces.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return DrawsBefore(pieces[a].pos, pieces[b].pos); });
    return order;
}

std::vector<int> BoardLayout::SortingOrders(const std::vector<LevelItemConfig>& pieces) {
    std::vector<int> orders(pieces.size());
    const std::vector<int> drawn = DrawingOrder(pieces);
    // Turns "which piece is drawn at this rank" into "which rank has this piece": drawn {2, 0, 1}
    // gives orders {2, 3, 1}.
    for (std::size_t rank = 0; rank < drawn.size(); ++rank) orders[drawn[rank]] = static_cast<int>(rank) + 1;
    return orders;
}

// Centres 0.5 apart on x and level on y overlap; centres 1.0 apart do not, and the epsilon keeps
// rounding error from making such neighbours cover each other.
bool BoardLayout::Overlap(const LevelVector3& a, const LevelVector3& b) {
    return std::fabs(a.x - b.x) < kTileWidth - kOverlapEpsilon && std::fabs(a.y - b.y) < kTileHeight - kOverlapEpsilon;
}

std::vector<std::vector<int>> BoardLayout::Coverers(const std::vector<LevelItemConfig>& pieces) {
    const std::vector<int> orders = SortingOrders(pieces);
    std::vector<std::vector<int>> coverers(pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        for (std::size_t j = 0; j < pieces.size(); ++j) {
            // The strict comparison also keeps a piece from covering itself.
            if (orders[j] > orders[i] && Overlap(pieces[i].pos, pieces[j].pos))
                coverers[i].push_back(static_cast<int>(j));
        }
    }
    return coverers;
}

bool BoardLayout::KindUsable(int type, bool rewardMode) {
    return rewardMode || (type != static_cast<int>(PieceType::Piece_Cash) && type != static_cast<int>(PieceType::Piece_Chest));
}

std::optional<std::vector<int>> BoardLayout::ResolveKinds(const LevelConfig& level, bool rewardMode,
                                                          const Shuffle& shuffle, std::string* error) {
    constexpr int kPlain = static_cast<int>(PieceType::Piece_1);
    std::vector<int> bag;
    bag.reserve(128);
    for (const RandomPieceConfig& group : level.random) {
        const int kind = KindUsable(group.type, rewardMode) ? group.type : kPlain;
        // Three of a kind per group, so a count of 2 adds six entries.
        for (int i = 0; i < 3 * group.count; ++i) bag.push_back(kind);
    }
    // Without a shuffle the kinds are dealt in group order.
    if (shuffle) shuffle(bag);

    std::vector<int> kinds;
    kinds.reserve(level.pieces.size());
    std::size_t cursor = 0;
    for (const LevelItemConfig& piece : level.pieces) {
        if (piece.type != static_cast<int>(PieceType::Piece_Random)) {
            kinds.push_back(KindUsable(piece.type, rewardMode) ? piece.type : kPlain);
            continue;
        }
        if (cursor >= bag.size()) {
            if (error)
                *error = "the bag of random kinds holds " + std::to_string(bag.size()) +
                         " kinds, fewer than the level's random tiles";
            return std::nullopt;
        }
        // Already passed through KindUsable when the bag was filled. Kinds left over in the bag
        // are ignored.
        kinds.push_back(bag[cursor++]);
    }
    return kinds;
}

}  // namespace framework
