#pragma once
// An axis-aligned box in 3D: a centre and half its size. Kept as centre and
// extents so that boxes spanned by the float extremes (the seeds of min/max
// folds) keep their corners exactly.

#include <algorithm>

#include "platform/scene/Vector3.h"

namespace platform {

struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) {}
    static constexpr Bounds MinMax(Vector3 min, Vector3 max) {
        Bounds b;
        b.SetMinMax(min, max);
        return b;
    }

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    constexpr void SetMinMax(Vector3 min, Vector3 max) {
        center = min * 0.5f + max * 0.5f;
        extents = max * 0.5f - min * 0.5f;
    }
    void Encapsulate(Vector3 p) {
        Vector3 lo = min(), hi = max();
        SetMinMax({std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)},
                  {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)});
    }
    void Encapsulate(const Bounds& b) {
        Encapsulate(b.min());
        Encapsulate(b.max());
    }
    constexpr bool operator==(const Bounds&) const = default;
};

}  // namespace platform
