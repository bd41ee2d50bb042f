/*
 * Plays a pooled effect on each spawn: it scales and fades out over duration, then goes back to
 * its pool.
 */
#include "game/board/CollectFx.h"

#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

namespace game {

void CollectFx::OnSpawn() {
    auto& t = platform::Transform::Of(*this);
    t.SetLocalScale(platform::Vector3(fromScale, fromScale, 1));
    platform::Tweens::Scale(t, platform::Vector3(toScale, toScale, 1), duration);
    if (auto* sprite = gameObject().GetComponent<platform::SpriteRenderer>()) {
        // A reused object still has the alpha its last fade left, so it is made opaque first.
        sprite->SetColor(sprite->color().WithAlpha(1));
        platform::Tweens::Fade(*sprite, 0, duration);
    }
    if (auto* pool = platform::ObjectPool::PoolOf(gameObject())) pool->Despawn(gameObject(), duration);
}

}  // namespace game
