/*
 * Turns the nine-way alignment into separate horizontal and vertical ones, and fills the text from
 * a localisation term.
 */
#include "platform/ui/Label.h"

#include "platform/media/Localization.h"

namespace platform::ui {

render::HAlign Label::hAlign() const {
    // The anchors run in rows of three: LowerLeft is 6, so 6 % 3 = 0 is left and 6 / 3 = 2 is
    // bottom.
    switch (static_cast<int>(alignment_) % 3) {
        case 0:
            return render::HAlign::Left;
        case 2:
            return render::HAlign::Right;
        default:
            return render::HAlign::Center;
    }
}

render::VAlign Label::vAlign() const {
    switch (static_cast<int>(alignment_) / 3) {
        case 0:
            return render::VAlign::Top;
        case 2:
            return render::VAlign::Bottom;
        default:
            return render::VAlign::Middle;
    }
}

void Label::SetTerm(std::string key) {
    // Written directly, since SetText would clear the term.
    text_ = media::Localization::Shared().Get(key);
    term_ = std::move(key);
}

void Label::OnEnable() {
    if (!term_.empty()) text_ = media::Localization::Shared().Get(term_);
}

}  // namespace platform::ui
