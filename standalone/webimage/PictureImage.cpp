/*
 * Sizes and draws one picture. The object's RectTransform, when there is one, decides the size,
 * and size_ stands in otherwise; Draw turns the picture into either a mesh or a plain sprite
 * request, not both.
 */
#include "standalone/webimage/PictureImage.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/UiPainter.h"

namespace standalone {

platform::Vector2 PictureImage::size() const {
    if (auto* rect = platform::ui::RectTransform::Find(gameObject())) return rect->size();
    return size_;
}

void PictureImage::SetSize(platform::Vector2 size) {
    // Stored even when a RectTransform exists, because size() falls back to it when none is found.
    size_ = size;
    if (auto* rect = platform::ui::RectTransform::Find(gameObject())) {
        rect->SetSizeWithCurrentAnchors(platform::ui::RectTransform::Axis::Horizontal, size.x);
        rect->SetSizeWithCurrentAnchors(platform::ui::RectTransform::Axis::Vertical, size.y);
    }
}

void PictureImage::Draw(platform::ui::UiPainter& painter) const {
    if (!picture_ || !picture_->texture || !picture_->texture->pixels) return;
    platform::render::SpriteRequest request;
    request.texture = picture_->texture;
    // A picture's rectangle counts up from the texture's bottom row; requests count down.
    const platform::Rect& r = picture_->rect;
    // With a texture 100 high and a rectangle at y 10 with height 30, the source starts at 100 -
    // 10 - 30 = 60 from the top.
    request.source = {r.x, static_cast<float>(picture_->texture->height()) - r.y - r.height, r.width, r.height};
    const platform::ui::UiPainter::Quad quad = painter.QuadOf(rectTransform());
    if (auto modifiers = platform::ui::MeshModifiersOf(gameObject()); !modifiers.empty()) {
        platform::ui::MeshPiece piece;
        piece.texture = request.texture;
        piece.source = request.source;
        piece.at = {0, 0, quad.dest.w, quad.dest.h};
        piece.color = drawColor();
        mesh_.Draw(painter, rectTransform(), {piece}, modifiers, verticesVersion());
        return;
    }
    painter.Draw(std::move(request), quad, drawColor());
}

}  // namespace standalone
