#pragma once
// DejaVu Sans through SDL2_ttf: one open font per (pixel size, weight), line
// layout with word wrapping, and rasterising a line into an Image. Both renderers
// and the sprite generators measure and lay out text here, so a headless run wraps
// and sizes text exactly as the window does.

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/render/Image.h"
#include "platform/render/RenderTypes.h"

typedef struct _TTF_Font TTF_Font;

namespace platform::render {

struct TextLine {
    std::string text;
    int width = 0;
};

struct TextLayout {
    std::vector<TextLine> lines;
    int lineHeight = 0;  // distance between baselines
    Size size;           // widest line x (lines * lineHeight)
};

class Fonts {
public:
    // The directory of the DejaVu fonts (fonts-dejavu-core).
    static constexpr const char* kFontDirectory = "/usr/share/fonts/truetype/dejavu/";

    Fonts();
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // False when SDL2_ttf or the font file could not be opened; text then measures
    // with a rough estimate and draws nothing.
    bool Available() const { return available_; }

    // Pixel size is rounded to a whole number, at least 1.
    TTF_Font* Get(float pixelSize, bool bold);

    // Splits at line feeds, then wraps words to wrapWidth (0 = no wrapping). A word
    // longer than the width is broken between characters.
    TextLayout Layout(std::string_view utf8, float pixelSize, bool bold = false, float wrapWidth = 0);

    // One line, white with anti-aliased alpha, as wide as the line measures.
    Image RenderLine(std::string_view utf8, float pixelSize, bool bold);
    // True when the font has a glyph for the code point.
    bool HasGlyph(char32_t codePoint, bool bold = false);

private:
    int LineWidth(TTF_Font* font, std::string_view utf8, float pixelSize);

    bool available_ = false;
    bool ttfStarted_ = false;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
};

}  // namespace platform::render
