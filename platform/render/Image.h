#pragma once
// An RGBA picture in memory, 8 bits per channel, rows top to bottom, straight
// (not premultiplied) alpha. Sprites are painted into one; a screenshot is read into one.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/RenderTypes.h"

namespace platform::render {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes

    Image() = default;
    Image(int w, int h, Color fill = Color::Transparent());

    bool Empty() const { return width <= 0 || height <= 0; }
    Size GetSize() const { return {width, height}; }
    // Outside the picture: transparent black.
    Color Pixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    // Draws c over the pixel with its alpha scaled by coverage (0..1).
    void BlendPixel(int x, int y, Color c, float coverage = 1.0f);
    // Draws src over this picture with its top-left corner at (x, y).
    void BlendImage(const Image& src, int x, int y, Color tint = Color::White());

    // Writes the picture as a PNG file; false (and a logged error) on failure.
    bool SavePng(const std::string& path) const;
};

}  // namespace platform::render
