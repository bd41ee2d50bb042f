#pragma once
// A graphic drawn through the mesh modifiers on its object (a mirror, say). What the
// graphic would draw is given as pieces in the renderer's pixels, relative to the
// top-left corner of its rectangle as drawn: pictures (a sprite or a texture made at
// run time) and texts (laid out as the renderer lays them out, one picture per line).
// They become quads in the rectangle's local coordinates, one triangle list that the
// modifiers reshape, and meshes drawn in the list's order. Each vertex carries the
// number of its picture in uv1[0], which modifiers copy with the vertex. The geometry
// is built again only when the pieces, the rectangle or the graphic's geometry version
// change. Images build their own geometry (sliced, tiled); texts and run-time pictures
// draw through this.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/scene/Color.h"
#include "platform/scene/Rect.h"
#include "platform/ui/VertexHelper.h"

namespace platform {
class GameObject;
}

namespace platform::ui {

class RectTransform;
class UiPainter;

// The enabled mesh modifiers on an object, in component order.
std::vector<IMeshModifier*> MeshModifiersOf(const GameObject& object);

struct MeshPiece {
    std::string sprite;                              // a picture of the library, or
    std::shared_ptr<const render::Texture> texture;  // one made at run time, or
    std::string text;                                // a text (with the fields below)
    float size = 0;                                  // the text's pixel height
    bool bold = false, wrap = false;
    render::HAlign hAlign = render::HAlign::Left;
    render::VAlign vAlign = render::VAlign::Top;
    render::Rect at;      // where it lands (a text: the box it is aligned in)
    render::Rect source;  // the part of the picture, its pixels from the top-left; empty: all
    Color color = Color::white();  // before the painter's group opacity
    bool operator==(const MeshPiece&) const = default;

    // A text as the renderer would be asked for it, landing at `at` in colour `color`.
    static MeshPiece TextOf(const render::TextRequest& request, render::Rect at, Color color);
    // The request that lays a text piece out where it lands.
    render::TextRequest Request() const;
};

class GraphicMesh {
  public:
    // Draws the pieces of a graphic whose rectangle is box, through the modifiers;
    // version is the graphic's geometry version (a modifier's change bumps it).
    void Draw(UiPainter& painter, const RectTransform& box, std::vector<MeshPiece> pieces,
              const std::vector<IMeshModifier*>& modifiers, int version) const;

  private:
    struct Key {
        std::vector<MeshPiece> pieces;
        float width, height;  // the rectangle as drawn, in pixels
        Rect local;
        int version;
        std::size_t modifiers;
        bool operator==(const Key&) const = default;
    };
    struct Picture {
        std::string sprite;
        std::shared_ptr<const render::Texture> texture;
    };
    void Build(render::Renderer& renderer, const Key& key, const std::vector<IMeshModifier*>& modifiers) const;

    mutable std::optional<Key> key_;
    mutable std::vector<Picture> pictures_;
    mutable std::vector<UIVertex> mesh_;
};

}  // namespace platform::ui
