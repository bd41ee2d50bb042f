/*
 * Draws the label's string in its rectangle, either straight through the painter or, when the
 * object has mesh modifiers, as a mesh piece.
 */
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
    // Scales the font from layout units to pixels: size 20 at 1.5 pixels per unit gives 30.
    r.size = fontSize_ * q.pixelsPerUnit;
    r.color = painter.Tint(drawColor());
    r.hAlign = hAlign();
    r.vAlign = vAlign();
    r.bold = bold_;
    r.wrap = wrap_;
    if (r.color.a == 0) return;
    if (auto modifiers = MeshModifiersOf(gameObject()); !modifiers.empty()) {
        painter.renderer().NotifyText(r);
        // The piece's box starts at 0,0 and it carries the untinted drawColor.
        mesh_.Draw(painter, rectTransform(), {MeshPiece::TextOf(r, {0, 0, q.dest.w, q.dest.h}, drawColor())}, modifiers,
                   verticesVersion());
        return;
    }
    painter.Text(r);
}

}  // namespace platform::ui
