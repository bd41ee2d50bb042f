#pragma once
// Tweens of user-interface values, each linked to the component it moves (it
// dies with it): a rectangle's anchored position and size, a group's or a
// graphic's opacity and colour, an image's fill. See Tween.h for how tweens run.

#include "platform/scene/Color.h"
#include "platform/scene/Vector2.h"
#include "platform/tween/Tween.h"

namespace platform::ui {

class RectTransform;
class CanvasGroup;
class Graphic;
class Image;

struct UiTweens {
    static Tween AnchorPos(RectTransform& r, Vector2 to, double duration);
    static Tween AnchorPosY(RectTransform& r, float to, double duration);
    static Tween SizeDelta(RectTransform& r, Vector2 to, double duration);
    static Tween Fade(CanvasGroup& g, float alpha, double duration);
    static Tween Fade(Graphic& g, float alpha, double duration);
    static Tween ColorTo(Graphic& g, Color to, double duration);
    static Tween FillAmount(Image& i, float to, double duration);
};

}  // namespace platform::ui
