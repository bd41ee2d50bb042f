#pragma once
// A texture made at run time: pixels the program fills itself (a downloaded picture,
// a frame of an animation), shared by whatever draws it. A renderer uploads the
// pixels when it first draws the texture and again only when `revision` has moved,
// so whoever redraws the pixels in place bumps it.

#include <cstdint>
#include <memory>

#include "platform/render/Image.h"

namespace platform::render {

enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class WrapMode { Repeat = 0, Clamp = 1, Mirror = 2, MirrorOnce = 3 };

struct Texture {
    std::shared_ptr<Image> pixels;
    FilterMode filterMode = FilterMode::Bilinear;
    WrapMode wrapMode = WrapMode::Clamp;
    std::uint64_t revision = 0;

    int width() const { return pixels ? pixels->width : 0; }
    int height() const { return pixels ? pixels->height : 0; }
};

}  // namespace platform::render
