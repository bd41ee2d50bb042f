/*
 * Holds the pixel operations on an RGBA buffer and writes it out as a PNG. Pixel access goes
 * through one bounds check and one offset formula, so drawing that runs over the edge is clipped
 * instead of touching memory outside the buffer. BlendImage tints source pixels and passes them to
 * BlendPixel, which does the alpha arithmetic; SavePng hands the stored rows to libpng unchanged.
 */
#include "platform/render/Image.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "platform/core/Log.h"

namespace platform::render {

// Negative sides become 0. The buffer size uses the clamped members, which works because width and
// height are declared before rgba and so are initialised first.
Image::Image(int w, int h, Color fill)
    : width(std::max(0, w)), height(std::max(0, h)),
      rgba(static_cast<std::size_t>(width) * height * 4) {
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = fill.r;
        rgba[i + 1] = fill.g;
        rgba[i + 2] = fill.b;
        rgba[i + 3] = fill.a;
    }
}

Color Image::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::Transparent();
    // Four bytes per pixel, row by row: in a picture 10 wide, (3, 2) is pixel 23 and starts at
    // byte 92.
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Image::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

// Source-over for straight alpha: colours are weighted by their alpha, then divided by the
// resulting alpha. Red 200 at coverage 0.5 over opaque red 100 gives 150; over a fully transparent
// pixel it stays 200 with alpha 128.
void Image::BlendPixel(int x, int y, Color c, float coverage) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    float sa = (c.a / 255.0f) * std::clamp(coverage, 0.0f, 1.0f);
    // Also keeps the division in mix valid, since oa is at least sa.
    if (sa <= 0) return;
    std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    float da = p[3] / 255.0f;
    float oa = sa + da * (1 - sa);
    auto mix = [&](std::uint8_t s, std::uint8_t d) {
        return static_cast<std::uint8_t>(std::lround((s * sa + d * da * (1 - sa)) / oa));
    };
    p[0] = mix(c.r, p[0]);
    p[1] = mix(c.g, p[1]);
    p[2] = mix(c.b, p[2]);
    p[3] = static_cast<std::uint8_t>(std::lround(oa * 255));
}

void Image::BlendImage(const Image& src, int x, int y, Color tint) {
    for (int sy = 0; sy < src.height; ++sy)
        for (int sx = 0; sx < src.width; ++sx) {
            Color s = src.Pixel(sx, sy);
            if (s.a == 0) continue;
            // Tint scales each channel and rounds down: 200 with tint 128 gives 100, and 255
            // leaves the value as it is.
            s.r = static_cast<std::uint8_t>(s.r * tint.r / 255);
            s.g = static_cast<std::uint8_t>(s.g * tint.g / 255);
            s.b = static_cast<std::uint8_t>(s.b * tint.b / 255);
            s.a = static_cast<std::uint8_t>(s.a * tint.a / 255);
            BlendPixel(x + sx, y + sy, s);
        }
}

bool Image::SavePng(const std::string& path) const {
    if (Empty()) {
        Log::Error("Screenshot not written, the picture is empty: " + path);
        return false;
    }
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) {
        Log::Error("Screenshot not written, cannot open " + path);
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    // info is null if either creation failed, so the one check below covers both.
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        Log::Error("Screenshot not written, libpng failed to start: " + path);
        return false;
    }
    // libpng reports errors by longjmp; nothing with a destructor lives between here and the end.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        Log::Error("Screenshot not written, libpng failed: " + path);
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y)
        png_write_row(png, &rgba[static_cast<std::size_t>(y) * width * 4]);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace platform::render
