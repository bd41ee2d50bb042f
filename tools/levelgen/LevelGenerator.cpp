/*
 * Turns level plans into boards and keeps a board only when the solver clears it. Generate() lays
 * tiles out in layers, trims them to the planned count, then either assigns kinds along a random
 * clearing order or fills a bag of kinds to be dealt later. Check() solves the result in reward
 * and plain mode, and a failure leads to another attempt with a different seed. Random choices of
 * an attempt come from one Dice object, so the order of its calls is part of the result: an added
 * or moved draw changes the generated levels.
 */
#include "tools/levelgen/LevelGenerator.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <set>

#include "framework/level/BoardLayout.h"
#include "framework/level/LevelPacking.h"
#include "framework/level/PieceType.h"
#include "tools/levelgen/LevelSolver.h"

namespace levelgen {

using framework::BoardLayout;
using framework::LevelConfig;
using framework::LevelItemConfig;
using framework::LevelVector3;
using framework::PieceType;

namespace {

constexpr float kLayerDepth = 0.5f;  // z step between layers; all layers stay in front of the tutorial's
constexpr int kCash = static_cast<int>(PieceType::Piece_Cash);
constexpr int kChest = static_cast<int>(PieceType::Piece_Chest);

// Draws without the standard distributions, whose results differ between libraries, so the
// same plan gives the same levels wherever the tool runs.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : engine_(seed) {}
    // An empty range gives 0 and draws nothing, so it leaves the sequence where it was.
    std::size_t Below(std::size_t n) { return n ? static_cast<std::size_t>(engine_() % n) : 0; }
    // Compares one of a million steps with p: p = 0 never succeeds, p = 1 does for each draw,
    // since the largest step is 999999. One number is drawn whatever p is.
    bool Chance(float p) { return static_cast<float>(engine_() % 1000000) < p * 1000000.0f; }
    std::uint64_t Next() { return engine_(); }
    template <class T>
    void Shuffle(std::vector<T>& items) {
        // Walks down from the end and swaps each item with one at or before it. Below(i) can
        // return i - 1, so an item may stay where it is.
        for (std::size_t i = items.size(); i > 1; --i) std::swap(items[i - 1], items[Below(i)]);
    }

private:
    std::mt19937_64 engine_;
};

// Adding +0.0 turns -0.0 into +0.0 and leaves other numbers as they are.
float Clean(float v) { return v + 0.0f; }  // no "-0.0" in the level text

// Tile centres keep the whole tile inside the board.
constexpr float kMinX = BoardLayout::kBoardMinX + BoardLayout::kTileWidth / 2;
constexpr float kMaxX = BoardLayout::kBoardMaxX - BoardLayout::kTileWidth / 2;
constexpr float kMinY = BoardLayout::kBoardMinY + BoardLayout::kTileHeight / 2;
constexpr float kMaxY = BoardLayout::kBoardMaxY - BoardLayout::kTileHeight / 2;
constexpr float kCentreY = (BoardLayout::kBoardMinY + BoardLayout::kBoardMaxY) / 2;
constexpr float kHalfW = (BoardLayout::kBoardMaxX - BoardLayout::kBoardMinX) / 2;
constexpr float kHalfH = (BoardLayout::kBoardMaxY - BoardLayout::kBoardMinY) / 2;

// Is the point (in board units, -1..1 each way, already divided by the layer's scale) inside?
bool InsideShape(Shape shape, float u, float v) {
    // Some limits lie a little above 1 so that tiles near the rim still count. A diamond takes
    // (0.6, 0.6), sum 1.2, and refuses (0.7, 0.6), sum 1.3. The hourglass is 0.3 wide each way at
    // its waist and widens to the full board at the top and bottom.
    const float au = std::fabs(u), av = std::fabs(v), r2 = u * u + v * v;
    switch (shape) {
        case Shape::Rect: return au <= 1 && av <= 1;
        case Shape::Diamond: return au + av <= 1.25f;
        case Shape::Circle: return r2 <= 1.15f;
        case Shape::Cross: return (au <= 0.45f && av <= 1) || (av <= 0.4f && au <= 1);
        case Shape::Ring: return r2 <= 1.2f && r2 >= 0.09f;
        case Shape::Hourglass: return av <= 1 && au <= 1 && au <= 0.3f + 0.75f * av;
    }
    return false;
}

// Squared distance from the board's centre in half-board units, enough for sorting. x and -x give
// the same value, so mirror tiles rank equal.
float Distance2(const LevelVector3& p) {
    const float u = p.x / kHalfW, v = (p.y - kCentreY) / kHalfH;
    return u * u + v * v;
}

using Layers = std::vector<std::vector<LevelVector3>>;

// Layer l is the level's shape at base x (1 - taper x l / layers), on a grid half a tile off
// the layer below, and holds only tiles that rest on at least two tiles of that layer.
Layers LayOut(const LevelPlan& plan, float base, float taper) {
    Layers layers;
    for (int layer = 0; layer < plan.layers; ++layer) {
        const float offset = (layer % 2) ? 0.5f : 0.0f;
        // With base 1, taper 0.6 and 4 layers the scales are 1, 0.85, 0.7 and 0.55. The divisor is
        // the planned depth, so the top layer does not shrink by the full taper.
        const float scale = base * (1.0f - taper * static_cast<float>(layer) / static_cast<float>(plan.layers));
        const float z = Clean(0.0f - kLayerDepth * static_cast<float>(layer));
        std::vector<LevelVector3> tiles;
        // The small margin keeps the last row or column when float rounding puts it just past the
        // limit.
        for (float y = kMinY + offset; y <= kMaxY + 1e-4f; y += 1.0f) {
            for (float x = kMinX + offset; x <= kMaxX + 1e-4f; x += 1.0f) {
                const LevelVector3 p{Clean(x), Clean(y), z};
                if (!InsideShape(plan.shape, p.x / kHalfW / scale, (p.y - kCentreY) / kHalfH / scale)) continue;
                if (layer > 0) {
                    int below = 0;
                    // Adds one for each overlapping tile in the layer directly below; deeper
                    // layers do not count as support.
                    for (const LevelVector3& q : layers.back()) below += BoardLayout::Overlap(p, q);
                    if (below < 2) continue;
                }
                tiles.push_back(p);
            }
        }
        // Nothing could rest on an empty layer, so the pile ends here. Layout() sees the shortfall
        // by comparing the number of layers with the plan.
        if (tiles.empty()) break;
        layers.push_back(std::move(tiles));
    }
    return layers;
}

std::size_t Count(const Layers& layers) {
    std::size_t n = 0;
    for (const auto& l : layers) n += l.size();
    return n;
}

// Takes tiles off the top, outermost first and in mirror pairs, until the count is met; an
// odd last one comes off the centre line where nothing rests on it, so the board stays
// symmetric.
void Trim(Layers& layers, std::size_t target) {
    auto isMirror = [](const LevelVector3& a, const LevelVector3& b) { return a.x == -b.x && a.y == b.y; };
    auto outermostFirst = [](const LevelVector3& a, const LevelVector3& b) { return Distance2(a) > Distance2(b); };
    while (Count(layers) > target) {
        while (layers.back().empty()) layers.pop_back();
        // Recomputed on each pass. Two or more too many allow a pair to go, exactly one needs a
        // single tile: an excess of 3 takes a pair first and then a centre tile.
        const std::size_t excess = Count(layers) - target;
        if (excess == 1) {
            // Searches from the top layer down. A tile qualifies at x = 0 with no tile of any
            // higher layer over it, so nothing loses its support.
            for (std::size_t l = layers.size(); l-- > 0;) {
                auto& layer = layers[l];
                // A stable sort keeps equally distant tiles in layout order, so ties do not depend
                // on the library's sort.
                std::stable_sort(layer.begin(), layer.end(), outermostFirst);
                auto free = std::find_if(layer.begin(), layer.end(), [&](const LevelVector3& p) {
                    if (p.x != 0) return false;
                    for (std::size_t above = l + 1; above < layers.size(); ++above)
                        for (const LevelVector3& q : layers[above])
                            if (BoardLayout::Overlap(p, q)) return false;
                    return true;
                });
                if (free != layer.end()) {
                    layer.erase(free);
                    break;
                }
                // No layer had a free centre tile. The outermost tile of the top layer goes
                // instead, which keeps the count exact even where its mirror tile stays.
                if (l == 0) {
                    auto& top = layers.back();
                    std::stable_sort(top.begin(), top.end(), outermostFirst);
                    top.erase(top.begin());
                }
            }
        } else {
            auto& top = layers.back();
            std::stable_sort(top.begin(), top.end(), outermostFirst);
            // A copy, because the erase below would leave a reference pointing at another tile.
            const LevelVector3 chosen = top.front();
            top.erase(top.begin());
            // A tile on the centre line is its own mirror and goes alone. At most two tiles leave
            // per pass, so the count cannot drop below the target.
            if (chosen.x != 0) {
                auto mirror = std::find_if(top.begin(), top.end(), [&](const LevelVector3& p) { return isMirror(p, chosen); });
                if (mirror != top.end()) top.erase(mirror);
            }
        }
        while (!layers.empty() && layers.back().empty()) layers.pop_back();
    }
}

// The smallest pile of the plan's depth that holds the plan's tiles, trimmed to them; a pile
// that tapers less when the tapered one cannot hold them.
std::optional<Layers> Layout(const LevelPlan& plan, std::string* error) {
    // Tries the strongest taper first (0.6 down to 0) and for each the smallest base first (0.20
    // to 1.00 in steps of 0.02). Whole-number counters keep rounding errors from adding up over
    // the steps.
    for (int taper = 6; taper >= 0; --taper) {
        for (int base = 20; base <= 100; base += 2) {
            Layers layers = LayOut(plan, 0.01f * static_cast<float>(base), 0.1f * static_cast<float>(taper));
            // A pile that ended early is passed over even if it holds enough tiles.
            if (static_cast<int>(layers.size()) < plan.layers) continue;
            if (Count(layers) >= static_cast<std::size_t>(plan.tiles)) {
                Trim(layers, static_cast<std::size_t>(plan.tiles));
                return layers;
            }
        }
    }
    if (error)
        *error = "level " + std::to_string(plan.id) + ": " + std::to_string(plan.layers) +
                 " layers of this shape hold fewer than " + std::to_string(plan.tiles) + " tiles";
    return std::nullopt;
}

// A random order in which every tile comes after the tiles that cover it.
std::vector<int> ClearingOrder(const std::vector<LevelItemConfig>& pieces, Dice& dice) {
    const auto coverers = BoardLayout::Coverers(pieces);
    const int n = static_cast<int>(pieces.size());
    // blockers counts the coverers still lying on a tile; covers is the reverse list, the tiles
    // that one tile lies on. Together they let each removal update just the tiles beneath it.
    std::vector<int> blockers(n);
    std::vector<std::vector<int>> covers(n);
    std::vector<int> free;
    for (int i = 0; i < n; ++i) {
        blockers[i] = static_cast<int>(coverers[i].size());
        for (int c : coverers[i]) covers[c].push_back(i);
        if (blockers[i] == 0) free.push_back(i);
    }
    std::vector<int> order;
    while (!free.empty()) {
        const std::size_t at = dice.Below(free.size());
        const int tile = free[at];
        free.erase(free.begin() + static_cast<std::ptrdiff_t>(at));
        order.push_back(tile);
        // A tile becomes free when its last coverer is taken, so it enters the list once. One
        // under two tiles goes from 2 to 1 to 0 and is added at 0.
        for (int c : covers[tile])
            if (--blockers[c] == 0) free.push_back(c);
    }
    return order;
}

// Gives kinds along the intended clearing in triples, keeping the tray within the window.
std::vector<int> KindsAlong(const std::vector<int>& order, const LevelPlan& plan, const std::vector<int>& kindPool,
                            Dice& dice) {
    const int n = static_cast<int>(order.size());
    const int groups = n / 3;
    // Groups are numbered in the order they open, and 0 marks a plain kind. Shuffled slot numbers
    // scatter the cash and chest triples over the clearing; if the plan asks for more than there
    // are groups, cash is served first.
    std::vector<int> specials;  // the kinds of the groups that are cash or chest, by group number
    specials.assign(static_cast<std::size_t>(groups), 0);
    {
        std::vector<int> slots(static_cast<std::size_t>(groups));
        std::iota(slots.begin(), slots.end(), 0);
        dice.Shuffle(slots);
        std::size_t next = 0;
        for (int i = 0; i < plan.cashTriples && next < slots.size(); ++i) specials[slots[next++]] = kCash;
        for (int i = 0; i < plan.chestTriples && next < slots.size(); ++i) specials[slots[next++]] = kChest;
    }

    struct Group {
        int kind;
        int count;
    };
    // The triples begun but not completed, which are the tiles waiting in the tray at this point
    // of the clearing.
    std::vector<Group> open;
    std::vector<int> used(kindPool.size(), 0);
    std::vector<int> kinds(static_cast<std::size_t>(n), 0);
    int opened = 0;
    for (int i = 0; i < n; ++i) {
        // after is how many tiles follow this one, needs how many the open groups still lack, and
        // tray how many are waiting.
        const int after = n - i - 1;
        int needs = 0, tray = 0;
        for (const Group& g : open) {
            needs += 3 - g.count;
            tray += g.count;
        }
        // Forced when each remaining tile, this one included, is needed to finish open groups, or
        // when one more unmatched tile would fill the tray.
        const bool mustExtend = needs == after + 1 || tray >= LevelSolver::kTrayCapacity - 1;
        // A new group needs two later tiles besides those already owed. With 9 tiles, 3 placed and
        // groups of 2 and 1 open, needs is 3 and after is 5: 3 + 2 <= 5 allows it. The next step
        // then has needs 5 and after 4, so it must extend.
        const bool mayOpen = !mustExtend && tray + 1 <= plan.trayWindow && needs + 2 <= after;
        if (open.empty() || (mayOpen && dice.Chance(plan.interleave))) {
            int kind = specials[static_cast<std::size_t>(opened++)];
            if (kind == 0) {
                // The least used kind that is not already waiting in the tray.
                int best = -1;
                for (std::size_t k = 0; k < kindPool.size(); ++k) {
                    const bool waiting = std::any_of(open.begin(), open.end(),
                                                     [&](const Group& g) { return g.kind == kindPool[k]; });
                    if (waiting) continue;
                    // The coin is tossed just for ties. Each later tied kind replaces the choice
                    // half the time, so of three tied kinds the last wins 1/2 and the others 1/4
                    // each.
                    if (best < 0 || used[k] < used[static_cast<std::size_t>(best)] ||
                        (used[k] == used[static_cast<std::size_t>(best)] && dice.Chance(0.5f)))
                        best = static_cast<int>(k);
                }
                ++used[static_cast<std::size_t>(best)];
                kind = kindPool[static_cast<std::size_t>(best)];
            }
            open.push_back({kind, 1});
            // order[i] is a piece's index, so kinds comes back in piece order and not in clearing
            // order.
            kinds[static_cast<std::size_t>(order[i])] = kind;
            continue;
        }
        // With six tiles waiting only a triple may be completed.
        std::vector<std::size_t> choices;
        for (std::size_t g = 0; g < open.size(); ++g)
            if (tray < LevelSolver::kTrayCapacity - 1 || open[g].count == 2) choices.push_back(g);
        const std::size_t g = choices[dice.Below(choices.size())];
        kinds[static_cast<std::size_t>(order[i])] = open[g].kind;
        // The third tile completes the triple, which leaves the tray and frees its kind for a
        // later group.
        if (++open[g].count == 3) open.erase(open.begin() + static_cast<std::ptrdiff_t>(g));
    }
    return kinds;
}

std::vector<framework::RandomPieceConfig> Bag(const LevelPlan& plan, const std::vector<int>& kindPool) {
    const int groups = plan.tiles / 3 - plan.cashTriples - plan.chestTriples;
    std::vector<framework::RandomPieceConfig> bag;
    const int k = static_cast<int>(kindPool.size());
    for (int i = 0; i < k; ++i) {
        // Counts are in triples. 20 groups over 6 kinds give 3 each, and the remaining 2 go to the
        // first two kinds: 4, 4, 3, 3, 3, 3. With fewer groups than kinds, the later kinds get
        // none and are left out.
        const int count = groups / k + (i < groups % k ? 1 : 0);
        if (count > 0) bag.push_back({kindPool[static_cast<std::size_t>(i)], count});
    }
    if (plan.cashTriples) bag.push_back({kCash, plan.cashTriples});
    if (plan.chestTriples) bag.push_back({kChest, plan.chestTriples});
    return bag;
}

// Solves the level in both modes (and, for random kinds, every checked deal); the most
// nodes one solve took, or none with the reason.
std::optional<long> Check(const LevelConfig& board, const LevelPlan& plan, std::string* why) {
    long most = 0;
    const bool random = std::any_of(board.pieces.begin(), board.pieces.end(), [](const LevelItemConfig& p) {
        return p.type == static_cast<int>(PieceType::Piece_Random);
    });
    // Fixed kinds need one solve per mode; random ones are solved for each of kCheckSeeds deals
    // per mode. The first failure ends the check.
    const int deals = random ? LevelGenerator::kCheckSeeds : 1;
    for (bool reward : {true, false}) {
        for (int d = 0; d < deals; ++d) {
            // Seeds run upward from a fixed base, so the deal number in an error message is enough
            // to repeat that deal.
            const std::uint64_t seed = LevelGenerator::kCheckSeedBase + static_cast<std::uint64_t>(d);
            auto kinds = BoardLayout::ResolveKinds(board, reward, [&](std::vector<int>& bag) { ShuffleBag(bag, seed); }, why);
            if (!kinds) return std::nullopt;
            const SolveResult result = LevelSolver::Solve(SolverBoard::FromLevel(board, *kinds));
            most = std::max(most, result.nodes);
            if (!result.solved) {
                if (why)
                    *why = "level " + std::to_string(plan.id) + (reward ? " in reward mode" : " in plain mode") +
                           (random ? ", deal " + std::to_string(seed) : std::string()) +
                           (result.exhausted ? ": no clearing found within the node limit" : ": cannot be cleared");
                return std::nullopt;
            }
        }
    }
    return most;
}

// Nine tiles, three of each kind. At most two of a kind can wait unmatched, so the tray holds no
// more than 3 x 2 = 6.
LevelConfig TutorialBoard() {
    LevelConfig board;
    auto add = [&](float x, float y, float z, int kind) { board.pieces.push_back({{x, y, z}, kind, {}}); };
    // Two kinds in a small covered pile, and the tutorial's three tiles of a third kind in
    // front of everything. With three kinds the tray can never fill up.
    add(-1, 1, 0, 2);
    add(0, 1, 0, 3);
    add(1, 1, 0, 2);
    add(0, 2, 0, 3);
    add(-0.5f, 1.5f, -0.5f, 3);
    add(0.5f, 1.5f, -0.5f, 2);
    for (const LevelVector3& p : LevelGenerator::TutorialTilePositions()) add(p.x, p.y, p.z, 1);
    return board;
}

// Counts the distinct depths left on the finished board, since trimming can empty an upper layer.
// Exact float comparison works because a layer's tiles share one computed z. The tutorial's depths
// 0, -0.5 and -5 give 3.
int LayerCount(const LevelConfig& board) {
    std::set<float> depths;
    for (const auto& p : board.pieces) depths.insert(p.pos.z);
    return static_cast<int>(depths.size());
}

}  // namespace

const std::vector<LevelVector3>& LevelGenerator::TutorialTilePositions() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<LevelVector3> positions = {{-1, -1, -5}, {0, -1, -5}, {1, -1, -5}};
    return positions;
}

std::optional<GeneratedLevel> LevelGenerator::Generate(const LevelPlan& plan, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<GeneratedLevel> {
        if (error) *error = why;
        return std::nullopt;
    };
    // The grouping below works in whole triples; a remainder would leave tiles that cannot be
    // matched.
    if (plan.tiles <= 0 || plan.tiles % 3 != 0)
        return fail("level " + std::to_string(plan.id) + ": the tile count is not a positive multiple of three");
    if (!plan.tutorial && (plan.kinds < 1 || plan.kinds > framework::kPlainPieceKinds))
        return fail("level " + std::to_string(plan.id) + ": kinds must lie from 1 to 29");

    GeneratedLevel out;
    out.plan = plan;
    // The tutorial board is fixed, so plan.kinds and the seed play no part and a failed check is
    // final.
    if (plan.tutorial) {
        out.board = TutorialBoard();
        auto nodes = Check(out.board, plan, error);
        if (!nodes) return std::nullopt;
        out.solverNodes = *nodes;
        out.layers = LayerCount(out.board);
        out.attempts = 1;
        return out;
    }

    std::string lastReason;
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        // Gives each attempt its own sequence: seed 5 and attempt 2 start from 5 x 1000003 + 2 =
        // 5000017. The large factor keeps the attempts of neighbouring seeds apart.
        Dice dice(plan.seed * 1000003ULL + static_cast<std::uint64_t>(attempt));
        // Layout() draws nothing from the dice, so each attempt gets the same positions and trying
        // again after a failure here would not help.
        auto layers = Layout(plan, error);
        if (!layers) return std::nullopt;

        LevelConfig board;
        for (const auto& layer : *layers)
            for (const LevelVector3& p : layer) board.pieces.push_back({p, 0, {}});

        // Shuffles the numbers 1 to kPlainPieceKinds and keeps the first plan.kinds, which gives
        // distinct kinds.
        std::vector<int> pool(framework::kPlainPieceKinds);
        std::iota(pool.begin(), pool.end(), 1);
        dice.Shuffle(pool);
        pool.resize(static_cast<std::size_t>(plan.kinds));

        if (plan.randomKinds) {
            // Another attempt deals the same layout from another place in the file order.
            if (attempt > 0) dice.Shuffle(board.pieces);
            board.random = Bag(plan, pool);
        } else {
            // The clearing order must exist first, because the kinds are dealt out along it.
            const std::vector<int> kinds = KindsAlong(ClearingOrder(board.pieces, dice), plan, pool, dice);
            for (std::size_t i = 0; i < board.pieces.size(); ++i) board.pieces[i].type = kinds[i];
        }
        // Even kinds placed along an intended clearing are solved here, under both modes. The
        // reason goes to lastReason so that a later success leaves the caller's error untouched.
        auto nodes = Check(board, plan, &lastReason);
        if (!nodes) continue;
        out.board = std::move(board);
        out.solverNodes = *nodes;
        // Reads out.board because board has just been moved from.
        out.layers = LayerCount(out.board);
        out.attempts = attempt + 1;
        return out;
    }
    return fail(lastReason + " (after " + std::to_string(kMaxAttempts) + " layouts)");
}

// All or nothing: the first plan that fails drops the levels made so far, and error holds the
// reason from Generate().
std::optional<std::vector<GeneratedLevel>> LevelGenerator::GenerateAll(std::string* error) {
    std::vector<GeneratedLevel> levels;
    for (const LevelPlan& plan : BundledLevelPlans()) {
        auto level = Generate(plan, error);
        if (!level) return std::nullopt;
        levels.push_back(std::move(*level));
    }
    return levels;
}

framework::LevelEntry LevelGenerator::Entry(const GeneratedLevel& level) {
    return {level.plan.id, level.plan.loop, framework::LevelPacking::Pack(level.board)};
}

}  // namespace levelgen
