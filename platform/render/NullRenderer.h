#pragma once
// A renderer that draws nothing and keeps everything else: the screen size, the
// viewport, the clip stack and the requests of the last finished frame. Layout and
// hit tests behave the same headless as in the window. Run-time textures are booked
// as the window books them (made on first draw, uploaded again when their revision
// moves), so Stats() tells what a window would have uploaded.

#include <cstdint>
#include <vector>

#include "platform/render/DrawRecord.h"
#include "platform/render/Renderer.h"

namespace platform::render {

class NullRenderer final : public Renderer {
public:
    using Draw = DrawRecord;

    explicit NullRenderer(Size screen = {720, 1280});

    Size ScreenSize() const override { return screen_; }
    Rect Viewport() const override { return viewport_; }
    // As the window does on a resize: the screen keeps its size and is fitted into the window.
    void ResizeWindow(Size window);

    void BeginFrame(Color clear) override;
    void DrawSprite(const SpriteRequest& request) override;
    void DrawText(const TextRequest& request) override;
    void DrawMesh(const MeshRequest& request) override;
    void EndFrame() override;
    // A picture of the clear colour: the frame as far as a null renderer knows it.
    Image ReadPixels() override;

    const std::vector<Draw>& LastFrame() const { return lastFrame_; }
    Color LastClearColor() const { return lastClear_; }
    int FramesDrawn() const { return framesDrawn_; }

protected:
    void ApplyClip(Rect) override {}

private:
    // Books a sprite's or a mesh's picture as the window would, and keeps the draw.
    template <class Request>
    void KeepPictureDraw(const Request& request);

    Size screen_;
    Rect viewport_;
    int framesDrawn_ = 0;
    Color clear_ = Color::Black(), lastClear_ = Color::Black();
    std::vector<Draw> current_, lastFrame_;
    TextureCache<int> textures_;
};

}  // namespace platform::render
