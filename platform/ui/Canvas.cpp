/*
 * Fits a root canvas to the screen and converts between world points and screen pixels. Setters
 * that affect the fit store their value and call Refresh, which does nothing on a nested canvas.
 * Scale, camera and plane distance are read from the root, found by climbing through enabled
 * canvases, so values set on a nested canvas do not affect these conversions.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/scene/Screen.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

void Canvas::SetRenderMode(RenderMode mode) {
    renderMode_ = mode;
    Refresh();
}

void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera_ = camera;
    Refresh();
}

void Canvas::SetPlaneDistance(float d) {
    planeDistance_ = d;
    Refresh();
}

void Canvas::SetReferenceResolution(Vector2 r) {
    referenceResolution_ = r;
    Refresh();
}

void Canvas::SetMatchWidthOrHeight(float m) {
    match_ = m < 0 ? 0 : (m > 1 ? 1 : m);
    Refresh();
}

void Canvas::SetScreenMatchMode(ScreenMatchMode mode) {
    matchMode_ = mode;
    Refresh();
}

Canvas* Canvas::ParentCanvas() const {
    for (GameObject* o = gameObject().parent(); o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>(); c && c->enabled()) return c;
    return nullptr;
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* c = this;
    while (Canvas* p = c->ParentCanvas()) c = p;
    return const_cast<Canvas*>(c);
}

int Canvas::renderOrder() const {
    const Canvas* c = this;
    while (!c->sortsOnItsOwn()) c = c->ParentCanvas();
    return c->sortingOrder_;
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    Vector2 ref = root->referenceResolution_;
    if (ref.x <= 0 || ref.y <= 0) return 1;
    const float w = static_cast<float>(Screen::width()) / ref.x;
    const float h = static_cast<float>(Screen::height()) / ref.y;
    switch (root->matchMode_) {
        case ScreenMatchMode::Expand: return std::min(w, h);
        case ScreenMatchMode::Shrink: return std::max(w, h);
        case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    // Blending logarithms makes doubling and halving cancel out. With ratios 2 and 0.5 and a match
    // of 0.5, the logs 1 and -1 blend to 0 and the scale is 1, where a plain average would give
    // 1.25.
    const float lw = std::log2(w), lh = std::log2(h);
    return std::exp2(lw + (lh - lw) * root->match_);
}

Camera* Canvas::eventCamera() const {
    const Canvas* root = rootCanvas();
    return root->UsesCamera() ? root->worldCamera_.get() : nullptr;
}

Vector2 Canvas::WorldToScreen(Vector3 world) const {
    if (Camera* cam = eventCamera()) return cam->WorldToScreenPoint(world).xy();
    return world.xy();
}

Vector3 Canvas::ScreenToWorld(Vector2 screen) const {
    const Canvas* root = rootCanvas();
    if (Camera* cam = root->eventCamera())
        return cam->ScreenToWorldPoint({screen.x, screen.y, root->planeDistance_});
    return {screen.x, screen.y, Transform::Of(root->gameObject()).position().z};
}

Rect Canvas::ScreenRectOf(const RectTransform& box) const {
    // The bounds start inside out so that the first corner replaces all four.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Vector3& c : box.GetWorldCorners()) {
        const Vector2 s = WorldToScreen(c);
        x0 = std::min(x0, s.x), y0 = std::min(y0, s.y), x1 = std::max(x1, s.x), y1 = std::max(y1, s.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

void Canvas::Refresh() {
    if (!isRootCanvas()) return;
    RectTransform& box = RectTransform::Of(gameObject());
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    float s = scaleFactor();
    Vector3 centre{w / 2, h / 2, box.position().z};
    float unit = s;  // world units per canvas unit
    if (Camera* cam = eventCamera()) {
        Rect pixels = cam->pixelRect();
        // The orthographic size is half the visible height. Size 5 over 1000 pixels gives 0.01
        // world units per pixel, and a scale factor of 2 then makes a canvas unit 0.02.
        float perPixel = pixels.height > 0 ? 2 * cam->orthographicSize() / pixels.height : 1;
        centre = cam->ScreenToWorldPoint({w / 2, h / 2, planeDistance_});
        unit = perPixel * s;
    }
    Vector2 size{w / s, h / s};
    // The pivot is centred before the position is set, since the position is that of the pivot.
    // Each value here is written only when it differs, so refreshing an already fitted canvas
    // changes nothing.
    if (!(box.pivot() == Vector2{0.5f, 0.5f})) box.SetPivot({0.5f, 0.5f});
    if (!(box.sizeDelta() == size)) box.SetSizeDelta(size);
    if (!(box.position() == centre)) box.SetPosition(centre);
    Vector3 scale = box.lossyScale();
    if (std::fabs(scale.x - unit) > 1e-6f || std::fabs(scale.y - unit) > 1e-6f) {
        Vector3 local = box.localScale();
        // Dividing the canvas's own scale out of the world scale leaves what its parents
        // contribute. A world scale of 4 with a local scale of 2 means the parents give 2, so a
        // unit of 1 needs a local scale of 0.5. Zeros are replaced by 1 to avoid dividing by zero.
        Vector3 parent{scale.x / (local.x != 0 ? local.x : 1),
                       scale.y / (local.y != 0 ? local.y : 1), 1};
        box.SetLocalScale(
            {unit / (parent.x != 0 ? parent.x : 1), unit / (parent.y != 0 ? parent.y : 1), 1});
    }
    if (!(box.rotation() == Quaternion::identity())) box.SetRotation(Quaternion::identity());
}

// Unlike ParentCanvas, the search begins at the object itself.
Canvas* Canvas::Of(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>(); c && c->enabled()) return c;
    return nullptr;
}

}  // namespace platform::ui
