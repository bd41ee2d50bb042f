#pragma once
// The dialog of a lost level (the tray is full): Retry plays the level again, the skip
// goes on to the next one (free in plain mode, after a rewarded video in reward mode).
// The closing animation's end loads the level the pressed button chose.

#include "framework/ui/QvView.h"

namespace platform::ui {
class Animator;
}

namespace game {

class LoseView : public framework::QvView<LoseView> {
public:
    static constexpr const char* kReplayInterstitialScene = "replay_ins";
    static constexpr const char* kSkipVideoScene = "spiklevel_video";  // spelled so
    static constexpr float kAdFailToastSeconds = 1.0f;

    // Whether the level after the current one is loaded when the view closes.
    bool loadNext = false;

    void Start() override;
    void Close() override;

    void BindViews();
    void OnRetryClick();
    void OnNextLevelClick();

private:
    void CloseLoading(bool next);

    platform::Handle<platform::ui::Animator> animator_;
};

}  // namespace game
