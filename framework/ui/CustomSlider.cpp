/*
 * Drives the fill and the knob from one clamped value, so they agree.
 */
#include "framework/ui/CustomSlider.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"

namespace framework {

void CustomSlider::SetFill(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    if (auto* f = fill.get()) f->SetFillAmount(value);
    // On a bar 400 wide, 0.25 puts the knob at x = 100.
    float x = value * platform::ui::RectTransform::Of(gameObject()).rect().width;
    platform::Log::Info(std::to_string(x));
    if (auto* k = knob.get()) k->SetAnchoredPosition({x, 0});
}

}  // namespace framework
