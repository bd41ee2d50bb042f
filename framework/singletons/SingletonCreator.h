#pragma once
// Makes the game's singletons: plain ones through their hidden parameterless
// constructor (the class befriends SingletonCreator), component ones found in the
// scene, made at the place in the hierarchy their class names, or made on an object of
// their own.

#include <concepts>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/Engine.h"
#include "platform/core/TypeName.h"

namespace framework {

// A component singleton whose class declares
//   static constexpr const char* kMonoSingletonPath = "Managers/Audio";
// lives on the object at that path; the objects missing along it are made.
template <class T>
concept HasMonoSingletonPath = requires {
    { T::kMonoSingletonPath } -> std::convertible_to<std::string_view>;
};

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
        platform::GameObject* object = nullptr;
        if constexpr (HasMonoSingletonPath<T>) object = ObjectAtPath(*engine, T::kMonoSingletonPath);
        if (!object) {
            object = engine->CreateObject(platform::ShortTypeName<T>());
            if (!isUnitTestMode) object->DontDestroyOnLoad();
        }
        T* instance = object->template AddComponent<T>();
        instance->OnSingletonInit();
        return instance;
    }

    // The object at a path such as "Managers/Audio" (names between "/"), from a root of
    // the scene; the missing ones are made, and a root made here is kept across scene
    // loads as a singleton's own object is. None for a path without a name.
    static platform::GameObject* ObjectAtPath(platform::Engine& engine, std::string_view path) {
        platform::GameObject* at = nullptr;
        while (!path.empty()) {
            const auto cut = path.find('/');
            const std::string name(path.substr(0, cut));
            path = cut == std::string_view::npos ? std::string_view{} : path.substr(cut + 1);
            if (name.empty()) continue;
            platform::GameObject* next = nullptr;
            if (at) {
                for (std::size_t i = 0; i < at->childCount() && !next; ++i)
                    if (at->child(i)->name() == name) next = at->child(i);
                if (!next) next = at->CreateChild(name);
            } else {
                for (auto* root : engine.roots())
                    if (!next && root->name() == name) next = root;
                if (!next) {
                    next = engine.CreateObject(name);
                    if (!isUnitTestMode) next->DontDestroyOnLoad();
                }
            }
            at = next;
        }
        return at;
    }
};

}  // namespace framework
