#pragma once
// A scroll view: dragging inside the viewport moves the content along the
// allowed axes. Clamped movement keeps the content covering the viewport (a
// content smaller than the viewport stays where its pivot puts it). The
// normalised position runs 0..1 from the content's left / bottom end to its
// right / top end; every change runs the value-changed handlers with it.

#include "platform/core/Object.h"
#include "platform/scene/Rect.h"
#include "platform/ui/EventData.h"
#include "platform/ui/UiEvent.h"

namespace platform::ui {

class RectTransform;

class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
  public:
    enum class MovementType { Unrestricted, Clamped };

    RectTransform* content() const { return content_.get(); }
    void SetContent(RectTransform* r) { content_ = r; }
    // The visible area; the scroll view's own rectangle unless set.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* r) { viewport_ = r; }
    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }
    MovementType movementType() const { return movement_; }
    void SetMovementType(MovementType m) { movement_ = m; }

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float x);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y);
    UiEvent<Vector2> onValueChanged;
    bool dragging() const { return dragging_; }

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

  private:
    struct Bounds {
        Rect view, content;  // both in the viewport's space
    };
    bool GetBounds(Bounds& out) const;
    bool PointerInViewport(Vector2 screen, Vector2& local) const;
    // Moves the content by a shift in the viewport's space, clamped; notifies on change.
    void MoveContent(Vector2 contentPosition);

    Handle<RectTransform> content_, viewport_;
    bool horizontal_ = true, vertical_ = true;
    MovementType movement_ = MovementType::Clamped;
    bool dragging_ = false;
    Vector2 pointerStart_, contentStart_;
};

}  // namespace platform::ui
