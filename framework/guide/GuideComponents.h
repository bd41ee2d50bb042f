#pragma once
// Names the tutorial guide's types for templates. Call at start-up and in test
// fixtures, after platform::ui::RegisterUiComponents.
//
//   GuideMaskImage   sprite, color, raycastTarget (an image that darkens all but the hole)
//   GuideController  rectMat, circleMat: {"shader": "rect" | "circle"}
//   RectGuide, CircleGuide, EventPermeate (target: ref)
//   GuideMask        parent, finger (refs), fingerPos, tilePos (lists of [x, y, z])

#include "platform/assets/ComponentRegistry.h"

namespace framework {

void RegisterGuideComponents(platform::ComponentRegistry& registry = platform::ComponentRegistry::Global());

}  // namespace framework
