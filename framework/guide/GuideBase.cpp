/*
 * Converts a target's corners to the canvas's local units, writes the hole's centre to the mask
 * material and runs the shrink animation. The two-argument Guide comes first, as it stores the
 * material and corners; BeginAnimation then starts the clock, and Update drives ApplyProgress
 * until ApplyFinal ends the run.
 */
#include "framework/guide/GuideBase.h"

#include "framework/guide/EventPermeate.h"
#include "framework/guide/GuideMaskImage.h"
#include "platform/core/Engine.h"

namespace framework {

using platform::Vector2;
using platform::Vector3;
using platform::ui::Canvas;
using platform::ui::RectTransform;

Vector2 GuideBase::WorldToScreenPoints(const Canvas& canvas, Vector3 world) {
    const Vector2 screen = canvas.WorldToScreen(world);
    const Vector3 onCanvas = canvas.ScreenToWorld(screen);
    const Vector3 local = RectTransform::Of(canvas.gameObject()).InverseTransformPoint(onCanvas);
    return {local.x, local.y};
}

void GuideBase::Guide(Canvas& canvas, RectTransform& target) {
    // Takes whatever material the image has now, so the shape's material must be on the image
    // before this call.
    GuideMaskImage* image = GetComponent<GuideMaskImage>();
    material_ = image ? image->material() : nullptr;
    target_ = &target;
    const auto world = target.GetWorldCorners();
    for (std::size_t i = 0; i < world.size(); ++i) {
        Vector2 p = WorldToScreenPoints(canvas, world[i]);
        corners[i] = {p.x, p.y, 0};
    }
    center.x = corners[0].x + (corners[3].x - corners[0].x) * 0.5f;
    center.y = corners[0].y + (corners[1].y - corners[0].y) * 0.5f;
    center.z = 0;
    if (material_) material_->SetVector(MaskMaterial::kCenter, {center.x, center.y, 0, 0});
}

void GuideBase::PointForwarderAt(RectTransform& target) {
    if (auto* permeate = GetComponent<EventPermeate>()) permeate->target = &target.gameObject();
}

void GuideBase::BeginAnimation(float time) {
    duration = time;
    progress = 0;
    isAnimating = true;
}

void GuideBase::Update() {
    if (!isAnimating) return;
    progress += static_cast<float>(engine().time().unscaledDeltaTime) / duration;
    // A duration of 0 ends the shrink on the first Update. The second test is needed because 0 / 0
    // gives NaN, for which progress >= 1 is false.
    if (progress >= 1 || !(duration > 0)) {
        progress = 0;
        isAnimating = false;
        // The last frame of the shrink lands on the target, not just short of it.
        ApplyFinal();
        return;
    }
    ApplyProgress(progress);
}

}  // namespace framework
