#pragma once
// A sprite-frame animation on an image: shows SpriteFrames one after another as
// the image's override sprite, FPS frames a second, forwards or backwards, once
// or looping; when a run without a loop ends, playing stops and the completion
// callback (from Rewind) runs.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"

namespace framework {

class UGUIAnimation : public platform::Component {
  public:
    std::vector<std::string> SpriteFrames;
    float FPS = 5;
    bool IsPlaying = false;
    bool Foward = true;  // spelled so
    bool AutoPlay = false;
    bool Loop = false;
    bool Snap = true;  // kept from the template; unread

    int FrameCount() const { return static_cast<int>(SpriteFrames.size()); }
    int currentFrame() const { return frame_; }

    void Play();
    void PlayReverse();
    void Pause() { IsPlaying = false; }
    void Resume() { IsPlaying = true; }
    void Stop();
    void Rewind(std::function<void()> onComplete);
    void SetFrame(int index);

    void Awake() override;
    void Update() override;

  private:
    platform::Handle<platform::ui::Image> image_;
    int frame_ = 0;
    float timer_ = 0;
    std::function<void()> onComplete_;
};

}  // namespace framework
