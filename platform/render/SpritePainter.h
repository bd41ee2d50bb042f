#pragma once
// Paints the generated art: anti-aliased shapes and DejaVu glyphs into an Image.

#include <functional>
#include <string_view>

#include "platform/render/Fonts.h"
#include "platform/render/Image.h"
#include "platform/render/SpriteLibrary.h"

namespace platform::render {

// The colour with its red, green and blue scaled by f (below 1: darker).
Color Darker(Color c, float f = 0.7f);

class SpritePainter {
public:
    SpritePainter(Image& target, Fonts& fonts) : image_(target), fonts_(fonts) {}

    // A rounded rectangle; the colour runs from top to bottom when the two differ.
    void RoundedRect(Rect r, float radius, Color top, Color bottom);
    void RoundedRect(Rect r, float radius, Color c) { RoundedRect(r, radius, c, c); }
    // The outline of a rounded rectangle, thickness pixels wide, inside r.
    void RoundedFrame(Rect r, float radius, float thickness, Color c);
    void Circle(Vec2 centre, float radius, Color c);
    void Ring(Vec2 centre, float radius, float thickness, Color c);
    // A filled convex polygon (points in order).
    void Polygon(const Vec2* points, int count, Color c);
    // Text (usually one glyph) centred on a point, with its ink box fitted to maxSize.
    void Glyph(std::string_view utf8, Vec2 centre, float maxSize, Color c, bool bold = true);
    // A round badge of the colour with a white symbol, filling a 96 x 96 picture.
    void Badge(Color color, std::string_view symbol);

private:
    template <class Coverage>
    void Fill(Rect bounds, Coverage coverage, Color top, Color bottom);

    Image& image_;
    Fonts& fonts_;
};

// A generator of a w x h picture that paint paints.
SpriteLibrary::Generator Painted(int w, int h, std::function<void(SpritePainter&)> paint);

}  // namespace platform::render
