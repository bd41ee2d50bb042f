/*
 * Draws a sprite over the object's rectangle: whole, partly filled, or cut into bordered and tiled
 * pieces. Spans cuts one axis, and Pieces crosses the spans of both axes into local rectangles
 * paired with the sprite pixels they show. Draw sends those pieces to the painter one by one, or,
 * when the object has enabled mesh modifiers, goes through DrawMesh, which caches the reshaped
 * triangles under a key. Filled images take neither path and are cut by the painter's fill.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/GraphicMesh.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiPainter.h"

namespace platform::ui {
namespace {

// One axis of the box cut into spans, each with the sprite pixels it shows
// (counted from the axis's start: the left, or the bottom).
struct Span {
    float lo, hi;
    float srcLo, srcHi;
    // Set for the part between the borders. A piece that is centre on both axes is what
    // fillCenter_ turns off.
    bool centre;
};

// Borders in units, scaled down together when the box is too short for both.
void FitBorders(float& lo, float& hi, float length) {
    // Borders of 30 and 10 in a length of 20 are scaled by 0.5 to 15 and 5. The first test avoids
    // dividing by zero when there are no borders and the length is negative.
    if (lo + hi > 0 && lo + hi > length) {
        float k = length / (lo + hi);
        lo *= k;
        hi *= k;
    }
}

std::vector<Span> Spans(float min, float length, float spritePx, float borderLo, float borderHi, float ppu,
                        bool tiled, int maxTiles, bool& tooMany) {
    std::vector<Span> spans;
    float lo = borderLo / ppu, hi = borderHi / ppu;
    FitBorders(lo, hi, length);
    const float max = min + length;
    // A border that was scaled down still shows all of its pixels, only smaller.
    if (lo > 0) spans.push_back({min, min + lo, 0, borderLo, false});
    const float a = min + lo, b = max - hi;
    const float innerPx = spritePx - borderLo - borderHi;
    const float tile = innerPx / ppu;
    if (b > a) {
        // For a length of 90, a 40-pixel sprite, borders of 10 and one pixel per unit, the middle
        // is 70 and a tile is 20, which gives 4 tiles. The last is 10 long and shows half of the
        // inner pixels, 10 to 20, instead of being squeezed.
        const float count = tiled && tile > 0 ? std::ceil((b - a) / tile) : 1;
        if (count > static_cast<float>(maxTiles)) tooMany = true;
        // The middle is one stretched span when not tiling, when the borders leave no inner pixels
        // to repeat, or when the limit is passed. tooMany is shared by both axes, so an overflow
        // on the first also stops the second from tiling.
        if (!tiled || tile <= 0 || tooMany) {
            spans.push_back({a, b, borderLo, spritePx - borderHi, true});
        } else {
            // The small slack keeps rounding in the repeated addition from adding a sliver of a
            // tile at the end.
            for (float x = a; x < b - 1e-4f; x += tile) {
                const float end = std::min(x + tile, b);
                spans.push_back({x, end, borderLo, borderLo + innerPx * (end - x) / tile, true});
            }
        }
    }
    if (hi > 0) spans.push_back({max - hi, max, spritePx - borderHi, spritePx, false});
    return spans;
}

}  // namespace

const std::string& Image::activeSprite() const {
    // Static because the method returns a reference, which must stay valid after the call.
    static const std::string white = kWhiteSprite;
    if (!overrideSprite_.empty()) return overrideSprite_;
    if (!sprite_.empty()) return sprite_;
    return white;
}

void Image::SetFillAmount(float amount) {
    fillAmount_ = amount < 0 ? 0 : (amount > 1 ? 1 : amount);
}

void Image::SetPixelsPerUnitMultiplier(float m) {
    // Written as a negation so that NaN is refused too. Sizes are divided by this value, so zero
    // must not get in.
    if (!(m > 0) || !std::isfinite(m)) {
        Log::Error("Image: pixelsPerUnitMultiplier must be above 0; keeping " +
                   std::to_string(pixelsPerUnitMultiplier_));
        return;
    }
    pixelsPerUnitMultiplier_ = m;
}

float Image::pixelsPerUnit(render::SpriteLibrary& sprites) const {
    // A sprite at 100 pixels per unit with a multiplier of 2 counts as 200, which halves its
    // borders, tiles and native size.
    return sprites.MetricsOf(activeSprite()).pixelsPerUnit * pixelsPerUnitMultiplier_;
}

void Image::SetNativeSize(render::SpriteLibrary& sprites) {
    render::Size s = sprites.SizeOf(activeSprite());
    float ppu = pixelsPerUnit(sprites);
    RectTransform& box = rectTransform();
    // 200 by 100 pixels at 100 pixels per unit become 2 by 1 units.
    box.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, static_cast<float>(s.width) / ppu);
    box.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, static_cast<float>(s.height) / ppu);
}

std::vector<Image::Piece> Image::Pieces(render::SpriteLibrary& sprites) const {
    const Rect box = rectTransform().rect();
    const render::Size size = sprites.SizeOf(activeSprite());
    const float w = static_cast<float>(size.width), h = static_cast<float>(size.height);
    // A filled image is returned whole as well; its fill amount plays no part here.
    if (type_ == Type::Simple || type_ == Type::Filled) return {{box, {0, 0, w, h}}};
    const render::SpriteMetrics m = sprites.MetricsOf(activeSprite());
    const float ppu = pixelsPerUnit(sprites);
    const bool tiled = type_ == Type::Tiled;
    // A sliced sprite without a border is drawn as a simple one.
    if (!tiled && !m.HasBorder()) return {{box, {0, 0, w, h}}};
    bool tooMany = false;
    std::vector<Span> xs = Spans(box.x, box.width, w, m.left, m.right, ppu, tiled, kMaxTiles, tooMany);
    std::vector<Span> ys = Spans(box.y, box.height, h, m.bottom, m.top, ppu, tiled, kMaxTiles, tooMany);
    // Each axis can be within the limit while the grid is not: under a limit of 100, 20 by 20
    // spans would make 400 pieces. Both axes are then cut again without tiling, which leaves at
    // most three spans each.
    if (tooMany || xs.size() * ys.size() > static_cast<std::size_t>(kMaxTiles)) {
        tooMany = true;
        xs = Spans(box.x, box.width, w, m.left, m.right, ppu, false, 1, tooMany);
        ys = Spans(box.y, box.height, h, m.bottom, m.top, ppu, false, 1, tooMany);
    }
    // The flag keeps the message from repeating at each draw.
    if (tooMany && !tooManyTilesLogged_) {
        tooManyTilesLogged_ = true;
        Log::Error("Image \"" + gameObject().name() + "\": tiling \"" + activeSprite() + "\" needs more than " +
                   std::to_string(kMaxTiles) + " tiles; drawn stretched");
    }
    std::vector<Piece> pieces;
    pieces.reserve(xs.size() * ys.size());
    for (const Span& y : ys)
        for (const Span& x : xs) {
            // Borders that fill the box, or an empty box, can leave spans without extent; these
            // are dropped.
            if ((x.centre && y.centre && !fillCenter_) || x.hi <= x.lo || y.hi <= y.lo) continue;
            // Spans count sprite pixels from the bottom, the source rectangle from the top. In a
            // 40-pixel-high sprite, a bottom border of 10 covers 0 to 10 and becomes a source y of
            // 30 with height 10.
            pieces.push_back({Rect::MinMax(x.lo, y.lo, x.hi, y.hi),
                              {x.srcLo, h - y.srcHi, x.srcHi - x.srcLo, y.srcHi - y.srcLo}});
        }
    return pieces;
}

void Image::PopulateMesh(VertexHelper& vh, render::SpriteLibrary& sprites) const {
    vh.Clear();
    const render::Size size = sprites.SizeOf(activeSprite());
    // At least 1, to keep the divisions below defined for a sprite without a size.
    const float w = std::max(1, size.width), h = std::max(1, size.height);
    std::vector<UIVertex> triangles;
    for (const Piece& p : Pieces(sprites)) {
        const float u0 = p.source.x / w, u1 = (p.source.x + p.source.w) / w;
        const float v1 = 1 - p.source.y / h, v0 = 1 - (p.source.y + p.source.h) / h;
        auto v = [](float x, float y, float u, float vv) {
            UIVertex vert;
            vert.position = Vector3(x, y, 0);
            // The colour stays at the vertex's default here; DrawMesh multiplies the image's
            // colour in later.
            vert.uv0 = {u, vv, 0, 0};
            return vert;
        };
        const Rect& r = p.local;
        const UIVertex bl = v(r.xMin(), r.yMin(), u0, v0), tl = v(r.xMin(), r.yMax(), u0, v1),
                       tr = v(r.xMax(), r.yMax(), u1, v1), br = v(r.xMax(), r.yMin(), u1, v0);
        triangles.insert(triangles.end(), {bl, tl, tr, tr, br, bl});
    }
    vh.AddUIVertexTriangleStream(triangles);
}

void Image::DrawMesh(UiPainter& painter, const std::vector<IMeshModifier*>& modifiers) const {
    render::SpriteLibrary& sprites = painter.renderer().Sprites();
    const RectTransform& box = rectTransform();
    // Holds what Pieces reads from the image, plus the library's revision and the geometry version
    // that modifiers bump. The box's transform is absent because the vertices are local and are
    // transformed at each draw.
    MeshKey key{box.rect(),     activeSprite(), type_, fillCenter_, pixelsPerUnitMultiplier_, verticesVersion(),
                sprites.Revision()};
    if (!meshKey_ || !(*meshKey_ == key)) {
        VertexHelper vh(&sprites);
        PopulateMesh(vh, sprites);
        for (IMeshModifier* m : modifiers) m->ModifyMesh(vh);
        mesh_ = vh.stream();
        meshKey_ = key;
    }
    render::MeshRequest request;
    request.sprite = activeSprite();
    request.vertices.reserve(mesh_.size());
    // Applied to the cached vertices at each draw, so a change of colour, tint or fade needs no
    // rebuild.
    const Color tint = drawColor();
    for (const UIVertex& v : mesh_) {
        Color c{v.color.r * tint.r, v.color.g * tint.g, v.color.b * tint.b, v.color.a * tint.a};
        request.vertices.push_back(
            {painter.ToRender(box.TransformPoint(v.position)), painter.Tint(c), {v.uv0[0], 1 - v.uv0[1]}});
    }
    painter.renderer().DrawMesh(request);
}

void Image::Draw(UiPainter& painter) const {
    // Filled images skip the modifiers, because Pieces knows nothing of the fill and a mesh would
    // show the whole sprite.
    if (type_ != Type::Filled) {
        if (std::vector<IMeshModifier*> modifiers = MeshModifiersOf(gameObject()); !modifiers.empty()) {
            DrawMesh(painter, modifiers);
            return;
        }
    }
    render::FillMethod fill = render::FillMethod::None;
    if (type_ == Type::Filled) {
        switch (fillMethod_) {
            case FillMethod::Horizontal:
                fill = render::FillMethod::Horizontal;
                break;
            case FillMethod::Vertical:
                fill = render::FillMethod::Vertical;
                break;
            case FillMethod::Radial360:
                fill = render::FillMethod::Radial;
                break;
        }
        // At zero nothing is drawn at all.
        if (fillAmount_ <= 0) return;
        painter.Sprite(activeSprite(), painter.QuadOf(rectTransform()), drawColor(), fill, fillAmount_);
        return;
    }
    if (type_ == Type::Simple) {
        painter.Sprite(activeSprite(), painter.QuadOf(rectTransform()), drawColor());
        return;
    }
    const RectTransform& box = rectTransform();
    for (const Piece& p : Pieces(painter.renderer().Sprites())) {
        const Rect& r = p.local;
        // The corners run bottom-left, top-left, top-right, bottom-right. Each piece goes through
        // the box's transform, so its rotation and scale apply to the pieces as to a whole sprite.
        std::array<Vector3, 4> corners{box.TransformPoint({r.xMin(), r.yMin(), 0}),
                                       box.TransformPoint({r.xMin(), r.yMax(), 0}),
                                       box.TransformPoint({r.xMax(), r.yMax(), 0}),
                                       box.TransformPoint({r.xMax(), r.yMin(), 0})};
        render::SpriteRequest request;
        request.sprite = activeSprite();
        request.source = p.source;
        painter.Draw(std::move(request), painter.QuadOf(corners, r.height), drawColor());
    }
}

}  // namespace platform::ui
