// Decoding one 300-tile level as the level flow does when it loads a board: Base64, gzip,
// then JSON into LevelConfig. Should stay well under 1 ms.

#include <benchmark/benchmark.h>

#include "framework/config/GameCommonConfig.h"
#include "framework/level/LevelPacking.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/services/Files.h"
#include "platform/services/KeyValueStore.h"
#include "tests/support/TempDir.h"

namespace {

framework::LevelConfig ThreeHundredTiles() {
    platform::Random random(2024);
    framework::LevelConfig board;
    for (int kind = 1; kind <= 10; ++kind) board.random.push_back({kind, 10});
    for (int i = 0; i < 300; ++i) {
        framework::LevelItemConfig tile;
        tile.pos = {random.Range(-3.5f, 3.5f), random.Range(-5.0f, 5.0f), -0.01f * static_cast<float>(i)};
        tile.type = i % 50 == 0 ? 30 : 0;
        tile.eulerAngles = {0, 0, random.Range(-15.0f, 15.0f)};
        board.pieces.push_back(tile);
    }
    return board;
}

void BM_DecodeLevel300Tiles(benchmark::State& state) {
    const std::string packed = framework::LevelPacking::Pack(ThreeHundredTiles());
    for (auto _ : state) {
        auto board = framework::LevelPacking::Decode(packed);
        if (!board || board->pieces.size() != 300) state.SkipWithError("the level did not decode");
        benchmark::DoNotOptimize(board);
    }
    state.counters["packedBytes"] = static_cast<double>(packed.size());
}
BENCHMARK(BM_DecodeLevel300Tiles)->Unit(benchmark::kMicrosecond);

// A loop level as the level flow asks for it: the pick, the decode and the stored choice
// (one committed write of the encrypted store).
void BM_GetLevelConfigLoopLevel(benchmark::State& state) {
    platform::Log::SetFilter(platform::LogLevel::Error);
    framework::GameCommonConfig common;
    const std::string packed = framework::LevelPacking::Pack(ThreeHundredTiles());
    for (int id = 1; id <= 20; ++id) common.levels.push_back({id, true, packed});
    common.Init();
    testing_support::TempDir dir;
    platform::Files::SetDataDirectory(dir.path());
    platform::Random random(1);
    int level = 21;
    for (auto _ : state) benchmark::DoNotOptimize(common.GetLevelConfig(level++, random));
    platform::KeyValueStore::CloseDefault();
    platform::Files::SetDataDirectory({});
}
BENCHMARK(BM_GetLevelConfigLoopLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
