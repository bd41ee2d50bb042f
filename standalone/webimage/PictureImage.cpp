#include "standalone/webimage/PictureImage.h"

#include "platform/ui/RectTransform.h"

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

}  // namespace standalone
