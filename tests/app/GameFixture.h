#pragma once
// The whole game in the test's process, headless on a fixed step with a data folder of
// its own: launches (and relaunches) it, runs frames, taps the screen where a tile or a
// button shows, and plays a level by tapping uncovered tiles. Every launch starts from
// a forgotten run, as a new process would.

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "game/startup/ScreenHost.h"
#include "platform/render/InputEvent.h"
#include "tests/support/TempDir.h"

namespace framework {
class IView;
}
namespace game {
class Piece;
}
namespace platform::ui {
class Button;
}

namespace app_test {

// Taps handed out at the frames they were asked for, written down as a script of taps
// that replays the same way (platform/render/ScriptedInput.h).
class RecordingInput : public platform::render::InputSource {
public:
    void Tap(platform::Vector2 at) { pending_.push_back({at, {}}); }
    // Typed text, for the field a tap selected.
    void Type(std::string text) { pending_.push_back({{}, std::move(text)}); }
    std::vector<platform::render::InputEvent> Poll(std::int64_t frame) override;
    const std::string& Script() const { return script_; }
    bool Idle() const { return pending_.empty() && !up_; }

private:
    struct Pending {
        platform::Vector2 at;
        std::string text;  // typed text when not empty, else a tap at `at`
    };
    std::deque<Pending> pending_;
    std::optional<platform::Vector2> up_;
    std::string script_;
};

// A loopback port that nothing listens on.
int ClosedPort();

// The app's host, writing down every event it sends on.
class RecordingHost : public game::ScreenHost {
public:
    struct Event {
        std::string name;
        std::optional<int> level;
    };
    std::vector<Event> events;
    void Track(const std::string& event, std::optional<int> level = std::nullopt) override {
        events.push_back({event, level});
        ScreenHost::Track(event, level);
    }
    int Count(const std::string& name) const;
    // The level of the last event of that name; none when it was never sent.
    std::optional<int> LastLevel(const std::string& name) const;
};

// Where a test opens a view: a root, or the reward root's queue.
enum class ViewOn { Reward, RewardQueue, Game, Toast };

class GameFixture : public ::testing::Test {
protected:
    static constexpr double kStep = 1.0 / 45.0;

    GameFixture();
    ~GameFixture() override;

    // Starts the game (after forgetting any earlier launch); the options default to a
    // headless run on a fixed step with the packaged configuration and no back-end.
    // `beforeStart` runs once the earlier launch is forgotten (a test's configuration).
    void Launch(app::AppOptions options, const std::function<void()>& beforeStart = nullptr);
    void Launch() { Launch(Headless()); }
    // Ends the game as a process end would, keeping the data folder.
    void Quit();
    static app::AppOptions Headless(unsigned long seed = 7);

    void Frames(int n);
    // Frames until the condition holds; false after `maxFrames`.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 600);
    // The same while a back-end answers in real time: frames of the fixed step, with a
    // short real pause in each; false after `realSeconds`.
    bool RunUntilAnswered(const std::function<bool()>& condition, double realSeconds = 20);
    // Frames until taps reach the board and nothing moves on it.
    bool RunUntilPlayable(int maxFrames = 600);

    // A tap at a point of the screen (pixels, y down), in the next frame.
    void TapScreen(platform::Vector2 at);
    void TapTile(const game::Piece& tile);
    // A tap at the middle of the object's rectangle; false when it is not shown.
    bool TapObject(const platform::GameObject& object);
    bool TapButton(const platform::ui::Button& button);
    // Taps the named button of the view object (false when it has none), then runs
    // frames until `until` holds.
    bool Press(const platform::GameObject& view, const std::string& button,
               const std::function<bool()>& until, int maxFrames = 600);
    // From the start of a launch: the loading view gone, "Play" on the main view, the
    // board taking taps.
    bool StartPlaying();
    // Opens the view template of that address as an opener would and hands the shown view
    // to `init`; the view, none when it did not show within `maxFrames`.
    framework::IView* OpenView(const std::string& address, ViewOn on = ViewOn::Reward,
                               const std::function<void(framework::IView&)>& init = nullptr, int maxFrames = 60);
    // The live view of that class; none when none is open.
    template <class View>
    View* Find() const {
        return app->engine().FindObjectOfType<View>();
    }
    // The button of that name inside the view object; none when absent.
    platform::ui::Button* ButtonIn(const platform::GameObject& root, const std::string& name) const;

    // Taps the uncovered tile of the kind most in the tray (then most free on the board);
    // false when no tile takes a tap.
    bool TapBestTile();
    // Taps uncovered tiles, a kind already in the tray first, until the level is won
    // (true) or lost, or `maxTaps` taps were made.
    bool PlayLevelToTheEnd(int maxTaps = 400);
    // Taps uncovered tiles so that no kind reaches three, until the tray is full.
    bool FillTrayWithoutATriple(int maxTaps = 20);

    int Level() const;
    std::vector<int> TrayKinds() const;

    // Leaves the app's own input in place (a window's) instead of the recorded taps.
    bool keepAppInput = false;
    testing_support::TempDir data;
    std::unique_ptr<app::GameApp> app;
    RecordingInput input;
    RecordingHost host;
};

}  // namespace app_test
