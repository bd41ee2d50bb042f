#pragma once
// Turns what the scene holds (world corners, colours) into the renderer's draw
// requests: maps world points to the renderer's screen (top-left origin, y down)
// through the current mapping (a canvas's, or the world camera's) and applies
// the opacity of the groups around the thing being drawn.

#include <array>
#include <functional>
#include <string_view>

#include "platform/render/Renderer.h"
#include "platform/scene/Color.h"
#include "platform/scene/Vector2.h"
#include "platform/scene/Vector3.h"

namespace platform::ui {

class RectTransform;

class UiPainter {
  public:
    // A world point to screen pixels, bottom-left origin.
    using Mapping = std::function<Vector2(Vector3)>;

    // Where a rectangle lands on the renderer's screen.
    struct Quad {
        render::Rect dest;        // before rotation
        float rotation = 0;       // degrees, clockwise on screen
        bool flipX = false;       // mirrored
        float pixelsPerUnit = 1;  // screen pixels per local unit (for text sizes)
    };

    UiPainter(render::Renderer& renderer, Mapping mapping);

    render::Renderer& renderer() const { return renderer_; }
    void SetMapping(Mapping mapping) { mapping_ = std::move(mapping); }
    float alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = a; }

    render::Vec2 ToRender(Vector3 world) const;
    // Corners bottom-left, top-left, top-right, bottom-right; localHeight is the
    // rectangle's own height, which sets pixelsPerUnit.
    Quad QuadOf(const std::array<Vector3, 4>& worldCorners, float localHeight) const;
    Quad QuadOf(const RectTransform& box) const;
    // A screen rectangle (renderer coordinates) from screen pixels with y up.
    render::Rect ToRenderRect(float xMin, float yMin, float xMax, float yMax) const;

    // The colour with the painter's opacity, in the renderer's form.
    render::Color Tint(Color c) const;
    static render::Color ToRenderColor(Color c);

    // Draws a text request (seen by the renderer's text observer first).
    void Text(const render::TextRequest& request) const;

    void Sprite(std::string_view name, const Quad& quad, Color color,
                render::FillMethod fill = render::FillMethod::None, float fillAmount = 1);
    // A sprite request placed on the quad and tinted (sprite or texture, source,
    // fill already set by the caller); nothing when it would not show.
    void Draw(render::SpriteRequest request, const Quad& quad, Color color);

  private:
    render::Renderer& renderer_;
    Mapping mapping_;
    float alpha_ = 1;
};

}  // namespace platform::ui
