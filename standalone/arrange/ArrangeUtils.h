#pragma once
// Moves, turns and scales sets of scene objects: alignment, distribution, gap
// equalising, grids, radial arrays, progressions, randomising and placement on
// the surfaces below. Everything works in world space on the objects given (the
// selection, in order), changes them in place and keeps no state of its own.
//
// Sizes and points come from axis-aligned boxes. An object's box comes from its
// user-interface rectangle when it has one, else from its renderer (sprite or
// mesh), else it is its position with size 0.

#include <array>
#include <map>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/core/Random.h"
#include "platform/scene/Bounds.h"
#include "platform/scene/Quaternion.h"
#include "platform/scene/Transform.h"
#include "platform/scene/Vector3.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "standalone/arrange/ArrangeEnums.h"
#include "standalone/arrange/ArrangeSettings.h"

namespace standalone {

using Selection = std::vector<platform::Transform*>;

struct ArrangeUtils {
    // Seeds of the min and max folds: the lowest and the highest float.
    static constexpr float kLowest = -3.4028235e38f;
    static constexpr float kHighest = 3.4028235e38f;
    static constexpr platform::Vector3 kMinSeed{kLowest, kLowest, kLowest};
    static constexpr platform::Vector3 kMaxSeed{kHighest, kHighest, kHighest};

    // --- geometry
    static float GetAxisValue(platform::Vector3 v, Axis axis);
    static void SetAxisValue(platform::Vector3& v, Axis axis, float value);
    static std::array<Axis, 2> OtherAxes(Axis axis);
    static Axis ThirdAxis(Axis a, Axis b);
    static platform::Vector3 AxisVector(float value, Axis axis);
    static platform::Vector3 AxisVector(platform::Vector3 v, Axis axis);
    static bool IsAxisAligned(platform::Vector3 v, Axis& axis);
    static platform::Vector3 MaxComponents(const std::vector<platform::Vector3>& vectors);
    static platform::Vector3 MaxSize(const Selection& objects);

    // --- boxes
    static platform::Bounds GetObjectBounds(const platform::Transform& transform, BoundsMode mode);
    static platform::Bounds GetBounds(const platform::Transform& transform, bool includeChildren,
                                      BoundsMode mode);
    static platform::Bounds GetSelectionBounds(const Selection& objects, bool includeChildren,
                                               BoundsMode mode);
    static platform::Vector3 GetBoundPoint(const platform::Bounds& box, Bound bound);
    static platform::ui::Canvas* GetRootCanvas(const platform::GameObject& object);
    static platform::Bounds GetCanvasBounds(const Selection& objects);
    static platform::Bounds GetCanvasBounds(const platform::ui::Canvas& canvas);
    static platform::Transform* GetReferenceObject(const Selection& objects, RelativeTo relativeTo,
                                                   Axis axis, bool includeChildren);
    static std::pair<platform::Transform*, platform::Bounds> GetReference(const Selection& objects,
                                                                          RelativeTo relativeTo,
                                                                          Axis axis,
                                                                          bool includeChildren,
                                                                          BoundsMode mode);

    // --- hierarchy order
    static std::vector<int> GetHierarchyPath(const platform::Transform& object);
    static int CompareHierarchy(const platform::Transform& a, const platform::Transform& b);
    static Selection SortByHierarchy(const Selection& objects);

    // --- align and distribute
    static void Align(const Selection& objects, RelativeTo relativeTo, Axis axis, Bound bound,
                      bool outside, bool includeChildren, BoundsMode mode);
    static void Distribute(const Selection& objects, Axis axis, Bound bound);
    static void DistributeGaps(const Selection& objects, Axis axis, float amount);
    static void DistributeGaps(const Selection& objects, const GapSettings& settings);
    static void CyclePositions(const Selection& objects, SortOrder sortOrder);

    // --- grid
    using CellKey = std::tuple<int, int, int>;
    // The working record of one grid arrangement.
    struct ArrangeData {
        ArrangeSettings* data = nullptr;
        std::map<CellKey, platform::Transform*> objDictionary;
        platform::Vector3 ArrangementSize;
        platform::Vector3 spacing;
        platform::Vector3 firstCellCenter;
        std::vector<float> cellSizesX, cellSizesY, cellSizesZ;

        std::vector<float>& cellSizes(Axis axis) {
            return axis == Axis::X ? cellSizesX : axis == Axis::Y ? cellSizesY : cellSizesZ;
        }
    };
    // The most cells a grid may have. Placing by position looks at every cell for every
    // object, and the cell sizes are kept per index, so a grid past this is refused
    // (false, with a logged error) rather than left to run out of memory or time.
    static constexpr long long kMaxCells = 1'000'000;
    static bool Arrange(const Selection& objects, ArrangeSettings& settings);
    static std::map<CellKey, platform::Transform*> AssignCellsByOrder(
        const Selection& objects, const ArrangeSettings& settings);
    static std::map<CellKey, platform::Transform*> AssignCellsByPosition(
        const Selection& objects, const ArrangeSettings& settings,
        const platform::Bounds& reference);
    static int NextIndex(int index, int direction, int count);
    static bool IsLastIndex(int index, int direction, int count);

    // --- radial array
    static void RadialArray(const Selection& objects, RadialArraySettings& settings);
    static float EllipseRadius(platform::Vector2 radius, float degrees);
    static platform::Vector3 RadialPosition(platform::Vector3 center,
                                            platform::Vector3 rotationAxis, float radius,
                                            float degrees);
    static void OrientToCenter(platform::Transform& transform, const RadialArraySettings& settings);
    static platform::Quaternion LookAtDirection(platform::Vector3 axis,
                                                platform::Vector3 direction);
    // The smallest turn that takes direction `from` to direction `to`.
    static platform::Quaternion FromToRotation(platform::Vector3 from, platform::Vector3 to);

    // --- progressions and chance
    static void IncrementPosition(const Selection& objects, const IncrementSettings& settings,
                                  bool orient, platform::Vector3 orientationAxis);
    static void IncrementRotation(const Selection& objects, const IncrementSettings& settings);
    static void RandomizePosition(const Selection& objects, const RandomizeSettings& settings,
                                  platform::Random& random = platform::Random::Shared());
    static void RandomizeScale(const Selection& objects, const RandomizeSettings& settings,
                               bool separateAxes,
                               platform::Random& random = platform::Random::Shared());

    // --- surfaces
    static bool PlaceOnSurface(const Selection& objects, const PlaceOnSurfaceSettings& settings);
    static bool PlaceOnSurface(platform::Transform& transform,
                               const PlaceOnSurfaceSettings& settings);
    // The mesh vertices (world space) that stick out furthest along dir.
    static std::vector<platform::Vector3> GetProjectionVertices(
        const platform::Transform& transform, platform::Vector3 dir);
};

}  // namespace standalone
