// The puzzle's game logic on a 300-tile board, without rendering: one frame, and one
// tap carried through until the tray has settled.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "framework/config/GameConfigs.h"
#include "framework/level/LevelPacking.h"
#include "framework/singletons/SingletonCreator.h"
#include "framework/text/SoundNames.h"
#include "game/board/Piece.h"
#include "game/board/PieceSpawner.h"
#include "game/input/Raycast.h"
#include "game/scene/GameComponents.h"
#include "game/scene/GameScene.h"
#include "game/tray/Procession.h"
#include "platform/assets/AssetStore.h"
#include "platform/assets/Templates.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/media/AudioPlayer.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Transform.h"
#include "platform/services/Files.h"
#include "platform/services/KeyValueStore.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/EventSystem.h"

namespace {

using namespace game;

// Five layers of 60 tiles, each half a tile off the one below; every layer holds whole
// triples, so the top layer alone gives twenty triples to tap.
framework::LevelConfig Board300() {
    framework::LevelConfig level;
    int triple = 0;
    for (int layer = 0; layer < 5; ++layer) {
        const float shift = layer % 2 ? 0.5f : 0.0f;
        for (int i = 0; i < 60; ++i) {
            const int kind = 1 + (triple + i / 3) % 29;
            level.pieces.push_back({{-2.5f + static_cast<float>(i % 6) + shift, -3.5f + static_cast<float>(i / 6) + shift,
                                     -static_cast<float>(layer)},
                                    kind,
                                    {}});
        }
        triple += 20;
    }
    return level;
}

platform::render::InputEvent Pointer(platform::render::InputEvent::Type type, platform::Vector2 at) {
    // The event system takes the renderer's coordinates: from the top left, y down.
    return platform::render::InputEvent::Pointer(type, {at.x, static_cast<float>(platform::Screen::height()) - at.y});
}

class Board {
public:
    Board() {
        platform::Log::SetFilter(platform::LogLevel::Error);
        dir_ = std::filesystem::temp_directory_path() / ("tiletray-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        platform::Files::SetDataDirectory(dir_);
        platform::KeyValueStore::CloseDefault();
        framework::SingletonCreator::isUnitTestMode = true;
        framework::SoundNames::LoadInto(platform::media::AudioPlayer::Shared());
        platform::Screen::SetSize(1080, 1920);
        RegisterGameComponents();
        auto& common = framework::GameConfigs::gameCommon;
        common.levels = {{1, true, framework::LevelPacking::Pack(Board300())}};
        common.Init();
        auto t = platform::AssetStore::Of(engine).LoadByPath<platform::Template>("GameScene");
        scene = platform::Templates::Instantiate(t)->GetComponent<GameScene>();
        // No cut scene without screens: the level is placed as the cut scene would end.
        scene->Init();
        PlaceAgain();
    }
    ~Board() {
        platform::KeyValueStore::CloseDefault();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    void PlaceAgain() {
        scene->LoadLevel(false);
        scene->OnCutScenesViewState(framework::ViewState::BusinessCompleted);
        Settle();
    }
    void Settle() {
        auto& tweens = platform::TweenRunner::Of(engine);
        do engine.Step(1.0 / 45);
        while (tweens.activeCount() > 0);
        engine.Step(1.0 / 45);
    }
    // A free tile, of the tray's kind when the tray holds one; none when no free kind has
    // three free tiles to start a new triple with.
    Piece* NextTap() const {
        std::map<int, std::vector<Piece*>> free;
        for (auto& h : scene->pieceSpawner->allPiece)
            if (Piece* p = h.get(); p && p->OnBoard() && !p->IsCovered()) free[p->Kind()].push_back(p);
        const auto& tray = scene->procession->piecesInfoList;
        if (!tray.empty()) {
            auto it = free.find(tray.front().piece->Kind());
            return it == free.end() ? nullptr : it->second.front();
        }
        for (auto& [kind, tiles] : free)
            if (tiles.size() >= 3) return tiles.front();
        return nullptr;
    }
    platform::Vector2 ScreenPoint(const Piece& p) const {
        return platform::Camera::main()->WorldToScreenPoint(platform::Transform::Of(p).position()).xy();
    }

    platform::Engine engine;
    GameScene* scene = nullptr;

private:
    std::filesystem::path dir_;
};

// A frame of a settled 300-tile board: input, updates, routines, tweens and physics.
void BM_GameLogicFrame300(benchmark::State& state) {
    Board board;
    for (auto _ : state) board.engine.Step(1.0 / 45);
    state.counters["tiles"] = static_cast<double>(PieceSpawner::allCt);
}
BENCHMARK(BM_GameLogicFrame300)->Unit(benchmark::kMicrosecond);

// A frame while a tile flies into the tray and a triple clears (a tap every 20 frames).
void BM_GameLogicFrame300WhilePlaying(benchmark::State& state) {
    Board board;
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % 20 == 0) {
            state.PauseTiming();
            Piece* next = board.NextTap();
            if (!next) {
                board.PlaceAgain();
                next = board.NextTap();
            }
            platform::Vector2 at = board.ScreenPoint(*next);
            state.ResumeTiming();
            board.scene->raycast->Tap(at);
        }
        board.engine.Step(1.0 / 45);
    }
}
BENCHMARK(BM_GameLogicFrame300WhilePlaying)->Unit(benchmark::kMicrosecond);

// One tap until the tray has settled, logic only: from the press the event system hands
// over (its own hit test of the screens is measured below) through the board's hit test,
// the entry, and the slide and any clear run to their end at once (no frames, no drawing).
void BM_TapUntilTraySettles300(benchmark::State& state) {
    Board board;
    Procession& tray = *board.scene->procession;
    auto& events = platform::ui::EventSystem::Of(board.engine);
    for (auto _ : state) {
        state.PauseTiming();
        Piece* next = board.NextTap();
        if (!next) {
            board.PlaceAgain();
            next = board.NextTap();
        }
        platform::Vector2 at = board.ScreenPoint(*next);
        events.Process(Pointer(platform::render::InputEvent::Type::PointerDown, at));
        state.ResumeTiming();

        board.scene->raycast->Tap(at);
        while (tray.queueSequence.IsActive() || tray.clearSequence.IsActive()) {
            if (tray.queueSequence.IsActive()) tray.queueSequence.Complete();
            if (tray.clearSequence.IsActive()) tray.clearSequence.Complete();
        }

        state.PauseTiming();
        events.Process(Pointer(platform::render::InputEvent::Type::PointerUp, at));
        // The physics step that uncovers what the tile lay on, outside the measure.
        board.engine.Step(1.0 / 45);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TapUntilTraySettles300)->Unit(benchmark::kMicrosecond);

// The user interface's side of one press on this board: the event system's hit test of
// every screen element (with no screens open, a walk over the scene's objects).
void BM_UiHitTestOfAPress300(benchmark::State& state) {
    Board board;
    auto& events = platform::ui::EventSystem::Of(board.engine);
    for (auto _ : state) benchmark::DoNotOptimize(events.RaycastAll({540, 960}));
}
BENCHMARK(BM_UiHitTestOfAPress300)->Unit(benchmark::kMicrosecond);

}  // namespace
