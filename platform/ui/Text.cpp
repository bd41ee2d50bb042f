#include "platform/ui/Text.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/UiPainter.h"

namespace platform::ui {

void Text::Draw(UiPainter& painter) const {
    if (text_.empty()) return;
    UiPainter::Quad q = painter.QuadOf(rectTransform());
    render::TextRequest r;
    r.text = text_;
    r.box = q.dest;
    r.size = fontSize_ * q.pixelsPerUnit;
    r.color = painter.Tint(drawColor());
    r.hAlign = hAlign();
    r.vAlign = vAlign();
    r.bold = bold_;
    r.wrap = wrap_;
    if (r.color.a == 0) return;
    painter.Text(r);
}

}  // namespace platform::ui
