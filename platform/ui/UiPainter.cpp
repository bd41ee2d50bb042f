/*
 * Reduces the four mapped corners of a box to what a sprite request can carry: an upright
 * rectangle, an angle and a mirror flag. Sprite builds a request and hands it to Draw, which
 * places, tints and submits it. Text passes its request on as it stands, without applying the
 * opacity.
 */
#include "platform/ui/UiPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/ui/RectTransform.h"

namespace platform::ui {

UiPainter::UiPainter(render::Renderer& renderer, Mapping mapping)
    : renderer_(renderer), mapping_(std::move(mapping)) {}

render::Vec2 UiPainter::ToRender(Vector3 world) const {
    // With no mapping set, world x and y count as screen pixels. On a screen 1080 high, y = 100
    // comes out as 980.
    Vector2 s = mapping_ ? mapping_(world) : world.xy();
    float h = static_cast<float>(renderer_.ScreenSize().height);
    return {s.x, h - s.y};
}

render::Rect UiPainter::ToRenderRect(float xMin, float yMin, float xMax, float yMax) const {
    float h = static_cast<float>(renderer_.ScreenSize().height);
    return {xMin, h - yMax, xMax - xMin, yMax - yMin};
}

UiPainter::Quad UiPainter::QuadOf(const std::array<Vector3, 4>& corners, float localHeight) const {
    render::Vec2 bl = ToRender(corners[0]), tl = ToRender(corners[1]), tr = ToRender(corners[2]),
                 br = ToRender(corners[3]);
    render::Vec2 right{br.x - bl.x, br.y - bl.y}, up{tl.x - bl.x, tl.y - bl.y};
    float w = std::hypot(right.x, right.y), h = std::hypot(up.x, up.y);
    Quad q;
    // On a y-down screen an unmirrored box has right x up < 0.
    q.flipX = right.x * up.y - right.y * up.x > 0;
    // Undoing the mirror leaves just the turn: an edge of (-200, 0) becomes (200, 0), so the angle
    // is 0 and not 180.
    if (q.flipX) right = {-right.x, -right.y};
    q.rotation = (w > 0) ? std::atan2(right.y, right.x) * 180.0f / std::numbers::pi_v<float> : 0;
    if (std::fabs(q.rotation) < 1e-3f) q.rotation = 0;
    float cx = (bl.x + tr.x) / 2, cy = (bl.y + tr.y) / 2;
    q.dest = {cx - w / 2, cy - h / 2, w, h};
    // A box 50 units high that covers 100 pixels gives 2; a flat box falls back to 1 to avoid
    // dividing by zero.
    q.pixelsPerUnit = localHeight > 0 ? h / localHeight : 1;
    return q;
}

UiPainter::Quad UiPainter::QuadOf(const RectTransform& box) const {
    return QuadOf(box.GetWorldCorners(), box.rect().height);
}

render::Color UiPainter::ToRenderColor(Color c) {
    auto byte = [](float v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

render::Color UiPainter::Tint(Color c) const { return ToRenderColor(c.WithAlpha(c.a * alpha_)); }

void UiPainter::Sprite(std::string_view name, const Quad& q, Color color, render::FillMethod fill,
                       float fillAmount) {
    render::SpriteRequest r;
    r.sprite = std::string(name);
    r.fill = fill;
    r.fillAmount = fillAmount;
    Draw(std::move(r), q, color);
}

void UiPainter::Draw(render::SpriteRequest r, const Quad& q, Color color) {
    r.dest = q.dest;
    r.rotation = q.rotation;
    r.tint = Tint(color);
    // Two mirrorings cancel out.
    r.flipX = q.flipX != r.flipX;
    if (r.tint.a == 0 || q.dest.Empty()) return;
    renderer_.DrawSprite(r);
}

void UiPainter::Text(const render::TextRequest& request) const {
    renderer_.NotifyText(request);
    renderer_.DrawText(request);
}

}  // namespace platform::ui
