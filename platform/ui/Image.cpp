#include "platform/ui/Image.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/UiPainter.h"

namespace platform::ui {

const std::string& Image::activeSprite() const {
    static const std::string white = kWhiteSprite;
    if (!overrideSprite_.empty()) return overrideSprite_;
    if (!sprite_.empty()) return sprite_;
    return white;
}

void Image::SetFillAmount(float amount) {
    fillAmount_ = amount < 0 ? 0 : (amount > 1 ? 1 : amount);
}

void Image::SetNativeSize(render::SpriteLibrary& sprites) {
    render::Size s = sprites.SizeOf(activeSprite());
    RectTransform& box = rectTransform();
    box.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, static_cast<float>(s.width));
    box.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, static_cast<float>(s.height));
}

void Image::Draw(UiPainter& painter) const {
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
        if (fillAmount_ <= 0) return;
    }
    painter.Sprite(activeSprite(), painter.QuadOf(rectTransform()), drawColor(), fill, fillAmount_);
}

}  // namespace platform::ui
