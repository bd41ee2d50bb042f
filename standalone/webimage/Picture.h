#pragma once
// A picture made at run time from downloaded pixels: a texture (RGBA pixels with
// how they are sampled) and the part of it shown, with a pivot. Frames of an
// animation may share one texture that is redrawn in place; `revision` moves on
// every redraw so a drawer knows to upload it again.

#include <cstdint>
#include <memory>

#include "platform/render/Image.h"
#include "platform/render/Texture.h"
#include "platform/scene/Rect.h"
#include "platform/scene/Vector2.h"

namespace standalone {

// The renderers draw these textures as they are (platform/render/Texture.h).
using FilterMode = platform::render::FilterMode;
using WrapMode = platform::render::WrapMode;
using Texture = platform::render::Texture;

struct Picture {
    std::shared_ptr<Texture> texture;
    platform::Rect rect;                  // in texture pixels
    platform::Vector2 pivot{0.5f, 0.5f};  // fraction of rect

    platform::Vector2 size() const { return rect.size(); }

    // A picture over the whole texture.
    static std::shared_ptr<Picture> Over(std::shared_ptr<Texture> texture,
                                         platform::Vector2 pivot = {0.5f, 0.5f}) {
        auto picture = std::make_shared<Picture>();
        picture->rect = platform::Rect(0, 0, static_cast<float>(texture->width()),
                                       static_cast<float>(texture->height()));
        picture->pivot = pivot;
        picture->texture = std::move(texture);
        return picture;
    }
};

}  // namespace standalone
