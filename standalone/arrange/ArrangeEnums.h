/*
 * Names the choices the arranging code and its settings records switch on: axes, bounds,
 * references, box modes, orders and shapes.
 */
#pragma once
// The vocabulary of the arranging operations.

namespace standalone {

enum class Axis { X = 0, Y = 1, Z = 2 };
enum class Bound { MIN = 0, CENTER = 1, MAX = 2 };
// SELECTION and CANVAS stand for no single object: ArrangeUtils::GetReferenceObject returns null
// for them, and GetReference measures a box instead.
enum class RelativeTo {
    LAST_SELECTED = 0,
    FIRST_SELECTED = 1,
    BIGGEST_OBJECT = 2,
    SMALLEST_OBJECT = 3,
    SELECTION = 4,
    CANVAS = 5
};
enum class BoundsMode { BOUNDING_BOX = 0, CENTER = 1, PIVOT = 2 };
enum class SortBy { SELECTION = 0, POSITION = 1, HIERARCHY = 2 };
enum class CellSizeType { BIGGEST_OBJECT_PER_GROUP = 0, BIGGEST_OBJECT = 1, CUSTOM = 2 };
enum class RotateAround {
    SELECTION_CENTER = 0,
    TRANSFORM_POSITION = 1,
    OBJECT_BOUNDS_CENTER = 2,
    CUSTOM_POSITION = 3
};
enum class RadialShape { CIRCLE = 0, CIRCULAR_SPIRAL = 1, ELLIPSE = 2, ELLIPTICAL_SPIRAL = 3 };
enum class IncrementMode { CONSTANT_DELTA = 0, CURVE = 1, OBJECT_SIZE = 2 };
enum class SortOrder { SELECTION_ORDER = 0, HIERARCHY_ORDER = 1 };

}  // namespace standalone
