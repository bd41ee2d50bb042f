#pragma once
// 2D colliders and the overlap notices they deliver.
//
// Two colliders overlap when both are active and enabled, they sit on different
// objects, at least one is a trigger, and their shapes share some area (touching
// edges do not count). Once per frame, in the physics phase, the world compares
// the overlaps with those of the frame before and tells every component of each
// object that implements TriggerListener: OnTriggerEnter2D when an overlap
// begins, OnTriggerExit2D when it ends (the other moved away, was switched off,
// stopped being a trigger, or its object was deactivated). Switching a collider
// off and on again within one frame, without moving, changes nothing.
// A destroyed collider ends its overlaps at once: the other side hears the exit
// while the destroyed one can still be read.

#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/scene/Rect.h"
#include "platform/scene/Vector2.h"

namespace platform {

class Collider2D;
class Transform;
class Physics2D;

// Implement on a component to hear the overlaps of its object's colliders.
// Notices reach disabled components too, so they can keep their books right.
class TriggerListener {
public:
    virtual ~TriggerListener() = default;
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
};

// The four corners of a collider in the world's xy plane, counter-clockwise.
using Quad = std::array<Vector2, 4>;

class Collider2D : public Component {
public:
    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset);

    // The shape as it stands now, and its enclosing box.
    Quad WorldQuad() const;
    Rect bounds() const;
    bool OverlapPoint(Vector2 point) const;
    // Overlapping `other` as of the last physics step.
    bool IsTouching(const Collider2D& other) const;
    // The colliders this one overlaps, as of the last physics step.
    const std::vector<Collider2D*>& contacts() const { return contacts_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // The shape in the object's own space, corners counter-clockwise.
    virtual Quad LocalQuad() const = 0;
    void ShapeChanged() { shapeDirty_ = true; }

private:
    friend class Physics2D;
    Transform& transform() const;

    bool isTrigger_ = false;
    Vector2 offset_;

    // Kept by the world.
    Physics2D* world_ = nullptr;
    mutable Handle<Transform> transform_;
    bool live_ = false;           // active and enabled, as OnEnable/OnDisable said
    bool participating_ = false;  // had its overlaps worked out in the last step
    bool shapeDirty_ = true;
    std::uint64_t seenVersion_ = 0;
    Quad quad_{};
    Rect box_;
    bool degenerate_ = true;
    std::uint64_t mark_ = 0;
    std::vector<Collider2D*> contacts_;
};

class BoxCollider2D : public Collider2D {
public:
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size) {
        size_ = size;
        ShapeChanged();
    }

protected:
    Quad LocalQuad() const override;

private:
    Vector2 size_{1, 1};
};

}  // namespace platform
