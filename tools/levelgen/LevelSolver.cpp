/*
 * Searches depth first for a winning order of taps and can replay an order to check it. Search
 * takes a tile off the board, adds it to the tray, recurses, and undoes both steps when the branch
 * fails. Positions proved hopeless are remembered by a hash of the tapped tiles, so another order
 * of the same taps is cut off at once. Replay uses the same Tray rules but none of the search's
 * bookkeeping, so it can confirm a result independently of it.
 */
#include "tools/levelgen/LevelSolver.h"

#include <algorithm>
#include <random>
#include <unordered_set>

#include "framework/level/BoardLayout.h"

namespace levelgen {

// The kinds must be in the order of level.pieces, because one tile index is used for both the
// kinds and the coverers.
SolverBoard SolverBoard::FromLevel(const framework::LevelConfig& level, const std::vector<int>& kinds) {
    return SolverBoard{kinds, framework::BoardLayout::Coverers(level.pieces)};
}

void ShuffleBag(std::vector<int>& bag, std::uint64_t seed) {
    std::mt19937_64 engine(seed);
    // The standard fixes the numbers of mt19937_64 but not those of std::shuffle or the
    // distributions, hence the plain remainder. Bags of zero or one tile skip the loop.
    for (std::size_t i = bag.size(); i > 1; --i) {
        const std::size_t j = static_cast<std::size_t>(engine() % i);
        std::swap(bag[i - 1], bag[j]);
    }
}

namespace {

// The tray as the search keeps it: per kind, the tiles waiting for their triple.
struct Tray {
    // Each count stays between 0 and 2, and size is their sum.
    std::vector<int> count;
    int size = 0;

    // Adds a tile; false when the tray is lost (a seventh tile without a triple).
    bool Add(int kind, int& before) {
        // The triple is tested before the capacity, so with six tiles waiting a third of its kind
        // still clears. The tray then shrinks by two, as the arriving tile was never counted.
        before = count[kind];
        if (before == 2) {
            count[kind] = 0;
            size -= 2;
            return true;
        }
        // Refuses before anything is changed, so a failed Add needs no Undo.
        if (size + 1 >= LevelSolver::kTrayCapacity) return false;
        ++count[kind];
        ++size;
        return true;
    }
    // Needs the value Add stored in before: after a triple the count is 0, which alone does not
    // tell that two tiles must come back.
    void Undo(int kind, int before) {
        if (before == 2) {
            count[kind] = 2;
            size += 2;
        } else {
            --count[kind];
            --size;
        }
    }
};

// Kinds index the count vector directly, so they must not be negative. An empty board still gets
// one slot.
int KindSlots(const SolverBoard& board) {
    int maxKind = 0;
    for (int k : board.kinds) maxKind = std::max(maxKind, k);
    return maxKind + 1;
}

// Serves a single Run, and keeps only a reference to the board, which must outlive it.
class Search {
public:
    Search(const SolverBoard& board, long limit)
        : board_(board), limit_(limit), n_(static_cast<int>(board.kinds.size())), blockers_(n_), covers_(n_),
          onBoard_(n_, 1), zobrist_(n_) {
        tray_.count.assign(KindSlots(board), 0);
        available_.assign(tray_.count.size(), 0);
        // A fixed seed makes the hashes, and with them the search, the same on each run.
        std::mt19937_64 engine(0x7e57ab1eULL);
        for (int i = 0; i < n_; ++i) {
            zobrist_[i] = engine();
            blockers_[i] = static_cast<int>(board.coverers[i].size());
            // Turns the coverers round: if tile 5 lies under 2 and 7, blockers_[5] is 2 and tile 5
            // is listed in both covers_[2] and covers_[7].
            for (int c : board.coverers[i]) covers_[c].push_back(i);
        }
    }

    SolveResult Run() {
        SolveResult result;
        result.solved = Dfs(n_);
        result.exhausted = !result.solved && exhausted_;
        result.nodes = nodes_;
        if (result.solved) result.order = path_;
        return result;
    }

private:
    struct Move {
        int tile;
        int score;
    };

    bool Dfs(int left) {
        if (left == 0) return true;
        if (++nodes_ > limit_) {
            exhausted_ = true;
            return false;
        }
        if (dead_.count(hash_)) return false;

        std::vector<Move> moves = Moves();
        for (const Move& move : moves) {
            const int kind = board_.kinds[move.tile];
            int before = 0;
            if (!tray_.Add(kind, before)) continue;
            Take(move.tile);
            // On success nothing is undone, so path_ still holds the full order for Run to copy.
            if (Dfs(left - 1)) return true;
            Put(move.tile);
            tray_.Undo(kind, before);
            // Leaves before the insert below: a branch cut short by the node limit has not been
            // proved dead.
            if (exhausted_) return false;
        }
        // Each Put has restored the hash, so this is the same position that was looked up on
        // entry.
        dead_.insert(hash_);
        return false;
    }

    // The tappable tiles, the most promising first: a tile that completes a triple, then one
    // that pairs with a tile in the tray when its third is free too, then a whole free triple,
    // then tiles that free the most others.
    std::vector<Move> Moves() {
        std::fill(available_.begin(), available_.end(), 0);
        std::vector<int> free;
        for (int i = 0; i < n_; ++i) {
            if (onBoard_[i] && blockers_[i] == 0) {
                free.push_back(i);
                ++available_[board_.kinds[i]];
            }
        }
        std::vector<Move> moves;
        moves.reserve(free.size());
        for (int tile : free) {
            const int kind = board_.kinds[tile];
            const int inTray = tray_.count[kind];
            const int avail = available_[kind];
            int freed = 0;
            // A covered tile with one blocker left is waiting for this tile alone.
            for (int c : covers_[tile]) freed += blockers_[c] == 1;
            int score;
            // The 8000 case asks for at most four waiting tiles because the first two of the
            // triple raise the tray to six, and the third then clears.
            if (inTray == 2) score = 10000;
            else if (inTray == 1 && avail >= 2) score = 9000;
            else if (inTray == 0 && avail >= 3 && tray_.size <= 4) score = 8000;
            else if (inTray == 1) score = 4000;
            else if (avail >= 2) score = 2500;
            else score = 2000;
            // For example, a base of 4000 with two tiles freed and five in the tray gives 4000 +
            // 80 - 600 = 3480.
            if (score < 8000) score += 40 * freed - 300 * std::max(0, tray_.size - 3);
            moves.push_back({tile, score});
        }
        // Ties keep the order of tile indexes, so the search path is repeatable.
        std::stable_sort(moves.begin(), moves.end(), [](const Move& a, const Move& b) { return a.score > b.score; });
        return moves;
    }

    void Take(int tile) {
        onBoard_[tile] = 0;
        hash_ ^= zobrist_[tile];
        for (int c : covers_[tile]) --blockers_[c];
        path_.push_back(tile);
    }
    // Must undo the latest Take, since it drops the last entry of path_.
    void Put(int tile) {
        onBoard_[tile] = 1;
        hash_ ^= zobrist_[tile];
        for (int c : covers_[tile]) ++blockers_[c];
        path_.pop_back();
    }

    const SolverBoard& board_;
    long limit_;
    int n_;
    long nodes_ = 0;
    bool exhausted_ = false;
    std::vector<int> blockers_;
    std::vector<std::vector<int>> covers_;
    std::vector<char> onBoard_;
    std::vector<std::uint64_t> zobrist_;
    // XOR of the numbers of the tapped tiles, so the order of the taps does not matter.
    std::uint64_t hash_ = 0;
    std::unordered_set<std::uint64_t> dead_;
    Tray tray_;
    std::vector<int> available_;
    std::vector<int> path_;
};

}  // namespace

SolveResult LevelSolver::Solve(const SolverBoard& board, long nodeLimit) { return Search(board, nodeLimit).Run(); }

bool LevelSolver::Replay(const SolverBoard& board, const std::vector<int>& order, std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    const int n = static_cast<int>(board.kinds.size());
    std::vector<char> onBoard(n, 1);
    Tray tray;
    tray.count.assign(KindSlots(board), 0);
    int left = n;
    for (std::size_t step = 0; step < order.size(); ++step) {
        const int tile = order[step];
        const std::string at = "tap " + std::to_string(step + 1) + " (tile " + std::to_string(tile) + ")";
        // The range is tested before onBoard is read. A tile tapped twice also fails here.
        if (tile < 0 || tile >= n || !onBoard[tile]) return fail(at + ": no such tile on the board");
        for (int c : board.coverers[tile])
            if (onBoard[c]) return fail(at + ": covered by tile " + std::to_string(c));
        int before = 0;
        if (!tray.Add(board.kinds[tile], before)) return fail(at + ": the tray is full");
        onBoard[tile] = 0;
        --left;
    }
    if (left != 0) return fail(std::to_string(left) + " tiles left on the board");
    return true;
}

}  // namespace levelgen
