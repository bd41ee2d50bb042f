#pragma once
// Refuses the taps that follow a tap on its button within delayTime: the click's
// own handlers run, then the button stays non-interactable until the time is up.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"

namespace framework {

class AvoidBtnDoubleClick : public platform::Component {
  public:
    float delayTime = 0.5f;

    void OnClick();
    bool locked() const { return locked_; }

    void Start() override;
    void Update() override;

  private:
    platform::Handle<platform::ui::Button> button_;
    bool locked_ = false;
    float remaining_ = 0;
};

}  // namespace framework
