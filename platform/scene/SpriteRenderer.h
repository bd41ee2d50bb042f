#pragma once
// Draws one named sprite at its object's pose, tinted by a colour, on a sorting
// layer and at an order within it. The renderer (platform/render) reads these;
// the sprite name resolves through the asset store's sprites.

#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/scene/Color.h"
#include "platform/scene/Rect.h"
#include "platform/scene/SortingLayer.h"
#include "platform/scene/Vector2.h"

namespace platform {

class SpriteRenderer : public Component {
public:
    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string name) { sprite_ = std::move(name); }

    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }

    const std::string& sortingLayerName() const { return sortingLayerName_; }
    // An unknown name logs a warning and puts the renderer on "Default".
    void SetSortingLayerName(std::string_view name);
    int sortingLayerIndex() const { return sortingLayerIndex_; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // Size of the picture in world units at scale 1, centred on the object.
    Vector2 size() const { return size_; }
    void SetSize(Vector2 s) { size_ = s; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool f) { flipX_ = f; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool f) { flipY_ = f; }

    // The world box around the picture (turned pictures give their enclosing box).
    Rect bounds() const;
    bool isVisible() const { return isActiveAndEnabled() && color_.a > 0; }

    // Drawn below `other`?
    bool DrawnBelow(const SpriteRenderer& other) const {
        return CompareSorting(sortingLayerIndex_, sortingOrder_, other.sortingLayerIndex_,
                              other.sortingOrder_) < 0;
    }

private:
    std::string sprite_;
    Color color_ = Color::white();
    std::string sortingLayerName_{SortingLayer::kDefault};
    int sortingLayerIndex_ = SortingLayer::IndexOf(SortingLayer::kDefault);
    int sortingOrder_ = 0;
    Vector2 size_{1, 1};
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace platform
