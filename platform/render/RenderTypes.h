#pragma once
// Plain value types of the drawing layer. Coordinates are screen pixels: origin at
// the top-left corner, x to the right, y downwards.

#include <cstdint>

namespace platform::render {

struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    static constexpr Color White() { return {255, 255, 255, 255}; }
    static constexpr Color Black() { return {0, 0, 0, 255}; }
    static constexpr Color Transparent() { return {0, 0, 0, 0}; }
    // The tint of a tile that another tile covers.
    static constexpr Color CoveredGrey() { return {128, 128, 128, 255}; }
    friend constexpr bool operator==(Color, Color) = default;
};

struct Vec2 {
    float x = 0, y = 0;
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

struct Size {
    int width = 0, height = 0;
    friend constexpr bool operator==(Size, Size) = default;
};

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;

    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
    constexpr bool Empty() const { return !(w > 0 && h > 0); }
    // The common part of two rectangles; empty (w or h 0) when they do not meet.
    constexpr Rect Intersect(const Rect& o) const {
        float l = x > o.x ? x : o.x, t = y > o.y ? y : o.y;
        float r = (x + w) < (o.x + o.w) ? (x + w) : (o.x + o.w);
        float b = (y + h) < (o.y + o.h) ? (y + h) : (o.y + o.h);
        return {l, t, r > l ? r - l : 0, b > t ? b - t : 0};
    }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace platform::render
