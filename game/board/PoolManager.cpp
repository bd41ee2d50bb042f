/*
 * Looks up the scene's two pools by name and hands out objects from them, with this component
 * reachable through Current(). A pool that was not found is logged in Initialize; spawning from it
 * then gives null, so callers have to check the result.
 */
#include "game/board/PoolManager.h"

#include "platform/core/Log.h"

namespace game {
namespace {
platform::Handle<PoolManager> current;
}

PoolManager* PoolManager::Current() { return current.get(); }

void PoolManager::Initialize() {
    piecesPool = platform::ObjectPool::Find(kPiecesPool);
    fxPool = platform::ObjectPool::Find(kFxPool);
    if (!piecesPool) platform::Log::Error(std::string("PoolManager: no pool named ") + kPiecesPool);
    if (!fxPool) platform::Log::Error(std::string("PoolManager: no pool named ") + kFxPool);
    current = this;
    platform::Log::Info("PoolManager Initialize Done");
}

platform::GameObject* PoolManager::Release(std::string_view name, platform::Vector3 position) {
    return piecesPool ? piecesPool->Spawn(name, position) : nullptr;
}

platform::GameObject* PoolManager::ReleaseFx(std::string_view name, platform::Vector3 position) {
    return fxPool ? fxPool->Spawn(name, position) : nullptr;
}

void PoolManager::DespawnAll() {
    if (piecesPool) piecesPool->DespawnAll();
}

void PoolManager::OnDestroy() {
    // Another manager may already have taken the slot, so one being destroyed clears just its own
    // entry.
    if (current.get() == this) current.reset();
}

}  // namespace game
