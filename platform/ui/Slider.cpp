/*
 * Keeps a number inside a range and shows it by moving the anchors of the fill and handle
 * rectangles. Value changes go through Set, which limits the number, redraws and then notifies.
 * Pointer input takes the opposite path to drawing: a screen position becomes a fraction of the
 * track, and the fraction becomes a value.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

void Slider::SetMinValue(float v) {
    min_ = v;
    // The current value is fitted to the new range and handlers hear of it: with value 2 and
    // maximum 10, a minimum of 5 moves the value to 5.
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    max_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
    wholeNumbers_ = on;
    Set(value_, true);
}

void Slider::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::Set(float v, bool notify) {
    // The ends may come in either order: a minimum of 10 and a maximum of 0 still clamp to 0..10.
    float lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers_) v = std::round(v);
    if (v == value_) {
        UpdateVisuals();
        return;
    }
    value_ = v;
    // The rectangles are moved before the handlers run, so a handler finds the slider already
    // drawn at the new value.
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(v);
}

float Slider::normalizedValue() const {
    // Equal ends would divide by zero below. A reversed range works: from 10 to 0, the value 7
    // gives (7 - 10) / (0 - 10) = 0.3.
    if (max_ == min_) return 0;
    return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) {
    SetValue(min_ + (max_ - min_) * std::clamp(t, 0.0f, 1.0f));
}

void Slider::SetFillRect(RectTransform* r) {
    fill_ = r;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* r) {
    handle_ = r;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float t = normalizedValue();
    bool reverse = direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    bool vertical = direction_ == Direction::BottomToTop || direction_ == Direction::TopToBottom;
    // Replaces the coordinate on the slider's axis and keeps the other, so the anchors across the
    // slider stay as laid out.
    auto along = [&](Vector2 v, float value) {
        if (vertical)
            v.y = value;
        else
            v.x = value;
        return v;
    };
    // At t = 0.25 the fill spans 0..0.25, or 0.75..1 when reversed, where the handle sits at 0.75.
    if (RectTransform* f = fill_.get()) {
        Vector2 lo = f->anchorMin(), hi = f->anchorMax();
        if (reverse)
            f->SetAnchors(along(lo, 1 - t), along(hi, 1));
        else
            f->SetAnchors(along(lo, 0), along(hi, t));
    }
    if (RectTransform* h = handle_.get()) {
        float at = reverse ? 1 - t : t;
        h->SetAnchors(along(h->anchorMin(), at), along(h->anchorMax(), at));
    }
}

void Slider::FollowPointer(const PointerEventData& data) {
    RectTransform* area = nullptr;
    // Anchors are fractions of the parent's rectangle, so the pointer is measured in the handle's
    // parent, else the fill's, else the slider's own rectangle.
    if (RectTransform* h = handle_.get()) area = dynamic_cast<RectTransform*>(h->parent());
    if (!area)
        if (RectTransform* f = fill_.get()) area = dynamic_cast<RectTransform*>(f->parent());
    if (!area) area = &RectTransform::Of(gameObject());
    Canvas* canvas = Canvas::Of(gameObject());
    if (!canvas) return;
    Vector3 local = area->InverseTransformPoint(canvas->ScreenToWorld(data.position));
    Rect r = area->rect();
    bool vertical = direction_ == Direction::BottomToTop || direction_ == Direction::TopToBottom;
    float size = vertical ? r.height : r.width;
    if (size <= 0) return;
    // With a left edge of -100 and a width of 200, a local x of -50 gives 0.25, or 0.75 from right
    // to left. Positions past the ends are clamped in SetNormalizedValue.
    float t = vertical ? (local.y - r.y) / size : (local.x - r.x) / size;
    if (direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom) t = 1 - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsInteractable()) FollowPointer(data);
}

void Slider::OnDrag(PointerEventData& data) {
    if (IsInteractable()) FollowPointer(data);
}

}  // namespace platform::ui
