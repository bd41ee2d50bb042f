#pragma once
// The layout box of a user-interface object: a rectangle placed inside its
// parent's rectangle by anchors (fractions of the parent's box), an anchored
// position (from the anchors' reference point to the pivot), a size delta and a
// pivot. Coordinates are the canvas's units, y up.
//
//   size            = parent size x (anchorMax - anchorMin) + sizeDelta
//   local position  = the anchors' reference point + anchoredPosition
//
// The anchored position is read back from the local position, so moving the
// object as a plain transform (a tween of localPosition) moves it as expected;
// when the parent's box changes, the anchored position and the offsets stay.

#include <array>

#include "platform/scene/Rect.h"
#include "platform/scene/Transform.h"
#include "platform/scene/Vector2.h"

namespace platform::ui {

class RectTransform : public Transform {
  public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    // The object's rectangle transform. An object that has a plain transform gets
    // a rectangle transform in its place, with the same pose.
    static RectTransform& Of(GameObject& object);
    static RectTransform& Of(const Component& component) { return Of(component.gameObject()); }
    // The object's rectangle transform, or none.
    static RectTransform* Find(const GameObject& object);

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 v);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 v);
    // The lower-left and upper-right corners relative to the lower-left and upper-right anchors.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 v);
    // Makes the size along one axis `size`, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Pins the box to one edge of its parent: both anchors of that axis on the edge, the
    // size along it `size`, and the box `inset` in from the edge.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The box in local coordinates: its corner is -pivot x size.
    Rect rect() const;
    Vector2 size() const { return rect().size(); }
    // bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;
    // True when the world point, brought into this box's plane, lies inside the box.
    bool ContainsWorldPoint(Vector3 world) const;

    void OnTransformParentChanged() override;

  private:
    friend class Canvas;
    // The box of the nearest ancestor's rectangle transform; empty when there is none.
    Rect ParentRect() const;
    RectTransform* ParentRectTransform() const;
    // Places the box for the parent's current box, keeping `anchored`.
    void Apply(Vector2 anchored);
    void EnsureLaidOut() const;
    void ParentBoxChanged();
    static void NotifyChildren(GameObject& object);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    // The anchors' reference point in the parent's space, as last applied.
    Vector2 anchorRef_{0, 0};
    Rect lastRect_;
    bool laidOut_ = false;
    bool applying_ = false;
};

}  // namespace platform::ui
