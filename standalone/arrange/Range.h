#pragma once
// A closed range of floats that keeps min <= max, and three of them for a vector.

#include "platform/core/Random.h"
#include "platform/scene/Vector3.h"

namespace standalone {

class Range {
  public:
    Range() = default;
    // Both values as given, even in the wrong order.
    Range(float min, float max) : _min(min), _max(max) {}
    Range(const Range&) = default;
    Range& operator=(const Range&) = default;

    float min() const { return _min; }
    float max() const { return _max; }
    // A minimum above the maximum raises the maximum to it.
    void SetMin(float value) {
        if (value == _min) return;
        _min = value;
        if (_min > _max) _max = _min;
    }
    // A maximum below the minimum lowers the minimum to it.
    void SetMax(float value) {
        if (value == _max) return;
        _max = value;
        if (_max < _min) _min = _max;
    }
    // Uniform in [min, max].
    float randomValue(platform::Random& random = platform::Random::Shared()) const {
        return random.Range(_min, _max);
    }
    bool operator==(const Range& o) const { return _min == o._min && _max == o._max; }

  private:
    float _min = -1;
    float _max = 1;
};

class Range3 {
  public:
    Range3() = default;
    Range3(platform::Vector3 min, platform::Vector3 max)
        : x(min.x, max.x), y(min.y, max.y), z(min.z, max.z) {}
    Range3(const Range3&) = default;
    Range3& operator=(const Range3&) = default;

    platform::Vector3 min() const { return {x.min(), y.min(), z.min()}; }
    platform::Vector3 max() const { return {x.max(), y.max(), z.max()}; }
    void SetMin(platform::Vector3 v) {
        x.SetMin(v.x);
        y.SetMin(v.y);
        z.SetMin(v.z);
    }
    void SetMax(platform::Vector3 v) {
        x.SetMax(v.x);
        y.SetMax(v.y);
        z.SetMax(v.z);
    }
    // x, then y, then z.
    platform::Vector3 randomVector(platform::Random& random = platform::Random::Shared()) const {
        const float rx = x.randomValue(random);
        const float ry = y.randomValue(random);
        const float rz = z.randomValue(random);
        return {rx, ry, rz};
    }
    bool operator==(const Range3& o) const { return x == o.x && y == o.y && z == o.z; }

    Range x, y, z;
};

}  // namespace standalone
