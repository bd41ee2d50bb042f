#pragma once
// The binder of a view's template, ready for lookups: the views of the game bind
// their children by name through it.

#include <string>
#include <string_view>

#include "framework/ui/PrefabBinder.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace game {

// The binder on the view's own object, initialised once; none (logged) when the
// template has none.
inline framework::PrefabBinder* BindViewsOf(const platform::Component& view) {
    auto* binder = view.gameObject().GetComponent<framework::PrefabBinder>();
    if (!binder) {
        platform::Log::Error("View " + view.gameObject().name() + " has no PrefabBinder");
        return nullptr;
    }
    if (!binder->initialised()) binder->Init();
    return binder;
}

// The scene object bound under the name, whether the binder lists the object itself or
// one of its components; none when nothing is bound there.
inline platform::GameObject* BoundObject(const framework::PrefabBinder& binder, std::string_view name) {
    platform::Object* o = binder.GetObj(name);
    if (auto* object = dynamic_cast<platform::GameObject*>(o)) return object;
    if (auto* component = dynamic_cast<platform::Component*>(o)) return &component->gameObject();
    return nullptr;
}

}  // namespace game
