#pragma once
// Ray casts against 3D colliders. Only boxes exist: a BoxCollider is a box in
// its object's own space (centre and size), posed with the object, so it turns
// and scales with it. Casts see active, enabled colliders on layers of the mask.

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/scene/LayerMask.h"
#include "platform/scene/Vector3.h"

namespace platform {

class Collider;

struct RaycastHit {
    Vector3 point;
    Vector3 normal;      // of the surface hit, unit length
    float distance = 0;  // from the ray's origin
    Collider* collider = nullptr;
};

class Collider : public Component {
  public:
    // Where the ray (direction of unit length) first enters the shape, within maxDistance.
    virtual std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction,
                                              float maxDistance) const = 0;
};

class BoxCollider : public Collider {
  public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 c) { center_ = c; }
    Vector3 size() const { return size_; }
    void SetSize(Vector3 s) { size_ = s; }

    std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction,
                                      float maxDistance) const override;

  private:
    Vector3 center_;
    Vector3 size_{1, 1, 1};
};

struct Physics {
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest hit, if any.
    static std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction,
                                             float maxDistance = kInfinity,
                                             std::uint32_t layerMask = LayerMask::kEverything);
    // Every hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction,
                                              float maxDistance = kInfinity,
                                              std::uint32_t layerMask = LayerMask::kEverything);
};

}  // namespace platform
