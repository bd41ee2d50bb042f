#pragma once
// Objects with boxes of known sizes for the arranging tests: flat sprites, mesh
// boxes and plain points.

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/scene/MeshFilter.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/Transform.h"
#include "standalone/arrange/ArrangeUtils.h"

namespace arrange_test {

using platform::Vector2;
using platform::Vector3;

inline void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what = {},
                       float eps = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, eps) << what;
    EXPECT_NEAR(actual.y, expected.y, eps) << what;
    EXPECT_NEAR(actual.z, expected.z, eps) << what;
}

class ArrangeTest : public ::testing::Test {
  protected:
    platform::Transform* Place(platform::GameObject* object, Vector3 position) {
        platform::Transform& t = platform::Transform::Of(*object);
        t.SetPosition(position);
        return &t;
    }
    platform::GameObject* Make(const std::string& name, platform::Transform* parent) {
        return parent ? parent->gameObject().CreateChild(name) : engine.CreateObject(name);
    }
    // A flat picture of the size, centred on its position.
    platform::Transform* Sprite(const std::string& name, Vector3 position, Vector2 size,
                                platform::Transform* parent = nullptr) {
        platform::GameObject* o = Make(name, parent);
        o->AddComponent<platform::SpriteRenderer>()->SetSize(size);
        return Place(o, position);
    }
    // A box mesh of the size, centred on its position.
    platform::Transform* Cube(const std::string& name, Vector3 position, Vector3 size,
                              platform::Transform* parent = nullptr) {
        platform::GameObject* o = Make(name, parent);
        o->AddComponent<platform::MeshFilter>()->SetMesh(platform::Mesh::Box(size));
        o->AddComponent<platform::MeshRenderer>();
        return Place(o, position);
    }
    platform::Transform* Point(const std::string& name, Vector3 position,
                               platform::Transform* parent = nullptr) {
        return Place(Make(name, parent), position);
    }
    // Sprites of widths 1, 2 and 3 (height 1) centred at x 0, 5 and 10.
    standalone::Selection Row() {
        return {Sprite("a", {0, 0, 0}, {1, 1}), Sprite("b", {5, 0, 0}, {2, 1}),
                Sprite("c", {10, 0, 0}, {3, 1})};
    }
    static std::vector<float> Xs(const standalone::Selection& objects) {
        std::vector<float> out;
        for (auto* t : objects) out.push_back(t->position().x);
        return out;
    }

    platform::Engine engine;
};

}  // namespace arrange_test
