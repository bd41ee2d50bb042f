#pragma once
// The win dialog of plain mode: "Button_Claim" plays the closing animation, whose end
// loads the next level. Nothing is credited.

#include "framework/ui/QvView.h"
#include "platform/ui/Button.h"

namespace platform::ui {
class Animator;
}

namespace game {

class NormalWinView : public framework::QvView<NormalWinView> {
public:
    void Start() override;
    void Close() override;

    void BindViews();
    void OnClaimClick();

private:
    platform::Handle<platform::ui::Animator> animator_;
};

}  // namespace game
