#pragma once
// Builds the bundled levels from their plans. A board is laid out first (layers of tiles on
// alternating half-offset grids, each layer a smaller copy of the level's shape resting on
// the one below); then, for fixed kinds, an intended clearing is drawn (a random order in
// which every tile is tapped after the tiles covering it) and kinds are given along it in
// triples, so the board is winnable by construction and the plan's tray window sets how
// many kinds the clearing keeps open at once. Random-kind levels get a bag instead, and a
// layout is kept only when the solver clears every checked deal. Every level is checked
// with the solver in both modes before it is accepted.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/level/LevelConfig.h"
#include "framework/level/LevelEntry.h"
#include "tools/levelgen/LevelPlan.h"

namespace levelgen {

struct GeneratedLevel {
    LevelPlan plan;
    framework::LevelConfig board;
    int layers = 0;      // layers actually used
    int attempts = 0;    // layouts tried before one was accepted
    long solverNodes = 0;  // the most the solver needed for one check
};

class LevelGenerator {
public:
    // The deals every random-kind level must be cleared in, in both modes.
    static constexpr std::uint64_t kCheckSeedBase = 1001;
    static constexpr int kCheckSeeds = 40;
    static constexpr int kMaxAttempts = 24;
    // Where the tutorial's three tiles lie (the board tutorial points at them in this order).
    static const std::vector<framework::LevelVector3>& TutorialTilePositions();

    static std::optional<GeneratedLevel> Generate(const LevelPlan& plan, std::string* error = nullptr);
    // Every bundled level; none with the reason when a plan cannot be met.
    static std::optional<std::vector<GeneratedLevel>> GenerateAll(std::string* error = nullptr);
    // The level list entry: its id, loop mark and packed board.
    static framework::LevelEntry Entry(const GeneratedLevel& level);
};

}  // namespace levelgen
