/*
 * Looks up an atlas picture by name; of duplicates the first wins.
 */
#include "platform/assets/Asset.h"

namespace platform {

const Sprite* SpriteAtlas::GetSprite(const std::string& name) const {
    for (auto& s : sprites_)
        if (s->name() == name) return s.get();
    return nullptr;
}

}  // namespace platform
