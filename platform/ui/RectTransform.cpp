/*
 * Places a rectangle by anchors in its parent's rectangle, a pivot and a size delta. Only the
 * local position is stored; the anchored position is that minus anchorRef_, the reference point of
 * the last Apply. Setters lay out first, take the anchored position, change a field and call
 * Apply, which moves the reference point, writes the local position and, if the rectangle changed,
 * passes the change down to the children.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/Engine.h"

namespace platform::ui {

RectTransform& RectTransform::Of(GameObject& object) {
    if (auto* r = object.GetComponent<RectTransform>()) return *r;
    Transform* plain = object.GetComponent<Transform>();
    Vector3 position, scale{1, 1, 1};
    Quaternion rotation;
    // The pose is copied out before the plain transform is destroyed; afterwards the pointer
    // serves only as a flag that there was a position to restore.
    if (plain) {
        position = plain->localPosition();
        rotation = plain->localRotation();
        scale = plain->localScale();
        object.engine().DestroyImmediate(plain);
    }
    auto* r = object.AddComponent<RectTransform>();
    r->SetLocalRotation(rotation);
    r->SetLocalScale(scale);
    if (plain) r->SetLocalPosition(position);
    return *r;
}

RectTransform* RectTransform::Find(const GameObject& object) {
    return object.GetComponent<RectTransform>();
}

RectTransform* RectTransform::ParentRectTransform() const {
    return dynamic_cast<RectTransform*>(parent());
}

Rect RectTransform::ParentRect() const {
    RectTransform* p = ParentRectTransform();
    return p ? p->rect() : Rect{};
}

void RectTransform::EnsureLaidOut() const {
    // Parents go first. A parent's Apply may already lay this one out through ParentBoxChanged,
    // which is why the flag is tested only afterwards.
    if (RectTransform* p = ParentRectTransform()) p->EnsureLaidOut();
    if (laidOut_) return;
    auto* self = const_cast<RectTransform*>(this);
    // Until now the reference point was the origin, so the local position is the anchored one.
    self->Apply(self->anchoredPosition());
}

void RectTransform::Apply(Vector2 anchored) {
    // Drops calls that come back in while the local position is being written.
    if (applying_) return;
    applying_ = true;
    laidOut_ = true;
    Rect p = ParentRect();
    Vector2 span = anchorMax_ - anchorMin_;
    // The point at the pivot's share of the anchor span. For a parent 200 wide starting at -100,
    // anchors 0 to 1 and pivot 0.25 give -100 + 200 * 0.25 = -50.
    Vector2 ref{p.x + p.width * (anchorMin_.x + span.x * pivot_.x),
                p.y + p.height * (anchorMin_.y + span.y * pivot_.y)};
    anchorRef_ = ref;
    Vector3 local = localPosition();
    Vector3 wanted{ref.x + anchored.x, ref.y + anchored.y, local.z};
    if (!(wanted == local)) SetLocalPosition(wanted);
    Rect now = rect();
    applying_ = false;
    // Children depend on this rectangle's size and pivot, not its place, so a plain move stops
    // here. The guard is already down, as children may call EnsureLaidOut on this object.
    if (!(now == lastRect_)) {
        lastRect_ = now;
        NotifyChildren(gameObject());
    }
}

void RectTransform::NotifyChildren(GameObject& object) {
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        GameObject* child = object.child(i);
        // A child with no transform of either kind is looked through to its own children; a plain
        // Transform ends the walk.
        if (auto* r = child->GetComponent<RectTransform>())
            r->ParentBoxChanged();
        else if (!child->GetComponent<Transform>())
            NotifyChildren(*child);
    }
}

void RectTransform::ParentBoxChanged() {
    if (!laidOut_) {
        EnsureLaidOut();
        return;
    }
    // Read against the old reference point, so the offset from the anchors stays while the
    // reference moves.
    Apply(anchoredPosition());
}

void RectTransform::OnTransformParentChanged() {
    Transform::OnTransformParentChanged();
    if (laidOut_) Apply(anchoredPosition());
}

Vector2 RectTransform::anchoredPosition() const {
    Vector3 local = localPosition();
    return {local.x - anchorRef_.x, local.y - anchorRef_.y};
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    EnsureLaidOut();
    Apply(v);
}

// The anchored position is kept, so the box moves with its anchors: in a parent 200 wide, with max
// at 1 and pivot 0.5, raising min from 0 to 1 moves the reference 100 to the right.
void RectTransform::SetAnchorMin(Vector2 v) {
    EnsureLaidOut();
    Vector2 a = anchoredPosition();
    anchorMin_ = v;
    Apply(a);
}

void RectTransform::SetAnchorMax(Vector2 v) {
    EnsureLaidOut();
    Vector2 a = anchoredPosition();
    anchorMax_ = v;
    Apply(a);
}

// Sets both anchors under one Apply, so children are not laid out for a state with only one of
// them moved.
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    EnsureLaidOut();
    Vector2 a = anchoredPosition();
    anchorMin_ = min;
    anchorMax_ = max;
    Apply(a);
}

// The anchored position stays and the box shifts around it: at width 100, going from pivot 0.5 to
// 0 turns -50..50 into 0..100.
void RectTransform::SetPivot(Vector2 v) {
    EnsureLaidOut();
    Vector2 a = anchoredPosition();
    pivot_ = v;
    Apply(a);
}

void RectTransform::SetSizeDelta(Vector2 v) {
    EnsureLaidOut();
    Vector2 a = anchoredPosition();
    sizeDelta_ = v;
    Apply(a);
}

// Distance of the lower-left corner from the lower-left anchor: size delta -20, pivot 0.5 and
// anchored 0 give 10, an inset.
Vector2 RectTransform::offsetMin() const {
    EnsureLaidOut();
    Vector2 a = anchoredPosition();
    return {a.x - sizeDelta_.x * pivot_.x, a.y - sizeDelta_.y * pivot_.y};
}

Vector2 RectTransform::offsetMax() const {
    EnsureLaidOut();
    Vector2 a = anchoredPosition();
    return {a.x + sizeDelta_.x * (1 - pivot_.x), a.y + sizeDelta_.y * (1 - pivot_.y)};
}

// Moves one corner and holds the opposite one. With delta 100, pivot 0.5 and anchored 0, going
// from -50 to -40 gives delta 90 and anchored 5, so offsetMax stays 5 + 45 = 50.
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 shift = v - offsetMin();
    Vector2 a = anchoredPosition();
    sizeDelta_ = sizeDelta_ - shift;
    Apply({a.x + shift.x * (1 - pivot_.x), a.y + shift.y * (1 - pivot_.y)});
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 shift = v - offsetMax();
    Vector2 a = anchoredPosition();
    sizeDelta_ = sizeDelta_ + shift;
    Apply({a.x + shift.x * pivot_.x, a.y + shift.y * pivot_.y});
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    EnsureLaidOut();
    Rect p = ParentRect();
    Vector2 d = sizeDelta_;
    // Solves rect() for the delta: a width of 150 in a parent 200 wide with anchors 0 to 1 needs
    // -50.
    if (axis == Axis::Horizontal)
        d.x = size - p.width * (anchorMax_.x - anchorMin_.x);
    else
        d.y = size - p.height * (anchorMax_.y - anchorMin_.y);
    SetSizeDelta(d);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const bool vertical = edge == Edge::Top || edge == Edge::Bottom;
    const bool farEdge = edge == Edge::Top || edge == Edge::Right;
    const float at = farEdge ? 1.0f : 0.0f;
    auto along = [vertical](Vector2& v) -> float& { return vertical ? v.y : v.x; };
    Vector2 min = anchorMin_, max = anchorMax_, delta = sizeDelta_, pivot = pivot_;
    // With both anchors on one edge the parent adds nothing to the size, so the delta is the size
    // itself; the other axis keeps its values.
    along(min) = at;
    along(max) = at;
    SetAnchors(min, max);
    along(delta) = size;
    SetSizeDelta(delta);
    Vector2 position = anchoredPosition();
    // For inset 10, size 40 and pivot 0.5 the position is 30 from a near edge and -30 from a far
    // one.
    along(position) = farEdge ? -inset - size * (1 - along(pivot)) : inset + size * along(pivot);
    SetAnchoredPosition(position);
}

// Worked out afresh up the chain of parents, with the pivot at the origin: width 100 and pivot
// 0.25 span -25 to 75.
Rect RectTransform::rect() const {
    Rect p = ParentRect();
    float w = p.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
    float h = p.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
    return {-pivot_.x * w, -pivot_.y * h, w, h};
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0},
            Vector3{r.xMax(), r.yMax(), 0}, Vector3{r.xMax(), r.yMin(), 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    EnsureLaidOut();
    auto corners = GetLocalCorners();
    for (auto& c : corners) c = TransformPoint(c);
    return corners;
}

bool RectTransform::ContainsWorldPoint(Vector3 world) const {
    EnsureLaidOut();
    // Tested in local space, so rotation and scale are accounted for; depth is ignored.
    Vector3 local = InverseTransformPoint(world);
    return rect().Contains({local.x, local.y});
}

}  // namespace platform::ui
