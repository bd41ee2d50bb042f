#pragma once
// Names the framework's user-interface types for templates: the three view
// roots ("m_baseSortOrder") and the small components of view templates. Views of
// the game register themselves with RegisterView<T> (QvView.h). Call once at
// start-up, after platform::ui::RegisterUiComponents.

#include "platform/assets/ComponentRegistry.h"

namespace framework {

void RegisterViewComponents(
    platform::ComponentRegistry& registry = platform::ComponentRegistry::Global());

}  // namespace framework
