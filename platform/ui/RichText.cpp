/*
 * Turns marked-up text into runs of one style and lays those runs out as wrapped, aligned lines.
 * Parse does the reading for both plainText and Draw. Draw cuts the runs into pieces, places the
 * pieces on lines, and then sends the lines to the painter, or collects them for the object's mesh
 * modifiers when it has some. Pieces and placed items hold pointers into the run list made at the
 * start of Draw, so that list must not change until drawing is done.
 */
#include "platform/ui/RichText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

#include "platform/ui/RectTransform.h"
#include "platform/ui/UiPainter.h"

namespace platform::ui {
namespace {

// Succeeds only when the number takes up the whole string, so "12" passes and "12px" fails. On
// such a partial match `out` has already been written, so callers look at the result first.
bool ParseNumber(std::string_view s, float& out) {
    if (s.empty()) return false;
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), out);
    return error == std::errc() && end == s.data() + s.size();
}

// A tag value without the quotes around it, when it has them.
std::string_view Unquoted(std::string_view v) {
    // A lone quote is both front and back of its string; the length check keeps it from counting
    // as an enclosing pair.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// Tries the names first, matched case-sensitively, then the hexadecimal forms. `out` is written
// only on success.
bool ParseColour(std::string_view s, Color& out) {
    s = Unquoted(s);
    static const std::map<std::string_view, Color> named{
        {"white", Color::white()},   {"black", Color::black()},
        {"red", {1, 0, 0, 1}},       {"green", {0, 1, 0, 1}},
        {"blue", {0, 0, 1, 1}},      {"yellow", {1, 0.92f, 0.016f, 1}},
        {"orange", {1, 0.5f, 0, 1}}, {"purple", {0.63f, 0.13f, 0.94f, 1}},
        {"grey", Color::grey()}};
    if (auto it = named.find(s); it != named.end()) {
        out = it->second;
        return true;
    }
    // Seven characters are '#' with six digits, nine are '#' with eight, which include alpha.
    if (s.empty() || s.front() != '#' || (s.size() != 7 && s.size() != 9)) return false;
    unsigned value = 0;
    auto [end, error] = std::from_chars(s.data() + 1, s.data() + s.size(), value, 16);
    if (error != std::errc() || end != s.data() + s.size()) return false;
    // Six digits get an opaque alpha so both forms unpack alike: #FF8000 becomes 0xFF8000FF,
    // giving red 1, green 128/255, blue 0 and alpha 1.
    if (s.size() == 7) value = (value << 8) | 0xff;
    out = {((value >> 24) & 0xff) / 255.0f, ((value >> 16) & 0xff) / 255.0f,
           ((value >> 8) & 0xff) / 255.0f, (value & 0xff) / 255.0f};
    return true;
}

// The smallest unit that wrapping moves to another line. For a picture, `text` holds the picture's
// name.
struct Piece {
    std::string text;  // a word, a run of spaces or "\n"
    // Points into Draw's run list and does not own the run.
    const RichText::Run* style;
    bool sprite = false;
};

}  // namespace

// Scans once from left to right. Tags change the current size, colour or boldness, and the text
// between them is appended in whatever style is current then.
std::vector<RichText::Run> RichText::Parse(std::string_view s) const {
    std::vector<Run> runs;
    // The first entry of both stacks is the base and is never popped, so back() is valid even
    // after surplus closing tags.
    std::vector<float> sizes{fontSize_};
    // White is neutral here: Draw multiplies the run's colour by the label's own.
    std::vector<Color> colours{Color::white()};
    // A count rather than a flag, so nested bold tags need as many closings. A bold label starts
    // at 1, so a single "</b>" turns its boldness off.
    int bold = bold_ ? 1 : 0;
    auto style = [&] {
        Run r;
        r.size = sizes.back();
        r.color = colours.back();
        r.bold = bold > 0;
        return r;
    };
    // Extends the last run when the style is unchanged, so "a<u>b</u>c" yields the one run "abc".
    // A picture always ends a run, since its text must stay empty.
    auto append = [&](std::string_view text) {
        if (text.empty()) return;
        Run now = style();
        if (!runs.empty() && runs.back().sprite.empty() && runs.back().size == now.size &&
            runs.back().color == now.color && runs.back().bold == now.bold) {
            runs.back().text += text;
            return;
        }
        now.text = std::string(text);
        runs.push_back(std::move(now));
    };
    std::size_t i = 0;
    while (i < s.size()) {
        std::size_t open = s.find('<', i);
        if (open == std::string_view::npos) {
            append(s.substr(i));
            break;
        }
        append(s.substr(i, open - i));
        std::size_t close = s.find('>', open);
        // A '<' that is never closed is ordinary text, together with the rest of the string.
        if (close == std::string_view::npos) {
            append(s.substr(open));
            break;
        }
        std::string_view tag = s.substr(open + 1, close - open - 1);
        bool known = true;
        float number = 0;
        Color colour;
        if (tag.starts_with("sprite=") || tag.starts_with("sprite index=")) {
            std::string_view v = tag.substr(tag.find('=') + 1);
            v = Unquoted(v);
            int index = -1;
            auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), index);
            // A malformed or negative index makes the tag unknown, so it appears as text. An index
            // past the end of the list is still a known tag and vanishes.
            known = error == std::errc() && end == v.data() + v.size() && index >= 0;
            if (known) {
                // The picture takes the current style because Draw derives its width and height
                // from the run's size.
                Run r = style();
                r.sprite = static_cast<std::size_t>(index) < sprites_.size() ? sprites_[index]
                                                                             : std::string();
                // A picture the list does not have shows nothing, as a missing glyph would.
                if (!r.sprite.empty()) runs.push_back(std::move(r));
            }
        } else if (tag.starts_with("sprite name=")) {
            std::string_view v = tag.substr(12);
            v = Unquoted(v);
            Run r = style();
            r.sprite = std::string(v);
            // The name is not looked up in the sprite list; only an empty one turns the tag back
            // into text.
            known = !v.empty();
            if (known) runs.push_back(std::move(r));
        } else if (tag.starts_with("size=")) {
            std::string_view v = tag.substr(5);
            bool percent = !v.empty() && v.back() == '%';
            if (percent) v.remove_suffix(1);
            known = ParseNumber(v, number) && number > 0;
            // A percentage refers to the enclosing size, not the base: with a base of 20,
            // "<size=150%>" gives 30 and "<size=50%>" inside it gives 15.
            if (known) sizes.push_back(percent ? sizes.back() * number / 100 : number);
        } else if (tag == "/size") {
            if (sizes.size() > 1) sizes.pop_back();
        } else if (tag.starts_with("color=")) {
            known = ParseColour(tag.substr(6), colour);
            if (known) colours.push_back(colour);
        } else if (tag == "/color") {
            if (colours.size() > 1) colours.pop_back();
        } else if (tag == "b") {
            ++bold;
        } else if (tag == "/b") {
            if (bold > 0) --bold;
        } else if (tag == "i" || tag == "/i" || tag == "u" || tag == "/u") {
            // Shown upright and without a line: the look the desktop stands in with.
        } else if (tag == "br") {
            // The break travels as a newline inside the run's text, so it is treated just like one
            // typed in the source string.
            append("\n");
        } else {
            known = false;
        }
        // Unknown or malformed tags are put back with their brackets, in the style current at that
        // point.
        if (!known) append(s.substr(open, close - open + 1));
        i = close + 1;
    }
    return runs;
}

std::string RichText::plainText() const {
    std::string out;
    for (const Run& r : Parse(text_)) out += r.text;
    return out;
}

// Works in pixels: sizes are scaled by the quad's pixels per unit, and y grows downwards from the
// top of the quad.
void RichText::Draw(UiPainter& painter) const {
    if (text_.empty()) return;
    UiPainter::Quad q = painter.QuadOf(rectTransform());
    Color base = drawColor();
    // A fully transparent label is dropped before the cost of parsing and measuring.
    if (painter.Tint(base).a == 0) return;
    std::vector<Run> runs = Parse(text_);
    render::Fonts& fonts = painter.renderer().GetFonts();
    float ppu = q.pixelsPerUnit;

    // Pieces: words, spaces, line breaks and pictures.
    std::vector<Piece> pieces;
    // Runs are cut separately, so a word whose style changes midway becomes two pieces and may
    // wrap between them.
    for (const Run& r : runs) {
        if (!r.sprite.empty()) {
            pieces.push_back({r.sprite, &r, true});
            continue;
        }
        std::size_t i = 0;
        while (i < r.text.size()) {
            char c = r.text[i];
            std::size_t j = i + 1;
            if (c == '\n') {
                pieces.push_back({"\n", &r});
                i = j;
                continue;
            }
            // A piece is either wholly spaces or wholly other characters: "go  now" gives "go",
            // two spaces, "now".
            bool space = c == ' ';
            while (j < r.text.size() && r.text[j] != '\n' && (r.text[j] == ' ') == space) ++j;
            pieces.push_back({r.text.substr(i, j - i), &r});
            i = j;
        }
    }

    // A piece with its place on a line; `x` is counted from the line's left edge, before
    // alignment.
    struct Item {
        std::string text;
        const Run* style;
        bool sprite;
        float x, width, height;
    };
    struct Line {
        std::vector<Item> items;
        float width = 0, height = 0;
    };
    // Saves measuring the same style again for later words. The key is the rounded pixel size and
    // boldness.
    std::map<std::pair<int, bool>, float> lineHeights;
    auto lineHeight = [&](const Run& r) {
        int px = std::max(1, static_cast<int>(std::lround(r.size * ppu)));
        auto key = std::make_pair(px, r.bold);
        auto it = lineHeights.find(key);
        if (it != lineHeights.end()) return it->second;
        float h = static_cast<float>(fonts.Layout("Ag", static_cast<float>(px), r.bold).lineHeight);
        // Without a usable font height the pixel size stands in, so lines do not collapse onto
        // each other.
        if (h <= 0) h = static_cast<float>(px);
        return lineHeights[key] = h;
    };
    std::vector<Line> lines(1);
    float maxWidth = q.dest.w;
    for (const Piece& p : pieces) {
        if (p.text == "\n" && !p.sprite) {
            // A line with nothing on it takes its height from the break, so blank lines keep their
            // space. After a final break the last line stays at height 0 and adds nothing.
            if (lines.back().height == 0) lines.back().height = lineHeight(*p.style);
            lines.emplace_back();
            continue;
        }
        float px = p.style->size * ppu;
        // A picture is a square with the font size as its side.
        float w =
            p.sprite ? px : static_cast<float>(fonts.Layout(p.text, px, p.style->bold).size.width);
        float h = p.sprite ? px : lineHeight(*p.style);
        bool space = !p.sprite && p.text.front() == ' ';
        Line* line = &lines.back();
        // Half a pixel of slack absorbs rounding: at a maximum of 100, a total of 100.4 stays and
        // 100.6 wraps. A piece wider than the box still goes on an empty line, as no new line
        // would hold it better.
        if (wrap_ && !line->items.empty() && line->width + w > maxWidth + 0.5f) {
            if (space) continue;
            lines.emplace_back();
            line = &lines.back();
        }
        // Later lines do not begin with spaces, even after an explicit break; the first line keeps
        // its indent.
        if (space && line->items.empty() && lines.size() > 1) continue;
        line->items.push_back({p.text, p.style, p.sprite, line->width, w, h});
        line->width += w;
        line->height = std::max(line->height, h);
    }
    // Through the mesh modifiers on the object, the same pieces relative to the rectangle.
    const std::vector<IMeshModifier*> modifiers = MeshModifiersOf(gameObject());
    std::vector<MeshPiece> meshPieces;
    // The summed height places the block. In a box 100 high, a block of 60 starts 20 down for
    // Middle and 40 down for Bottom.
    float total = 0;
    for (auto& l : lines) total += l.height;
    float top = q.dest.y;
    if (vAlign() == render::VAlign::Middle) top = q.dest.y + (q.dest.h - total) / 2;
    if (vAlign() == render::VAlign::Bottom) top = q.dest.y + q.dest.h - total;

    for (const Line& line : lines) {
        float left = q.dest.x;
        if (hAlign() == render::HAlign::Center) left = q.dest.x + (q.dest.w - line.width) / 2;
        if (hAlign() == render::HAlign::Right) left = q.dest.x + q.dest.w - line.width;
        std::size_t i = 0;
        while (i < line.items.size()) {
            const Item& item = line.items[i];
            if (item.sprite) {
                // Items rest on the bottom of their line: one 20 high in a line of 40 starts 20
                // below its top. Positions are rounded to whole pixels.
                UiPainter::Quad pic;
                pic.dest = {std::round(left + item.x), std::round(top + line.height - item.height),
                            item.width, item.height};
                // Pictures keep their own colours (a dark text would blacken the cash
                // icon); only the text's fading reaches them.
                if (modifiers.empty()) {
                    painter.Sprite(item.text, pic, {1, 1, 1, base.a});
                } else {
                    MeshPiece piece;
                    piece.sprite = item.text;
                    // Mesh pieces are placed from the rectangle's top-left corner, not from the
                    // screen's.
                    piece.at = {pic.dest.x - q.dest.x, pic.dest.y - q.dest.y, pic.dest.w, pic.dest.h};
                    piece.color = {1, 1, 1, base.a};
                    meshPieces.push_back(std::move(piece));
                }
                ++i;
                continue;
            }
            // Neighbours of one style are drawn as one request.
            std::string text = item.text;
            float width = item.width;
            std::size_t j = i + 1;
            // Styles are compared by address, which is enough because Parse has already merged
            // neighbouring text runs that look the same.
            while (j < line.items.size() && !line.items[j].sprite &&
                   line.items[j].style == item.style) {
                text += line.items[j].text;
                width += line.items[j].width;
                ++j;
            }
            Color c = item.style->color;
            render::TextRequest r;
            r.text = std::move(text);
            r.box = {std::round(left + item.x), std::round(top + line.height - item.height), width,
                     item.height};
            r.size = item.style->size * ppu;
            r.color = painter.Tint({c.r * base.r, c.g * base.g, c.b * base.b, c.a * base.a});
            r.hAlign = render::HAlign::Left;
            r.vAlign = render::VAlign::Top;
            r.bold = item.style->bold;
            if (modifiers.empty()) {
                painter.Text(r);
            } else {
                // With modifiers the text is not painted here; the renderer is only told of the
                // request, and the piece waits for the mesh drawn after the loop.
                painter.renderer().NotifyText(r);
                meshPieces.push_back(MeshPiece::TextOf(r, {r.box.x - q.dest.x, r.box.y - q.dest.y, r.box.w, r.box.h},
                                                       {c.r * base.r, c.g * base.g, c.b * base.b, c.a * base.a}));
            }
            i = j;
        }
        top += line.height;
    }
    // Handed over in one call after the last line, so the modifiers get the pieces of the whole
    // text together.
    if (!modifiers.empty()) mesh_.Draw(painter, rectTransform(), std::move(meshPieces), modifiers, verticesVersion());
}

}  // namespace platform::ui
