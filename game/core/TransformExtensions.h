#pragma once
// Transform helpers for the game's components (the scene layer does the work).

#include "platform/scene/SceneUtils.h"
#include "platform/scene/Transform.h"

namespace game {

struct TransformExtensions {
    template <class T>
    static T& GetOrAddComponent(platform::Transform& transform) {
        return platform::SceneUtils::GetOrAddComponent<T>(transform.gameObject());
    }
    static void SetLocalY(platform::Transform& transform, float y) { platform::SceneUtils::SetLocalY(transform, y); }
};

}  // namespace game
