/*
 * Finds where rays enter posed boxes. Physics::RaycastAll normalizes the direction, filters
 * colliders by state and layer, asks each for its hit and sorts the results by distance; Raycast
 * takes the first of them. BoxCollider does the geometry by moving the ray into its own space,
 * where the box is aligned to the axes, and carrying the hit back to the world.
 */
#include "platform/scene/Physics.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Transform.h"

namespace platform {

std::optional<RaycastHit> BoxCollider::Raycast(Vector3 origin, Vector3 direction,
                                               float maxDistance) const {
    const Transform& t = Transform::Of(gameObject());
    // In the box's own space the ray stays a line with the same parameter, so the
    // parameter found there is the world distance along the unit direction.
    const Quaternion toLocal = Quaternion::Inverse(t.rotation());
    const Vector3 scale = t.lossyScale();
    // A scale of zero gives a component of 0 instead of an infinity, and the slab test below then
    // treats the ray as parallel to that axis.
    auto safeDiv = [](float a, float b) { return std::fabs(b) < 1e-12f ? 0.0f : a / b; };
    const Vector3 o = t.InverseTransformPoint(origin);
    const Vector3 r = toLocal * direction;
    const Vector3 d{safeDiv(r.x, scale.x), safeDiv(r.y, scale.y), safeDiv(r.z, scale.z)};
    const Vector3 lo = center_ - size_ * 0.5f, hi = center_ + size_ * 0.5f;

    // The ray is inside the box where its intervals between all three pairs of faces overlap: from
    // the latest entry, tNear, to the earliest exit, tFar. For a unit box at the origin and a ray
    // from (0, 0, -5) along +z, x and y set no limit and z gives 4.5 to 5.5, so the hit is at
    // distance 4.5 with normal (0, 0, -1).
    float tNear = -std::numeric_limits<float>::infinity(),
          tFar = std::numeric_limits<float>::infinity();
    int nearAxis = -1;
    float nearSign = 0;
    const float os[3] = {o.x, o.y, o.z}, ds[3] = {d.x, d.y, d.z};
    const float los[3] = {lo.x, lo.y, lo.z}, his[3] = {hi.x, hi.y, hi.z};
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these faces never crosses them: it either misses outright or leaves
        // the interval as it is. This also avoids dividing by zero.
        if (std::fabs(ds[axis]) < 1e-12f) {
            if (os[axis] < los[axis] || os[axis] > his[axis]) return std::nullopt;
            continue;
        }
        float t1 = (los[axis] - os[axis]) / ds[axis];
        float t2 = (his[axis] - os[axis]) / ds[axis];
        float sign = -1;  // entering through the low face
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1;
        }
        if (t1 > tNear) {
            tNear = t1;
            nearAxis = axis;
            nearSign = sign;
        }
        tFar = std::min(tFar, t2);
        if (tNear > tFar) return std::nullopt;
    }
    // A ray that starts inside the box does not hit it (as casts from within a collider).
    if (nearAxis < 0 || tNear < 0 || tNear > maxDistance) return std::nullopt;

    RaycastHit hit;
    hit.distance = tNear;
    hit.point = origin + direction * tNear;
    Vector3 localNormal;
    if (nearAxis == 0) localNormal = {nearSign, 0, 0};
    if (nearAxis == 1) localNormal = {0, nearSign, 0};
    if (nearAxis == 2) localNormal = {0, 0, nearSign};
    // Normals go through the inverse scale to stay perpendicular to a stretched face.
    hit.normal =
        (t.rotation() * Vector3{safeDiv(localNormal.x, scale.x), safeDiv(localNormal.y, scale.y),
                                safeDiv(localNormal.z, scale.z)})
            .normalized();
    hit.collider = const_cast<BoxCollider*>(this);
    return hit;
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            std::uint32_t layerMask) {
    std::vector<RaycastHit> hits;
    const Vector3 dir = direction.normalized();
    // Without a direction there is no ray, so nothing is hit.
    if (dir == Vector3::zero()) return hits;
    for (Collider* c : Engine::Current().FindObjectsOfType<Collider>()) {
        if (!c->isActiveAndEnabled() || !LayerMask::Contains(layerMask, c->gameObject().layer()))
            continue;
        if (auto hit = c->Raycast(origin, dir, maxDistance)) hits.push_back(*hit);
    }
    // The stable sort keeps colliders at equal distance in the order they were found.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance < b.distance;
    });
    return hits;
}

std::optional<RaycastHit> Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                           std::uint32_t layerMask) {
    auto hits = RaycastAll(origin, direction, maxDistance, layerMask);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

}  // namespace platform
