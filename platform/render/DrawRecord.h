#pragma once
// One draw of a frame as it was asked for: the request, the clip in force and the
// revision of its run-time texture. The null renderer keeps the last frame's records
// for tests to read; the SDL renderer compares them with the frame before, to redraw
// only what changed.

#include <cstdint>

#include "platform/render/Renderer.h"

namespace platform::render {

struct DrawRecord {
    enum class Kind { Sprite, Text, Mesh } kind = Kind::Sprite;
    SpriteRequest sprite;  // when kind is Sprite
    TextRequest text;      // when kind is Text
    MeshRequest mesh;      // when kind is Mesh
    Rect clip;             // the clip in force when it was drawn
    Size spriteSize;       // the picture's own size, when the renderer books it
    std::uint64_t textureRevision = 0;  // of a run-time texture, as drawn

    static DrawRecord Of(const SpriteRequest& request, Rect clip);
    static DrawRecord Of(const TextRequest& request, Rect clip);
    static DrawRecord Of(const MeshRequest& request, Rect clip);

    // The same draw: kind, request, clip and texture revision alike.
    friend bool operator==(const DrawRecord& a, const DrawRecord& b);
};

}  // namespace platform::render
