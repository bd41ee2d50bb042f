#pragma once
// What each bundled level should be: its size, depth, number of kinds and how hard its
// tray is to keep, in play order. The generator turns each line into a board.

#include <cstdint>
#include <vector>

namespace levelgen {

// The outline of a level's layers (each upper layer is a smaller copy of it).
enum class Shape { Rect, Diamond, Circle, Cross, Ring, Hourglass };

struct LevelPlan {
    int id = 0;
    bool tutorial = false;  // the hand-made first level with the three tutorial tiles
    int tiles = 0;          // a multiple of three
    int layers = 1;         // at most
    int kinds = 3;          // plain kinds
    // Fixed kinds: a new kind is started in the intended clearing only while the tray
    // holds fewer tiles than this (2 to 5); the tray then never holds more than one over.
    int trayWindow = 3;
    float interleave = 0.3f;  // how readily the intended clearing starts another kind
    Shape shape = Shape::Rect;
    bool randomKinds = false;  // every tile's kind drawn from the level's bag
    int cashTriples = 0;
    int chestTriples = 0;
    bool loop = false;
    std::uint64_t seed = 0;
};

// Every bundled level, in play order.
std::vector<LevelPlan> BundledLevelPlans();

}  // namespace levelgen
