/*
 * Paints the mask as rectangles around the hole and decides which points hit it. Draw works in the
 * local units of the hole space, the same ones in which the shape guides write centre and size to
 * the material; without a material or canvas it draws a plain image. HitTest asks the image first
 * and the GuideController second.
 */
#include "framework/guide/GuideMaskImage.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "framework/guide/GuideController.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiPainter.h"

namespace framework {

using platform::Vector3;
using platform::ui::Canvas;
using platform::ui::RectTransform;

// The image's own canvas stands in while no hole space is held.
Canvas* GuideMaskImage::holeSpace() const {
    if (Canvas* c = holeSpace_.get()) return c;
    return canvas();
}

void GuideMaskImage::Draw(platform::ui::UiPainter& painter) const {
    Canvas* space = holeSpace();
    if (!material_ || !space) {
        Image::Draw(painter);
        return;
    }
    // Everything in the hole space's local units, axis-aligned there.
    const RectTransform& frame = RectTransform::Of(space->gameObject());
    const auto corners = rectTransform().GetWorldCorners();
    const Vector3 a = frame.InverseTransformPoint(corners[0]);
    const Vector3 b = frame.InverseTransformPoint(corners[2]);
    const float xMin = std::min(a.x, b.x), xMax = std::max(a.x, b.x);
    const float yMin = std::min(a.y, b.y), yMax = std::max(a.y, b.y);
    const platform::Color colour = drawColor();

    // Clips to the image's bounds and drops what is left empty, so callers may pass edges that lie
    // outside: a hole over the left border yields x1 <= x0 for the left band, and nothing is
    // painted.
    auto fill = [&](float x0, float y0, float x1, float y1) {
        x0 = std::max(x0, xMin);
        y0 = std::max(y0, yMin);
        x1 = std::min(x1, xMax);
        y1 = std::min(y1, yMax);
        if (x1 <= x0 || y1 <= y0) return;
        std::array<Vector3, 4> world{frame.TransformPoint({x0, y0, 0}), frame.TransformPoint({x0, y1, 0}),
                                     frame.TransformPoint({x1, y1, 0}), frame.TransformPoint({x1, y0, 0})};
        painter.Sprite(kWhiteSprite, painter.QuadOf(world, y1 - y0), colour);
    };

    const auto centre = material_->GetVector(MaskMaterial::kCenter);
    const float cx = centre[0], cy = centre[1];
    if (material_->shader() == MaskMaterial::Shader::Rect) {
        const float hx = std::max(0.0f, material_->GetFloat(MaskMaterial::kSliderX));
        const float hy = std::max(0.0f, material_->GetFloat(MaskMaterial::kSliderY));
        // Full-width bands below and above the hole, then side bands at the hole's height only.
        // They do not overlap, so a translucent colour is not blended twice.
        fill(xMin, yMin, xMax, cy - hy);
        fill(xMin, cy + hy, xMax, yMax);
        fill(xMin, cy - hy, cx - hx, cy + hy);
        fill(cx + hx, cy - hy, xMax, cy + hy);
        return;
    }
    const float r = std::max(0.0f, material_->GetFloat(MaskMaterial::kSlider));
    fill(xMin, yMin, xMax, cy - r);
    fill(xMin, cy + r, xMax, yMax);
    // A radius of 0 makes the step 0 and skips the loop; the two bands above already meet at cy
    // and cover the whole image.
    const float step = 2 * r / kCircleStrips;
    for (int k = 0; k < kCircleStrips && step > 0; ++k) {
        const float y0 = cy - r + step * static_cast<float>(k);
        const float y1 = y0 + step;
        const float dy = (y0 + y1) / 2 - cy;
        // Half the circle's width at the strip's middle height: r 50 and dy 30 give sqrt(2500 -
        // 900) = 40. The max keeps rounding from putting a negative number under the root.
        const float half = std::sqrt(std::max(0.0f, r * r - dy * dy));
        fill(xMin, y0, cx - half, y1);
        fill(cx + half, y0, xMax, y1);
    }
}

bool GuideMaskImage::HitTest(Vector3 world) const {
    if (!Image::HitTest(world)) return false;
    const GuideController* controller = GetComponent<GuideController>();
    const Canvas* c = canvas();
    // With no controller or canvas there is no filter to ask, so the whole image takes the touch,
    // hole included.
    if (!controller || !c) return true;
    return controller->IsRaycastLocationValid(c->WorldToScreen(world), c->eventCamera());
}

}  // namespace framework
