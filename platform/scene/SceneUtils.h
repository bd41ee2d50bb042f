#pragma once
// Small helpers on the scene shared by the SDK's utilities and the game.

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/scene/Transform.h"

namespace platform {

struct SceneUtils {
    // A new child of `parent` at its origin: zero position, no rotation, unit scale.
    static GameObject* AddChild(Transform& parent, std::string name = "GameObject");
    // Destroys every child of `parent`, last first (at the end of the frame).
    static void ClearChildren(Transform& parent);
    // The object's component of type T, added first when missing.
    template <class T>
    static T& GetOrAddComponent(GameObject& object) {
        if (T* t = object.GetComponent<T>()) return *t;
        return *object.AddComponent<T>();
    }
    template <class T>
    static T& GetOrAddComponent(const Component& component) {
        return GetOrAddComponent<T>(component.gameObject());
    }
    // Sets the local y and keeps local x and z.
    static void SetLocalY(Transform& t, float y) {
        Vector3 p = t.localPosition();
        p.y = y;
        t.SetLocalPosition(p);
    }
};

}  // namespace platform
