/*
 * Draws anti-aliased shapes and text into an image. Each shape supplies a function giving the
 * coverage at a point, mostly from a signed distance to its edge, and Fill runs it over the pixels
 * near the shape and blends the colour by the result. Text takes another path: it is rendered by
 * the fonts, measured, rendered again at a corrected size and blended in. Later calls paint over
 * earlier ones, so call order is layer order.
 */
#include "platform/render/SpritePainter.h"

#include <algorithm>
#include <cmath>

namespace platform::render {
namespace {

// Signed distance from p to a rounded rectangle (negative inside).
float RoundedRectDistance(float px, float py, Rect r, float radius) {
    // A radius above half the shorter side would make the corners overlap: a 10 x 4 rectangle
    // asked for radius 5 gets 2.
    radius = std::min({radius, r.w / 2, r.h / 2});
    float cx = r.x + r.w / 2, cy = r.y + r.h / 2;
    float qx = std::fabs(px - cx) - (r.w / 2 - radius);
    float qy = std::fabs(py - cy) - (r.h / 2 - radius);
    float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    // The root measures points beyond the box shrunk by radius, the min term those within it. For
    // a 10 x 10 box at the origin with radius 2, the point (12, 5) has qx 4 and qy -3, giving 4 +
    // 0 - 2 = 2.
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
}

// Fades over one pixel centred on the edge: distance -0.5 gives 1, 0 gives 0.5 and 0.5 gives 0.
float CoverageOf(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

Color Mix(Color a, Color b, float t) {
    auto m = [t](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>(std::lround(x + (y - x) * t));
    };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

}  // namespace

// Fractions are cut off, so 255 at 0.7 becomes 178. The factor must keep every channel within 0 to
// 255, and alpha is left as it is.
Color Darker(Color c, float f) {
    return {static_cast<std::uint8_t>(c.r * f), static_cast<std::uint8_t>(c.g * f),
            static_cast<std::uint8_t>(c.b * f), c.a};
}

void SpritePainter::Badge(Color color, std::string_view symbol) {
    // The darker disc spans y 2 to 94 and the coloured one 4 to 88, which leaves a rim of 2 pixels
    // above and 6 below.
    Circle({48, 48}, 46, Darker(color));
    Circle({48, 46}, 42, color);
    Glyph(symbol, {48, 46}, 48, Color::White());
}

template <class Coverage>
void SpritePainter::Fill(Rect bounds, Coverage coverage, Color top, Color bottom) {
    // The area grows by a pixel on each side because coverage reaches half a pixel past the edge,
    // and is then clipped to the image.
    int x0 = std::max(0, static_cast<int>(std::floor(bounds.x)) - 1);
    int y0 = std::max(0, static_cast<int>(std::floor(bounds.y)) - 1);
    int x1 = std::min(image_.width, static_cast<int>(std::ceil(bounds.x + bounds.w)) + 1);
    int y1 = std::min(image_.height, static_cast<int>(std::ceil(bounds.y + bounds.h)) + 1);
    for (int y = y0; y < y1; ++y) {
        float t = bounds.h > 0 ? std::clamp((y + 0.5f - bounds.y) / bounds.h, 0.0f, 1.0f) : 0;
        Color c = top == bottom ? top : Mix(top, bottom, t);
        for (int x = x0; x < x1; ++x) {
            float cov = coverage(x + 0.5f, y + 0.5f);
            if (cov > 0) image_.BlendPixel(x, y, c, cov);
        }
    }
}

void SpritePainter::RoundedRect(Rect r, float radius, Color top, Color bottom) {
    Fill(r, [&](float x, float y) { return CoverageOf(RoundedRectDistance(x, y, r, radius)); }, top, bottom);
}

void SpritePainter::RoundedFrame(Rect r, float radius, float thickness, Color c) {
    Rect inner{r.x + thickness, r.y + thickness, r.w - 2 * thickness, r.h - 2 * thickness};
    // Shrinking the radius by the thickness keeps both corner arcs on one centre: radius 8 and
    // thickness 3 give 5.
    float innerRadius = std::max(0.0f, radius - thickness);
    Fill(r, [&](float x, float y) {
        float outside = CoverageOf(RoundedRectDistance(x, y, r, radius));
        float inside = inner.Empty() ? 0 : CoverageOf(RoundedRectDistance(x, y, inner, innerRadius));
        return outside - inside;
    }, c, c);
}

void SpritePainter::Circle(Vec2 centre, float radius, Color c) {
    Rect bounds{centre.x - radius, centre.y - radius, 2 * radius, 2 * radius};
    Fill(bounds, [&](float x, float y) { return CoverageOf(std::hypot(x - centre.x, y - centre.y) - radius); }, c, c);
}

void SpritePainter::Ring(Vec2 centre, float radius, float thickness, Color c) {
    Rect bounds{centre.x - radius, centre.y - radius, 2 * radius, 2 * radius};
    float mid = radius - thickness / 2;
    Fill(bounds, [&](float x, float y) {
        // Distance to the middle line of the band, less half its width. Radius 10 and thickness 4
        // give a middle of 8, so the band covers 6 to 10.
        return CoverageOf(std::fabs(std::hypot(x - centre.x, y - centre.y) - mid) - thickness / 2);
    }, c, c);
}

void SpritePainter::Polygon(const Vec2* points, int count, Color c) {
    if (count < 3) return;
    float minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
    for (int i = 1; i < count; ++i) {
        minX = std::min(minX, points[i].x), maxX = std::max(maxX, points[i].x);
        minY = std::min(minY, points[i].y), maxY = std::max(maxY, points[i].y);
    }
    // Orientation-independent: distance to the nearest edge, signed by the side.
    float area = 0;
    for (int i = 0; i < count; ++i) {
        const Vec2 &a = points[i], &b = points[(i + 1) % count];
        area += a.x * b.y - b.x * a.y;
    }
    // The sum is twice the signed area. Its sign makes distances positive inside for either
    // winding.
    float sign = area >= 0 ? 1.0f : -1.0f;
    Fill({minX, minY, maxX - minX, maxY - minY}, [&](float x, float y) {
        float inside = 1e9f;
        for (int i = 0; i < count; ++i) {
            const Vec2 &a = points[i], &b = points[(i + 1) % count];
            float ex = b.x - a.x, ey = b.y - a.y, len = std::hypot(ex, ey);
            // Repeated points make an edge of length zero, which has no direction and would divide
            // by zero below.
            if (len <= 0) continue;
            float d = sign * (ex * (y - a.y) - ey * (x - a.x)) / len;  // > 0 inside
            inside = std::min(inside, d);
        }
        return std::clamp(inside + 0.5f, 0.0f, 1.0f);
    }, c, c);
}

void SpritePainter::Glyph(std::string_view utf8, Vec2 centre, float maxSize, Color c, bool bold) {
    // The inked box of a line: glyphs differ in how much of the em they fill.
    auto inkBox = [](const Image& line, int& l, int& t, int& r, int& b) {
        // The box starts inside out, so r stays -1 when no pixel is inked.
        l = line.width, t = line.height, r = -1, b = -1;
        for (int y = 0; y < line.height; ++y)
            for (int x = 0; x < line.width; ++x)
                if (line.Pixel(x, y).a > 8) l = std::min(l, x), t = std::min(t, y), r = std::max(r, x), b = std::max(b, y);
        return r >= 0;
    };
    int l, t, r, b;
    Image line = fonts_.RenderLine(utf8, maxSize, bold);
    if (line.Empty() || !inkBox(line, l, t, r, b)) return;
    // Scale the font so the ink, not the em, fills the box.
    float ink = static_cast<float>(std::max(r - l + 1, b - t + 1));
    // Ink grows roughly in step with the font size: if 48 yields 36 pixels of ink, 64 should yield
    // about 48. The clamp stops tiny marks such as a dot from asking for a huge font.
    float fontSize = std::clamp(maxSize * maxSize / ink, maxSize * 0.5f, maxSize * 2.0f);
    Image fitted = fonts_.RenderLine(utf8, fontSize, bold);
    // If the second rendering has no ink, the first is used and measured again, as the failed
    // attempt may have overwritten the box.
    if (!fitted.Empty() && inkBox(fitted, l, t, r, b)) line = std::move(fitted);
    else inkBox(line, l, t, r, b);
    int inkW = r - l + 1, inkH = b - t + 1;
    // Subtracting l discounts the blank columns before the ink: centre 48, ink width 20 and l 3
    // place the line at 35.
    int ox = static_cast<int>(std::lround(centre.x - inkW / 2.0f)) - l;
    int oy = static_cast<int>(std::lround(centre.y - inkH / 2.0f)) - t;
    image_.BlendImage(line, ox, oy, c);
}

SpriteLibrary::Generator Painted(int w, int h, std::function<void(SpritePainter&)> paint) {
    // The paint function runs when the sprite is generated, not here, so whatever it captures by
    // reference must live until then.
    return [w, h, paint = std::move(paint)](std::string_view, Fonts& fonts) -> std::optional<Image> {
        Image image(w, h);
        SpritePainter painter(image, fonts);
        paint(painter);
        return image;
    };
}

}  // namespace platform::render
