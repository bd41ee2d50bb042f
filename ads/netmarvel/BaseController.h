#pragma once
// A component kept as the one instance of its type, on an object named after the type.

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/TypeName.h"

namespace ads {

template <class T>
class BaseController : public platform::Component {
public:
    // None before one is created, and again once it is destroyed.
    static T* Instance() { return _instance.get(); }

    // Creates the object under parent, adds the component and keeps it as the instance.
    static T* CreateInstance(platform::GameObject* parent) {
        if (!parent) return nullptr;
        platform::GameObject* object = parent->CreateChild(platform::ShortTypeName<T>());
        T* component = object->AddComponent<T>();
        _instance = component;
        return component;
    }

private:
    static inline platform::Handle<T> _instance;
};

}  // namespace ads
