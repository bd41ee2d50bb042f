/*
 * Stores local poses and derives world poses from them on demand. A setter marks its own transform
 * and those below it dirty; the next read of a world value rebuilds it from the nearest ancestor
 * with a Transform and caches it. World setters convert their argument to a local value and go
 * through the local setters.
 */
#include "platform/scene/Transform.h"

#include <cmath>

namespace platform {
namespace {

// A scale near zero cannot be undone, so the result is 0 instead of an infinity or NaN that would
// spread to the children.
float SafeDivide(float a, float b) { return std::fabs(b) < 1e-12f ? 0.0f : a / b; }
Vector3 SafeDivide(Vector3 a, Vector3 b) {
    return {SafeDivide(a.x, b.x), SafeDivide(a.y, b.y), SafeDivide(a.z, b.z)};
}

}  // namespace

Transform& Transform::Of(GameObject& object) {
    if (auto* t = object.GetComponent<Transform>()) return *t;
    return *object.AddComponent<Transform>();
}

Transform* Transform::parent() const {
    for (GameObject* o = gameObject().parent(); o; o = o->parent())
        if (auto* t = o->GetComponent<Transform>()) return t;
    return nullptr;
}

Transform::World Transform::ParentWorld(const Transform* parent) {
    // Without a parent this is the default World: origin, no rotation, unit scale.
    return parent ? parent->world() : World{};
}

const Transform::World& Transform::world() const {
    if (!dirty_) return world_;
    World p = ParentWorld(parent());
    // Scale, then rotate, then move; TransformPoint uses the same order and the inverse
    // conversions undo it backwards.
    world_.position = p.position + p.rotation * Vector3::Scale(p.scale, localPosition_);
    world_.rotation = p.rotation * localRotation_;
    world_.scale = Vector3::Scale(p.scale, localScale_);
    dirty_ = false;
    return world_;
}

void Transform::InvalidateBelow(GameObject& object) {
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        GameObject* child = object.child(i);
        // A child's Invalidate continues downwards itself. A child without a Transform has no
        // cache, but transforms deeper down still depend on this pose, so the walk passes through
        // it.
        if (auto* t = child->GetComponent<Transform>())
            t->Invalidate();
        else
            InvalidateBelow(*child);
    }
}

void Transform::Invalidate() {
    dirty_ = true;
    // Counts even when already dirty, so a cached version number never misses a change.
    ++version_;
    InvalidateBelow(gameObject());
}

void Transform::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    Invalidate();
}

void Transform::SetLocalRotation(Quaternion q) {
    // Normalising here stops rounding errors from building up over repeated Rotate calls.
    localRotation_ = q.normalized();
    Invalidate();
}

void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
    Invalidate();
}

Vector3 Transform::position() const { return world().position; }
Quaternion Transform::rotation() const { return world().rotation; }
Vector3 Transform::lossyScale() const { return world().scale; }

void Transform::SetPosition(Vector3 p) {
    World pw = ParentWorld(parent());
    // With an unrotated parent at x = 10 and scale 2, a world x of 14 becomes (14 - 10) / 2 = 2.
    SetLocalPosition(SafeDivide(Quaternion::Inverse(pw.rotation) * (p - pw.position), pw.scale));
}

void Transform::SetRotation(Quaternion q) {
    World pw = ParentWorld(parent());
    SetLocalRotation(Quaternion::Inverse(pw.rotation) * q);
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    const World& w = world();
    return w.position + w.rotation * Vector3::Scale(w.scale, local);
}

Vector3 Transform::InverseTransformPoint(Vector3 p) const {
    const World& w = world();
    return SafeDivide(Quaternion::Inverse(w.rotation) * (p - w.position), w.scale);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    SetParent(newParent ? &newParent->gameObject() : nullptr, worldPositionStays);
}

void Transform::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == gameObject().parent()) return;
    // Must be a copy taken before the move, since reparenting changes what world() returns.
    World before = world();
    gameObject().SetParent(newParent);
    if (gameObject().parent() != newParent) return;  // refused (a cycle)
    if (!worldPositionStays) return;
    World pw = ParentWorld(parent());
    // The fields are written directly so that the one Invalidate below covers all three.
    localPosition_ = SafeDivide(Quaternion::Inverse(pw.rotation) * (before.position - pw.position), pw.scale);
    localRotation_ = (Quaternion::Inverse(pw.rotation) * before.rotation).normalized();
    localScale_ = SafeDivide(before.scale, pw.scale);
    Invalidate();
}

}  // namespace platform
