/*
 * Creates and clears child objects, going through the parent's GameObject for the hierarchy and
 * its engine for destruction.
 */
#include "platform/scene/SceneUtils.h"

namespace platform {

GameObject* SceneUtils::AddChild(Transform& parent, std::string name) {
    GameObject* child = parent.gameObject().CreateChild(std::move(name));
    Transform& t = Transform::Of(*child);
    t.SetLocalPosition(Vector3::zero());
    t.SetLocalRotation(Quaternion::identity());
    t.SetLocalScale(Vector3::one());
    return child;
}

void SceneUtils::ClearChildren(Transform& parent) {
    GameObject& object = parent.gameObject();
    // Counting down keeps the indices still to visit valid, and an empty parent runs no pass.
    for (std::size_t i = object.childCount(); i-- > 0;) object.engine().Destroy(object.child(i));
}

}  // namespace platform
