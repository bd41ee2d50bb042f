#pragma once
// A mesh of an object (its vertices in the object's own space) and the renderer
// that shows it. Only what layout and surface placement read is kept: the
// vertices and the world box around them.

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/scene/Bounds.h"
#include "platform/scene/Vector3.h"

namespace platform {

struct Mesh {
    std::vector<Vector3> vertices;

    // The box around the vertices (all zero without any).
    Bounds bounds() const;
    // The eight corners of a box of the size, centred on the origin.
    static std::shared_ptr<Mesh> Box(Vector3 size = Vector3::one());
};

class MeshFilter : public Component {
  public:
    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

  private:
    std::shared_ptr<Mesh> mesh_;
};

class MeshRenderer : public Component {
  public:
    // The world box around the mesh of the object's filter, as posed now; the
    // object's position with size 0 without a mesh.
    Bounds bounds() const;
};

}  // namespace platform
