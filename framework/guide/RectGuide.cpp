/*
 * Measures the target's corners into half extents, writes them to the mask material as the hole's
 * size and, in the timed form, moves the hole from a scaled start size to that target size.
 */
#include "framework/guide/RectGuide.h"

namespace framework {

void RectGuide::Guide(platform::ui::Canvas& canvas, platform::ui::RectTransform& target) {
    GuideBase::Guide(canvas, target);
    PointForwarderAt(target);
    halfWidth = (corners[3].x - corners[0].x) * 0.5f;
    halfHeight = (corners[1].y - corners[0].y) * 0.5f;
    Write(halfWidth, halfHeight);
}

void RectGuide::Guide(platform::ui::Canvas& canvas, platform::ui::RectTransform& target, float scale, float time) {
    // Runs first because it fills the half extents that the start size is scaled from.
    Guide(canvas, target);
    startHalfWidth = halfWidth * scale;
    startHalfHeight = halfHeight * scale;
    Write(startHalfWidth, startHalfHeight);
    BeginAnimation(time);
}

// With scale 3 and a half width of 50 the hole starts at 150; t = 0.5 gives 100 and t = 1 gives
// 50.
void RectGuide::ApplyProgress(float t) {
    Write(startHalfWidth + (halfWidth - startHalfWidth) * t, startHalfHeight + (halfHeight - startHalfHeight) * t);
}

void RectGuide::ApplyFinal() { Write(halfWidth, halfHeight); }

void RectGuide::Write(float hx, float hy) {
    if (!material_) return;
    material_->SetFloat(MaskMaterial::kSliderX, hx);
    material_->SetFloat(MaskMaterial::kSliderY, hy);
}

}  // namespace framework
