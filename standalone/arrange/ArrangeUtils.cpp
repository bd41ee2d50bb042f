/*
 * Measures scene objects as world boxes and moves them along one axis at a time by comparing those
 * boxes. GetObjectBounds measures one object, GetBounds joins it with its descendants, and
 * GetSelectionBounds joins a whole selection. Align and the distribute methods turn the boxes into
 * offsets and apply them to the transforms directly. No state is kept between calls, so each
 * operation measures the scene as the previous one left it.
 */
#include "standalone/arrange/ArrangeUtils.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/MeshFilter.h"
#include "platform/scene/SpriteRenderer.h"

namespace standalone {

using platform::Bounds;
using platform::GameObject;
using platform::Transform;
using platform::Vector3;

namespace {

Vector3 Min(Vector3 a, Vector3 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}
Vector3 Max(Vector3 a, Vector3 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}
Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// The world box of the object's renderer: a mesh's, else a sprite's (flat, at the
// object's depth); none without a renderer.
std::optional<Bounds> RendererBounds(GameObject& object) {
    if (auto* mesh = object.GetComponent<platform::MeshRenderer>()) return mesh->bounds();
    if (auto* sprite = object.GetComponent<platform::SpriteRenderer>()) {
        const platform::Rect r = sprite->bounds();
        const float z = Transform::Of(object).position().z;
        return Bounds({r.center().x, r.center().y, z}, {r.width, r.height, 0});
    }
    return std::nullopt;
}

// Tells which objects may take part in a joined box. An object without a rectangle or renderer
// would add its bare position and stretch the box towards an empty group node.
bool HasBox(GameObject& object) {
    return platform::ui::RectTransform::Find(object) ||
           object.GetComponent<platform::MeshRenderer>() ||
           object.GetComponent<platform::SpriteRenderer>();
}

// Walks the object itself and then its descendants at any depth.
void CollectBoxed(GameObject& object, std::vector<GameObject*>& out) {
    if (HasBox(object)) out.push_back(&object);
    for (std::size_t i = 0; i < object.childCount(); ++i) CollectBoxed(*object.child(i), out);
}

}  // namespace

// --- geometry

float ArrangeUtils::GetAxisValue(Vector3 v, Axis axis) {
    return axis == Axis::X ? v.x : axis == Axis::Y ? v.y : v.z;
}

void ArrangeUtils::SetAxisValue(Vector3& v, Axis axis, float value) {
    (axis == Axis::X ? v.x : axis == Axis::Y ? v.y : v.z) = value;
}

std::array<Axis, 2> ArrangeUtils::OtherAxes(Axis axis) {
    if (axis == Axis::X) return {Axis::Y, Axis::Z};
    if (axis == Axis::Y) return {Axis::X, Axis::Z};
    return {Axis::X, Axis::Y};
}

// The order of the two axes does not matter. Whatever is neither X with Z nor Y with Z falls
// through to Z.
Axis ArrangeUtils::ThirdAxis(Axis a, Axis b) {
    auto pair = [&](Axis p, Axis q) { return (a == p && b == q) || (a == q && b == p); };
    if (pair(Axis::X, Axis::Z)) return Axis::Y;
    if (pair(Axis::Y, Axis::Z)) return Axis::X;
    return Axis::Z;
}

Vector3 ArrangeUtils::AxisVector(float value, Axis axis) {
    const Vector3 unit = axis == Axis::X   ? Vector3::right()
                         : axis == Axis::Y ? Vector3::up()
                                           : Vector3::forward();
    return unit * value;
}

// Keeps one component and zeroes the others: (3, 4, 5) along Y gives (0, 4, 0).
Vector3 ArrangeUtils::AxisVector(Vector3 v, Axis axis) {
    return AxisVector(GetAxisValue(v, axis), axis);
}

// The sign is not reported: (0, -1, 0) gives Y, just as (0, 1, 0) does. A zero vector passes the
// first test and also gives Y. When the result is false, axis is left untouched.
bool ArrangeUtils::IsAxisAligned(Vector3 v, Axis& axis) {
    if (v.x == 0 && v.z == 0) {
        axis = Axis::Y;
        return true;
    }
    if (v.y == 0 && v.z == 0) {
        axis = Axis::X;
        return true;
    }
    if (v.x == 0 && v.y == 0) {
        axis = Axis::Z;
        return true;
    }
    return false;
}

// Works per component, so the result may mix several vectors: (1, 5, 0) and (3, 2, 0) give (3, 5,
// 0). An empty list returns the seed itself.
Vector3 ArrangeUtils::MaxComponents(const std::vector<Vector3>& vectors) {
    Vector3 out = kMinSeed;
    for (const Vector3& v : vectors) out = Max(out, v);
    return out;
}

// A null entry counts as size zero here, whereas GetSelectionBounds dereferences its entries
// unchecked.
Vector3 ArrangeUtils::MaxSize(const Selection& objects) {
    std::vector<Vector3> sizes;
    for (Transform* t : objects)
        sizes.push_back(t ? GetBounds(*t, true, BoundsMode::BOUNDING_BOX).size() : Vector3::zero());
    return MaxComponents(sizes);
}

// --- boxes

Bounds ArrangeUtils::GetObjectBounds(const Transform& transform, BoundsMode mode) {
    GameObject& object = transform.gameObject();
    const Vector3 position = transform.position();
    if (const auto* rect = platform::ui::RectTransform::Find(object)) {
        if (mode == BoundsMode::PIVOT) return Bounds(position, {});
        // A user-interface element keeps its whole rectangle, in CENTER mode too.
        const platform::Rect r = rect->rect();
        const Vector3 center = rect->TransformPoint({r.center().x, r.center().y, 0});
        // Subtracting the transformed origin removes the position and leaves the extent alone. A
        // mirrored element can give a negative extent, such as (-20, 4, 0), which Abs turns into
        // the size (20, 4, 0).
        const Vector3 size =
            rect->TransformPoint({r.width, r.height, 0}) - rect->TransformPoint({0, 0, 0});
        return Bounds(center, Abs(size));
    }
    if (mode == BoundsMode::PIVOT) return Bounds(position, {});
    auto box = RendererBounds(object);
    // Without a renderer the object counts as a point at its position.
    if (!box) return Bounds(position, {});
    if (mode == BoundsMode::CENTER) return Bounds(box->center, {});
    return *box;
}

Bounds ArrangeUtils::GetBounds(const Transform& transform, bool includeChildren, BoundsMode mode) {
    GameObject& object = transform.gameObject();
    // A childless object is measured directly, so it gets a box even if it has neither rectangle
    // nor renderer.
    if (!includeChildren || object.childCount() == 0) return GetObjectBounds(transform, mode);
    std::vector<GameObject*> boxed;
    CollectBoxed(object, boxed);
    if (boxed.empty()) return Bounds(transform.position(), {});
    // The low corner starts at the high seed and the high corner at the low seed, so the first box
    // replaces both.
    Vector3 lo = kMaxSeed, hi = kMinSeed;
    for (GameObject* o : boxed) {
        // The mode applies to each object before joining. In CENTER mode two renderers centred at
        // x 0 and 4 give a box 4 wide, whatever their own widths.
        const Bounds b = GetObjectBounds(Transform::Of(*o), mode);
        lo = Min(lo, b.min());
        hi = Max(hi, b.max());
    }
    return Bounds::MinMax(lo, hi);
}

// An empty selection would return the bare seeds, so GetReference and
// RadialArraySettings::UpdateCenter test for that before calling.
Bounds ArrangeUtils::GetSelectionBounds(const Selection& objects, bool includeChildren,
                                        BoundsMode mode) {
    Vector3 lo = kMaxSeed, hi = kMinSeed;
    for (Transform* t : objects) {
        const Bounds b = GetBounds(*t, includeChildren, mode);
        lo = Min(lo, b.min());
        hi = Max(hi, b.max());
    }
    return Bounds::MinMax(lo, hi);
}

Vector3 ArrangeUtils::GetBoundPoint(const Bounds& box, Bound bound) {
    if (bound == Bound::MIN) return box.min();
    if (bound == Bound::MAX) return box.max();
    return box.center;
}

platform::ui::Canvas* ArrangeUtils::GetRootCanvas(const GameObject& object) {
    // The outermost of the canvases at and above the object.
    platform::ui::Canvas* root = nullptr;
    // The climb does not stop at the first canvas, since a later hit lies higher up and must
    // replace it.
    for (const GameObject* o = &object; o; o = o->parent())
        if (auto* canvas = o->GetComponent<platform::ui::Canvas>()) root = canvas;
    return root;
}

Bounds ArrangeUtils::GetCanvasBounds(const Selection& objects) {
    Vector3 lo = kMaxSeed, hi = kMinSeed;
    bool any = false;
    for (Transform* t : objects) {
        platform::ui::Canvas* canvas = GetRootCanvas(t->gameObject());
        // Objects under no canvas are passed over. If that leaves none, the default box returned
        // below tells GetReference to look elsewhere.
        if (!canvas) continue;
        const auto& rect = platform::ui::RectTransform::Of(canvas->gameObject());
        const Vector3 p = rect.position();
        const platform::Vector2 half = rect.sizeDelta() / 2;
        lo = Min(lo, {p.x - half.x, p.y - half.y, p.z});
        hi = Max(hi, {p.x + half.x, p.y + half.y, p.z});
        any = true;
    }
    return any ? Bounds::MinMax(lo, hi) : Bounds();
}

Bounds ArrangeUtils::GetCanvasBounds(const platform::ui::Canvas& canvas) {
    const auto& rect = platform::ui::RectTransform::Of(canvas.gameObject());
    return Bounds(rect.position(), {rect.sizeDelta().x, rect.sizeDelta().y, 0});
}

Transform* ArrangeUtils::GetReferenceObject(const Selection& objects, RelativeTo relativeTo,
                                            Axis axis, bool includeChildren) {
    if (objects.empty()) return nullptr;
    switch (relativeTo) {
        case RelativeTo::LAST_SELECTED:
            return objects.back();
        case RelativeTo::FIRST_SELECTED:
            return objects.front();
        case RelativeTo::BIGGEST_OBJECT:
        case RelativeTo::SMALLEST_OBJECT: {
            const bool biggest = relativeTo == RelativeTo::BIGGEST_OBJECT;
            float best = biggest ? kLowest : kHighest;
            Transform* chosen = nullptr;
            for (Transform* t : objects) {
                const float size = GetAxisValue(
                    GetBounds(*t, includeChildren, BoundsMode::BOUNDING_BOX).size(), axis);
                // The comparison is strict, so among equal sizes the object selected earliest
                // wins.
                if (biggest ? size > best : size < best) {
                    best = size;
                    chosen = t;
                }
            }
            return chosen;
        }
        default:
            return nullptr;
    }
}

// Picks what the others are measured against, in this order: a single object, the canvas, the
// selection's own box. The first of the pair is null unless a single object was chosen. The box is
// the full bounding box whatever mode is passed.
std::pair<Transform*, Bounds> ArrangeUtils::GetReference(const Selection& objects,
                                                         RelativeTo relativeTo, Axis axis,
                                                         bool includeChildren,
                                                         BoundsMode /*mode*/) {
    if (objects.empty()) return {nullptr, Bounds()};
    Transform* reference = GetReferenceObject(objects, relativeTo, axis, true);
    if (reference)
        return {reference, GetBounds(*reference, includeChildren, BoundsMode::BOUNDING_BOX)};
    if (relativeTo == RelativeTo::CANVAS) {
        const Bounds canvas = GetCanvasBounds(objects);
        // A zero size means no usable canvas was found, and the selection's box is used instead.
        if (canvas.size() != Vector3::zero()) return {nullptr, canvas};
    }
    return {nullptr, GetSelectionBounds(objects, true, BoundsMode::BOUNDING_BOX)};
}

// --- hierarchy order

std::vector<int> ArrangeUtils::GetHierarchyPath(const Transform& object) {
    std::vector<int> path;
    // Sibling indexes are collected from the object upwards and then reversed, so that paths
    // compare from the root down.
    for (const GameObject* o = &object.gameObject(); o; o = o->parent())
        path.push_back(o->siblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
}

// Compares the paths like words in a dictionary. [0, 1, 5] comes before [0, 2] because 1 is less
// than 2 at the second level. A parent [0, 2] comes before its child [0, 2, 1], since a path that
// runs out first answers -1.
int ArrangeUtils::CompareHierarchy(const Transform& a, const Transform& b) {
    const std::vector<int> pa = GetHierarchyPath(a), pb = GetHierarchyPath(b);
    for (std::size_t i = 0; i < pa.size(); ++i) {
        if (i >= pb.size()) return 1;
        if (pa[i] != pb[i]) return pa[i] < pb[i] ? -1 : 1;
    }
    return -1;
}

Selection ArrangeUtils::SortByHierarchy(const Selection& objects) {
    Selection sorted = objects;
    // The comparison answers -1 for an object against itself; only distinct objects ask it.
    std::stable_sort(sorted.begin(), sorted.end(), [](Transform* a, Transform* b) {
        return a != b && CompareHierarchy(*a, *b) < 0;
    });
    return sorted;
}

// --- align and distribute

void ArrangeUtils::Align(const Selection& objects, RelativeTo relativeTo, Axis axis, Bound bound,
                         bool outside, bool includeChildren, BoundsMode mode) {
    // CENTER has no opposite side to place an object against, so it does nothing together with
    // outside.
    if (objects.empty() || (bound == Bound::CENTER && outside)) return;
    // The box is measured once, before anything moves, so the target stays fixed through the loop.
    const auto [reference, box] = GetReference(objects, relativeTo, axis, includeChildren, mode);
    Bound targetBound = bound;
    // Outside puts the object's bound against the opposite one of the reference. With a reference
    // from 0 to 10 and an object from 20 to 24, MIN moves the object to 0..4, and MIN with outside
    // moves it to 10..14.
    if (outside) targetBound = bound == Bound::MIN ? Bound::MAX : Bound::MIN;
    const float target = GetAxisValue(GetBoundPoint(box, targetBound), axis);
    for (Transform* t : objects) {
        if (t == reference && relativeTo != RelativeTo::SELECTION) continue;
        const float point =
            GetAxisValue(GetBoundPoint(GetBounds(*t, includeChildren, mode), bound), axis);
        Vector3 position = t->position();
        const float offset = target - point;
        SetAxisValue(position, axis, GetAxisValue(position, axis) + offset);
        t->SetPosition(position);
        // Moving the reference's parent carried the reference along; it keeps its place.
        if (reference && reference->parent() == t) reference->Translate(AxisVector(-offset, axis));
    }
}

// Spaces the chosen bound evenly between the two outermost objects, which stay in place. Bounds at
// 0, 2 and 10 give a step of 5, so the middle object moves by 3.
void ArrangeUtils::Distribute(const Selection& objects, Axis axis, Bound bound) {
    // Fewer than two objects would make the divisor of step zero.
    if (objects.size() < 2) return;
    auto point = [&](Transform* t) {
        return GetAxisValue(GetBoundPoint(GetBounds(*t, true, BoundsMode::BOUNDING_BOX), bound),
                            axis);
    };
    std::vector<std::pair<float, Transform*>> sorted;
    // The points are stored with their objects because the offsets are worked out from the places
    // held before the first move.
    for (Transform* t : objects) sorted.push_back({point(t), t});
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    const float first = sorted.front().first, last = sorted.back().first;
    const float step = (last - first) / static_cast<float>(sorted.size() - 1);
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        const float offset = first + step * static_cast<float>(i) - sorted[i].first;
        sorted[i].second->Translate(AxisVector(offset, axis));
    }
}

// Evens out the empty space between boxes instead of the distance between their bounds. Boxes at
// 0..2, 3..5 and 10..12 span 12 and fill 6, which leaves two gaps of 3. The middle box belongs at
// 5, so amount 1 moves it by 2 and amount 0.5 by 1.
void ArrangeUtils::DistributeGaps(const Selection& objects, Axis axis, float amount) {
    const std::size_t n = objects.size();
    if (n < 2) return;
    const Bounds selection =
        GetReference(objects, RelativeTo::SELECTION, axis, true, BoundsMode::BOUNDING_BOX).second;
    std::vector<std::pair<Bounds, Transform*>> sorted;
    float sizes = 0;
    for (Transform* t : objects) {
        sorted.push_back({GetBounds(*t, true, BoundsMode::BOUNDING_BOX), t});
        sizes += GetAxisValue(sorted.back().first.size(), axis);
    }
    std::stable_sort(sorted.begin(), sorted.end(), [&](const auto& a, const auto& b) {
        return GetAxisValue(a.first.center, axis) < GetAxisValue(b.first.center, axis);
    });
    // The gap is negative when the boxes together are longer than the selection; they then overlap
    // by equal amounts at full strength.
    const float gap = (GetAxisValue(selection.size(), axis) - sizes) / static_cast<float>(n - 1);
    const float t = std::clamp(amount, 0.0f, 1.0f);
    float cursor =
        GetAxisValue(selection.min(), axis) + GetAxisValue(sorted.front().first.size(), axis) + gap;
    // The first and last boxes in centre order are skipped, so two objects never move.
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const Bounds& box = sorted[i].first;
        sorted[i].second->Translate(AxisVector(t * (cursor - GetAxisValue(box.min(), axis)), axis));
        // The cursor advances by the full layout even when t moves a box part of the way, so a
        // partial move does not shift the targets after it.
        cursor += gap + GetAxisValue(box.size(), axis);
    }
}

// The axes are handled one after another, each with its own sorting by centre, so the order of
// objects may differ between them.
void ArrangeUtils::DistributeGaps(const Selection& objects, const GapSettings& settings) {
    if (settings.x.distribute) DistributeGaps(objects, Axis::X, settings.x.amount);
    if (settings.y.distribute) DistributeGaps(objects, Axis::Y, settings.y.amount);
    if (settings.z.distribute) DistributeGaps(objects, Axis::Z, settings.z.amount);
}

// Each object takes the place of the next in order, and the last takes the first's. With A, B and
// C at 1, 2 and 3, A goes to 2, B to 3 and C to 1.
void ArrangeUtils::CyclePositions(const Selection& objects, SortOrder sortOrder) {
    if (objects.size() < 2) return;
    const Selection order =
        sortOrder == SortOrder::HIERARCHY_ORDER ? SortByHierarchy(objects) : objects;
    // Saved up front because the loop's first step overwrites this position.
    const Vector3 first = order.front()->position();
    for (std::size_t i = 0; i + 1 < order.size(); ++i)
        order[i]->SetPosition(order[i + 1]->position());
    order.back()->SetPosition(first);
}

}  // namespace standalone
