#pragma once
// Looks for an order of taps that clears a board under the tray's rules: a tile can be
// tapped once every tile covering it has left the board; a tapped tile joins the tray; three
// of a kind in the tray clear at once; a seventh tile that makes no triple loses. The tray's
// content depends only on which tiles have been tapped (per kind, the taps modulo three),
// so the search remembers dead ends by the set of tapped tiles.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/level/LevelConfig.h"

namespace levelgen {

// A board as the solver sees it: each tile's kind and the tiles that cover it.
struct SolverBoard {
    std::vector<int> kinds;
    std::vector<std::vector<int>> coverers;

    // The board of a level whose kinds are already resolved (framework::BoardLayout).
    static SolverBoard FromLevel(const framework::LevelConfig& level, const std::vector<int>& kinds);
};

struct SolveResult {
    bool solved = false;
    bool exhausted = false;  // the search gave up at its node limit (neither proof nor order)
    std::vector<int> order;  // tile indexes in tap order, when solved
    long nodes = 0;
};

class LevelSolver {
public:
    static constexpr int kTrayCapacity = 7;
    static constexpr long kDefaultNodeLimit = 300000;

    static SolveResult Solve(const SolverBoard& board, long nodeLimit = kDefaultNodeLimit);
    // Plays an order by the rules; true when every tap is allowed and the board ends empty.
    // Otherwise the reason goes to error.
    static bool Replay(const SolverBoard& board, const std::vector<int>& order, std::string* error = nullptr);
};

// The kinds of a level's random tiles for one deal: the bag shuffled by a seeded,
// platform-independent Fisher-Yates, so a seed names the same deal everywhere.
void ShuffleBag(std::vector<int>& bag, std::uint64_t seed);

}  // namespace levelgen
