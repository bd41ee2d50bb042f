/*
 * Builds each tween from a getter, a setter, a target and a duration, and passes the component
 * itself as the last argument, the link. The lambdas hold plain pointers, so without that link a
 * tween could write to a component that is gone.
 */
#include "platform/ui/UiTweens.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

// Each captures a raw pointer guarded by the tween's link to the same object.

Tween UiTweens::AnchorPos(RectTransform& r, Vector2 to, double duration) {
    RectTransform* p = &r;
    // The setter writes both axes, so a change made to either one elsewhere is overwritten by the
    // next step.
    return Tweens::To<Vector2>([p] { return p->anchoredPosition(); },
                               [p](Vector2 v) { p->SetAnchoredPosition(v); }, to, duration, p);
}

Tween UiTweens::AnchorPosY(RectTransform& r, float to, double duration) {
    RectTransform* p = &r;
    return Tweens::To<float>([p] { return p->anchoredPosition().y; },
                             [p](float y) {
                                 // Here x is read again at each write, so horizontal movement from
                                 // elsewhere survives: if x has become 30 when y reaches 5, the
                                 // position set is (30, 5).
                                 p->SetAnchoredPosition({p->anchoredPosition().x, y});
                             },
                             to, duration, p);
}

Tween UiTweens::SizeDelta(RectTransform& r, Vector2 to, double duration) {
    RectTransform* p = &r;
    return Tweens::To<Vector2>([p] { return p->sizeDelta(); },
                               [p](Vector2 v) { p->SetSizeDelta(v); }, to, duration, p);
}

Tween UiTweens::Fade(CanvasGroup& g, float alpha, double duration) {
    CanvasGroup* p = &g;
    // This moves the factor that UiScene multiplies into the graphics under the group, while the
    // overload below changes a single graphic.
    return Tweens::Fade([p] { return p->alpha(); }, [p](float a) { p->SetAlpha(a); }, alpha,
                        duration, p);
}

Tween UiTweens::Fade(Graphic& g, float alpha, double duration) {
    Graphic* p = &g;
    return Tweens::Fade([p] { return p->alpha(); }, [p](float a) { p->SetAlpha(a); }, alpha,
                        duration, p);
}

Tween UiTweens::ColorTo(Graphic& g, Color to, double duration) {
    Graphic* p = &g;
    return Tweens::To<Color>([p] { return p->color(); }, [p](Color c) { p->SetColor(c); }, to,
                             duration, p);
}

Tween UiTweens::FillAmount(Image& i, float to, double duration) {
    Image* p = &i;
    return Tweens::Fill([p] { return p->fillAmount(); }, [p](float f) { p->SetFillAmount(f); }, to,
                        duration, p);
}

}  // namespace platform::ui
