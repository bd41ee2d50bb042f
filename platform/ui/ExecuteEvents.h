#pragma once
// Finding and calling the component that handles an event on an object.

#include <vector>

#include "platform/core/GameObject.h"

namespace platform::ui {

struct ExecuteEvents {
    // The object's first active, enabled component implementing H; none if absent.
    template <class H>
    static H* Handler(const GameObject& object) {
        if (!object.activeInHierarchy() || object.destroyPending()) return nullptr;
        for (auto& c : object.components())
            if (auto* h = ComponentType::Cast<H>(c.get()); h && c->isActiveAndEnabled() && c->IsAlive())
                return h;
        return nullptr;
    }
    // The first object at or above `object` that handles H.
    template <class H>
    static GameObject* GetEventHandler(GameObject* object) {
        for (GameObject* o = object; o; o = o->parent())
            if (Handler<H>(*o)) return o;
        return nullptr;
    }
    // Calls f on every handler of H on the object; false when it has none.
    template <class H, class F>
    static bool Execute(GameObject* object, F&& f) {
        if (!object) return false;
        bool any = false;
        // Handles: a handler may destroy the object or its components.
        std::vector<Handle<Component>> comps;
        for (auto& c : object->components()) comps.emplace_back(c.get());
        Handle<GameObject> alive(object);
        for (auto& handle : comps) {
            Component* c = handle.get();
            if (!alive) break;
            if (!c) continue;
            auto* h = ComponentType::Cast<H>(c);
            if (!h || !c->isActiveAndEnabled()) continue;
            any = true;
            f(*h);
        }
        return any;
    }
    // Execute on the first object at or above `object` that handles H; the object it reached.
    template <class H, class F>
    static GameObject* ExecuteHierarchy(GameObject* object, F&& f) {
        GameObject* target = GetEventHandler<H>(object);
        if (target) Execute<H>(target, std::forward<F>(f));
        return target;
    }
};

}  // namespace platform::ui
