#pragma once
// A picture in a rectangle: a sprite of the sprite library (plain white when it
// names none) tinted by the colour. An override sprite, when set, is shown in
// place of the sprite. How the sprite covers the box is the image's type:
//   Simple  stretched over the box;
//   Sliced  nine parts: the corners keep their size (the sprite's border, divided
//           by the pixels per unit), the edges stretch along, the centre both ways;
//   Tiled   the sprite repeated at its own size (size / pixels per unit) from the
//           bottom-left corner, the last row and column cut; with a border, the
//           border is kept as when sliced and the inner part repeats;
//   Filled  part of the picture by its fill amount (a bar, a pie).
// Mesh modifiers on the object (IMeshModifier, VertexHelper.h) reshape the
// geometry of the first three types; it is built again only when it changes.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/SpriteLibrary.h"
#include "platform/scene/Rect.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/VertexHelper.h"

namespace platform::ui {

class Image : public Graphic {
  public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    static constexpr const char* kWhiteSprite = "ui/white";
    // More tiles than this are drawn stretched as one, with a logged error.
    static constexpr int kMaxTiles = 4096;

    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string name) { sprite_ = std::move(name); }
    const std::string& overrideSprite() const { return overrideSprite_; }
    void SetOverrideSprite(std::string name) { overrideSprite_ = std::move(name); }
    // What is drawn: the override sprite, else the sprite, else plain white.
    const std::string& activeSprite() const;
    // Whether a sprite is set (an image without one draws plain white).
    bool hasSprite() const { return !overrideSprite_.empty() || !sprite_.empty(); }

    Type type() const { return type_; }
    void SetType(Type t) { type_ = t; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }
    float fillAmount() const { return fillAmount_; }
    // Kept within 0..1.
    void SetFillAmount(float amount);
    // Whether a sliced or tiled image draws its centre.
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool on) { fillCenter_ = on; }
    // Multiplies the sprite's pixels per unit (above 1: smaller borders and tiles).
    float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    void SetPixelsPerUnitMultiplier(float m);
    // The sprite's pixels per unit times the multiplier.
    float pixelsPerUnit(render::SpriteLibrary& sprites) const;

    // Sizes the rectangle to the sprite's own size in units.
    void SetNativeSize(render::SpriteLibrary& sprites);

    // The geometry as a triangle list in the rectangle's local space, with texture
    // coordinates as fractions of the sprite (v up), before any modifier.
    void PopulateMesh(VertexHelper& vh, render::SpriteLibrary& sprites) const;

    void Draw(UiPainter& painter) const override;

  private:
    // A part of the box and the part of the sprite it shows (pixels, top-left origin).
    struct Piece {
        Rect local;
        render::Rect source;
    };
    std::vector<Piece> Pieces(render::SpriteLibrary& sprites) const;
    void DrawMesh(UiPainter& painter, const std::vector<IMeshModifier*>& modifiers) const;

    std::string sprite_;
    std::string overrideSprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    float fillAmount_ = 1;
    bool fillCenter_ = true;
    float pixelsPerUnitMultiplier_ = 1;

    // The modified geometry of the last build and what it was built from.
    struct MeshKey {
        Rect rect;
        std::string sprite;
        Type type;
        bool fillCenter;
        float multiplier;
        int version;
        std::uint64_t spritesRevision;
        bool operator==(const MeshKey&) const = default;
    };
    mutable std::optional<MeshKey> meshKey_;
    mutable std::vector<UIVertex> mesh_;
    mutable bool tooManyTilesLogged_ = false;
};

}  // namespace platform::ui
