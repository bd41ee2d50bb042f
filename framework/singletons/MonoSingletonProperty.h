/*
 * Finds or makes one component on first use and keeps it in a handle per T, through which Dispose
 * reaches the game object to destroy.
 */
#pragma once

#include "framework/singletons/SingletonCreator.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"

namespace framework {

// The same single instance for a component that does not derive from MonoSingleton.
template <class T>
class MonoSingletonProperty {
public:
    static T* Instance() {
        // Creation can yield null, for instance outside play; the handle then stays empty and the
        // next call tries again.
        if (!instance_) instance_ = SingletonCreator::CreateMonoSingleton<T>();
        return instance_.get();
    }
    static void Dispose() {
        if (T* t = instance_.get()) {
            auto& engine = t->engine();
            if (SingletonCreator::isUnitTestMode)
                engine.DestroyImmediate(&t->gameObject());
            else
                engine.Destroy(&t->gameObject());
        }
        instance_.reset();
    }

private:
    static inline platform::Handle<T> instance_;
};

}  // namespace framework
