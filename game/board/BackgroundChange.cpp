/*
 * Shows one sprite of a list and, on request, swaps it for a different random one at levels
 * divisible by changeLevel.
 */
#include "game/board/BackgroundChange.h"

#include "framework/data/LocalData.h"
#include "platform/core/Engine.h"
#include "platform/scene/SpriteRenderer.h"

namespace game {

void BackgroundChange::Start() { Show(); }

void BackgroundChange::Show() {
    auto* image = gameObject().GetComponent<platform::SpriteRenderer>();
    if (!image || currentIndex < 0 || currentIndex >= static_cast<int>(images.size())) return;
    image->SetSprite(images[static_cast<std::size_t>(currentIndex)]);
}

void BackgroundChange::Change() {
    const int level = framework::LocalData::GetLevel();
    // Zero turns swapping off and is tested before the division; with 5, level 10 passes and 7
    // does not.
    if (changeLevel == 0 || level % changeLevel != 0) return;
    if (level == lastChangedLevel) return;
    // With a single picture the loop below would never end.
    if (images.size() < 2) return;
    int next = currentIndex;
    while (next == currentIndex) next = engine().random().Range(0, static_cast<int>(images.size()));
    currentIndex = next;
    Show();
    lastChangedLevel = level;
}

}  // namespace game
