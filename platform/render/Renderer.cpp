/*
 * Holds what the backends share: the clip stack, the open or closed state of a frame, text
 * placement and the mapping from window to screen. A backend's BeginFrame and EndFrame go through
 * OpenFrame and CloseFrame, which both empty the clip stack and hand the whole-screen clip to
 * ApplyClip. CurrentClip is the base for a push and the value restored by a pop.
 */
#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace platform::render {

Rect FitViewport(Size screen, Size window) {
    // A side of zero or less gives an empty rectangle, which ScreenFromWindow takes as "no
    // mapping".
    if (screen.width <= 0 || screen.height <= 0 || window.width <= 0 || window.height <= 0) return {};
    // The smaller ratio wins so that both sides fit. A 720x1280 screen in a 1280x720 window gets
    // min(1.78, 0.5625) = 0.5625, so it is 405x720 and starts at x = 437.5.
    float scale = std::min(static_cast<float>(window.width) / screen.width,
                           static_cast<float>(window.height) / screen.height);
    float w = screen.width * scale, h = screen.height * scale;
    return {(window.width - w) / 2, (window.height - h) / 2, w, h};
}

Renderer::Renderer()
    : fonts_(std::make_unique<Fonts>()), sprites_(std::make_unique<SpriteLibrary>(*fonts_)) {}

Renderer::~Renderer() = default;

Vec2 Renderer::ScreenFromWindow(Vec2 window) const {
    Rect view = Viewport();
    Size screen = ScreenSize();
    if (view.Empty()) return window;
    // With the viewport at x = 437.5 and 405 wide, window x 640 becomes 202.5 * 720 / 405 = 360. A
    // point on the bars lands outside the screen's range; it is not clamped.
    return {(window.x - view.x) * screen.width / view.w, (window.y - view.y) * screen.height / view.h};
}

void Renderer::PushClip(Rect r) {
    // Entries are stored already intersected, so a nested clip can only shrink, and a pop needs
    // just the entry below.
    clips_.push_back(CurrentClip().Intersect(r));
    ApplyClip(clips_.back());
}

void Renderer::PopClip() {
    if (clips_.empty()) {
        Log::Error("PopClip without a matching PushClip");
        return;
    }
    clips_.pop_back();
    ApplyClip(CurrentClip());
}

Rect Renderer::CurrentClip() const {
    if (!clips_.empty()) return clips_.back();
    Size s = ScreenSize();
    return {0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
}

void Renderer::ResetClips() {
    if (!clips_.empty()) Log::Error("A frame ended with " + std::to_string(clips_.size()) + " clip(s) not popped");
    clips_.clear();
    ApplyClip(CurrentClip());
}

void Renderer::OpenFrame() {
    if (inFrame_) Log::Error("BeginFrame inside a frame; the open frame is dropped");
    inFrame_ = true;
    ResetClips();
}

bool Renderer::CloseFrame() {
    if (!inFrame_) {
        Log::Error("EndFrame without BeginFrame");
        return false;
    }
    inFrame_ = false;
    ResetClips();
    return true;
}

Size Renderer::PictureSize(const std::string& sprite, const Texture* texture) {
    if (texture) return {texture->width(), texture->height()};
    return sprites_->SizeOf(sprite);
}

void Renderer::PostProcess(std::string_view) { ++postProcessPasses_; }

bool Renderer::SaveScreenshot(const std::string& pngPath) { return ReadPixels().SavePng(pngPath); }

Size Renderer::MeasureText(std::string_view utf8, float size, bool bold, float wrapWidth) {
    return fonts_->Layout(utf8, size, bold, wrapWidth).size;
}

std::vector<Vec2> Renderer::LineOrigins(const TextRequest& r, const TextLayout& layout) const {
    std::vector<Vec2> origins;
    float top = r.box.y;
    // Text taller than its box gets a negative offset here and overflows evenly above and below.
    if (r.vAlign == VAlign::Middle) top = r.box.y + (r.box.h - layout.size.height) / 2;
    else if (r.vAlign == VAlign::Bottom) top = r.box.y + r.box.h - layout.size.height;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        float w = static_cast<float>(layout.lines[i].width);
        float x = r.box.x;
        if (r.hAlign == HAlign::Center) x = r.box.x + (r.box.w - w) / 2;
        else if (r.hAlign == HAlign::Right) x = r.box.x + r.box.w - w;
        // Whole pixels keep glyphs sharp.
        origins.push_back({std::round(x), std::round(top + static_cast<float>(i) * layout.lineHeight)});
    }
    return origins;
}

}  // namespace platform::render
