/*
 * Reshapes a graphic's triangles so that a picture drawn for half or a quarter of a rectangle
 * fills all of it. ModifyMesh describes the graphic through SourceOfGraphic, takes its triangles
 * into one shared list, sends them through the routine for the image's type and writes the list
 * back. Simple and sliced geometry is squeezed and then duplicated by MirrorCopies, tiled geometry
 * only has its texture coordinates turned round, and filled geometry passes through unchanged.
 * SetMirrorType and SetNativeSize change what the next pass will produce and mark the graphic
 * dirty so that it comes.
 */
#include "framework/ui/Mirror.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace framework {

using platform::Rect;
using platform::Vector3;
using platform::ui::UIVertex;

namespace {

// The engine's vector tolerance: squared distance below this counts as equal.
constexpr float kEqualSqr = 1e-10f;

// Points nearer to each other than about 0.00001 units count as one, since the compared value is
// the square of the distance.
bool Same(const Vector3& a, const Vector3& b) { return (a - b).sqrMagnitude() < kEqualSqr; }

// The working list, reused across rebuilds (the toolkit rebuilds on the main thread).
std::vector<UIVertex>& PooledList() {
    // One list serves every Mirror, so a ModifyMesh call has to finish with it before another
    // begins.
    static std::vector<UIVertex> list;
    return list;
}

}  // namespace

platform::ui::RectTransform& Mirror::rectTransform() {
    // Looked up on first use and kept as a plain pointer, so later calls skip the search.
    if (!rectTransform_) rectTransform_ = &platform::ui::RectTransform::Of(gameObject());
    return *rectTransform_;
}

void Mirror::SetVerticesDirty() {
    // The count goes up even when the object has no graphic to mark.
    ++rebuildRequests_;
    if (auto* graphic = gameObject().GetComponent<platform::ui::Graphic>()) graphic->SetVerticesDirty();
}

void Mirror::SetMirrorType(MirrorType type) {
    // The field is public, and writing it directly bypasses both this check and the rebuild
    // request.
    if (type == m_MirrorType) return;
    m_MirrorType = type;
    SetVerticesDirty();
}

Mirror::Source Mirror::SourceOfGraphic(platform::render::SpriteLibrary* sprites) const {
    Source s;
    auto* graphic = gameObject().GetComponent<platform::ui::Graphic>();
    // The rectangle is taken before the image test because graphics that are not images are
    // mirrored too, with the kind left at NotImage.
    if (graphic) s.rect = graphic->rectTransform().rect();
    auto* image = dynamic_cast<platform::ui::Image*>(graphic);
    if (!image) return s;
    using Type = platform::ui::Image::Type;
    switch (image->type()) {
        case Type::Simple:
            s.kind = Source::Kind::Simple;
            break;
        case Type::Sliced:
            s.kind = Source::Kind::Sliced;
            break;
        case Type::Tiled:
            s.kind = Source::Kind::Tiled;
            break;
        case Type::Filled:
            s.kind = Source::Kind::Filled;
            break;
    }
    s.hasSprite = image->hasSprite();
    // Without a library or a sprite the border stays zero, which sends a sliced image down the
    // DrawSimple path.
    if (sprites && s.hasSprite) {
        const platform::render::Size size = sprites->SizeOf(image->activeSprite());
        const platform::render::SpriteMetrics m = sprites->MetricsOf(image->activeSprite());
        const float w = static_cast<float>(size.width), h = static_cast<float>(size.height);
        s.spriteSize = {w, h};
        s.border = {m.left, m.bottom, m.right, m.top};
        s.pixelsPerUnit = image->pixelsPerUnit(*sprites);
        // The texture coordinates inside the border.
        if (w > 0 && h > 0) s.inner = {m.left / w, m.bottom / h, 1 - m.right / w, 1 - m.top / h};
    }
    return s;
}

void Mirror::ModifyMesh(platform::ui::VertexHelper& vh) {
    if (!enabled() || !gameObject().activeInHierarchy()) return;
    const Source source = SourceOfGraphic(vh.sprites());
    std::vector<UIVertex>& verts = PooledList();
    vh.GetUIVertexStream(verts);
    switch (source.kind) {
        case Source::Kind::Simple:
            DrawSimple(verts, source, static_cast<int>(verts.size()));
            break;
        case Source::Kind::Sliced:
            DrawSliced(verts, source);
            break;
        case Source::Kind::Tiled:
            DrawTiled(verts, source);
            break;
        case Source::Kind::Filled:
            break;
        case Source::Kind::NotImage:
            DrawSimple(verts, source, static_cast<int>(verts.size()));
            break;
    }
    // The helper is emptied first so that the rewritten triangles replace the graphic's own
    // instead of joining them.
    vh.Clear();
    vh.AddUIVertexTriangleStream(verts);
    // Clearing leaves the next rebuild an empty list but keeps the capacity for reuse.
    verts.clear();
    lastMesh_ = vh.stream();
}

// Keeps the first count vertices and appends reflected copies, a coordinate becoming twice the
// centre minus itself. With x 0 and width 100 the centre is 50, so 10 becomes 90 while a vertex at
// 50 stays put, which closes the seam. Everything but the position is copied as it is, so the
// picture reads backwards in the copy.
void Mirror::MirrorCopies(std::vector<UIVertex>& verts, const Rect& rect, int count) const {
    const float cx = rect.x + rect.width * 0.5f;
    const float cy = rect.y + rect.height * 0.5f;
    const auto n = static_cast<std::size_t>(count);
    verts.resize(n);
    switch (m_MirrorType) {
        case MirrorType::Horizontal:
            verts.reserve(n * 2);
            for (std::size_t i = 0; i < n; ++i) {
                UIVertex v = verts[i];
                v.position.x = 2 * cx - v.position.x;
                verts.push_back(v);
            }
            break;
        case MirrorType::Vertical:
            verts.reserve(n * 2);
            for (std::size_t i = 0; i < n; ++i) {
                UIVertex v = verts[i];
                v.position.y = 2 * cy - v.position.y;
                verts.push_back(v);
            }
            break;
        case MirrorType::Quarter:
            verts.reserve(n * 4);
            for (std::size_t i = 0; i < n; ++i) {
                UIVertex v = verts[i];
                v.position.x = 2 * cx - v.position.x;
                verts.push_back(v);
            }
            // The second pass covers the originals and the copies just added, so 6 vertices grow
            // to 12 and then to 24.
            for (std::size_t i = 0; i < n * 2; ++i) {
                UIVertex v = verts[i];
                v.position.y = 2 * cy - v.position.y;
                verts.push_back(v);
            }
            break;
    }
}

// Moves each vertex halfway to the left edge, the bottom edge or both, then mirrors the result.
// With xMin -50 and xMax 50, the right edge goes from 50 to 0, the centre, and the copy spans 0 to
// 50. The count must not exceed the list's size, as the loop indexes without a check.
void Mirror::DrawSimple(std::vector<UIVertex>& verts, const Source& s, int count) const {
    const Rect& rect = s.rect;
    const bool h = m_MirrorType != MirrorType::Vertical;
    const bool v = m_MirrorType != MirrorType::Horizontal;
    for (int i = 0; i < count; ++i) {
        Vector3& p = verts[static_cast<std::size_t>(i)].position;
        if (h) p.x = (p.x + rect.xMin()) * 0.5f;
        if (v) p.y = (p.y + rect.yMin()) * 0.5f;
    }
    MirrorCopies(verts, rect, count);
}

void Mirror::DrawSliced(std::vector<UIVertex>& verts, const Source& s) const {
    // With no sprite or no border there are no edge strips to treat apart, so the whole graphic is
    // squeezed evenly.
    if (!s.hasSprite ||
        (s.border[0] == 0 && s.border[1] == 0 && s.border[2] == 0 && s.border[3] == 0)) {
        DrawSimple(verts, s, static_cast<int>(verts.size()));
        return;
    }
    const Rect& rect = s.rect;
    // Border widths are turned from pixels into local units; a ratio of zero or less counts as 1,
    // which keeps the division defined.
    const float ppu = s.pixelsPerUnit > 0 ? s.pixelsPerUnit : 1;
    float left = s.border[0] / ppu, bottom = s.border[1] / ppu, right = s.border[2] / ppu,
          top = s.border[3] / ppu;
    // Borders that together exceed the rectangle shrink in proportion until they just fit: 30 and
    // 30 in a width of 40 are scaled by 2/3 to 20 and 20.
    if (left + right != 0 && left + right > rect.width) {
        const float k = rect.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top != 0 && bottom + top > rect.height) {
        const float k = rect.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float cx = rect.x + rect.width * 0.5f;
    const float cy = rect.y + rect.height * 0.5f;
    const bool h = m_MirrorType != MirrorType::Vertical;
    const bool v = m_MirrorType != MirrorType::Horizontal;
    for (auto& vert : verts) {
        Vector3& p = vert.position;
        if (h) {
            if (left > rect.width * 0.5f && p.x >= cx)
                p.x = cx;
            else if (p.x >= left)
                p.x = (p.x + rect.xMin()) * 0.5f;
        }
        if (v) {
            if (bottom > rect.height * 0.5f && p.y >= cy)
                p.y = cy;
            else if (p.y >= bottom)
                p.y = (p.y + rect.yMin()) * 0.5f;
        }
    }
    // Triangles squeezed to nothing are dropped: the last triangle takes the place and
    // the same place is examined again.
    std::size_t count = verts.size() - verts.size() % 3;
    // With 9 vertices and a collapsed first triangle, count drops to 6 and vertices 6 to 8 are
    // copied over 0 to 2. A collapsed last triangle is copied onto itself and then lies outside
    // count.
    for (std::size_t i = 0; i + 2 < count;) {
        const Vector3 &a = verts[i].position, &b = verts[i + 1].position,
                      &c = verts[i + 2].position;
        if (Same(a, b) || Same(b, c) || Same(a, c)) {
            count -= 3;
            for (std::size_t k = 0; k < 3; ++k) verts[i + k] = verts[count + k];
            continue;
        }
        i += 3;
    }
    verts.resize(count);
    MirrorCopies(verts, rect, static_cast<int>(count));
}

// Positions stay as they are: tiles are numbered from the left and bottom edges, and the texture
// is reversed in the odd ones. Quarter tests columns and rows separately, so a tile odd in both is
// reversed both ways. Without a sprite, a full triangle or a positive tile size the geometry is
// left as it came.
void Mirror::DrawTiled(std::vector<UIVertex>& verts, const Source& s) const {
    if (!s.hasSprite || verts.size() < 3) return;
    const Rect& rect = s.rect;
    const float ppu = s.pixelsPerUnit > 0 ? s.pixelsPerUnit : 1;
    // One tile covers the sprite's natural size in local units: 64 pixels at 2 pixels per unit
    // make 32 units.
    const float tileW = s.spriteSize.x / ppu;
    const float tileH = s.spriteSize.y / ppu;
    if (tileW <= 0 || tileH <= 0) return;
    const float uMin = s.inner[0], vMin = s.inner[1], uMax = s.inner[2], vMax = s.inner[3];
    const bool h = m_MirrorType != MirrorType::Vertical;
    const bool v = m_MirrorType != MirrorType::Horizontal;
    for (std::size_t i = 0; i + 2 < verts.size(); i += 3) {
        UIVertex* t[3] = {&verts[i], &verts[i + 1], &verts[i + 2]};
        // The middle of the triangle's bounding box decides its tile, because corners can lie
        // right on a tile boundary, where rounding could put them on either side.
        auto centre = [&](auto axis) {
            float lo = axis(*t[0]), hi = lo;
            for (auto* p : t) {
                lo = std::min(lo, axis(*p));
                hi = std::max(hi, axis(*p));
            }
            return (lo + hi) * 0.5f;
        };
        const float centreX = centre([](const UIVertex& p) { return p.position.x; });
        const float centreY = centre([](const UIVertex& p) { return p.position.y; });
        // With xMin at -100 and tiles 50 wide, a centre at -25 gives 75 / 50 = 1.5, floored to
        // tile 1, which is odd and gets reversed.
        const bool flipU =
            h && static_cast<long>(std::floor((centreX - rect.xMin()) / tileW)) % 2 != 0;
        const bool flipV =
            v && static_cast<long>(std::floor((centreY - rect.yMin()) / tileH)) % 2 != 0;
        for (auto* p : t) {
            // Reflects u inside the sprite's inner range: between 0.25 and 0.75, a u of 0.25
            // becomes 0.75 and 0.5 stays. The v step reads uv0 after this one has written it, so a
            // double flip keeps both changes.
            if (flipU) p->uv0 = {uMin + (uMax - p->uv0[0]), p->uv0[1], 0, 0};
            if (flipV) p->uv0 = {p->uv0[0], vMin + (vMax - p->uv0[1]), 0, 0};
        }
    }
}

void Mirror::SetNativeSize(platform::render::SpriteLibrary& sprites) {
    auto* image = gameObject().GetComponent<platform::ui::Image>();
    // Only a sprite has a natural size; an image without one draws plain white.
    if (!image || !image->hasSprite()) return;
    const platform::render::Size size = sprites.SizeOf(image->activeSprite());
    const float ppu = image->pixelsPerUnit(sprites);
    const float w = static_cast<float>(size.width) / ppu, h = static_cast<float>(size.height) / ppu;
    platform::ui::RectTransform& rt = rectTransform();
    // Bringing the anchors together makes the size delta the actual size; with anchors apart it
    // would be added to the distance between them.
    rt.SetAnchorMax(rt.anchorMin());
    // A sprite of 200 by 100 pixels at 100 pixels per unit measures 2 by 1, so Horizontal sets 4
    // by 1 and each half keeps the natural 2 by 1.
    switch (m_MirrorType) {
        case MirrorType::Horizontal:
            rt.SetSizeDelta({2 * w, h});
            break;
        case MirrorType::Vertical:
            rt.SetSizeDelta({w, 2 * h});
            break;
        case MirrorType::Quarter:
            rt.SetSizeDelta({2 * w, 2 * h});
            break;
    }
    SetVerticesDirty();
}

}  // namespace framework
