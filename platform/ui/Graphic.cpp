/*
 * Combines a graphic's colour factors and answers questions of place through its object's
 * rectangle and canvas.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

Color Graphic::drawColor() const {
    // An alpha of 0.5 with a tint alpha of 0.5 and a fade of 0.5 draws at 0.125.
    return {color_.r * stateTint_.r, color_.g * stateTint_.g, color_.b * stateTint_.b,
            color_.a * stateTint_.a * fadeAlpha_};
}

RectTransform& Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

Canvas* Graphic::canvas() const { return Canvas::Of(gameObject()); }

bool Graphic::HitTest(Vector3 world) const { return rectTransform().ContainsWorldPoint(world); }

}  // namespace platform::ui
