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
    Draw draw;
    draw.kind = Draw::Kind::Sprite;
    draw.sprite = request;
    draw.clip = CurrentClip();
    draw.spriteSize = size;
    current_.push_back(std::move(draw));
}

void NullRenderer::DrawText(const TextRequest& request) {
    Draw draw;
    draw.kind = Draw::Kind::Text;
    draw.text = request;
    draw.clip = CurrentClip();
    current_.push_back(std::move(draw));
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
