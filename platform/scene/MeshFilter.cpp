/*
 * Works out axis-aligned boxes around mesh vertices, first in the object's own space and then in
 * the world. Mesh::Box supplies corner points, and the renderer takes its sibling filter's mesh
 * and poses that mesh's local box through the Transform.
 */
#include "platform/scene/MeshFilter.h"

#include "platform/scene/Transform.h"

namespace platform {

Bounds Mesh::bounds() const {
    if (vertices.empty()) return {};
    // Starting at a real vertex keeps the origin out of the box when the mesh lies away from it.
    Bounds b(vertices.front(), Vector3::zero());
    for (const Vector3& v : vertices) b.Encapsulate(v);
    return b;
}

std::shared_ptr<Mesh> Mesh::Box(Vector3 size) {
    auto mesh = std::make_shared<Mesh>();
    Vector3 h = size * 0.5f;
    for (float x : {-h.x, h.x})
        for (float y : {-h.y, h.y})
            for (float z : {-h.z, h.z}) mesh->vertices.push_back({x, y, z});
    return mesh;
}

Bounds MeshRenderer::bounds() const {
    const Transform& t = Transform::Of(gameObject());
    const MeshFilter* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->mesh() || filter->mesh()->vertices.empty())
        return Bounds(t.position(), {});
    // The corners of the mesh's own box, posed: the same box a renderer reports.
    const Bounds local = filter->mesh()->bounds();
    const Vector3 lo = local.min(), hi = local.max();
    Bounds world(t.TransformPoint(lo), {});
    // A turned box can have its world extremes at any corner, so all eight are posed.
    for (float x : {lo.x, hi.x})
        for (float y : {lo.y, hi.y})
            for (float z : {lo.z, hi.z}) world.Encapsulate(t.TransformPoint({x, y, z}));
    return world;
}

}  // namespace platform
