/*
 * Converts an axis direction between an index from 0 to 5, an axis with a sign, and a unit vector.
 * The index links the forms: vector() packs axis and sign into it to look up the table, and
 * FromVector searches the same table and builds its answer from the key.
 */
#include "standalone/arrange/SignedAxis.h"

namespace standalone {

SignedAxis::SignedAxis(int index) {
    switch (index) {
        case RIGHT:
            _axis = Axis::X, _sign = 1;
            break;
        case LEFT:
            _axis = Axis::X, _sign = -1;
            break;
        case UP:
            _axis = Axis::Y, _sign = 1;
            break;
        case DOWN:
            _axis = Axis::Y, _sign = -1;
            break;
        case FORWARD:
            _axis = Axis::Z, _sign = 1;
            break;
        default:
            _axis = Axis::Z, _sign = -1;
            break;
    }
}

SignedAxis::SignedAxis(Axis axis) : _axis(axis), _sign(1) {}

const std::map<int, platform::Vector3>& SignedAxis::_dictionary() {
    static const std::map<int, platform::Vector3> directions = {
        {RIGHT, {1, 0, 0}}, {LEFT, {-1, 0, 0}},   {UP, {0, 1, 0}},
        {DOWN, {0, -1, 0}}, {FORWARD, {0, 0, 1}}, {BACK, {0, 0, -1}},
    };
    return directions;
}

std::optional<SignedAxis> SignedAxis::FromVector(platform::Vector3 v) {
    for (const auto& [index, direction] : _dictionary())
        if (direction == v) return SignedAxis(index);
    return std::nullopt;
}

// Y with -1 gives 1 * 2 + 1 = 3, DOWN; this needs Axis to number X, Y, Z as 0, 1, 2.
int SignedAxis::index() const { return static_cast<int>(_axis) * 2 + (_sign > 0 ? 0 : 1); }

platform::Vector3 SignedAxis::vector() const { return _dictionary().at(index()); }

}  // namespace standalone
