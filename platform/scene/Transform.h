#pragma once
// The pose of a scene object: position, rotation and scale relative to its
// parent, and the world pose they add up to. The hierarchy itself (parent,
// children, sibling order) is the GameObject's; a Transform only adds the pose.
//
// Rule: an object has a pose once it has a Transform. Transform::Of(object) is
// the one way to get it and adds it on first use; an object without one sits at
// its parent's pose. Never destroy a Transform on its own.

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/scene/Quaternion.h"
#include "platform/scene/Vector3.h"

namespace platform {

class Transform : public Component {
public:
    // The object's transform, added when it has none.
    static Transform& Of(GameObject& object);
    static Transform& Of(const Component& component) { return Of(component.gameObject()); }

    // --- relative to the parent
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q);
    // Degrees, each in [0, 360).
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);

    // --- in the world
    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // The product of the scales up the hierarchy (exact without skew).
    Vector3 lossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    void Translate(Vector3 worldDelta) { SetPosition(position() + worldDelta); }
    // Turns about the local axes by Euler degrees.
    void Rotate(Vector3 degrees) { SetLocalRotation(localRotation_ * Quaternion::Euler(degrees)); }

    // --- hierarchy
    // The nearest ancestor's transform (an ancestor without one is skipped).
    Transform* parent() const;
    // Keeps the world pose by default; with false the local pose stays and the
    // world pose follows the new parent.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    std::size_t childCount() const { return gameObject().childCount(); }
    // The transform of the index-th child object (added on demand).
    Transform& GetChild(std::size_t index) const { return Of(*gameObject().child(index)); }
    int GetSiblingIndex() const { return gameObject().siblingIndex(); }
    void SetSiblingIndex(int i) { gameObject().SetSiblingIndex(i); }
    void SetAsLastSibling() { gameObject().SetAsLastSibling(); }
    void SetAsFirstSibling() { gameObject().SetAsFirstSibling(); }

    // Moves on every change of this world pose (own, an ancestor's, a new parent);
    // readers that cache something derived from the pose compare it.
    std::uint64_t worldVersion() const { return version_; }

    void OnTransformParentChanged() override { Invalidate(); }

private:
    struct World {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale{1, 1, 1};
    };
    const World& world() const;
    static World ParentWorld(const Transform* parent);
    void Invalidate();
    static void InvalidateBelow(GameObject& object);

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_{1, 1, 1};

    mutable World world_;
    mutable bool dirty_ = true;
    std::uint64_t version_ = 1;
};

}  // namespace platform
