/*
 * Keeps reusable objects per prefab and hands them out by name. Each instance is in one of two
 * places, its prefab's idle list or the pool's spawned_ list, and a PooledObject marker on it
 * records the pool and prefab it goes back to. Spawn moves an instance from idle to spawned and
 * Despawn moves it back, with listeners told in between. An engine-wide directory of handles lets
 * Find reach pools by name.
 */
#include "platform/scene/ObjectPool.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/scene/Transform.h"

namespace platform {
namespace {

// The engine's pools by name; the last one made under a name wins.
struct PoolDirectory : EngineService {
    explicit PoolDirectory(Engine&) {}
    std::vector<Handle<ObjectPool>> pools;
};

template <class F>
void ForEachListener(GameObject& object, F&& f) {
    for (Component* c : object.GetComponentsInChildren<Component>(true))
        if (auto* l = ComponentType::Cast<PoolListener>(c)) f(*l);
}

// The object is held by handle and looked up again after the wait, since it may have been
// destroyed or returned to the pool meanwhile.
Routine DespawnLater(ObjectPool* pool, Handle<GameObject> object, double seconds) {
    co_await WaitForSeconds(seconds);
    if (GameObject* o = object.get(); o && pool->IsSpawned(*o)) pool->Despawn(*o);
}

}  // namespace

bool PooledObject::Despawn() {
    ObjectPool* p = pool_.get();
    return p && spawned_ && p->Despawn(gameObject());
}

ObjectPool* ObjectPool::Find(std::string_view name) {
    auto* dir = Engine::Current().TryService<PoolDirectory>();
    if (!dir) return nullptr;
    // Walks backwards so that the pool registered last is met first when names are equal.
    for (auto it = dir->pools.rbegin(); it != dir->pools.rend(); ++it)
        if (ObjectPool* p = it->get(); p && p->poolName() == name) return p;
    return nullptr;
}

ObjectPool* ObjectPool::PoolOf(const GameObject& object) {
    auto* marker = object.GetComponent<PooledObject>();
    return marker ? marker->pool() : nullptr;
}

// The name is worked out at each call, so a renamed pool or object is found under its new name
// without registering again.
const std::string& ObjectPool::poolName() const {
    return poolName_.empty() ? gameObject().name() : poolName_;
}

void ObjectPool::SetPoolName(std::string name) { poolName_ = std::move(name); }

void ObjectPool::Awake() { Register(); }

// Runs from both Awake and AddPrefab; the flag keeps a pool from entering the directory twice.
// Handles of pools that are gone are dropped on the way.
void ObjectPool::Register() {
    if (registered_) return;
    registered_ = true;
    auto& dir = engine().Service<PoolDirectory>();
    std::erase_if(dir.pools, [](const Handle<ObjectPool>& h) { return !h; });
    dir.pools.emplace_back(this);
}

void ObjectPool::OnDestroy() {
    if (auto* dir = engine().TryService<PoolDirectory>())
        std::erase_if(dir->pools, [this](const Handle<ObjectPool>& h) { return !h || h.get() == this; });
}

void ObjectPool::AddPrefab(std::string name, Factory factory, int preload) {
    // Pools made inactive are still found by name.
    Register();
    auto& entry = prefabs_[name];
    entry.factory = std::move(factory);
    for (int i = 0; i < preload; ++i) {
        GameObject* o = Make(name, entry);
        // A factory that makes nothing ends the preload, as the remaining rounds would ask the
        // same factory.
        if (!o) break;
        entry.idle.emplace_back(o);
    }
}

bool ObjectPool::HasPrefab(std::string_view name) const { return prefabs_.contains(std::string(name)); }

// Brings a factory's result into the idle state: under the pool's object, inactive and marked. The
// caller decides whether it goes to the idle list or straight out through Spawn.
GameObject* ObjectPool::Make(const std::string& prefab, Prefab& entry) {
    GameObject* o = entry.factory ? entry.factory(gameObject()) : nullptr;
    if (!o) return nullptr;
    if (o->parent() != &gameObject()) Transform::Of(*o).SetParent(&gameObject(), false);
    o->SetActive(false);
    // A marker the instance already carries is reused, so it has just one to read back.
    auto* marker = o->GetComponent<PooledObject>();
    if (!marker) marker = o->AddComponent<PooledObject>();
    marker->pool_ = this;
    marker->prefab_ = prefab;
    marker->spawned_ = false;
    return o;
}

GameObject* ObjectPool::Spawn(std::string_view prefab, Vector3 position, Quaternion rotation,
                              GameObject* parent) {
    auto it = prefabs_.find(std::string(prefab));
    if (it == prefabs_.end()) {
        Log::Error("ObjectPool " + poolName() + ": no prefab named " + std::string(prefab));
        return nullptr;
    }
    Prefab& entry = it->second;
    GameObject* o = nullptr;
    // Takes the most recently returned instance first. Idle objects can be destroyed from outside,
    // so dead handles and objects awaiting destruction are thrown away until a usable one turns up
    // or the list is empty.
    while (!entry.idle.empty() && !o) {
        o = entry.idle.back().get();
        entry.idle.pop_back();
        if (o && o->destroyPending()) o = nullptr;
    }
    if (!o) o = Make(it->first, entry);
    if (!o) {
        Log::Error("ObjectPool " + poolName() + ": prefab " + std::string(prefab) + " made nothing");
        return nullptr;
    }
    Transform& t = Transform::Of(*o);
    t.SetParent(parent ? parent : &gameObject(), true);
    // The pose is set while the object is still inactive, so activation and OnSpawn already see it
    // in its final place.
    t.SetPosition(position);
    t.SetRotation(rotation);
    // The marker and the spawned list are updated before listeners run, so a listener may despawn
    // the object from within OnSpawn.
    o->GetComponent<PooledObject>()->spawned_ = true;
    spawned_.emplace_back(o);
    o->SetActive(true);
    ForEachListener(*o, [](PoolListener& l) { l.OnSpawn(); });
    return o;
}

bool ObjectPool::Despawn(GameObject& object) {
    auto it = std::find_if(spawned_.begin(), spawned_.end(),
                           [&](const Handle<GameObject>& h) { return h.get() == &object; });
    if (it == spawned_.end()) return false;
    // Leaving the list first makes a nested Despawn from OnDespawn return false instead of running
    // the return twice.
    spawned_.erase(it);
    auto* marker = object.GetComponent<PooledObject>();
    if (marker) marker->spawned_ = false;
    ForEachListener(object, [](PoolListener& l) { l.OnDespawn(); });
    object.SetActive(false);
    Transform::Of(object).SetParent(&gameObject(), true);
    // Joins the idle list last, so a listener that spawns the same prefab during OnDespawn cannot
    // be given this very instance.
    if (marker) prefabs_[marker->prefab_].idle.emplace_back(&object);
    return true;
}

void ObjectPool::Despawn(GameObject& object, double seconds) {
    if (seconds <= 0) {
        Despawn(object);
        return;
    }
    StartRoutine(DespawnLater(this, &object, seconds));
}

void ObjectPool::DespawnAll() {
    // Works on a copy, because each Despawn erases from spawned_.
    auto all = spawned();
    for (GameObject* o : all) Despawn(*o);
}

bool ObjectPool::IsSpawned(const GameObject& object) const {
    return std::any_of(spawned_.begin(), spawned_.end(),
                       [&](const Handle<GameObject>& h) { return h.get() == &object; });
}

std::vector<GameObject*> ObjectPool::spawned() const {
    std::vector<GameObject*> out;
    for (auto& h : spawned_)
        if (GameObject* o = h.get()) out.push_back(o);
    return out;
}

std::size_t ObjectPool::idleCount(std::string_view prefab) const {
    auto it = prefabs_.find(std::string(prefab));
    if (it == prefabs_.end()) return 0;
    return static_cast<std::size_t>(std::count_if(it->second.idle.begin(), it->second.idle.end(),
                                                   [](const Handle<GameObject>& h) { return bool(h); }));
}

}  // namespace platform
