#pragma once
// The settings records of the arranging operations, with the defaults of the
// layout panel. Only these records carry state between operations.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Object.h"
#include "platform/scene/AnimationCurve.h"
#include "platform/scene/LayerMask.h"
#include "platform/scene/Rect.h"
#include "platform/scene/Transform.h"
#include "platform/scene/Vector2.h"
#include "platform/scene/Vector3.h"
#include "standalone/arrange/ArrangeEnums.h"
#include "standalone/arrange/Range.h"

namespace standalone {

struct GapAxisSettings {
    bool distribute = true;
    float amount = 0.1f;
};

struct GapSettings {
    GapAxisSettings x, y, z;
};

struct ArrangeAxisSettings {
    bool axisEnabled = true;
    int direction = 1;  // +1 or -1
    int priority = 0;
    int cellCount = 1;
    CellSizeType cellSizeType = CellSizeType::BIGGEST_OBJECT;
    float cellSize = 0;
    Bound alignment = Bound::CENTER;
    float spacing = 0;
    bool fitToParent = false;
};

struct ArrangeSettings {
    ArrangeAxisSettings x{.priority = 0};
    ArrangeAxisSettings y{.priority = 1};
    ArrangeAxisSettings z{.priority = 2};
    SortBy sortBy = SortBy::POSITION;
    std::vector<Axis> axisPriority{Axis::X, Axis::Y, Axis::Z};
    BoundsMode boundsMode = BoundsMode::BOUNDING_BOX;
    RelativeTo relativeTo = RelativeTo::SELECTION;

    ArrangeAxisSettings& of(Axis axis) { return axis == Axis::X ? x : axis == Axis::Y ? y : z; }
    const ArrangeAxisSettings& of(Axis axis) const {
        return axis == Axis::X ? x : axis == Axis::Y ? y : z;
    }
    // Keeps the enabled axes' priorities within their number and moves the axis to
    // its priority's place in the fill order.
    void SetPriority(Axis axis);
};

struct RadialArraySettings {
    SortOrder sortOrder = SortOrder::SELECTION_ORDER;
    RotateAround rotateAround = RotateAround::SELECTION_CENTER;
    platform::Handle<platform::Transform> centerTransform;
    platform::Vector3 center;
    platform::Vector3 rotationAxis = platform::Vector3::forward();
    RadialShape shape = RadialShape::CIRCLE;
    platform::Vector2 startRadius{1, 1};
    platform::Vector2 endRadius{1, 1};
    float firstAngle = 0;  // degrees
    float maxAngle = 360;  // degrees
    bool orientToRadius = false;
    platform::Vector3 orientDirection = platform::Vector3::right();
    platform::Vector3 parallelAxis = platform::Vector3::up();
    bool overwriteX = true, overwriteY = true, overwriteZ = true;
    bool lastSpotEmpty = false;

    // The centre from the centre transform, for the modes that follow one.
    void UpdateCenter();
    // The centre of the objects (their centres' box), for SELECTION_CENTER.
    void UpdateCenter(const std::vector<platform::Transform*>& objects);
};

struct IncrementAxisSettings {
    float constantDelta = 0;
    platform::AnimationCurve curve = platform::AnimationCurve::Constant(0, 1, 0);
    float curveMin = 0;
    float curveHeight = 0;
    platform::Rect curveRange{0, 0, 1, 1};
    bool axisEnabled = true;
};

struct IncrementSettings {
    SortOrder sortOrder = SortOrder::HIERARCHY_ORDER;
    IncrementMode mode = IncrementMode::CONSTANT_DELTA;
    IncrementAxisSettings x, y, z;

    // Each curve range's top becomes curveMin + curveHeight; new minima, when they
    // differ from the current ones, move each curveMin and range bottom first.
    void UpdateCurveRanges(std::optional<platform::Vector3> minima = std::nullopt);
};

struct RandomAxisSettings {
    bool randomize = true;
    Range range{-1, 1};
};

struct RandomizeSettings {
    RandomAxisSettings x, y, z;
    float multiplier = 1;
};

enum class ProjectionSpace { Self, World };

struct PlaceOnSurfaceSettings {
    ProjectionSpace projectionSpace = ProjectionSpace::Self;
    platform::Vector3 projectionDirection{0, -1, 0};
    bool rotateToSurface = true;
    platform::Vector3 objectAxis{0, -1, 0};
    float surfaceDistance = 0;
    std::uint32_t layerMask = platform::LayerMask::kEverything;
};

}  // namespace standalone
