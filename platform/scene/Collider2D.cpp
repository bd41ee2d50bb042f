/*
 * Works out collider shapes in world space and tells the physics world when they need attention.
 * Setters only mark the shape dirty, and enabling or disabling only flips a flag once the collider
 * has been added. Removal from the world happens on destruction.
 */
#include "platform/scene/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/scene/Physics2D.h"
#include "platform/scene/Transform.h"

namespace platform {
namespace {

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

bool QuadContains(const Quad& q, Vector2 p) {
    for (std::size_t i = 0; i < 4; ++i) {
        Vector2 a = q[i], b = q[(i + 1) % 4];
        // For counter-clockwise corners, a negative cross product puts the point to the right of
        // an edge, so outside. The small tolerance keeps points on an edge inside.
        if (Cross(b - a, p - a) < -1e-6f) return false;
    }
    return true;
}

}  // namespace

Collider2D::~Collider2D() {
    // The derived part is already gone here, so LocalQuad can no longer be called.
    if (world_) world_->Remove(this, false);
}

Transform& Collider2D::transform() const {
    if (!transform_) transform_ = &Transform::Of(gameObject());
    return *transform_;
}

void Collider2D::SetIsTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    shapeDirty_ = true;
}

void Collider2D::SetOffset(Vector2 offset) {
    offset_ = offset;
    shapeDirty_ = true;
}

Quad Collider2D::WorldQuad() const {
    Quad local = LocalQuad();
    Transform& t = transform();
    Quad out;
    for (std::size_t i = 0; i < 4; ++i) {
        // The offset is added before the transform, so it turns and scales with the object.
        Vector3 p = t.TransformPoint(Vector3(local[i] + offset_));
        out[i] = {p.x, p.y};
    }
    // A mirrored object (negative scale) turns the corners clockwise.
    float area = 0;
    for (std::size_t i = 0; i < 4; ++i) area += Cross(out[i], out[(i + 1) % 4]);
    if (area < 0) std::reverse(out.begin(), out.end());
    return out;
}

Rect Collider2D::bounds() const {
    Quad q = WorldQuad();
    float xMin = q[0].x, xMax = q[0].x, yMin = q[0].y, yMax = q[0].y;
    for (auto& p : q) {
        xMin = std::min(xMin, p.x);
        xMax = std::max(xMax, p.x);
        yMin = std::min(yMin, p.y);
        yMax = std::max(yMax, p.y);
    }
    return Rect::MinMax(xMin, yMin, xMax, yMax);
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    if (!isActiveAndEnabled()) return false;
    Quad q = WorldQuad();
    float area = 0;
    for (std::size_t i = 0; i < 4; ++i) area += Cross(q[i], q[(i + 1) % 4]);
    // With all corners on one spot every cross product is 0, and QuadContains would accept any
    // point.
    if (std::fabs(area) < 1e-10f) return false;
    return QuadContains(q, point);
}

bool Collider2D::IsTouching(const Collider2D& other) const {
    return std::find(contacts_.begin(), contacts_.end(), &other) != contacts_.end();
}

void Collider2D::OnEnable() {
    live_ = true;
    // Disabling leaves world_ set, so switching on again does not add the collider twice.
    if (!world_) Physics2D::Of(engine()).Add(this);
}

void Collider2D::OnDisable() { live_ = false; }

void Collider2D::OnDestroy() {
    live_ = false;
    if (world_) world_->Remove(this, true);
}

Quad BoxCollider2D::LocalQuad() const {
    // A negative size on one axis turns these corners clockwise, which WorldQuad puts right.
    float hx = size_.x / 2, hy = size_.y / 2;
    return {Vector2{-hx, -hy}, Vector2{hx, -hy}, Vector2{hx, hy}, Vector2{-hx, hy}};
}

}  // namespace platform
