#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "game/board/TileArt.h"
#include "platform/render/SdlRenderer.h"

using namespace platform::render;

// One frame of a 300-tile board with a few lines of text, on SDL's software
// renderer (dummy video driver), the headless path: still, as the frames of a board
// waiting for a tap are, and with every tile moved a pixel, drawn whole.
static void DummySdlFrameOf300Sprites(benchmark::State& state, bool moving) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    auto renderer = SdlRenderer::Create({.window = {720, 1280}, .hidden = true});
    if (!renderer) {
        state.SkipWithError("no SDL renderer");
        return;
    }
    game::RegisterTileArt(renderer->Sprites());
    float shift = 0;
    for (auto _ : state) {
        if (moving) shift = shift == 0 ? 1 : 0;
        renderer->BeginFrame({90, 150, 200, 255});
        for (int i = 0; i < 300; ++i) {
            float x = 20 + shift + static_cast<float>((i * 37) % 620), y = 120 + static_cast<float>((i * 53) % 900);
            renderer->DrawSprite({.sprite = "tile/" + std::to_string(1 + i % 29), .dest = {x, y, 72, 80},
                                  .tint = i % 3 ? Color::White() : Color::CoveredGrey()});
        }
        renderer->DrawText({.text = "Level 12", .box = {0, 20, 720, 60}, .size = 40, .bold = true});
        renderer->DrawText({.text = "Combo x3", .box = {0, 1100, 720, 60}, .size = 32});
        renderer->EndFrame();
    }
}
static void BM_DummySdlFrameOf300Sprites(benchmark::State& state) { DummySdlFrameOf300Sprites(state, false); }
static void BM_DummySdlFrameOf300MovedSprites(benchmark::State& state) { DummySdlFrameOf300Sprites(state, true); }
BENCHMARK(BM_DummySdlFrameOf300Sprites)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DummySdlFrameOf300MovedSprites)->Unit(benchmark::kMillisecond);
