#pragma once
// The rating prompt, once at the configured level: five stars opens the platform's
// review prompt; one to four stars and the close button only close.

#include "framework/ui/QvView.h"

namespace platform::ui {
class Animator;
class Button;
}  // namespace platform::ui

namespace game {

class RateUsView : public framework::QvView<RateUsView> {
public:
    void Start() override;

    void BindViews();
    void OnFiveStarClick();
    void OnOneToFourStarClick();
    void OnCloseClick();

private:
    void Leave(platform::ui::Button* pressed);

    platform::Handle<platform::ui::Button> fiveStar_, oneToFour_, close_;
    platform::Handle<platform::ui::Animator> animator_;
};

}  // namespace game
