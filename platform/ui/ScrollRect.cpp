/*
 * Moves a content box behind a viewport, by dragging or by a position given as a fraction. Both
 * ways end in MoveContent, which applies the clamping and raises onValueChanged. GetBounds
 * supplies both boxes in the viewport's local space, so they can be compared directly. A drag
 * stores its starting pointer and content positions in OnBeginDrag, and OnDrag works from those.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

// Falls back to the scroll object's own rectangle when no viewport is set.
RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = viewport_.get()) return v;
    return &RectTransform::Of(gameObject());
}

bool ScrollRect::GetBounds(Bounds& out) const {
    RectTransform* c = content_.get();
    RectTransform* v = viewport();
    if (!c || !v) return false;
    out.view = v->rect();
    // Opposite corners are enough for an upright box; taking the minimum and maximum keeps its
    // size positive when the content is mirrored.
    auto corners = c->GetWorldCorners();
    Vector3 a = v->InverseTransformPoint(corners[0]), b = v->InverseTransformPoint(corners[2]);
    out.content = Rect::MinMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                               std::max(a.y, b.y));
    return true;
}

Vector2 ScrollRect::normalizedPosition() const {
    Bounds b;
    if (!GetBounds(b)) return {0, 0};
    auto axis = [](float viewMin, float viewSize, float contentMin, float contentSize) {
        // With a view from 0 to 100 and content 300 wide starting at -50, the room is 200 and the
        // result 0.25. Content that fits has no range, so it reports just 0 or 1.
        float room = contentSize - viewSize;
        if (room <= 0) return viewMin > contentMin ? 1.0f : 0.0f;
        return (viewMin - contentMin) / room;
    };
    return {axis(b.view.x, b.view.width, b.content.x, b.content.width),
            axis(b.view.y, b.view.height, b.content.y, b.content.height)};
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    Bounds b;
    RectTransform* c = content_.get();
    if (!GetBounds(b) || !c) return;
    Vector2 shift{0, 0};
    float roomX = b.content.width - b.view.width, roomY = b.content.height - b.view.height;
    // The reverse of normalizedPosition: 0.25 with a room of 200 puts the content's start 50
    // before the view's. An axis without room is not moved.
    if (roomX > 0) shift.x = (b.view.x - p.x * roomX) - b.content.x;
    if (roomY > 0) shift.y = (b.view.y - p.y * roomY) - b.content.y;
    MoveContent(c->anchoredPosition() + shift);
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) {
    SetNormalizedPosition({x, normalizedPosition().y});
}
void ScrollRect::SetVerticalNormalizedPosition(float y) {
    SetNormalizedPosition({normalizedPosition().x, y});
}

void ScrollRect::MoveContent(Vector2 position) {
    RectTransform* c = content_.get();
    if (!c) return;
    // Kept to compare with the final position, so a move that clamping undoes completely raises no
    // event.
    Vector2 before = c->anchoredPosition();
    // The position is applied before measuring, so the clamp corrects where the content really
    // ended up.
    c->SetAnchoredPosition(position);
    Bounds b;
    if (movement_ == MovementType::Clamped && GetBounds(b)) {
        auto fix = [](float viewMin, float viewSize, float contentMin, float contentSize,
                      float pivot) {
            // Content smaller than the view is settled by its pivot: 40 in a view of 100 starts at
            // 60 for pivot 1 and at 0 for pivot 0.
            if (contentSize <= viewSize)
                return viewMin + (viewSize - contentSize) * pivot - contentMin;
            if (contentMin > viewMin) return viewMin - contentMin;
            // Closes a gap at the far end: content from -250 to 50 in a view from 0 to 100 is
            // shifted by 50.
            if (contentMin + contentSize < viewMin + viewSize)
                return viewMin + viewSize - (contentMin + contentSize);
            return 0.0f;
        };
        Vector2 pivot = c->pivot();
        Vector2 shift{fix(b.view.x, b.view.width, b.content.x, b.content.width, pivot.x),
                      fix(b.view.y, b.view.height, b.content.y, b.content.height, pivot.y)};
        if (!(shift == Vector2{0, 0})) c->SetAnchoredPosition(c->anchoredPosition() + shift);
    }
    if (!(c->anchoredPosition() == before)) onValueChanged.Invoke(normalizedPosition());
}

// True means the point could be converted, not that it lies inside the viewport. It fails when the
// object has no canvas.
bool ScrollRect::PointerInViewport(Vector2 screen, Vector2& local) const {
    Canvas* canvas = Canvas::Of(gameObject());
    RectTransform* v = viewport();
    if (!canvas || !v) return false;
    local = v->InverseTransformPoint(canvas->ScreenToWorld(screen)).xy();
    return true;
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (!content_ || !isActiveAndEnabled()) return;
    // From where the pointer went down, so the content stays under the finger.
    if (!PointerInViewport(data.pressPosition, pointerStart_)) return;
    contentStart_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    Vector2 local;
    if (!dragging_ || !content_ || !PointerInViewport(data.position, local)) return;
    // Measured from the start of the drag, not the last event, so movement lost to clamping does
    // not add up and the content returns with the pointer.
    Vector2 shift = local - pointerStart_;
    if (!horizontal_) shift.x = 0;
    if (!vertical_) shift.y = 0;
    MoveContent(contentStart_ + shift);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

}  // namespace platform::ui
