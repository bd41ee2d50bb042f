/*
 * Turns the screen's safe area from pixels into anchor fractions and sets them on the panel,
 * skipping an area equal to the last one applied.
 */
#include "framework/ui/UIAdapter.h"

#include "platform/scene/Screen.h"

namespace framework {

void UIAdapter::Awake() {
    auto& panel = platform::ui::RectTransform::Of(gameObject());
    panel_ = &panel;
    oldAnchorMin = panel.anchorMin();
    oldAnchorMax = panel.anchorMax();
    anchorMin = oldAnchorMin;
    anchorMax = oldAnchorMax;
    Refresh();
}

void UIAdapter::Refresh() {
    platform::Rect safe = platform::Screen::safeArea();
    if (!(safe == lastSafeArea_)) ApplySafeArea(safe);
}

void UIAdapter::ApplySafeArea(platform::Rect safe) {
    lastSafeArea_ = safe;
    float w = static_cast<float>(platform::Screen::width()),
          h = static_cast<float>(platform::Screen::height());
    // On a screen 2400 high, a safe area with y 120 and height 2160 gives vertical anchors 0.05
    // and 0.95.
    anchorMin = {safe.x / w, safe.y / h};
    anchorMax = {(safe.x + safe.width) / w, (safe.y + safe.height) / h};
    // Offsets are measured from the anchors, so they stay as they are.
    if (auto* panel = panel_.get()) panel->SetAnchors(anchorMin, anchorMax);
}

}  // namespace framework
