/*
 * Sizes a circular hole so that it reaches the target's corners, which the base class computes,
 * and can shrink it there from a scaled start.
 */
#include "framework/guide/CircleGuide.h"

#include <cmath>

namespace framework {

void CircleGuide::Guide(platform::ui::Canvas& canvas, platform::ui::RectTransform& target) {
    GuideBase::Guide(canvas, target);
    PointForwarderAt(target);
    // Corners 0 and 3 span the width, 0 and 1 the height: a 60 by 80 target gives 30 and 40, so
    // radius 50.
    const float hx = (corners[3].x - corners[0].x) * 0.5f;
    const float hy = (corners[1].y - corners[0].y) * 0.5f;
    radius = std::sqrt(hx * hx + hy * hy);
    Write(radius);
}

void CircleGuide::Guide(platform::ui::Canvas& canvas, platform::ui::RectTransform& target, float scale, float time) {
    Guide(canvas, target);
    startRadius = radius * scale;
    Write(startRadius);
    BeginAnimation(time);
}

void CircleGuide::ApplyProgress(float t) { Write(startRadius + (radius - startRadius) * t); }

void CircleGuide::ApplyFinal() { Write(radius); }

void CircleGuide::Write(float r) {
    if (material_) material_->SetFloat(MaskMaterial::kSlider, r);
}

}  // namespace framework
