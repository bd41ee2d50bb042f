#pragma once
// One of the six axis directions: an axis and a sign.

#include <cstddef>
#include <map>
#include <optional>

#include "platform/scene/Vector3.h"
#include "standalone/arrange/ArrangeEnums.h"

namespace standalone {

class SignedAxis {
  public:
    static constexpr int RIGHT = 0, LEFT = 1, UP = 2, DOWN = 3, FORWARD = 4, BACK = 5;

    SignedAxis() = default;
    // 0 (X, +1), 1 (X, -1), 2 (Y, +1), 3 (Y, -1), 4 (Z, +1); any other (Z, -1).
    explicit SignedAxis(int index);
    // The positive direction of the axis.
    explicit SignedAxis(Axis axis);
    // The direction of a unit axis vector; none for any other vector.
    static std::optional<SignedAxis> FromVector(platform::Vector3 v);

    Axis axis() const { return _axis; }
    int sign() const { return _sign; }
    platform::Vector3 vector() const;
    // The constant (RIGHT ... BACK) of this direction.
    int index() const;

    bool operator==(const SignedAxis& o) const { return _axis == o._axis && _sign == o._sign; }
    std::size_t hash() const {
        return static_cast<std::size_t>(static_cast<int>(_axis) * 2 + (_sign <= 0 ? 1 : 0));
    }

  private:
    static const std::map<int, platform::Vector3>& _dictionary();
    Axis _axis = Axis::X;
    int _sign = 1;
};

}  // namespace standalone
