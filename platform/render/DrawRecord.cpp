#include "platform/render/DrawRecord.h"

namespace platform::render {

// Records are filled member by member: GCC 12 at -O3 misreads a braced temporary with
// empty requests in it as reading uninitialised strings.

DrawRecord DrawRecord::Of(const SpriteRequest& request, Rect clip) {
    DrawRecord record;
    record.kind = Kind::Sprite;
    record.sprite = request;
    record.clip = clip;
    record.textureRevision = request.texture ? request.texture->revision : 0;
    return record;
}

DrawRecord DrawRecord::Of(const TextRequest& request, Rect clip) {
    DrawRecord record;
    record.kind = Kind::Text;
    record.text = request;
    record.clip = clip;
    return record;
}

DrawRecord DrawRecord::Of(const MeshRequest& request, Rect clip) {
    DrawRecord record;
    record.kind = Kind::Mesh;
    record.mesh = request;
    record.clip = clip;
    record.textureRevision = request.texture ? request.texture->revision : 0;
    return record;
}

bool operator==(const DrawRecord& a, const DrawRecord& b) {
    if (a.kind != b.kind || !(a.clip == b.clip) || a.textureRevision != b.textureRevision) return false;
    switch (a.kind) {
        case DrawRecord::Kind::Sprite: return a.sprite == b.sprite;
        case DrawRecord::Kind::Text: return a.text == b.text;
        case DrawRecord::Kind::Mesh: return a.mesh == b.mesh;
    }
    return false;
}

}  // namespace platform::render
