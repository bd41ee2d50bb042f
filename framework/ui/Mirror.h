#pragma once
// A mesh modifier that lets a template draw a symmetric picture from half of it (or a
// quarter): the graphic's own geometry is squeezed into one half of its rectangle and a
// mirrored copy fills the other half. For tiled images it flips the texture of every
// other tile instead. No game code calls it: the toolkit runs ModifyMesh whenever the
// graphic rebuilds its geometry.

#include <array>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/scene/Rect.h"
#include "platform/scene/Vector2.h"
#include "platform/ui/VertexHelper.h"

namespace platform::ui {
class Graphic;
class RectTransform;
}  // namespace platform::ui

namespace framework {

enum class MirrorType {
    Horizontal = 0,  // the left half drawn, mirrored into the right half
    Vertical = 1,    // the bottom half, mirrored upwards
    Quarter = 2,     // the bottom-left quarter, mirrored into all four
};

class Mirror : public platform::Component, public platform::ui::IMeshModifier {
  public:
    MirrorType m_MirrorType = MirrorType::Horizontal;

    MirrorType mirrorType() const { return m_MirrorType; }
    // A different value rebuilds the graphic's geometry; the same value does nothing.
    void SetMirrorType(MirrorType type);

    // The toolkit's hook: the graphic on this object hands over its geometry when it
    // builds it (the helper names the sprite library it draws from).
    void ModifyMesh(platform::ui::VertexHelper& vh) override;
    // The rectangle sized to the sprite's natural size times the mirroring.
    void SetNativeSize(platform::render::SpriteLibrary& sprites);

    // Geometry rebuilds asked for (by a change of the mirroring or of the size).
    int rebuildRequests() const { return rebuildRequests_; }
    // The last geometry ModifyMesh produced.
    const std::vector<platform::ui::UIVertex>& lastMesh() const { return lastMesh_; }

  private:
    // What the mirror needs to know of the graphic it shapes.
    struct Source {
        enum class Kind { Simple, Sliced, Tiled, Filled, NotImage };
        Kind kind = Kind::NotImage;
        platform::Rect rect;  // the pixel-adjusted rectangle, local coordinates
        bool hasSprite = false;
        // The sprite: natural size in pixels, border (left, bottom, right, top) in pixels,
        // pixels per unit, and its inner texture rectangle (u min, v min, u max, v max).
        platform::Vector2 spriteSize;
        std::array<float, 4> border{};
        float pixelsPerUnit = 1;
        std::array<float, 4> inner{0, 0, 1, 1};
    };

    // The description of this object's graphic (an image's sprite from the library).
    Source SourceOfGraphic(platform::render::SpriteLibrary* sprites) const;
    platform::ui::RectTransform& rectTransform();
    void SetVerticesDirty();
    void DrawSimple(std::vector<platform::ui::UIVertex>& verts, const Source& s, int count) const;
    void DrawSliced(std::vector<platform::ui::UIVertex>& verts, const Source& s) const;
    void DrawTiled(std::vector<platform::ui::UIVertex>& verts, const Source& s) const;
    void MirrorCopies(std::vector<platform::ui::UIVertex>& verts, const platform::Rect& rect,
                      int count) const;

    platform::ui::RectTransform* rectTransform_ = nullptr;
    int rebuildRequests_ = 0;
    std::vector<platform::ui::UIVertex> lastMesh_;
};

}  // namespace framework
