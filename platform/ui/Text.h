#pragma once

#include "platform/ui/Label.h"

namespace platform::ui {

// A plain label: the text is shown as it stands.
class Text : public Label {
  public:
    void Draw(UiPainter& painter) const override;
};

}  // namespace platform::ui
