#pragma once
// Names the ad layer's views for templates. Call once at start-up (and in test fixtures),
// after the user interface's and the framework's registrations.
//
//   TestAdView   Text_Network, Text_Format, Text_Unit, Text_Countdown, Button_Close (refs), m_cache

#include "platform/assets/ComponentRegistry.h"

namespace ads {

void RegisterAdComponents(platform::ComponentRegistry& registry = platform::ComponentRegistry::Global());

}  // namespace ads
