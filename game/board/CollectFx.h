#pragma once
// The burst a tile leaves where it is collected or cleared: a ring that grows and
// fades, then goes back to its pool by itself.

#include "platform/core/Component.h"
#include "platform/scene/ObjectPool.h"

namespace game {

class CollectFx : public platform::Component, public platform::PoolListener {
public:
    float duration = 0.4f;
    float fromScale = 0.6f;
    float toScale = 1.6f;

    void OnSpawn() override;
};

}  // namespace game
