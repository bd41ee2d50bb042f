/*
 * Opens fonts on demand and uses them to measure, wrap and rasterise text. Layout, RenderLine and
 * HasGlyph each fetch their font through Get, which caches it by rounded pixel size and weight and
 * keeps it open until the destructor. When there is no font Get returns null: Layout then works
 * from estimated widths, RenderLine gives an empty image and HasGlyph says false. The cache has no
 * lock, so calls must not overlap between threads.
 */
#include "platform/render/Fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace platform::render {
namespace {

int PixelSize(float size) { return std::max(1, static_cast<int>(std::lround(size))); }

// Byte length of the UTF-8 sequence that starts with this byte.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    // The lead byte's high bits give the length: 0xE2, which starts U+2716, shifts down to 0xE and
    // means three bytes.
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    // A stray continuation or invalid byte counts as one, so loops over malformed text still move
    // forward.
    return 1;
}

}  // namespace

Fonts::Fonts() {
    if (TTF_Init() != 0) {
        Log::Error(std::string("Text disabled, SDL2_ttf failed to start: ") + TTF_GetError());
        return;
    }
    ttfStarted_ = true;
    // Opening the regular font at 16 pixels serves as the test; the bold file is not tried here.
    available_ = Get(16, false) != nullptr;
}

Fonts::~Fonts() {
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    if (ttfStarted_) TTF_Quit();
}

TTF_Font* Fonts::Get(float pixelSize, bool bold) {
    if (!ttfStarted_) return nullptr;
    auto key = std::make_pair(PixelSize(pixelSize), bold);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    std::string path = std::string(kFontDirectory) + (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
    TTF_Font* font = TTF_OpenFont(path.c_str(), key.first);
    if (!font) Log::Error("Cannot open font " + path + ": " + TTF_GetError());
    // A failed open is stored too, so a missing file is logged once for each size and weight and
    // not tried again.
    fonts_[key] = font;
    return font;
}

int Fonts::LineWidth(TTF_Font* font, std::string_view utf8, float pixelSize) {
    if (utf8.empty()) return 0;
    if (!font) {
        // Rough estimate for a machine without the font: DejaVu averages ~0.6 em.
        std::size_t chars = 0;
        for (std::size_t i = 0; i < utf8.size(); i += SequenceLength(static_cast<unsigned char>(utf8[i])))
            ++chars;
        // Three characters at 20 pixels come to 3 * 20 * 0.6 = 36.
        return static_cast<int>(std::lround(chars * PixelSize(pixelSize) * 0.6));
    }
    // SDL_ttf needs a terminating zero, which a string_view does not promise, hence the copy.
    std::string text(utf8);
    int w = 0, h = 0;
    TTF_SizeUTF8(font, text.c_str(), &w, &h);
    return w;
}

TextLayout Fonts::Layout(std::string_view utf8, float pixelSize, bool bold, float wrapWidth) {
    TTF_Font* font = Get(pixelSize, bold);
    TextLayout layout;
    layout.lineHeight = font ? TTF_FontLineSkip(font) : static_cast<int>(std::lround(PixelSize(pixelSize) * 1.17));
    // Rounding down means a positive width below 1 becomes 0, which turns wrapping off.
    int limit = wrapWidth > 0 ? static_cast<int>(std::floor(wrapWidth)) : 0;

    auto push = [&](std::string line) {
        // Measured first, because the next statement moves the text away.
        int w = LineWidth(font, line, pixelSize);
        layout.lines.push_back({std::move(line), w});
    };

    std::size_t start = 0;
    // The comparison includes the end so that empty text still gives one empty line and "a\n"
    // gives two.
    while (start <= utf8.size()) {
        std::size_t end = utf8.find('\n', start);
        std::string_view paragraph = utf8.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // Drops the carriage return of a CRLF line ending.
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
        if (limit <= 0 || LineWidth(font, paragraph, pixelSize) <= limit) {
            push(std::string(paragraph));
        } else {
            // Greedy word wrap; spaces at a break are dropped.
            std::string line;
            std::size_t i = 0;
            while (i < paragraph.size()) {
                std::size_t wordEnd = paragraph.find(' ', i);
                if (wordEnd == std::string_view::npos) wordEnd = paragraph.size();
                std::string_view word = paragraph.substr(i, wordEnd - i);
                // If five characters fit, "aa bb cc" grows to "aa bb", then "cc" overflows and
                // starts the next line. Two spaces in a row yield an empty word, which keeps the
                // extra space inside a line and vanishes at its start.
                std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
                if (LineWidth(font, candidate, pixelSize) <= limit) {
                    line = std::move(candidate);
                } else {
                    if (!line.empty()) push(std::move(line));
                    // A moved-from string has no guaranteed content, so it is reset before reuse.
                    line.clear();
                    // A word wider than the line on its own is cut between characters.
                    std::string_view rest = word;
                    while (!rest.empty() && LineWidth(font, rest, pixelSize) > limit) {
                        // Finds the longest run of whole characters that fits; cut stays at the
                        // last good boundary.
                        std::size_t cut = 0, next = 0;
                        while (next < rest.size()) {
                            std::size_t len = SequenceLength(static_cast<unsigned char>(rest[next]));
                            if (LineWidth(font, rest.substr(0, next + len), pixelSize) > limit) break;
                            next += len;
                            cut = next;
                        }
                        // When not even one character fits, one is taken anyway, or the loop would
                        // never end.
                        if (cut == 0) cut = SequenceLength(static_cast<unsigned char>(rest[0]));
                        push(std::string(rest.substr(0, cut)));
                        // A sequence truncated at the end of the text can claim more bytes than
                        // remain, hence the min.
                        rest.remove_prefix(std::min(cut, rest.size()));
                    }
                    // The remainder opens the next line, so following words can still join it.
                    line = std::string(rest);
                }
                i = wordEnd + 1;
            }
            push(std::move(line));
        }
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    for (auto& l : layout.lines) layout.size.width = std::max(layout.size.width, l.width);
    layout.size.height = static_cast<int>(layout.lines.size()) * layout.lineHeight;
    return layout;
}

Image Fonts::RenderLine(std::string_view utf8, float pixelSize, bool bold) {
    TTF_Font* font = Get(pixelSize, bold);
    if (!font || utf8.empty()) return {};
    std::string text(utf8);
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) {
        Log::Error(std::string("Cannot render text: ") + TTF_GetError());
        return {};
    }
    // On a little-endian machine this format lies in memory as R, G, B, A bytes, the order the
    // image is filled in.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return {};
    Image image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Copied row by row because the surface's pitch may be larger than width * 4.
    for (int y = 0; y < rgba->h; ++y)
        std::copy_n(static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4, &image.rgba[static_cast<std::size_t>(y) * rgba->w * 4]);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

bool Fonts::HasGlyph(char32_t codePoint, bool bold) {
    // Which characters a font covers does not depend on its size, so one fixed size serves for the
    // question.
    TTF_Font* font = Get(32, bold);
    return font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(codePoint)) != 0;
}

}  // namespace platform::render
