/*
 * Builds one triangle list from picture and text pieces, lets the modifiers reshape it and draws
 * the result. Draw compares a key with the stored one and calls Build only when they differ. Build
 * fills pictures_ and mesh_ together, since the number in each vertex is an index into pictures_.
 * Vertices stay in local units; the box's transform and the painter's tint are applied at each
 * draw.
 */
#include "platform/ui/GraphicMesh.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiPainter.h"

namespace platform::ui {

MeshPiece MeshPiece::TextOf(const render::TextRequest& request, render::Rect at, Color color) {
    MeshPiece piece;
    piece.text = request.text;
    piece.size = request.size;
    piece.bold = request.bold;
    piece.wrap = request.wrap;
    piece.hAlign = request.hAlign;
    piece.vAlign = request.vAlign;
    piece.at = at;
    piece.color = color;
    return piece;
}

render::TextRequest MeshPiece::Request() const {
    render::TextRequest request;
    request.text = text;
    request.box = at;
    request.size = size;
    request.hAlign = hAlign;
    request.vAlign = vAlign;
    request.bold = bold;
    request.wrap = wrap;
    return request;
}

std::vector<IMeshModifier*> MeshModifiersOf(const GameObject& object) {
    std::vector<IMeshModifier*> modifiers;
    for (const auto& c : object.components())
        if (auto* m = dynamic_cast<IMeshModifier*>(c.get()); m && c->enabled()) modifiers.push_back(m);
    // Switching a modifier on or off changes this list's length, which GraphicMesh::Draw puts in
    // its key.
    return modifiers;
}

void GraphicMesh::Build(render::Renderer& renderer, const Key& key,
                        const std::vector<IMeshModifier*>& modifiers) const {
    pictures_.clear();
    std::vector<UIVertex> triangles;
    const Rect& local = key.local;
    // Renderer pixels (y down from the rectangle's top-left) to local units (y up).
    const float sx = local.width / key.width, sy = local.height / key.height;
    // Adds one quad for the picture last put in pictures_, so the picture must be pushed first.
    auto quad = [&](const render::Rect& at, const render::Rect& source, render::Size size, Color color) {
        // At least 1, so that a picture without a size does not cause a division by zero.
        const float w = static_cast<float>(std::max(1, size.width)), h = static_cast<float>(std::max(1, size.height));
        const render::Rect src = source.Empty() ? render::Rect{0, 0, w, h} : source;
        const float u0 = src.x / w, u1 = (src.x + src.w) / w;
        // Source rows count down from the top while v counts up: the top 16 rows of a 64-pixel
        // picture give v from 0.75 to 1.
        const float v1 = 1 - src.y / h, v0 = 1 - (src.y + src.h) / h;
        const float x0 = local.x + at.x * sx, x1 = local.x + (at.x + at.w) * sx;
        // With a local height of 50 drawn over 100 pixels, sy is 0.5; a piece at y 10 with height
        // 20 spans from yMax - 15 to yMax - 5.
        const float y1 = local.yMax() - at.y * sy, y0 = local.yMax() - (at.y + at.h) * sy;
        const float picture = static_cast<float>(pictures_.size() - 1);
        auto v = [&](float x, float y, float u, float vv) {
            UIVertex vert;
            vert.position = Vector3(x, y, 0);
            vert.color = color;
            vert.uv0 = {u, vv, 0, 0};
            vert.uv1 = {picture, 0, 0, 0};
            return vert;
        };
        const UIVertex bl = v(x0, y0, u0, v0), tl = v(x0, y1, u0, v1), tr = v(x1, y1, u1, v1),
                       br = v(x1, y0, u1, v0);
        triangles.insert(triangles.end(), {bl, tl, tr, tr, br, bl});
    };
    for (const MeshPiece& p : key.pieces) {
        if (p.text.empty()) {
            pictures_.push_back({p.sprite, p.texture});
            quad(p.at, p.source, renderer.PictureSize(p.sprite, p.texture.get()), p.color);
            continue;
        }
        render::Fonts& fonts = renderer.GetFonts();
        const render::TextRequest request = p.Request();
        const render::TextLayout layout = fonts.Layout(p.text, p.size, p.bold, p.wrap ? p.at.w : 0);
        const std::vector<render::Vec2> origins = renderer.LineOrigins(request, layout);
        // Each line becomes its own picture at its rendered pixel size; the box affects only
        // wrapping and the origins. Lines without pixels are skipped before a picture is added, so
        // the numbering has no gaps.
        for (std::size_t i = 0; i < layout.lines.size() && i < origins.size(); ++i) {
            if (layout.lines[i].text.empty()) continue;
            auto pixels = std::make_shared<render::Image>(fonts.RenderLine(layout.lines[i].text, p.size, p.bold));
            if (pixels->Empty()) continue;
            auto texture = std::make_shared<render::Texture>();
            texture->pixels = pixels;
            pictures_.push_back({{}, texture});
            const render::Size size{pixels->width, pixels->height};
            quad({origins[i].x, origins[i].y, static_cast<float>(size.width), static_cast<float>(size.height)}, {},
                 size, p.color);
        }
    }
    VertexHelper vh(&renderer.Sprites());
    vh.AddUIVertexTriangleStream(triangles);
    for (IMeshModifier* m : modifiers) m->ModifyMesh(vh);
    mesh_ = vh.stream();
}

void GraphicMesh::Draw(UiPainter& painter, const RectTransform& box, std::vector<MeshPiece> pieces,
                       const std::vector<IMeshModifier*>& modifiers, int version) const {
    const render::Rect dest = painter.QuadOf(box).dest;
    // Besides having nothing to show, an empty rectangle would make Build divide by zero.
    if (dest.w <= 0 || dest.h <= 0) return;
    Key key{std::move(pieces), dest.w, dest.h, box.rect(), version, modifiers.size()};
    // Textures in the key compare by pointer, not by their pixels.
    if (!key_ || !(*key_ == key)) {
        Build(painter.renderer(), key, modifiers);
        key_ = std::move(key);
    }
    // Consecutive triangles of one picture go as one mesh, in the list's order.
    render::MeshRequest request;
    // An index no picture has, so the first triangle always sets the request's picture.
    std::size_t current = pictures_.size();
    auto flush = [&] {
        if (!request.vertices.empty()) painter.renderer().DrawMesh(request);
        request.vertices.clear();
    };
    for (std::size_t t = 0; t + 2 < mesh_.size(); t += 3) {
        const float tag = mesh_[t].uv1[0];
        // The first vertex speaks for the whole triangle. A negative number is mapped past the
        // end, and the next line drops such triangles.
        const std::size_t picture = tag >= 0 ? static_cast<std::size_t>(tag) : pictures_.size();
        if (picture >= pictures_.size()) continue;
        if (picture != current) {
            flush();
            current = picture;
            request.sprite = pictures_[picture].sprite;
            request.texture = pictures_[picture].texture;
        }
        for (std::size_t k = t; k < t + 3; ++k) {
            const UIVertex& v = mesh_[k];
            // v is turned back to count from the top, undoing the flip made in Build.
            request.vertices.push_back(
                {painter.ToRender(box.TransformPoint(v.position)), painter.Tint(v.color), {v.uv0[0], 1 - v.uv0[1]}});
        }
    }
    flush();
}

}  // namespace platform::ui
