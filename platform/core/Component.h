#pragma once
// A behaviour attached to a scene object. The engine calls its hooks:
//   Awake      once, when it is added to an active object (or when its object first
//              becomes active);
//   OnEnable   after Awake and whenever it becomes active and enabled again;
//   Start      once, before its first Update;
//   Update     every frame while active and enabled, then LateUpdate after routines;
//   OnDisable  when it stops being active and enabled;
//   OnDestroy  once, when it is destroyed (only if it was awoken).
// Components created during a frame start on the next one.

#include <cstddef>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {

class GameObject;
class Engine;
class ComponentType;

class Component : public Object {
public:
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Runs the routine now up to its first wait; it stops when this component is destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& routine);
    void StopAllRoutines();

    template <class T>
    T* GetComponent() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    // After the object (or an ancestor) was given a new parent.
    virtual void OnTransformParentChanged() {}

private:
    friend class GameObject;
    friend class Engine;
    friend class ComponentType;
    GameObject* owner_ = nullptr;
    ComponentType* componentType_ = nullptr;  // of its most-derived class; set by AddComponent
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool wasLive_ = false;  // active and enabled as last announced (OnEnable/OnDisable)
    bool destroying_ = false;
    std::size_t registryIndex_ = 0;
    std::vector<RoutineHandle> routines_;
};

}  // namespace platform
