#pragma once
// Named pools of reusable objects. A pool is a component on its own scene
// object (its name, by default the object's, is how game code finds it); it
// holds prefabs, each a name and a way to make a new instance, and keeps idle
// instances inactive under its object. Spawning takes an idle instance (or makes
// one), places it, activates it and tells its components (PoolListener::OnSpawn);
// despawning tells them (OnDespawn), deactivates it and takes it back.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/scene/Quaternion.h"
#include "platform/scene/Vector3.h"

namespace platform {

class ObjectPool;

// Implement on a component of a pooled object to hear when it is taken and returned.
// Components on the object and on its children hear it.
class PoolListener {
public:
    virtual ~PoolListener() = default;
    virtual void OnSpawn() {}
    virtual void OnDespawn() {}
};

// Added by the pool to every instance it makes: which pool and prefab it belongs to.
class PooledObject : public Component {
public:
    ObjectPool* pool() const { return pool_.get(); }
    const std::string& prefab() const { return prefab_; }
    bool spawned() const { return spawned_; }
    // Returns the object to its pool (false when the pool is gone or it is idle).
    bool Despawn();

private:
    friend class ObjectPool;
    Handle<ObjectPool> pool_;
    std::string prefab_;
    bool spawned_ = false;
};

class ObjectPool : public Component {
public:
    // Makes one new instance of a prefab as a child of `parent`.
    using Factory = std::function<GameObject*(GameObject& parent)>;

    // The pool of that name in the current engine; none when absent.
    static ObjectPool* Find(std::string_view poolName);
    // The pool that made the object; none for an object no pool made.
    static ObjectPool* PoolOf(const GameObject& object);

    // The name it is found by; its object's name unless set.
    const std::string& poolName() const;
    void SetPoolName(std::string name);

    // Adds (or replaces) a prefab; `preload` idle instances are made at once.
    void AddPrefab(std::string name, Factory factory, int preload = 0);
    bool HasPrefab(std::string_view name) const;

    // Takes an instance of the prefab and puts it at the world pose, under
    // `parent` (the pool's object when none). Logs an error and gives none for an
    // unknown prefab or a factory that makes nothing.
    GameObject* Spawn(std::string_view prefab, Vector3 position,
                      Quaternion rotation = Quaternion::identity(), GameObject* parent = nullptr);
    // False when the object is not spawned from this pool.
    bool Despawn(GameObject& object);
    // After `seconds` of scaled time, if it is still spawned then.
    void Despawn(GameObject& object, double seconds);
    // Every spawned instance, in the order they were spawned.
    void DespawnAll();

    bool IsSpawned(const GameObject& object) const;
    std::vector<GameObject*> spawned() const;
    std::size_t idleCount(std::string_view prefab) const;

    void Awake() override;
    void OnDestroy() override;

private:
    struct Prefab {
        Factory factory;
        std::vector<Handle<GameObject>> idle;
    };
    GameObject* Make(const std::string& prefab, Prefab& entry);
    void Register();

    std::string poolName_;
    bool registered_ = false;
    std::unordered_map<std::string, Prefab> prefabs_;
    std::vector<Handle<GameObject>> spawned_;
};

}  // namespace platform
