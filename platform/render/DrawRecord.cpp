/*
 * Turns draw requests into records that can be kept and compared later. Each overload of Of starts
 * from Begun and copies the request into the member for its kind, leaving the other two requests
 * at their defaults. Equality then looks at the shared fields and that one request.
 */
#include "platform/render/DrawRecord.h"

namespace platform::render {

namespace {

// Records are filled member by member: GCC 12 at -O3 misreads a braced temporary with
// empty requests in it as reading uninitialised strings.
DrawRecord Begun(DrawRecord::Kind kind, Rect clip) {
    DrawRecord record;
    record.kind = kind;
    record.clip = clip;
    return record;
}

template <class PictureRequest>
std::uint64_t RevisionOf(const PictureRequest& request) {
    // Zero stands for no run-time texture. A texture repainted in place keeps its address, so the
    // revision is what tells the two draws apart.
    return request.texture ? request.texture->revision : 0;
}

}  // namespace

DrawRecord DrawRecord::Of(const SpriteRequest& request, Rect clip) {
    DrawRecord record = Begun(Kind::Sprite, clip);
    record.sprite = request;
    record.textureRevision = RevisionOf(request);
    return record;
}

DrawRecord DrawRecord::Of(const TextRequest& request, Rect clip) {
    DrawRecord record = Begun(Kind::Text, clip);
    record.text = request;
    return record;
}

DrawRecord DrawRecord::Of(const MeshRequest& request, Rect clip) {
    DrawRecord record = Begun(Kind::Mesh, clip);
    record.mesh = request;
    record.textureRevision = RevisionOf(request);
    return record;
}

bool operator==(const DrawRecord& a, const DrawRecord& b) {
    // spriteSize takes no part in the comparison.
    if (a.kind != b.kind || !(a.clip == b.clip) || a.textureRevision != b.textureRevision) return false;
    switch (a.kind) {
        case DrawRecord::Kind::Sprite: return a.sprite == b.sprite;
        case DrawRecord::Kind::Text: return a.text == b.text;
        case DrawRecord::Kind::Mesh: return a.mesh == b.mesh;
    }
    // Reached just for a kind outside the enum; such records count as different.
    return false;
}

}  // namespace platform::render
