#pragma once
// Makes the game's singletons: plain ones through their hidden parameterless
// constructor (the class befriends SingletonCreator), component ones found in the
// scene or made on an object of their own.

#include <stdexcept>
#include <string>
#include <type_traits>

#include "platform/core/Engine.h"
#include "platform/core/TypeName.h"

namespace framework {

class SingletonCreator {
public:
    // Tests set this: component singletons are then made outside play and not kept
    // across scene loads, and disposing destroys at once.
    static inline bool isUnitTestMode = false;

    template <class T>
    static T* CreateSingleton() {
        // A public parameterless constructor would let anyone make a second one.
        if constexpr (std::is_default_constructible_v<T>) {
            throw std::runtime_error("Non-Public Constructor() not found! in " +
                                     platform::FullTypeName<T>());
        } else {
            T* instance = new T();
            instance->OnSingletonInit();
            return instance;
        }
    }

    template <class T>
    static T* CreateMonoSingleton() {
        auto* engine = platform::Engine::TryCurrent();
        if (!engine) return nullptr;
        if (!isUnitTestMode && !engine->isPlaying()) return nullptr;
        if (T* existing = engine->FindObjectOfType<T>()) {
            existing->OnSingletonInit();
            return existing;
        }
        auto* object = engine->CreateObject(platform::ShortTypeName<T>());
        if (!isUnitTestMode) object->DontDestroyOnLoad();
        T* instance = object->template AddComponent<T>();
        instance->OnSingletonInit();
        return instance;
    }
};

}  // namespace framework
