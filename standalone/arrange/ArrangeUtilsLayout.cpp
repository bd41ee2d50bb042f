// The grid, the radial array, progressions, randomising and surface placement.
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <set>

#include "platform/core/Log.h"
#include "platform/scene/MeshFilter.h"
#include "platform/scene/Physics.h"
#include "standalone/arrange/ArrangeUtils.h"

namespace standalone {

using platform::Bounds;
using platform::GameObject;
using platform::Quaternion;
using platform::Transform;
using platform::Vector2;
using platform::Vector3;

namespace {

constexpr Axis kAxes[3] = {Axis::X, Axis::Y, Axis::Z};
constexpr float kDegToRad = 0.017453292f;
constexpr float kRadToDeg = 57.29578f;

// The result indexes three-element arrays below, so the Axis values must run from 0 to 2.
int AxisIndex(Axis a) { return static_cast<int>(a); }
// Anything that is neither X nor Y is taken as Z. The reference lets callers step one index of a
// key in place.
int& KeyIndex(ArrangeUtils::CellKey& key, Axis a) {
    return a == Axis::X ? std::get<0>(key) : a == Axis::Y ? std::get<1>(key) : std::get<2>(key);
}
int KeyIndex(const ArrangeUtils::CellKey& key, Axis a) {
    return a == Axis::X ? std::get<0>(key) : a == Axis::Y ? std::get<1>(key) : std::get<2>(key);
}
float Get(Vector3 v, Axis a) { return ArrangeUtils::GetAxisValue(v, a); }
void Set(Vector3& v, Axis a, float value) { ArrangeUtils::SetAxisValue(v, a, value); }

// The object counts as below itself, so one call covers both the object and its descendants.
bool IsBelow(const GameObject& object, const GameObject& ancestor) {
    return &object == &ancestor || object.IsChildOf(&ancestor);
}

}  // namespace

// --- grid

int ArrangeUtils::NextIndex(int index, int direction, int count) {
    // Past the end in the direction of travel the index wraps to the start. With 4 cells, +1 takes
    // 3 to 0 and -1 takes 0 to 3.
    if (IsLastIndex(index, direction, count)) return direction <= 0 ? count - 1 : 0;
    return index + direction;
}

// "Last" follows the direction of travel: going down, the last index is 0.
bool ArrangeUtils::IsLastIndex(int index, int direction, int count) {
    return direction >= 0 ? index == count - 1 : index == 0;
}

// Gives each object one cell, in the order of the list. The axis with the lowest priority number
// moves fastest. On a 3 x 2 x 1 grid with priorities x 0, y 1, z 2 and all directions +1, the
// objects land on (0,0,0), (1,0,0), (2,0,0), (0,1,0) and so on. With more objects than cells the
// odometer would come round and replace earlier entries, so the caller must check the count first,
// as Arrange does.
std::map<ArrangeUtils::CellKey, Transform*> ArrangeUtils::AssignCellsByOrder(
    const Selection& objects, const ArrangeSettings& settings) {
    std::vector<Axis> order(kAxes, kAxes + 3);
    // The sort is stable, so axes with equal priority keep the order X, Y, Z.
    std::stable_sort(order.begin(), order.end(), [&](Axis a, Axis b) {
        return settings.of(a).priority < settings.of(b).priority;
    });
    CellKey cell{0, 0, 0};
    for (Axis a : kAxes) {
        const ArrangeAxisSettings& s = settings.of(a);
        // An axis that runs downwards starts from its highest index.
        KeyIndex(cell, a) = s.direction >= 0 ? 0 : s.cellCount - 1;
    }
    std::map<CellKey, Transform*> cells;
    for (Transform* t : objects) {
        cells[cell] = t;
        // Advance like an odometer in priority order.
        for (Axis a : order) {
            const ArrangeAxisSettings& s = settings.of(a);
            int& index = KeyIndex(cell, a);
            // Must be read before the index moves, because the test is on the old index.
            const bool wraps = IsLastIndex(index, s.direction, s.cellCount);
            index = NextIndex(index, s.direction, s.cellCount);
            // Without a wrap there is no carry, so the slower axes stay where they are.
            if (!wraps) break;
        }
    }
    return cells;
}

// Matches objects to cells by distance, in rounds. In each round every unplaced object names its
// nearest free cell, and each named cell keeps the nearest object that named it; the losers try
// again among the cells still free. At least one object is placed per round, so the loop ends. The
// cells used here are equal boxes that serve for matching; Arrange works out the final sizes and
// centres itself.
std::map<ArrangeUtils::CellKey, Transform*> ArrangeUtils::AssignCellsByPosition(
    const Selection& objects, const ArrangeSettings& settings, const Bounds& reference) {
    std::vector<Bounds> boxes;
    for (Transform* t : objects) boxes.push_back(GetBounds(*t, true, BoundsMode::BOUNDING_BOX));

    Vector3 cellSize;
    for (Axis a : kAxes) {
        const ArrangeAxisSettings& s = settings.of(a);
        float size = 0;
        if (s.cellSizeType == CellSizeType::CUSTOM) {
            size = s.cellSize;
        } else if (s.cellSizeType == CellSizeType::BIGGEST_OBJECT) {
            // Starts from the lowest float so that the first box replaces it whatever its size.
            size = kLowest;
            for (const Bounds& b : boxes) size = std::max(size, Get(b.size(), a));
        } else {
            for (const Bounds& b : boxes) size += Get(b.size(), a);
            // Needs at least one object, or this divides by zero. Arrange turns away selections of
            // fewer than two.
            size /= static_cast<float>(boxes.size());
        }
        Set(cellSize, a, size);
    }

    struct Cell {
        CellKey key;
        Bounds box;
    };
    std::vector<Cell> freeCells;
    for (int k = 0; k < settings.z.cellCount; ++k)
        for (int j = 0; j < settings.y.cellCount; ++j)
            for (int i = 0; i < settings.x.cellCount; ++i) {
                // The cells lie edge to edge from the reference box's minimum corner. With a cell
                // size of 2, index 3 starts 6 units from it.
                const Vector3 min =
                    reference.min() + Vector3::Scale(cellSize, {float(i), float(j), float(k)});
                freeCells.push_back({{i, j, k}, Bounds::MinMax(min, min + cellSize)});
            }

    // Holds indices into objects and boxes, not pointers, so that both lists can be read with the
    // same number.
    std::vector<std::size_t> remaining(objects.size());
    for (std::size_t i = 0; i < remaining.size(); ++i) remaining[i] = i;
    std::map<CellKey, Transform*> cells;
    while (!remaining.empty() && !freeCells.empty()) {
        // Every remaining object names the free cell nearest to it ...
        std::map<std::size_t, std::vector<std::size_t>> pickers;  // cell -> objects
        // Sized for all objects and indexed by object number. In each round the entries of the
        // objects still remaining are filled, and no others are read.
        std::vector<float> minDistance(objects.size()), centreDistance(objects.size());
        for (std::size_t o : remaining) {
            std::size_t best = 0;
            float bestMin = std::numeric_limits<float>::max(), bestCentre = bestMin;
            for (std::size_t c = 0; c < freeCells.size(); ++c) {
                const float dMin = (freeCells[c].box.min() - boxes[o].min()).sqrMagnitude();
                const float dCentre = (freeCells[c].box.center - boxes[o].center).sqrMagnitude();
                // Nearness is judged by the minimum corners, and the centres decide when those are
                // equally far. Squared distances give the same order as real ones and save the
                // square root.
                if (dMin < bestMin || (dMin == bestMin && dCentre < bestCentre)) {
                    best = c;
                    bestMin = dMin;
                    bestCentre = dCentre;
                }
            }
            pickers[best].push_back(o);
            minDistance[o] = bestMin;
            centreDistance[o] = bestCentre;
        }
        // ... and each named cell takes the nearest of those that named it.
        std::vector<std::size_t> takenCells, placed;
        for (auto& [c, candidates] : pickers) {
            // The comparisons below are strict, so on a full tie the object that comes first in
            // the list keeps the cell.
            std::size_t winner = candidates.front();
            for (std::size_t o : candidates)
                if (minDistance[o] < minDistance[winner] ||
                    (minDistance[o] == minDistance[winner] &&
                     centreDistance[o] < centreDistance[winner]))
                    winner = o;
            cells[freeCells[c].key] = objects[winner];
            takenCells.push_back(c);
            placed.push_back(winner);
        }
        // Runs after all the cells have chosen, so that every object in this round was judged
        // against the same set of free cells.
        std::erase_if(remaining, [&](std::size_t o) {
            return std::count(placed.begin(), placed.end(), o) > 0;
        });
        // Erases from the highest index down, so the indices still to be erased stay valid. With 2
        // and 5 taken, erasing 2 first would move cell 5 to index 4.
        std::sort(takenCells.rbegin(), takenCells.rend());
        for (std::size_t c : takenCells)
            freeCells.erase(freeCells.begin() + static_cast<std::ptrdiff_t>(c));
    }
    return cells;
}

// Lays the objects out on a grid: check the settings, give each object a cell, size the cells,
// find the cell centres, then move each object into its cell. Returns false with nothing moved
// when the settings or the number of objects do not fit. The settings are also an output: when
// there are fewer objects than cells, the cell counts are written back reduced.
bool ArrangeUtils::Arrange(const Selection& input, ArrangeSettings& settings) {
    const std::size_t n = input.size();
    // A count below one would size the cells from a negative length, and a step other
    // than one cell either way would walk past the grid's ends.
    for (Axis a : kAxes) {
        const ArrangeAxisSettings& s = settings.of(a);
        const char* name = a == Axis::X ? "x" : a == Axis::Y ? "y" : "z";
        if (s.cellCount < 1) {
            platform::Log::Error(std::string("Arrange: the ") + name + " axis has " +
                                 std::to_string(s.cellCount) + " cells; a grid needs at least 1");
            return false;
        }
        if (s.direction != 1 && s.direction != -1) {
            platform::Log::Error(std::string("Arrange: the ") + name + " axis runs in direction " +
                                 std::to_string(s.direction) + "; a grid needs +1 or -1");
            return false;
        }
    }
    // Multiplied one axis at a time and stopped past the limit, so no count can overflow.
    long long cells = 1;
    for (Axis a : kAxes) {
        cells *= settings.of(a).cellCount;
        // Checked after each factor: the product is at most kMaxCells before the next
        // multiplication, and that times the largest int still fits a long long.
        if (cells > kMaxCells) {
            platform::Log::Error("Arrange: a grid of " + std::to_string(settings.x.cellCount) + " x " +
                                 std::to_string(settings.y.cellCount) + " x " +
                                 std::to_string(settings.z.cellCount) + " cells is past the limit of " +
                                 std::to_string(kMaxCells));
            return false;
        }
    }
    // Refused without a logged error: fewer than two objects, or more objects than cells. The
    // steps below rely on both, for the averages and for every object finding a cell.
    if (n < 2 || cells < static_cast<long long>(n)) return false;
    const Selection objects = settings.sortBy == SortBy::HIERARCHY ? SortByHierarchy(input) : input;
    // Read before anything moves, because FIRST_SELECTED anchors the grid here.
    const Vector3 first = objects.front()->position();
    const BoundsMode mode = settings.boundsMode;

    Bounds reference;
    // In PIVOT mode the reference box is built from the settings and centred on the average
    // position. 4 cells of 2 with a spacing of 1 give a length of 4 * 2 + 3 * 1 = 11.
    if (mode == BoundsMode::PIVOT) {
        Vector3 size, average;
        for (Axis a : kAxes) {
            const ArrangeAxisSettings& s = settings.of(a);
            Set(size, a, s.cellSize * float(s.cellCount) + s.spacing * float(s.cellCount - 1));
        }
        for (Transform* t : objects) average += t->position();
        reference = Bounds(average / static_cast<float>(n), size);
    } else {
        reference = GetSelectionBounds(objects, true, mode);
    }
    // The point the grid is centred on unless it is anchored to the first object. It is a copy, so
    // changing it below leaves the reference box as it was.
    Vector3 c = reference.center;

    ArrangeData grid;
    grid.data = &settings;
    if (settings.sortBy == SortBy::POSITION) {
        if (mode == BoundsMode::BOUNDING_BOX) {
            // On axes with CUSTOM cells the grid is centred on the box around the objects' centres
            // instead of the box around their full extents, so one large object at the edge does
            // not pull it aside.
            const Vector3 centres = GetSelectionBounds(objects, true, BoundsMode::CENTER).center;
            for (Axis a : kAxes)
                if (settings.of(a).cellSizeType == CellSizeType::CUSTOM) Set(c, a, Get(centres, a));
        }
        grid.objDictionary = AssignCellsByPosition(objects, settings, reference);
    } else {
        grid.objDictionary = AssignCellsByOrder(objects, settings);
    }

    // Fewer objects than cells: the grid shrinks to what is used.
    if (static_cast<long long>(n) < cells)
        for (Axis a : kAxes) {
            // The highest index in use, plus one, becomes the new count. 5 objects placed by order
            // on 4 x 4 x 1, x fastest and both directions +1, fill a row of four and one cell of
            // the next, so the grid becomes 4 x 2 x 1. This must come before the cell sizes, whose
            // lists take their length from cellCount.
            int used = 0;
            for (const auto& [key, t] : grid.objDictionary) used = std::max(used, KeyIndex(key, a));
            settings.of(a).cellCount = used + 1;
        }

    // Measured once, before any object moves, for working out the cell sizes.
    std::map<const Transform*, Bounds> boxes;
    for (Transform* t : objects) boxes[t] = GetBounds(*t, true, mode);
    float largest[3] = {0, 0, 0};
    for (const auto& [t, b] : boxes)
        for (Axis a : kAxes)
            largest[AxisIndex(a)] = std::max(largest[AxisIndex(a)], Get(b.size(), a));

    // Cell sizes per index along each axis, and the arrangement's length.
    for (Axis a : kAxes) {
        const ArrangeAxisSettings& s = settings.of(a);
        std::vector<float>& sizes = grid.cellSizes(a);
        // For cells that are not CUSTOM, kLowest marks an index that has no object yet; the fill
        // below looks for exactly this value.
        sizes.assign(static_cast<std::size_t>(s.cellCount),
                     s.cellSizeType == CellSizeType::CUSTOM ? s.cellSize : kLowest);
        if (s.cellSizeType != CellSizeType::CUSTOM) {
            // Each index gets the width of the widest object that shares it, so columns and rows
            // can differ in size.
            for (const auto& [key, t] : grid.objDictionary) {
                float& size = sizes[static_cast<std::size_t>(KeyIndex(key, a))];
                size = std::max(size, Get(boxes[t].size(), a));
            }
            // An index no object landed on is as wide as the widest object.
            for (float& size : sizes)
                if (size == kLowest) size = largest[AxisIndex(a)];
        }
        // There is one gap fewer than there are cells. Sizes 2, 3 and 1 with a spacing of 0.5 give
        // 6 + 1 = 7.
        float total = s.spacing * float(s.cellCount - 1);
        for (float size : sizes) total += size;
        Set(grid.ArrangementSize, a, total);
    }

    for (Axis a : kAxes) {
        const ArrangeAxisSettings& s = settings.of(a);
        // Unless anchored to the first object, the first cell's centre is half the length back
        // from the grid's centre and half a cell forward again, both along the direction of
        // travel. With centre 0, length 7 and a first cell of 2, direction +1 gives -3.5 + 1 =
        // -2.5 and direction -1 gives 2.5.
        const float value = settings.relativeTo == RelativeTo::FIRST_SELECTED
                                ? Get(first, a)
                                : Get(c, a) -
                                      Get(grid.ArrangementSize, a) * float(s.direction) / 2 +
                                      grid.cellSizes(a).front() * float(s.direction) / 2;
        Set(grid.firstCellCenter, a, value);
        Set(grid.spacing, a, s.spacing);
    }

    // A grid inside a user-interface parent can spread over its rectangle.
    if (settings.x.fitToParent || settings.y.fitToParent) {
        // Climbs from the object in cell (0,0,0) to the nearest ancestor that holds all the
        // objects. If that cell is empty, or no ancestor has a rectangle, the fitting is skipped
        // and the values above stand.
        GameObject* parent = nullptr;
        if (auto it = grid.objDictionary.find({0, 0, 0}); it != grid.objDictionary.end())
            parent = it->second->gameObject().parent();
        for (; parent; parent = parent->parent()) {
            bool all = true;
            for (Transform* t : objects) all = all && t->gameObject().IsChildOf(parent);
            if (all) break;
        }
        const platform::ui::RectTransform* rect =
            parent ? platform::ui::RectTransform::Find(*parent) : nullptr;
        if (rect)
            for (Axis a : {Axis::X, Axis::Y}) {
                ArrangeAxisSettings& s = settings.of(a);
                if (!s.fitToParent) continue;
                // The rectangle's own units are turned into world units here, since the grid's
                // lengths and centres are in world space.
                const float scale = Get(rect->lossyScale(), a);
                const float rectSize =
                    (a == Axis::X ? rect->rect().width : rect->rect().height) * scale;
                const float sizeDelta =
                    (a == Axis::X ? rect->sizeDelta().x : rect->sizeDelta().y) * scale;
                // One cell plus one spacing comes to rectSize / cellCount, so the cells divide the
                // rectangle evenly. With rectSize and sizeDelta both 100, an arrangement length of
                // 80 and 4 cells, the spacing is 5 and the cell 20, a step of 25.
                const float spacing =
                    (sizeDelta - Get(grid.ArrangementSize, a)) / float(s.cellCount);
                const float cell = rectSize / float(s.cellCount) - spacing;
                for (float& size : grid.cellSizes(a)) size = cell;
                Set(grid.spacing, a, spacing);
                Set(grid.ArrangementSize, a,
                    cell * float(s.cellCount) + spacing * float(s.cellCount - 1));
                // Half a spacing from the rectangle's edge, so the cells sit centred in it;
                // MIN and MAX alignment then push them flush to that side.
                const platform::Rect r = rect->rect();
                const Vector3 centre = rect->TransformPoint({r.center().x, r.center().y, 0});
                // Continuing with those numbers and direction +1, the first centre is 50 - 2.5 -
                // 10 = 37.5 below the rectangle's centre, so the cell begins 2.5 inside the edge.
                // MIN then takes off another 2.5 and puts it on the edge.
                float start =
                    Get(centre, a) + (-rectSize / 2 + spacing / 2 + cell / 2) * float(s.direction);
                if (s.alignment == Bound::MAX) start += spacing / 2;
                if (s.alignment == Bound::MIN) start -= spacing / 2;
                Set(grid.firstCellCenter, a, start);
            }
    }

    for (Axis a : kAxes) {
        const ArrangeAxisSettings& s = settings.of(a);
        if (s.cellSizeType != CellSizeType::CUSTOM) continue;
        // Moves the first centre by half a cell so that the value found so far becomes the cell's
        // edge on the aligned side. With MIN, a value of 10 and a width of 4, the centre goes to
        // 12 and the cell spans 10 to 14.
        const float half = grid.cellSizes(a).front() / 2;
        if (s.alignment == Bound::MAX)
            Set(grid.firstCellCenter, a, Get(grid.firstCellCenter, a) - half);
        if (s.alignment == Bound::MIN)
            Set(grid.firstCellCenter, a, Get(grid.firstCellCenter, a) + half);
    }

    // Cell centres along each axis.
    std::vector<float> centres[3];
    for (Axis a : kAxes) {
        const ArrangeAxisSettings& s = settings.of(a);
        const std::vector<float>& sizes = grid.cellSizes(a);
        std::vector<float>& out = centres[AxisIndex(a)];
        out.push_back(Get(grid.firstCellCenter, a));
        // Neighbouring centres are half of each cell plus the spacing apart: sizes 2 and 3 with a
        // spacing of 0.5 give 1 + 1.5 + 0.5 = 3. The loop starts from the second cell because the
        // first centre is already known.
        for (std::size_t i = 1; i < sizes.size(); ++i)
            out.push_back(out.back() + (sizes[i] / 2 + sizes[i - 1] / 2 + Get(grid.spacing, a)) *
                                           float(s.direction));
    }

    for (const auto& [key, t] : grid.objDictionary) {
        Vector3 cellCentre, cellSize;
        for (Axis a : kAxes) {
            const auto i = static_cast<std::size_t>(KeyIndex(key, a));
            Set(cellCentre, a, centres[AxisIndex(a)][i]);
            Set(cellSize, a, grid.cellSizes(a)[i]);
        }
        const Bounds cell(cellCentre, cellSize);
        // Measured again rather than taken from boxes: moving a selected parent carries its
        // selected children along, which makes their earlier boxes stale.
        const Bounds box = GetBounds(*t, true, mode);
        Vector3 move;
        for (Axis a : kAxes) {
            const ArrangeAxisSettings& s = settings.of(a);
            // The same point of the cell and of the object's box are brought together, for
            // instance both minimum sides. A disabled axis adds no movement.
            if (s.axisEnabled)
                Set(move, a,
                    Get(GetBoundPoint(cell, s.alignment), a) -
                        Get(GetBoundPoint(box, s.alignment), a));
        }
        t->Translate(move);
    }

    if (mode == BoundsMode::BOUNDING_BOX && (settings.x.cellSizeType == CellSizeType::CUSTOM ||
                                             settings.z.cellSizeType == CellSizeType::CUSTOM)) {
        const Vector3 shift =
            c - GetSelectionBounds(objects, true, BoundsMode::BOUNDING_BOX).center;
        for (Transform* t : objects) t->Translate(shift);
    }
    return true;
}

// --- radial array

float ArrangeUtils::EllipseRadius(Vector2 r, float degrees) {
    // A circle needs no trigonometry, and returning here also avoids 0 / 0 when both radii are
    // zero.
    if (r.x == r.y) return r.x;
    const float theta = degrees * kDegToRad;
    const float s = std::sin(theta), co = std::cos(theta);
    // The polar form of an ellipse around its centre. With radii 4 and 2, 0 degrees gives 8 / 2 =
    // 4 and 90 degrees gives 8 / 4 = 2.
    return r.x * r.y / std::sqrt(r.x * r.x * s * s + r.y * r.y * co * co);
}

// Finds the point at the given angle by turning a start direction about the rotation axis. The
// start is picked by the signs of the axis so that, for an axis along X, Y or Z, it is square to
// it and the point lies a full radius from the centre.
Vector3 ArrangeUtils::RadialPosition(Vector3 center, Vector3 rotationAxis, float radius,
                                     float degrees) {
    Vector3 start = Vector3::right();
    if (rotationAxis.x > 0 || rotationAxis.y < 0)
        start = Vector3::forward();
    else if (rotationAxis.x < 0 || rotationAxis.z > 0)
        start = Vector3::up();
    const Vector3 direction = Quaternion::AngleAxis(degrees, rotationAxis) * start;
    return center + direction * radius;
}

// Turns about the cross product of the two directions by the angle between them. Lengths do not
// matter, because both are normalised first; a zero direction gives no turn.
Quaternion ArrangeUtils::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = from.normalized(), b = to.normalized();
    if (a == Vector3::zero() || b == Vector3::zero()) return Quaternion::identity();
    // Rounding can push the product of two unit vectors just past 1, and acos would then return
    // NaN.
    const float dot = std::clamp(Vector3::Dot(a, b), -1.0f, 1.0f);
    Vector3 axis = Vector3::Cross(a, b);
    // A vanishing cross product means the directions are parallel or opposite, and it gives no
    // usable axis. The sign of the dot product tells the two cases apart.
    if (axis.magnitude() < 1e-6f) {
        if (dot > 0) return Quaternion::identity();
        // Opposite: half a turn about any axis square to both.
        axis = Vector3::Cross(a, Vector3::right());
        // The first try fails when the direction itself runs along right; up is then square to it.
        if (axis.magnitude() < 1e-6f) axis = Vector3::Cross(a, Vector3::up());
        return Quaternion::AngleAxis(180, axis);
    }
    return Quaternion::AngleAxis(std::acos(dot) * kRadToDeg, axis);
}

// The axis is taken as it lies in an unrotated object, so the result is a whole rotation to set,
// not a turn to add to the present one.
Quaternion ArrangeUtils::LookAtDirection(Vector3 axis, Vector3 direction) {
    return FromToRotation(axis, direction);
}

void ArrangeUtils::OrientToCenter(Transform& transform, const RadialArraySettings& settings) {
    // Replaces whatever rotation the object had, bringing its parallel axis onto the array's
    // rotation axis. The next line reads the orient direction through this new rotation, so the
    // order matters.
    transform.SetRotation(FromToRotation(settings.parallelAxis, settings.rotationAxis));
    const Vector3 d = transform.TransformDirection(settings.orientDirection);
    const Vector3 v = settings.center - transform.position();
    // An object sitting on the centre has no direction to face, so it keeps the rotation just set.
    // When the centre lies exactly behind it, the half turn below is made about the array's
    // rotation axis, because the axis FromToRotation picks for opposite directions could tip the
    // object out of the array's plane.
    if (d.normalized() == Vector3::zero() || v.normalized() == Vector3::zero()) return;
    // The turn that takes the orient direction onto the way to the centre.
    const Quaternion turn = Vector3::Cross(d, v).magnitude() < 1e-6f && Vector3::Dot(d, v) < 0
                                ? Quaternion::AngleAxis(180, settings.rotationAxis)
                                : FromToRotation(d, v);
    // The turn was worked out from world directions, so it goes on the left, after the rotation
    // already set.
    transform.SetRotation(turn * transform.rotation());
}

// Walks the objects along an arc while the angle and both radii change in even steps, so different
// start and end radii give a spiral.
void ArrangeUtils::RadialArray(const Selection& input, RadialArraySettings& settings) {
    const Selection objects =
        settings.sortOrder == SortOrder::HIERARCHY_ORDER ? SortByHierarchy(input) : input;
    // Comes first because every target position below, and the orientation, read the centre.
    settings.UpdateCenter();
    const std::size_t n = objects.size();
    Vector2 r = settings.startRadius;
    float theta = settings.firstAngle;
    // A single object would otherwise divide by zero; it is placed at the first angle and the
    // start radius.
    const float steps = n > 1 ? float(n - 1) : 1.0f;
    const Vector2 radiusStep = (settings.endRadius - settings.startRadius) / steps;
    // With lastSpotEmpty the angle is shared among n steps instead of n - 1. Four objects over 360
    // degrees then stand at 0, 90, 180 and 270; without it the step is 120 and the fourth lands on
    // the first.
    const float angleStep = settings.lastSpotEmpty
                                ? settings.maxAngle / float(std::max<std::size_t>(n, 1))
                                : settings.maxAngle / steps;
    for (Transform* t : objects) {
        const float radius = EllipseRadius(r, theta);
        const Vector3 target =
            RadialPosition(settings.center, settings.rotationAxis, radius, theta);
        // Axes that are not overwritten keep the object's own coordinate.
        Vector3 position = t->position();
        if (settings.overwriteX) position.x = target.x;
        if (settings.overwriteY) position.y = target.y;
        if (settings.overwriteZ) position.z = target.z;
        t->SetPosition(position);
        // Must follow the new position, because OrientToCenter works out the way to the centre
        // from it.
        if (settings.orientToRadius) {
            t->SetRotation(Quaternion::identity());
            OrientToCenter(*t, settings);
        }
        r += radiusStep;
        theta += angleStep;
    }
}

// --- progressions

void ArrangeUtils::IncrementPosition(const Selection& input, const IncrementSettings& settings,
                                     bool orient, Vector3 orientationAxis) {
    // Places the objects along a path with a cursor that runs one step ahead: after each object is
    // placed, the cursor moves on for the next. Fewer than two objects are left alone, which also
    // keeps n - 1 from being zero.
    const std::size_t n = input.size();
    if (n < 2) return;
    const Selection objects =
        settings.sortOrder == SortOrder::HIERARCHY_ORDER ? SortByHierarchy(input) : input;
    const IncrementAxisSettings* axes[3] = {&settings.x, &settings.y, &settings.z};
    const Vector3 start = objects.front()->position();
    Vector3 cursor = start;
    float t = 0;
    for (std::size_t i = 0; i < n; ++i) {
        Transform* object = objects[i];
        const Bounds box = GetBounds(*object, true, BoundsMode::BOUNDING_BOX);
        // The offset from the object's position to the middle of its box, needed because the two
        // need not coincide.
        const Vector3 off = box.center - object->position();
        const Vector3 size = box.size();
        // In this mode the cursor stands on the far side of the previous box, and this moves it to
        // where the object's position must be for its box to begin there. The first object stays
        // at the start. With widths 2 and 4, positions in the middle of the boxes and a start at
        // 0, the cursor goes to 1 and then 3, so the second box spans 1 to 5 and touches the
        // first.
        if (settings.mode == IncrementMode::OBJECT_SIZE && i > 0) cursor += size / 2 - off;

        Vector3 position = object->position();
        for (Axis a : kAxes)
            if (axes[AxisIndex(a)]->axisEnabled) Set(position, a, Get(cursor, a));
        object->SetPosition(position);
        // Raised before the curve is read, because that value is for the next object. Of five
        // objects, the second gets the curve at 0.25 and the fifth at 1.
        t += 1.0f / float(n - 1);

        if (settings.mode == IncrementMode::CONSTANT_DELTA) {
            cursor +=
                {settings.x.constantDelta, settings.y.constantDelta, settings.z.constantDelta};
        } else if (settings.mode == IncrementMode::CURVE) {
            Vector3 offset;
            for (Axis a : kAxes)
                if (axes[AxisIndex(a)]->axisEnabled)
                    Set(offset, a, axes[AxisIndex(a)]->curve.Evaluate(t));
            // Measured from the start and not from the last cursor, so the curve gives total
            // offsets, not steps.
            cursor = start + offset;
        } else {
            // Moves from the object's position to the far side of its box, where the next box
            // begins.
            cursor += off + size / 2;
        }

        if (!orient) continue;
        // In this mode the cursor holds a box side, not the next position, so an object can be
        // turned only after its successor is placed. The last has no successor and copies the
        // rotation of the one before it.
        if (settings.mode == IncrementMode::OBJECT_SIZE) {
            if (i > 0) {
                Transform* previous = objects[i - 1];
                previous->SetRotation(
                    LookAtDirection(orientationAxis, object->position() - previous->position()));
            }
            if (i == n - 1) object->SetEulerAngles(objects[i - 1]->eulerAngles());
        } else {
            // In the other modes the cursor already stands where the next object goes, so the
            // object is turned towards it. The last one faces the spot a further object would
            // take.
            object->SetRotation(LookAtDirection(orientationAxis, cursor - object->position()));
        }
    }
}

void ArrangeUtils::IncrementRotation(const Selection& input, const IncrementSettings& settings) {
    // The same scheme for Euler angles, starting from those of the first object. Enabled axes are
    // overwritten and the others keep the object's own angle.
    const std::size_t n = input.size();
    if (n < 2) return;
    const Selection objects =
        settings.sortOrder == SortOrder::HIERARCHY_ORDER ? SortByHierarchy(input) : input;
    const IncrementAxisSettings* axes[3] = {&settings.x, &settings.y, &settings.z};
    const Vector3 first = objects.front()->eulerAngles();
    Vector3 angles = first;
    float t = 0;
    for (Transform* object : objects) {
        if (settings.mode == IncrementMode::CURVE) {
            // The curve is read before t is raised, since it serves the current object: the first
            // gets the value at 0. The offsets are added to the first object's angles, so they do
            // not add up from one object to the next.
            angles = first + Vector3{settings.x.curve.Evaluate(t), settings.y.curve.Evaluate(t),
                                     settings.z.curve.Evaluate(t)};
            t += 1.0f / float(n - 1);
        }
        Vector3 own = object->eulerAngles();
        for (Axis a : kAxes)
            if (axes[AxisIndex(a)]->axisEnabled) Set(own, a, Get(angles, a));
        object->SetEulerAngles(own);
        // Added after the object is set, so the first keeps its angles and the third is two deltas
        // on.
        if (settings.mode == IncrementMode::CONSTANT_DELTA)
            angles +=
                {settings.x.constantDelta, settings.y.constantDelta, settings.z.constantDelta};
    }
}

// --- chance

void ArrangeUtils::RandomizePosition(const Selection& objects, const RandomizeSettings& settings,
                                     platform::Random& random) {
    // Each object gets its own random offset from where it stands, so running this again moves the
    // objects further. An axis that is not randomised draws no number from the generator.
    for (Transform* t : objects) {
        Vector3 delta;
        if (settings.x.randomize)
            delta.x = settings.x.range.randomValue(random) * settings.multiplier;
        if (settings.y.randomize)
            delta.y = settings.y.range.randomValue(random) * settings.multiplier;
        if (settings.z.randomize)
            delta.z = settings.z.range.randomValue(random) * settings.multiplier;
        t->SetPosition(t->position() + delta);
    }
}

// Adds a random amount to the local scale instead of multiplying it: a scale of 1 and a drawn
// value of 0.5 give 1.5.
void ArrangeUtils::RandomizeScale(const Selection& objects, const RandomizeSettings& settings,
                                  bool separateAxes, platform::Random& random) {
    for (Transform* t : objects) {
        Vector3 delta;
        if (separateAxes) {
            if (settings.x.randomize)
                delta.x = settings.x.range.randomValue(random) * settings.multiplier;
            if (settings.y.randomize)
                delta.y = settings.y.range.randomValue(random) * settings.multiplier;
            if (settings.z.randomize)
                delta.z = settings.z.range.randomValue(random) * settings.multiplier;
        } else {
            // One draw from the x range serves all three axes, and the per-axis randomize flags
            // are not consulted. As the amount is added, uneven scales change their proportions:
            // (1, 2, 1) plus 0.5 is (1.5, 2.5, 1.5).
            const float value = settings.x.range.randomValue(random) * settings.multiplier;
            delta = {value, value, value};
        }
        t->SetLocalScale(t->localScale() + delta);
    }
}

// --- surfaces

std::vector<Vector3> ArrangeUtils::GetProjectionVertices(const Transform& transform, Vector3 dir) {
    // Scans every vertex of the object and its children once, keeping those that tie for the
    // furthest. The result is empty when there are no meshes.
    const Vector3 unit = dir.normalized();
    const Vector3 centre = GetBounds(transform, true, BoundsMode::BOUNDING_BOX).center;
    std::vector<Vector3> best;
    float bestValue = kLowest;
    for (platform::MeshFilter* filter :
         transform.gameObject().GetComponentsInChildren<platform::MeshFilter>(true)) {
        if (!filter->mesh()) continue;
        // Vertices are stored in the space of the object that holds the mesh, so each must go
        // through that object's transform and not the root's.
        const Transform& owner = Transform::Of(filter->gameObject());
        for (const Vector3& local : filter->mesh()->vertices) {
            const Vector3 world = owner.TransformPoint(local);
            const float along = Vector3::Dot(world - centre, unit);
            // A square that keeps its sign, so the order of the distances is unchanged. The
            // tolerance of 0.001 below applies to this square: for vertices about 1 unit out it
            // allows roughly 0.0005 units.
            const float value = along * std::fabs(along);
            if (value > bestValue + 0.001f) {
                best = {world};
                bestValue = value;
            } else if (std::fabs(value - bestValue) <= 0.001f &&
                       std::find(best.begin(), best.end(), world) == best.end()) {
                // A mesh often repeats a corner once per face. Leaving out the repeats gives a
                // cube with a level base four points, not twelve, and keeps repeats from weighting
                // the averages in PlaceOnSurface.
                best.push_back(world);
                bestValue = std::max(bestValue, value);
            }
        }
    }
    return best;
}

namespace {

// The nearest hit along dir from behind origin that is not the object itself or below it.
std::optional<platform::RaycastHit> CastToSurface(const Transform& object, Vector3 origin,
                                                  Vector3 dir, float reach,
                                                  std::uint32_t layerMask) {
    // Starting behind the origin lets the ray find a surface that the object already touches or
    // has sunk into. Hit distances therefore count from that earlier start. The first hit that
    // qualifies is returned, so the result depends on RaycastAll listing hits nearest first.
    for (const platform::RaycastHit& hit : platform::Physics::RaycastAll(
             origin - dir * reach, dir, platform::Physics::kInfinity, layerMask))
        if (!IsBelow(hit.collider->gameObject(), object.gameObject())) return hit;
    return std::nullopt;
}

}  // namespace

// Moves one object along the projection direction until its foremost vertices meet a surface,
// turning it to fit if asked. When nothing is hit, the old position and rotation are put back and
// the result is false.
bool ArrangeUtils::PlaceOnSurface(Transform& transform, const PlaceOnSurfaceSettings& settings) {
    Vector3 dir = settings.projectionDirection;
    // Resolved before any turning, so a direction in the object's own space means the one it had
    // on entry.
    if (settings.projectionSpace == ProjectionSpace::Self) dir = transform.TransformDirection(dir);
    dir = dir.normalized();
    const Vector3 savedPosition = transform.position();
    const Quaternion savedRotation = transform.rotation();
    // Returns false itself, so a failing path can undo and leave in one statement.
    auto restore = [&] {
        transform.SetPosition(savedPosition);
        transform.SetRotation(savedRotation);
        return false;
    };

    if (settings.rotateToSurface) {
        // Points the object's axis along the projection first, so that the vertices picked below
        // are those of the side that will face the surface.
        const Vector3 axis = transform.TransformDirection(settings.objectAxis).normalized();
        const Vector3 cross = Vector3::Cross(axis, dir);
        if (cross.magnitude() > 1e-6f) {
            transform.SetRotation(FromToRotation(axis, dir) * transform.rotation());
        } else if (Vector3::Dot(axis, dir) < 0) {
            // The axis points exactly away, so a half turn is needed about a direction square to
            // it: forward for an axis along Y, right for Z, up for X.
            const Vector3 about = settings.objectAxis.y != 0
                                      ? transform.TransformDirection(Vector3::forward())
                                  : settings.objectAxis.z != 0 ? transform.right()
                                                               : transform.up();
            transform.SetRotation(Quaternion::AngleAxis(180, about) * transform.rotation());
        }
    }

    // Measured after the turn, because that changes the axis-aligned box. Ten times the longest
    // side is how far behind each vertex the rays start.
    const Vector3 size = GetBounds(transform, true, BoundsMode::BOUNDING_BOX).size();
    const float reach = std::max({size.x, size.y, size.z}) * 10;
    const bool hasMeshes =
        !transform.gameObject().GetComponentsInChildren<platform::MeshFilter>(true).empty();
    // With no meshes there are no vertices to test, so the object's own position is cast and put
    // on the hit point.
    if (!hasMeshes) {
        auto hit = CastToSurface(transform, transform.position(), dir, reach, settings.layerMask);
        if (!hit) return restore();
        transform.SetPosition(hit->point);
        return true;
    }

    struct Contact {
        Vector3 vertex;
        platform::RaycastHit hit;
    };
    std::vector<Contact> contacts;
    float best = std::numeric_limits<float>::max();
    for (const Vector3& vertex : GetProjectionVertices(transform, dir)) {
        auto hit = CastToSurface(transform, vertex, dir, reach, settings.layerMask);
        if (!hit) continue;
        // A vertex whose way to the surface is clearly shorter makes the earlier contacts void,
        // since it touches first. Those within 0.001 of the shortest are kept together.
        if (hit->distance < best - 0.001f) {
            contacts.clear();
            best = hit->distance;
        }
        if (std::fabs(hit->distance - best) <= 0.001f) contacts.push_back({vertex, *hit});
    }
    if (contacts.empty()) return restore();

    // Averaging the contacts treats several corners that touch together as one point: a box over
    // level ground is set down by the middle of its base. The averaged normal need not have length
    // 1, which does no harm because FromToRotation normalises it.
    Vector3 vertex, point, normal;
    for (const Contact& c : contacts) {
        vertex += c.vertex;
        point += c.hit.point;
        normal += c.hit.normal;
    }
    const float count = static_cast<float>(contacts.size());
    vertex = vertex / count;
    point = point / count;
    normal = normal / count;

    if (settings.rotateToSurface) {
        // Turn about the contact point so that the object's axis goes into the surface.
        const Vector3 down = -transform.TransformDirection(settings.objectAxis).normalized();
        if (Vector3::Cross(down, normal).magnitude() > 1e-6f) {
            const Quaternion turn = FromToRotation(down, normal);
            // Turning the offset along with the object keeps the contact vertex still while the
            // rest swings around it.
            const Vector3 offset = transform.position() - vertex;
            transform.SetRotation(turn * transform.rotation());
            transform.SetPosition(vertex + turn * offset);
        }
    }
    // Worked out again after the turn, which has moved the object's position. The vertex ends on
    // the hit point, drawn back by surfaceDistance. Projecting straight down with distance 0.1,
    // the position at height 4, the vertex at 3 and the ground at 0, the new height is 0 + 1 + 0.1
    // = 1.1 and the vertex hangs at 0.1.
    const Vector3 offset = vertex - transform.position();
    transform.SetPosition(point - offset - dir * settings.surfaceDistance);
    return true;
}

// Places the objects one by one while all of them, children included, sit on the ignore-raycast
// layer, so that a layer mask without that layer cannot make them land on each other. Stops at the
// first object that finds no surface and returns false; those placed before it stay moved. An
// empty selection returns true.
bool ArrangeUtils::PlaceOnSurface(const Selection& objects,
                                  const PlaceOnSurfaceSettings& settings) {
    const int ignore = platform::LayerMask::kIgnoreRaycast;
    std::map<GameObject*, int> layers;
    std::vector<GameObject*> order;
    auto hide = [&](auto& self, GameObject& o) -> void {
        // Records a layer on the first visit only. When a parent and its child are both selected,
        // the child is visited twice, and by the second time its layer is already the temporary
        // one.
        if (layers.emplace(&o, o.layer()).second) order.push_back(&o);
        o.SetLayer(ignore);
        for (std::size_t i = 0; i < o.childCount(); ++i) self(self, *o.child(i));
    };
    for (Transform* t : objects) hide(hide, t->gameObject());
    bool placed = true;
    for (Transform* t : objects) {
        if (!placed) break;
        placed = PlaceOnSurface(*t, settings);
    }
    // Reached on success and on failure alike, so each object gets its own layer back.
    for (GameObject* o : order) o->SetLayer(layers[o]);
    return placed;
}

}  // namespace standalone
