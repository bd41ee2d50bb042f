#pragma once
// The scene's two pools: the tiles ("PiecesPool", one prefab per kind, named as the
// kind) and the effects ("FxPool").

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/scene/ObjectPool.h"
#include "platform/scene/Vector3.h"

namespace game {

class PoolManager : public platform::Component {
public:
    static constexpr const char* kPiecesPool = "PiecesPool";
    static constexpr const char* kFxPool = "FxPool";

    platform::ObjectPool* piecesPool = nullptr;
    platform::ObjectPool* fxPool = nullptr;

    // The scene's pools, once initialised; none before.
    static PoolManager* Current();

    void Initialize();
    // A tile of that template at the world position, unturned; none (logged by the pool)
    // for a name the pool does not hold.
    platform::GameObject* Release(std::string_view name, platform::Vector3 position);
    platform::GameObject* ReleaseFx(std::string_view name, platform::Vector3 position);
    // Every tile back to its pool; effects end by themselves.
    void DespawnAll();

    void OnDestroy() override;
};

}  // namespace game
