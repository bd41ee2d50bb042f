#pragma once

#include "framework/singletons/ISingleton.h"
#include "framework/singletons/SingletonCreator.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"

namespace framework {

// A scene component with one instance: found in the scene, or made on an object
// named after its class. Nothing once the application has begun to quit.
template <class T>
class MonoSingleton : public platform::Component, public ISingleton {
public:
    static T* Instance() {
        if (!instance_ && !IsApplicationQuit()) instance_ = SingletonCreator::CreateMonoSingleton<T>();
        return instance_.get();
    }
    static bool IsApplicationQuit() { return platform::Application::isQuitting(); }

    void OnSingletonInit() override {}

    virtual void Dispose() {
        if (!SingletonCreator::isUnitTestMode) {
            engine().Destroy(&gameObject());
            return;
        }
        // In tests: at once, with every ancestor up to the top.
        platform::GameObject* top = gameObject().root();
        instance_.reset();
        engine().DestroyImmediate(top);
    }

    void OnApplicationQuit() override {
        if (instance_.get() == this) {
            instance_.reset();
            engine().Destroy(&gameObject());
        }
    }

private:
    // A handle: the instance is forgotten by itself when its component is destroyed.
    static inline platform::Handle<T> instance_;
};

}  // namespace framework
