#pragma once
// The screen of the start-up: a bar that fills once a second under a tip, cycle after
// cycle, until the start-up says it is done; the view closes at the end of the cycle
// that sees it.

#include <string>
#include <vector>

#include "framework/ui/QvView.h"
#include "platform/tween/Tween.h"

namespace platform::ui {
class Image;
class Label;
}  // namespace platform::ui

namespace game {

class LoadingView : public framework::QvView<LoadingView> {
public:
    static constexpr int kTipCount = 10;
    static constexpr double kCycleSeconds = 1.0;

    // Set by the start-up once its last step ran; false whenever a loading view starts.
    static inline bool LoadingCompeleted = false;  // spelled so

    std::vector<std::string> loadingTips;

    void Start() override;
    void OnDestroy() override;

    void BindViews();
    void LoadTips();
    void PlayLoading();

    // --- state, for tests
    int cycles() const { return cycles_; }
    const std::string& shownTip() const { return shownTip_; }

private:
    void PlayCycle();
    void OnCycleCompleted();

    platform::Handle<platform::ui::Image> fill_;
    platform::Handle<platform::ui::Label> tips_;
    platform::Sequence sequence_;
    int index_ = 0;
    float fillTarget_ = 3;
    int cycles_ = 0;
    std::string shownTip_;
};

}  // namespace game
