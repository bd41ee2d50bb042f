#pragma once
// Clips everything below its object to its rectangle, for drawing and for hit
// tests (the viewport of a scroll view).

#include "platform/core/Component.h"

namespace platform::ui {

class RectMask2D : public Component {};

}  // namespace platform::ui
