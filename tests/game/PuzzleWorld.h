#pragma once
// A game scene on a headless engine with a recording host, for the puzzle's tests:
// frames of a fixed step on a manual clock, taps at a tile's screen point, and the
// boards of tests/fixtures/levels.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/level/LevelConfig.h"
#include "game/board/Piece.h"
#include "game/core/GameHost.h"
#include "platform/core/Engine.h"
#include "tests/support/TempDir.h"

namespace game {
class GameScene;
class Procession;
class PieceSpawner;
class Raycast;
class PoolManager;
class ComboShow;
class PropButton;
}  // namespace game

namespace puzzle_test {

struct TrackedEvent {
    std::string name;
    std::optional<int> level;
    double time;
};

struct OpenedView {
    game::ViewRoot root;
    std::string name;
    bool queued;
    framework::ViewStateHandler handler;
    double time;
};

// Records what the puzzle asks of the app.
class RecordingHost : public game::GameHost {
public:
    bool reward = false;
    std::vector<TrackedEvent> events;
    std::vector<OpenedView> views;
    std::vector<std::string> toasts;
    // Cut scenes finish as soon as they open (a test may turn this off).
    bool completeCutScenes = true;

    bool IsRewardMode() override { return reward; }
    void Track(const std::string& event, std::optional<int> level) override;
    void OpenView(game::ViewRoot root, const std::string& viewName, bool queued,
                  framework::ViewStateHandler onViewStatusChanged) override;
    void ShowToast(const std::string& text, float seconds) override;

    int Count(const std::string& event) const;
    int CountViews(const std::string& name) const;
    const OpenedView* LastView(const std::string& name) const;
};

// Positions after a tween: equal to a few units in the last place.
inline bool Near(platform::Vector3 a, platform::Vector3 b, float tolerance = 1e-4f) {
    return (a - b).magnitude() <= tolerance;
}

// A board read from tests/fixtures/levels/<name>.json.
framework::LevelConfig FixtureLevel(const std::string& name);

class PuzzleWorld {
public:
    static constexpr double kStep = 1.0 / 45.0;

    // Levels in play order; none leaves the level list as it is.
    explicit PuzzleWorld(std::vector<framework::LevelConfig> levels = {}, bool reward = false);
    ~PuzzleWorld();

    // Sets the level list (all loop levels unless told) without starting.
    static void SetLevels(const std::vector<framework::LevelConfig>& levels, bool loop = true);

    // GameScene::Init, then frames until the board takes taps.
    void Start();
    void Frames(int n);
    void Seconds(double s);
    // Frames until nothing moves and the tray is still (at most `limit` seconds).
    void Settle(double limit = 5);

    std::vector<game::Piece*> BoardTiles() const;   // on the board, in drawing order
    std::vector<game::Piece*> FreeTiles() const;    // on the board and not covered
    std::vector<int> TrayKinds() const;             // the tray's kinds in place order
    game::Piece* FreeTileOfKind(int kind) const;
    // Empty when every board tile is grey, and refuses taps, exactly while a board tile of
    // higher order overlaps it; otherwise what disagrees.
    std::string CoverMismatch() const;
    // A press and release at the tile's screen point, through the event system: down in
    // one frame, up in the next.
    void TapTile(const game::Piece& tile);
    void TapScreen(float x, float y);

    platform::Engine engine;
    RecordingHost host;
    game::GameScene* scene = nullptr;
    game::Procession* tray = nullptr;
    game::PieceSpawner* spawner = nullptr;
    game::Raycast* raycast = nullptr;
    game::PoolManager* pools = nullptr;
    game::ComboShow* combo = nullptr;
    platform::GameObject* canvas = nullptr;
    std::vector<game::PropButton*> props;  // Back, Remove, Shuffle

private:
    testing_support::TempDir dir_;
};

}  // namespace puzzle_test
