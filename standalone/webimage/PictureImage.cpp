#include "standalone/webimage/PictureImage.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/UiPainter.h"

namespace standalone {

platform::Vector2 PictureImage::size() const {
    if (auto* rect = platform::ui::RectTransform::Find(gameObject())) return rect->size();
    return size_;
}

void PictureImage::SetSize(platform::Vector2 size) {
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
    request.source = {r.x, static_cast<float>(picture_->texture->height()) - r.y - r.height, r.width, r.height};
    painter.Draw(std::move(request), painter.QuadOf(rectTransform()), drawColor());
}

}  // namespace standalone
