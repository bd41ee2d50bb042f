#pragma once
// Keeps a panel inside the screen's safe area: when it wakes it remembers the
// panel's anchors from the template and sets them to the safe area's fractions
// of the screen (the offsets stay). It does not follow later changes of the
// safe area unless refreshed.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/scene/Rect.h"
#include "platform/scene/Vector2.h"
#include "platform/ui/RectTransform.h"

namespace framework {

class UIAdapter : public platform::Component {
  public:
    platform::Vector2 oldAnchorMin, oldAnchorMax;  // as set in the template
    platform::Vector2 anchorMin, anchorMax;        // as applied

    // Applies the screen's current safe area if it differs from the last one applied.
    void Refresh();
    void ApplySafeArea(platform::Rect safeArea);
    platform::Rect lastSafeArea() const { return lastSafeArea_; }
    platform::ui::RectTransform* panel() const { return panel_.get(); }

    void Awake() override;

  private:
    platform::Handle<platform::ui::RectTransform> panel_;
    platform::Rect lastSafeArea_{0, 0, 0, 0};
};

}  // namespace framework
