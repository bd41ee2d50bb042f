#pragma once
// The geometry of a user-interface graphic as a triangle list (three vertices per
// triangle), and the hook a mesh modifier on the graphic's object implements: the
// toolkit hands it the graphic's geometry whenever the graphic rebuilds it.

#include <array>
#include <vector>

#include "platform/render/SpriteLibrary.h"
#include "platform/scene/Color.h"
#include "platform/scene/Vector3.h"

namespace platform::ui {

struct UIVertex {
    Vector3 position;
    Color color = Color::white();
    std::array<float, 4> uv0{};  // texture coordinates (u, v, and two free components)
    std::array<float, 4> uv1{};
    Vector3 normal{0, 0, -1};
    std::array<float, 4> tangent{1, 0, 0, -1};
};

class VertexHelper {
  public:
    VertexHelper() = default;
    // A rebuild of a graphic that draws from this sprite library.
    explicit VertexHelper(render::SpriteLibrary* sprites) : sprites_(sprites) {}
    // The sprite library the graphic draws from; none outside a rebuild.
    render::SpriteLibrary* sprites() const { return sprites_; }

    // A copy of the triangle list.
    void GetUIVertexStream(std::vector<UIVertex>& out) const { out = stream_; }
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& triangles) {
        stream_.insert(stream_.end(), triangles.begin(), triangles.end());
    }
    void Clear() { stream_.clear(); }
    int currentVertCount() const { return static_cast<int>(stream_.size()); }
    const std::vector<UIVertex>& stream() const { return stream_; }

  private:
    std::vector<UIVertex> stream_;
    render::SpriteLibrary* sprites_ = nullptr;
};

class IMeshModifier {
  public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& vh) = 0;
};

}  // namespace platform::ui
