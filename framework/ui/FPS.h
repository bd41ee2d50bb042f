#pragma once
// A frame-rate readout: once per interval, the mean of (time scale / frame time)
// over the interval's frames, as "{0:F2}FPS", drawn black at 30 pixels in the
// screen rectangle (100, 100, 200, 200). Starting it sets the target frame rate
// to 60 and keeps its object across scene loads.

#include <string>

#include "platform/core/Component.h"
#include "platform/ui/ImmediateGui.h"

namespace framework {

class FPS : public platform::Component, public platform::ui::ImmediateGui {
  public:
    float updateInterval = 1;

    const std::string& text() const { return text_; }

    void Start() override;
    void Update() override;
    void OnGUI(platform::render::Renderer& renderer) override;

  private:
    float timeLeft_ = 0;
    double sum_ = 0;
    int count_ = 0;
    std::string text_;
    platform::render::TextRequest style_;
};

}  // namespace framework
