#pragma once

#include <memory>
#include <mutex>

#include "framework/singletons/ISingleton.h"
#include "framework/singletons/SingletonCreator.h"

namespace framework {

// A plain object with one lazily made instance. T declares a private
// parameterless constructor and `friend class framework::SingletonCreator;`.
template <class T>
class Singleton : public ISingleton {
public:
    static T* Instance() {
        std::lock_guard lock(instanceLock_);
        if (!instance_) instance_.reset(SingletonCreator::CreateSingleton<T>());
        return instance_.get();
    }
    void OnSingletonInit() override {}
    // Forgets the instance; the next read makes a new one.
    virtual void Dispose() { DisposeInstance(); }
    static void DisposeInstance() {
        std::lock_guard lock(instanceLock_);
        instance_.reset();
    }

protected:
    Singleton() = default;

private:
    static inline std::unique_ptr<T> instance_;
    static inline std::mutex instanceLock_;
};

}  // namespace framework
