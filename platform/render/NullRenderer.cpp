/*
 * Keeps each finished frame as a list of requests instead of painting it. Draws gather in one list
 * while a frame is open, and EndFrame moves that list to where LastFrame() reads it. Pictures made
 * at run time still pass through the texture cache under a dummy handle, so the counters move
 * without a graphics device. An EndFrame with no open frame leaves the last result untouched.
 */
#include "platform/render/NullRenderer.h"

#include <algorithm>


namespace platform::render {
namespace {

// Run-time textures not drawn for this many frames are let go.
constexpr std::int64_t kTextureKeepFrames = 120;

TextureCache<int>::Ops BookkeepingOnly(TextureStats& stats) {
    return {[&stats](const Image&) {
                ++stats.created, ++stats.uploaded;
                return 1;
            },
            [](int, const Image&) { return true; }, [&stats](int) { ++stats.released; }};
}

}  // namespace

// The base class, and stats_ with it, is built before textures_, which keeps a reference to it.
// viewport_ reads screen_, so screen_ has to stay declared first.
NullRenderer::NullRenderer(Size screen)
    : screen_{std::max(1, screen.width), std::max(1, screen.height)},
      viewport_{0, 0, static_cast<float>(screen_.width), static_cast<float>(screen_.height)},
      textures_(BookkeepingOnly(stats_), stats_) {}

void NullRenderer::ResizeWindow(Size window) { viewport_ = FitViewport(screen_, window); }

void NullRenderer::BeginFrame(Color clear) {
    OpenFrame();
    clear_ = clear;
    current_.clear();
}

template <class Request>
void NullRenderer::KeepPictureDraw(const Request& request) {
    if (request.texture) textures_.Get(request.texture, framesDrawn_);
    Draw draw = DrawRecord::Of(request, CurrentClip());
    draw.spriteSize = PictureSize(request.sprite, request.texture.get());
    current_.push_back(std::move(draw));
}

void NullRenderer::DrawSprite(const SpriteRequest& request) { KeepPictureDraw(request); }

void NullRenderer::DrawText(const TextRequest& request) { current_.push_back(DrawRecord::Of(request, CurrentClip())); }

void NullRenderer::DrawMesh(const MeshRequest& request) { KeepPictureDraw(request); }

void NullRenderer::EndFrame() {
    if (!CloseFrame()) return;
    lastFrame_ = std::move(current_);
    // A moved-from vector has no promised content, so it is emptied explicitly.
    current_.clear();
    lastClear_ = clear_;
    ++framesDrawn_;
    textures_.Sweep(framesDrawn_, kTextureKeepFrames);
}

Image NullRenderer::ReadPixels() {
    return Image(screen_.width, screen_.height, framesDrawn_ > 0 ? lastClear_ : Color::Transparent());
}

}  // namespace platform::render
