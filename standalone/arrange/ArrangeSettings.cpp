/*
 * Keeps derived fields of the settings records in step with the fields they depend on: the axis
 * fill order, the radial centre and the curve ranges. Nothing here runs by itself, so a caller
 * that changes a source field must call the matching update.
 */
#include "standalone/arrange/ArrangeSettings.h"

#include <algorithm>

#include "standalone/arrange/ArrangeUtils.h"

namespace standalone {

void ArrangeSettings::SetPriority(Axis axis) {
    const Axis all[3] = {Axis::X, Axis::Y, Axis::Z};
    const int enabled =
        static_cast<int>(std::count_if(all, all + 3, [&](Axis a) { return of(a).axisEnabled; }));
    // With two axes enabled, a stored priority of 2 becomes 1.
    if (enabled > 1)
        for (Axis a : all)
            if (of(a).axisEnabled) of(a).priority = std::min(of(a).priority, enabled - 1);
    // Erasing before inserting keeps the axis in the list once. From X, Y, Z, giving Z priority 0
    // leaves X, Y and then yields Z, X, Y.
    std::erase(axisPriority, axis);
    const int at = std::clamp(of(axis).priority, 0, static_cast<int>(axisPriority.size()));
    axisPriority.insert(axisPriority.begin() + at, axis);
}

void RadialArraySettings::UpdateCenter() {
    if (rotateAround == RotateAround::TRANSFORM_POSITION)
        center = centerTransform ? centerTransform->position() : platform::Vector3::zero();
    else if (rotateAround == RotateAround::OBJECT_BOUNDS_CENTER)
        center =
            centerTransform
                ? ArrangeUtils::GetBounds(*centerTransform, true, BoundsMode::BOUNDING_BOX).center
                : platform::Vector3::zero();
}

void RadialArraySettings::UpdateCenter(const std::vector<platform::Transform*>& objects) {
    if (rotateAround != RotateAround::SELECTION_CENTER) return;
    // An empty list has no box to take a centre from, so it falls back to zero.
    center = objects.empty()
                 ? platform::Vector3::zero()
                 : ArrangeUtils::GetSelectionBounds(objects, true, BoundsMode::CENTER).center;
}

void IncrementSettings::UpdateCurveRanges(std::optional<platform::Vector3> minima) {
    IncrementAxisSettings* axes[3] = {&x, &y, &z};
    if (minima && (*minima != platform::Vector3{x.curveMin, y.curveMin, z.curveMin})) {
        const float values[3] = {minima->x, minima->y, minima->z};
        for (int i = 0; i < 3; ++i) {
            axes[i]->curveMin = values[i];
            // Moving the bottom keeps the top where it is.
            platform::Rect& r = axes[i]->curveRange;
            const float top = r.yMax();
            r.y = values[i];
            r.height = top - r.y;
        }
    }
    // Runs with or without new minima. With curveMin 2, curveHeight 5 and a range bottom of 1, the
    // height becomes 6 and the top 7.
    for (IncrementAxisSettings* a : axes)
        a->curveRange.height = a->curveMin + a->curveHeight - a->curveRange.y;
}

}  // namespace standalone
