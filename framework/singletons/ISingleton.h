/*
 * Gives singletons a common base with a hook for setup after construction.
 */
#pragma once

namespace framework {

class ISingleton {
public:
    virtual ~ISingleton() = default;
    virtual void OnSingletonInit() = 0;
};

}  // namespace framework
