/*
 * Steps an image through a list of sprites: Update gathers frame time in timer_ and moves frame_
 * by one in the direction Foward gives, while the other methods only set the state it reads.
 */
#include "framework/ui/UGUIAnimation.h"

#include "platform/core/Engine.h"

namespace framework {

void UGUIAnimation::Awake() {
    image_ = gameObject().GetComponent<platform::ui::Image>();
    if (AutoPlay)
        Play();
    else
        IsPlaying = false;
}

void UGUIAnimation::Play() {
    Foward = true;
    IsPlaying = true;
}

void UGUIAnimation::PlayReverse() {
    Foward = false;
    // One past the last index, so the first step down lands on the last sprite.
    frame_ = FrameCount();
    IsPlaying = true;
}

void UGUIAnimation::Stop() {
    frame_ = 0;
    SetFrame(0);
    IsPlaying = false;
}

void UGUIAnimation::Rewind(std::function<void()> onComplete) {
    onComplete_ = std::move(onComplete);
    frame_ = 0;
    SetFrame(0);
    Play();
}

void UGUIAnimation::SetFrame(int index) {
    if (index < 0 || index >= FrameCount()) return;
    if (!image_) image_ = gameObject().GetComponent<platform::ui::Image>();
    if (auto* image = image_.get()) image->SetOverrideSprite(SpriteFrames[index]);
}

void UGUIAnimation::Update() {
    if (!IsPlaying || SpriteFrames.empty()) return;
    timer_ += static_cast<float>(engine().time().deltaTime);
    // At FPS 5 a step waits for more than 0.2 seconds. An update moves one frame at most, so a
    // slow game delays sprites rather than skipping them.
    if (FPS <= 0 || timer_ <= 1.0f / FPS) return;
    frame_ += Foward ? 1 : -1;
    timer_ = 0;
    int count = FrameCount();
    if (frame_ >= 0 && frame_ < count) {
        SetFrame(frame_);
        return;
    }
    if (Loop) {
        frame_ = frame_ >= count ? 0 : count - 1;
        SetFrame(frame_);
        return;
    }
    // Cleared before the callback, so a Play made there is not undone.
    IsPlaying = false;
    if (onComplete_) onComplete_();
}

}  // namespace framework
