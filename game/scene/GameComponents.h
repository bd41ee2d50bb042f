#pragma once
// Names the puzzle's components for templates (the game scene, tiles, effects), and
// defines the drawing layers its templates and tiles name.

#include "platform/assets/ComponentRegistry.h"

namespace game {

void RegisterGameComponents(platform::ComponentRegistry& registry = platform::ComponentRegistry::Global());

}  // namespace game
