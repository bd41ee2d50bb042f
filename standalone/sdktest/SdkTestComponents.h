#pragma once
// Names the SDK test scene's component for templates. Whatever opens a scene that holds
// it calls this first (the app, tests in their fixtures; registering again replaces).
//
// Type names and fields:
//   Demo  buttons {operation: button ref}: each button's click runs that operation of
//         the component (Demo.h lists them)

#include "platform/assets/ComponentRegistry.h"

namespace standalone {

void RegisterSdkTestComponents(
    platform::ComponentRegistry& registry = platform::ComponentRegistry::Global());

}  // namespace standalone
