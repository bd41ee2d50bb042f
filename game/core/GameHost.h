#pragma once
// What the puzzle asks of the app around it: the player's mode, analytics, views,
// toasts, sound and haptics. The start-up installs the app's own host; until
// then (and in tests that install nothing) the quiet default below answers: plain
// mode, events and views only logged, no sound.

#include <functional>
#include <optional>
#include <string>

#include "platform/media/Haptics.h"

namespace platform {
class Camera;
}

namespace game {

// The three view roots.
enum class ViewRoot { Game, Reward, Toast };

// What a view tells its opener (the view system's values).
enum class ViewState { ShowSuccess = 0, BusinessCompleted = 1, BusinessFailed = 2, Destroy = 3 };
using ViewStateHandler = std::function<void(ViewState)>;

class GameHost {
public:
    virtual ~GameHost() = default;

    // The user record's reward flag at this moment.
    virtual bool IsRewardMode();
    // An analytics event, with the level number when it carries one.
    virtual void Track(const std::string& event, std::optional<int> level = std::nullopt);
    // Opens the view of that class name on a root, at once or behind the root's queue.
    virtual void OpenView(ViewRoot root, const std::string& viewName, bool queued,
                          ViewStateHandler onViewStatusChanged = nullptr);
    virtual void ShowToast(const std::string& text, float seconds);
    virtual void PlaySound(const std::string& clip);
    virtual void PlayHaptic(platform::media::HapticType type);
    // The camera the screens draw with; none while there is no user interface.
    virtual platform::Camera* UiCamera();

    static GameHost& Current();
    // Not owned; it must outlive its use. None restores the default.
    static void Install(GameHost* host);
};

}  // namespace game
