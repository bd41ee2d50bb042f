#include "platform/ui/Text.h"

#include "platform/core/GameObject.h"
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
    if (auto modifiers = MeshModifiersOf(gameObject()); !modifiers.empty()) {
        MeshPiece piece;
        piece.text = r.text;
        piece.size = r.size;
        piece.bold = r.bold;
        piece.wrap = r.wrap;
        piece.hAlign = r.hAlign;
        piece.vAlign = r.vAlign;
        piece.at = {0, 0, q.dest.w, q.dest.h};
        piece.color = drawColor();
        painter.renderer().NotifyText(r);
        mesh_.Draw(painter, rectTransform(), {piece}, modifiers, verticesVersion());
        return;
    }
    painter.Text(r);
}

}  // namespace platform::ui
