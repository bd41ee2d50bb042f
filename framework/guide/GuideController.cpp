/*
 * Picks the rectangular or circular guide for a target and filters the touches the mask takes.
 * Awake looks up the components on the same object and sets the ready flag. Each Guide call then
 * runs Prepare first, because the shape's guide writes to the material that Prepare has just put
 * on the image.
 */
#include "framework/guide/GuideController.h"

#include "framework/guide/CircleGuide.h"
#include "framework/guide/GuideMaskImage.h"
#include "framework/guide/RectGuide.h"
#include "platform/core/Log.h"

namespace framework {

using platform::ui::Canvas;
using platform::ui::RectTransform;

void GuideController::Awake() {
    image_ = GetComponent<GuideMaskImage>();
    // Either shape guide may be absent without clearing the ready flag; Prepare then refuses just
    // that shape.
    rectGuide_ = GetComponent<RectGuide>();
    circleGuide_ = GetComponent<CircleGuide>();
    ready_ = false;
    // A template fault: the guide would darken nothing or everything, so it guides nothing.
    if (!image_) {
        platform::Log::Exception(kNoImageError);
        return;
    }
    if (!rectMat || !circleMat) {
        platform::Log::Exception(kNoMaterialError);
        return;
    }
    ready_ = true;
}

bool GuideController::Prepare(Canvas& canvas, RectTransform& target, GuideShape shape) {
    // Stored before any check, so the touch filter follows the new target even when Prepare goes
    // on to return false.
    target_ = &target;
    if (!ready_) return false;
    switch (shape) {
        case GuideShape::Circle:
            if (!circleGuide_) return false;
            image_->SetMaterial(circleMat);
            break;
        case GuideShape::Rect:
            if (!rectGuide_) return false;
            image_->SetMaterial(rectMat);
            break;
        default:
            return false;
    }
    // The shape guides write the hole in this canvas's local units, so the image has to draw it in
    // the same space.
    image_->SetHoleSpace(&canvas);
    return true;
}

void GuideController::Guide(Canvas& canvas, RectTransform& target, GuideShape shape, float scale, float time) {
    if (!Prepare(canvas, target, shape)) return;
    if (shape == GuideShape::Circle)
        circleGuide_->Guide(canvas, target, scale, time);
    else
        rectGuide_->Guide(canvas, target, scale, time);
}

void GuideController::Guide(Canvas& canvas, RectTransform& target, GuideShape shape) {
    if (!Prepare(canvas, target, shape)) return;
    if (shape == GuideShape::Circle)
        circleGuide_->Guide(canvas, target);
    else
        rectGuide_->Guide(canvas, target);
}

// True means the mask takes the touch; a point inside the target gives false. With no canvas above
// the target, the screen point serves as a world point with z 0.
bool GuideController::IsRaycastLocationValid(platform::Vector2 screenPoint, const platform::Camera*) const {
    const RectTransform* t = target_.get();
    if (!t) return true;
    const Canvas* c = Canvas::Of(t->gameObject());
    platform::Vector3 world = c ? c->ScreenToWorld(screenPoint) : platform::Vector3(screenPoint.x, screenPoint.y, 0);
    return !t->ContainsWorldPoint(world);
}

}  // namespace framework
