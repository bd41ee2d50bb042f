#pragma once
// A label with markup: "<sprite=N>" puts the N-th picture of its sprite list
// inline (a new one starts with the app's default list), "<size=N>" (or N%) and "<color=#RRGGBB>"
// (or #RRGGBBAA, or a colour name) change the text up to their closing tag, "<b>"
// makes it bold and "<br>" breaks the line. A tag it does not know is shown as text.

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Label.h"

namespace platform::ui {

class RichText : public Label {
  public:
    // A stretch of one style, or one inline picture.
    struct Run {
        std::string text;
        float size = 0;
        Color color;
        bool bold = false;
        std::string sprite;  // an inline picture when set (text is empty)
        bool operator==(const Run&) const = default;
    };

    RichText() : sprites_(DefaultSprites()) {}

    // The pictures every rich text made from now on starts with (none unless the app
    // names them).
    static void SetDefaultSprites(std::vector<std::string> names) { DefaultSprites() = std::move(names); }
    static std::vector<std::string>& DefaultSprites() {
        static std::vector<std::string> names;
        return names;
    }

    // The pictures "<sprite=N>" names, by index.
    const std::vector<std::string>& sprites() const { return sprites_; }
    void SetSprites(std::vector<std::string> names) { sprites_ = std::move(names); }

    // The runs of a marked-up text for a base size and colour.
    std::vector<Run> Parse(std::string_view markup) const;
    // The text without its markup (an inline picture counts as nothing).
    std::string plainText() const;

    void Draw(UiPainter& painter) const override;

  private:
    std::vector<std::string> sprites_;
};

}  // namespace platform::ui
