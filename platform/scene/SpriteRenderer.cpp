/*
 * Resolves a layer name to the index used for draw order, and works out the world box from the
 * object's Transform.
 */
#include "platform/scene/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/scene/Transform.h"

namespace platform {

void SpriteRenderer::SetSortingLayerName(std::string_view name) {
    int index = SortingLayer::IndexOf(name);
    if (index < 0) {
        Log::Warning("SpriteRenderer: no sorting layer named \"" + std::string(name) +
                     "\", using Default");
        // This second lookup succeeds because Define keeps "Default" in the list.
        name = SortingLayer::kDefault;
        index = SortingLayer::IndexOf(name);
    }
    sortingLayerName_ = std::string(name);
    // Name and index change together; the index is not looked up again later.
    sortingLayerIndex_ = index;
}

Rect SpriteRenderer::bounds() const {
    const Transform& t = Transform::Of(gameObject());
    float hx = size_.x / 2, hy = size_.y / 2;
    // Starting inside out lets the first corner set all four edges.
    float xMin = INFINITY, yMin = INFINITY, xMax = -INFINITY, yMax = -INFINITY;
    for (float sx : {-hx, hx})
        for (float sy : {-hy, hy}) {
            // All four corners are needed once the object turns: a 2 by 1 picture turned 90
            // degrees gives a box 1 wide and 2 high.
            Vector3 p = t.TransformPoint({sx, sy, 0});
            xMin = std::min(xMin, p.x);
            yMin = std::min(yMin, p.y);
            xMax = std::max(xMax, p.x);
            yMax = std::max(yMax, p.y);
        }
    return Rect::MinMax(xMin, yMin, xMax, yMax);
}

}  // namespace platform
