#include "platform/render/NullRenderer.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace platform::render {

NullRenderer::NullRenderer(Size screen)
    : screen_{std::max(1, screen.width), std::max(1, screen.height)},
      viewport_{0, 0, static_cast<float>(screen_.width), static_cast<float>(screen_.height)} {}

void NullRenderer::ResizeWindow(Size window) { viewport_ = FitViewport(screen_, window); }

void NullRenderer::BeginFrame(Color clear) {
    if (inFrame_) Log::Error("BeginFrame inside a frame; the open frame is dropped");
    inFrame_ = true;
    clear_ = clear;
    current_.clear();
    ResetClips();
}

void NullRenderer::DrawSprite(const SpriteRequest& request) {
    Size size = Sprites().SizeOf(request.sprite);
    current_.push_back({Draw::Kind::Sprite, request, {}, CurrentClip(), size});
}

void NullRenderer::DrawText(const TextRequest& request) {
    current_.push_back({Draw::Kind::Text, {}, request, CurrentClip(), {}});
}

void NullRenderer::EndFrame() {
    if (!inFrame_) {
        Log::Error("EndFrame without BeginFrame");
        return;
    }
    inFrame_ = false;
    ResetClips();
    lastFrame_ = std::move(current_);
    current_.clear();
    lastClear_ = clear_;
    ++framesDrawn_;
}

Image NullRenderer::ReadPixels() {
    return Image(screen_.width, screen_.height, framesDrawn_ > 0 ? lastClear_ : Color::Transparent());
}

}  // namespace platform::render
