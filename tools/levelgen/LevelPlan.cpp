/*
 * Turns a fixed table into the list of level plans, with a tutorial plan put in front of it. A row
 * gives the size, depth, kinds, shape and rewards of one level, while the id, seed, loop mark and
 * interleave are worked out from the row's index. The position of a row therefore matters:
 * inserting or moving one renumbers the levels after it and changes their seeds.
 */
#include "tools/levelgen/LevelPlan.h"

#include <iterator>

namespace levelgen {

// Rows with random kinds carry a window of 0, since the tray window steers only the clearing drawn
// for fixed kinds. Each tile count must stay a multiple of three, or some tile could never be part
// of a triple.
std::vector<LevelPlan> BundledLevelPlans() {
    struct Line {
        int tiles, layers, kinds, window;
        Shape shape;
        bool random;
        int cash, chest;
    };
    using S = Shape;
    // Level 1 is the tutorial; these are levels 2 onwards.
    static const Line kLines[] = {
        {18, 2, 3, 3, S::Rect, false, 0, 0},        // 2
        {24, 2, 4, 3, S::Diamond, false, 0, 0},     // 3
        {30, 2, 4, 3, S::Circle, false, 0, 0},      // 4
        {36, 3, 5, 3, S::Cross, false, 0, 0},       // 5
        {45, 3, 5, 4, S::Rect, false, 1, 0},        // 6
        {51, 2, 6, 0, S::Diamond, true, 0, 0},      // 7
        {60, 3, 6, 4, S::Circle, false, 0, 1},      // 8
        {66, 3, 7, 4, S::Hourglass, false, 0, 0},   // 9
        {75, 4, 7, 4, S::Rect, false, 1, 0},        // 10
        {84, 3, 8, 0, S::Circle, true, 0, 0},       // 11
        {93, 4, 8, 4, S::Diamond, false, 0, 0},     // 12
        {102, 4, 9, 5, S::Cross, false, 1, 1},      // 13
        {111, 4, 9, 5, S::Ring, false, 0, 0},       // 14
        {120, 3, 10, 0, S::Rect, true, 1, 0},       // 15
        {129, 5, 10, 5, S::Circle, false, 0, 0},    // 16
        {138, 5, 11, 5, S::Diamond, false, 1, 0},   // 17
        {147, 5, 11, 5, S::Hourglass, false, 0, 0}, // 18
        {150, 4, 10, 0, S::Circle, true, 0, 1},     // 19
        {165, 6, 12, 5, S::Rect, false, 0, 1},      // 20
        {174, 6, 12, 5, S::Cross, false, 0, 0},     // 21
        {183, 6, 13, 5, S::Circle, false, 1, 0},    // 22
        {171, 4, 11, 0, S::Diamond, true, 1, 0},    // 23
        {204, 7, 14, 5, S::Ring, false, 0, 0},      // 24
        {216, 7, 14, 5, S::Rect, false, 0, 1},      // 25
        {228, 7, 15, 5, S::Diamond, false, 0, 0},   // 26
        {192, 5, 12, 0, S::Rect, true, 0, 0},       // 27
        {252, 8, 16, 5, S::Circle, false, 1, 0},    // 28
        {264, 8, 16, 5, S::Hourglass, false, 0, 0}, // 29
        {276, 9, 17, 5, S::Cross, false, 0, 1},     // 30
        {288, 9, 18, 5, S::Rect, false, 1, 0},      // 31
        {300, 10, 19, 5, S::Diamond, false, 1, 1},  // 32
    };

    std::vector<LevelPlan> plans;
    // Fields not set here keep the defaults of LevelPlan, so the tutorial has one layer, no loop
    // mark and seed 0.
    LevelPlan tutorial;
    tutorial.id = 1;
    tutorial.tutorial = true;
    tutorial.tiles = 9;
    tutorial.kinds = 3;
    plans.push_back(tutorial);

    // The interleave below divides by count - 1, so the table needs at least two rows. With the
    // present 31 rows it runs from 0.25 at i = 0 through 0.5 at i = 15 to 0.75 at i = 30.
    const int count = static_cast<int>(std::size(kLines));
    for (int i = 0; i < count; ++i) {
        const Line& line = kLines[i];
        LevelPlan plan;
        // The tutorial holds id 1, so row 0 becomes level 2 and row 30 level 32.
        plan.id = i + 2;
        plan.tiles = line.tiles;
        plan.layers = line.layers;
        plan.kinds = line.kinds;
        plan.trayWindow = line.window;
        // From one kind at a time early on to several kinds open at once at the end.
        plan.interleave = 0.25f + 0.5f * static_cast<float>(i) / static_cast<float>(count - 1);
        plan.shape = line.shape;
        plan.randomKinds = line.random;
        plan.cashTriples = line.cash;
        plan.chestTriples = line.chest;
        plan.loop = plan.id >= 10;
        // Tied to the id, so each level has its own seed and keeps it between runs: level 2 gets
        // 1002, level 32 gets 1032.
        plan.seed = 1000 + static_cast<std::uint64_t>(plan.id);
        plans.push_back(plan);
    }
    return plans;
}

}  // namespace levelgen
