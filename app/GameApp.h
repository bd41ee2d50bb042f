#pragma once
// The game as a program: the renderer and input of a window or of a headless run, every
// layer's template types, the desktop stand-ins of the vendor SDKs, the first scene with
// the start-up component and the view roots, and the frame loop.

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/AppOptions.h"
#include "app/FrameDump.h"
#include "app/StartupTimeline.h"
#include "game/startup/ScreenHost.h"
#include "platform/core/Engine.h"
#include "platform/scene/Vector2.h"

namespace platform::render {
class Renderer;
class InputSource;
}  // namespace platform::render
namespace platform::ui {
class SceneRenderer;
}
namespace platform {
class Camera;
}

namespace game {
class Main;
class Piece;
}  // namespace game

namespace app {

class GameApp {
public:
    // The player's data lives in a folder of this name (platform/services/Files.h).
    static constexpr const char* kDataFolder = "tiletray";
    // The file in it that one running copy of the program holds locked.
    static constexpr const char* kInstanceLockFile = "running.lock";

    explicit GameApp(AppOptions options);
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    // Everything up to the first scene; false (logged) when no renderer could be made.
    bool Start();
    // One frame: the fixed step, or the real time since the last frame.
    void Frame();
    // Frames until the frame count, a quit or (when asked) a playable board, at the target
    // frame rate in real time; then the screenshot. The process's exit status.
    int Run();
    // What the run reached, in one line for whoever started it: the scene, or the game's
    // mode, level and balance (or the start-up screen it stands on), and where its picture
    // went.
    std::string ReachedLine() const;
    // Draws the frame again as it stands, without stepping the game: a picture of the
    // same moment with something hidden, for checks that compare the two.
    void Redraw();

    // True while the board takes taps: taps are open, and an uncovered tile lies where
    // no screen covers it.
    bool BoardTakesTaps() const;
    // The uncovered board tiles that a tap would reach now, back to front.
    std::vector<game::Piece*> TappableTiles() const;
    // Where a tile appears on the renderer's surface (pixels, y down).
    static platform::Vector2 ScreenPointOf(const game::Piece& tile, int screenHeight);
    static platform::Vector2 ScreenPointOf(const game::Piece& tile, const platform::Camera& camera, int screenHeight);

    platform::Engine& engine() { return *engine_; }
    platform::render::Renderer& renderer() const { return *renderer_; }
    game::Main* main() const;
    const AppOptions& options() const { return options_; }
    // The frame in which the board first took taps; -1 before.
    std::int64_t playableFrame() const { return playableFrame_; }
    // The run's seed: the command line's, else the one drawn from entropy.
    std::uint64_t seed() const { return seed_; }

private:
    void ApplyConfiguration();
    void InstallStandIns();
    bool MakeRenderer();
    // The scene --scene names (a template's address, or a template file ending in
    // ".json"), or the game's start-up; none when it does not load.
    platform::GameObject* OpenFirstScene(const std::string& scene);
    // What the start-up is doing at the end of a frame, for the timeline.
    StartupTimeline::Phase StartupPhase() const;
    void NoteStartupFrame();

    // In this order: the host outlives every object, the engine the scene renderer.
    AppOptions options_;
    game::ScreenHost host_;
    std::uint64_t seed_ = 0;
    std::unique_ptr<platform::render::Renderer> renderer_;
    std::unique_ptr<platform::render::InputSource> input_;
    std::unique_ptr<platform::Engine> engine_;
    std::unique_ptr<platform::ui::SceneRenderer> scene_;
    FrameDump dump_;
    platform::Handle<platform::GameObject> startup_;
    platform::Engine::HookId playableHook_ = 0;
    platform::Engine::HookId frameClockHook_ = 0;
    std::int64_t playableFrame_ = -1;
    std::chrono::steady_clock::time_point last_{};
    bool started_ = false;
    StartupTimeline timeline_{StartupTimeline::Clock::now()};
    bool timelineLogged_ = false;
};

}  // namespace app
