/*
 * Moves a rectangle's edges back out by the insets that a UIAdapter took off its panel, so the
 * rectangle can reach past the adapted area. Start records the corners of both rectangles and
 * finds the adapter, then Refresh turns the anchor change into a shift and applies it to the
 * offsets.
 */
#include "framework/ui/IgnoreUIAdapter.h"

#include "platform/core/GameObject.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"

namespace framework {
namespace {

// Compares the squared distance, so points closer than 0.00001 count as equal.
bool Same(platform::Vector2 a, platform::Vector2 b) {
    platform::Vector2 d = a - b;
    return d.x * d.x + d.y * d.y < 1e-10f;
}

}  // namespace

void IgnoreUIAdapter::Start() {
    auto& rect = platform::ui::RectTransform::Of(gameObject());
    rect_ = &rect;
    topRight_ = bottomLeft_ = {0, 0};
    // Measured before Refresh moves anything; the edge tests below rely on the unshifted corners.
    ownCorners_ = rect.GetWorldCorners();
    // An adapter already set is kept; otherwise the nearest one above this object is taken.
    if (!adapter)
        for (platform::GameObject* o = gameObject().parent(); o && !adapter; o = o->parent())
            adapter = o->GetComponent<UIAdapter>();
    if (UIAdapter* a = adapter.get())
        if (auto* panel = a->panel()) adapterCorners_ = panel->GetWorldCorners();
    Refresh();
}

void IgnoreUIAdapter::Refresh() {
    UIAdapter* a = adapter.get();
    platform::ui::RectTransform* rect = rect_.get();
    if (!a || !rect) return;
    const float w = static_cast<float>(platform::Screen::width()),
                h = static_cast<float>(platform::Screen::height());
    // The adapter takes its insets off in screen pixels; the corners are world points and
    // the offsets are in the units of the rectangle's parent. One shift, converted once.
    const platform::ui::Canvas* canvas = platform::ui::Canvas::Of(gameObject());
    platform::GameObject* parent = gameObject().parent();
    // Subtracting the converted origin leaves a pure shift, free of the canvas's position.
    auto toWorld = [&](platform::Vector2 pixels) {
        if (!canvas) return platform::Vector3(pixels.x, pixels.y, 0);
        return canvas->ScreenToWorld(pixels) - canvas->ScreenToWorld({0, 0});
    };
    auto toOffset = [&](platform::Vector3 world) {
        if (!parent) return world.xy();
        const platform::Transform& t = platform::Transform::Of(*parent);
        return (t.InverseTransformPoint(world) - t.InverseTransformPoint({0, 0, 0})).xy();
    };

    // An anchor lowered from 1 to 0.75 on a screen 2000 high gives 500 pixels.
    platform::Vector2 tr{(a->oldAnchorMax.x - a->anchorMax.x) * w,
                         (a->oldAnchorMax.y - a->anchorMax.y) * h};
    // The shift is added to the current offset, so repeating an unchanged one would push the edge
    // further at each Refresh.
    if (!Same(tr, topRight_)) {
        topRight_ = tr;
        const platform::Vector3 shift = toWorld(tr);
        const platform::Vector2 by = toOffset(shift);
        platform::Vector2 offset = rect->offsetMax();
        // An axis moves only if its shifted edge would pass the panel's recorded edge; one that
        // stays inside is left alone.
        if (adapterCorners_[2].x < ownCorners_[2].x + shift.x) offset.x += by.x;
        if (adapterCorners_[2].y < ownCorners_[2].y + shift.y) offset.y += by.y;
        rect->SetOffsetMax(offset);
    }
    platform::Vector2 bl{(a->oldAnchorMin.x - a->anchorMin.x) * w,
                         (a->oldAnchorMin.y - a->anchorMin.y) * h};
    if (!Same(bl, bottomLeft_)) {
        bottomLeft_ = bl;
        const platform::Vector3 shift = toWorld(bl);
        const platform::Vector2 by = toOffset(shift);
        platform::Vector2 offset = rect->offsetMin();
        // The mirror of the test above: at the bottom left, passing the edge means a smaller
        // coordinate.
        if (ownCorners_[0].x + shift.x < adapterCorners_[0].x) offset.x += by.x;
        if (ownCorners_[0].y + shift.y < adapterCorners_[0].y) offset.y += by.y;
        rect->SetOffsetMin(offset);
    }
}

}  // namespace framework
