#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/scene/Collider2D.h"
#include "platform/scene/Physics2D.h"
#include "platform/scene/Transform.h"

using namespace platform;

namespace {

// Counts notices, as a tile keeps the set of tiles covering it.
struct Listener : Component, TriggerListener {
    int enters = 0, exits = 0;
    void OnTriggerEnter2D(Collider2D&) override { ++enters; }
    void OnTriggerExit2D(Collider2D&) override { ++exits; }
};

// 300 tiles in six layers of 50 (a 10 x 5 grid), each layer shifted by half a tile,
// so every tile overlaps up to four tiles of the layers above and below it.
struct Board {
    Board() {
        for (int layer = 0; layer < 6; ++layer)
            for (int i = 0; i < 50; ++i) {
                GameObject* o = engine.CreateObject("Piece");
                float shift = (layer % 2) * 0.5f;
                Transform::Of(*o).SetPosition({(i % 10) * 1.0f + shift, (i / 10) * 1.1f + shift, -layer * 1.0f});
                auto* c = o->AddComponent<BoxCollider2D>();
                c->SetSize({0.95f, 1.05f});
                c->SetIsTrigger(true);
                o->AddComponent<Listener>();
                tiles.push_back(&Transform::Of(*o));
            }
        world.Step();
    }
    Engine engine;
    Physics2D& world = Physics2D::Of(engine);
    std::vector<Transform*> tiles;
};

double Seconds(std::chrono::steady_clock::time_point from) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

}  // namespace

// One physics step after a tile in the middle of the pile leaves for the tray:
// the overlap ends of its neighbours are found and delivered. Only that step is timed.
static void BM_OverlapNoticesWhenOneTileLeaves(benchmark::State& state) {
    Board board;
    Transform& tile = *board.tiles[175];
    Vector3 home = tile.position();
    auto* listener = tile.GetComponent<Listener>();
    for (auto _ : state) {
        tile.SetPosition({-20, -20, 0});
        auto start = std::chrono::steady_clock::now();
        board.world.Step();
        state.SetIterationTime(Seconds(start));
        tile.SetPosition(home);
        board.world.Step();
    }
    state.counters["exits_per_leave"] =
        benchmark::Counter(listener->exits, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OverlapNoticesWhenOneTileLeaves)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The same when the tile's collider is switched off instead (the Back and Shuffle props).
static void BM_OverlapNoticesWhenOneTileSwitchesOff(benchmark::State& state) {
    Board board;
    auto* collider = board.tiles[175]->GetComponent<BoxCollider2D>();
    for (auto _ : state) {
        collider->SetEnabled(false);
        auto start = std::chrono::steady_clock::now();
        board.world.Step();
        state.SetIterationTime(Seconds(start));
        collider->SetEnabled(true);
        board.world.Step();
    }
}
BENCHMARK(BM_OverlapNoticesWhenOneTileSwitchesOff)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A frame in which nothing moved: the cost every frame pays for a full board.
static void BM_OverlapStepOfAStillBoard(benchmark::State& state) {
    Board board;
    for (auto _ : state) board.world.Step();
}
BENCHMARK(BM_OverlapStepOfAStillBoard)->Unit(benchmark::kMicrosecond);

// Every collider of the board switched on at once (the end of the pop-in).
static void BM_OverlapNoticesWhenTheWholeBoardSwitchesOn(benchmark::State& state) {
    Board board;
    std::vector<BoxCollider2D*> colliders;
    for (Transform* t : board.tiles) colliders.push_back(t->GetComponent<BoxCollider2D>());
    for (auto _ : state) {
        for (auto* c : colliders) c->SetEnabled(false);
        board.world.Step();
        for (auto* c : colliders) c->SetEnabled(true);
        auto start = std::chrono::steady_clock::now();
        board.world.Step();
        state.SetIterationTime(Seconds(start));
    }
}
BENCHMARK(BM_OverlapNoticesWhenTheWholeBoardSwitchesOn)->UseManualTime()->Unit(benchmark::kMicrosecond);
