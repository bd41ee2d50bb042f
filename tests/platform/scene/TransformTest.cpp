/*
 * Checks the arithmetic between local and world poses, and what each way of changing a parent does
 * to them. The main test carries one pair of transforms through a series of moves, so each
 * expected value builds on the steps before it. Further tests cover a hierarchy with a gap in it
 * and the scene helpers that work on top of transforms.
 */
#include "platform/scene/Transform.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/scene/SceneUtils.h"

using namespace platform;

namespace {

// The tolerance is absolute and applies to each axis, since turning by 90 degrees in floats leaves
// small remainders.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace

TEST(QuaternionTest, EulerAnglesRoundTripInTheEnginesOrder) {
    struct Case {
        Vector3 in, out;
    } cases[] = {
        {{0, 0, 90}, {0, 0, 90}},
        {{0, 0, -90}, {0, 0, 270}},
        {{0, 0, 450}, {0, 0, 90}},
        {{30, 40, 50}, {30, 40, 50}},
        {{10, 200, 0}, {10, 200, 0}},
    };
    // Angles come back within one turn from 0 upwards: -90 returns as 270 and 450 as 90.
    for (auto& c : cases) ExpectNear(Quaternion::Euler(c.in).eulerAngles(), c.out, 1e-3f);
    // z turns first, then x, then y.
    Vector3 v = Quaternion::Euler(90, 0, 90) * Vector3(1, 0, 0);
    // The z turn takes (1,0,0) to (0,1,0) and the x turn takes that to (0,0,1). With x first the
    // result would be (0,1,0).
    ExpectNear(v, {0, 0, 1});
}

TEST(TransformTest, WorldPoseFollowsParentsAndReparentingKeepsOrDropsIt) {
    Engine engine;
    GameObject* a = engine.CreateObject("a");
    GameObject* b = a->CreateChild("b");
    Transform& ta = Transform::Of(*a);
    Transform& tb = Transform::Of(*b);
    EXPECT_EQ(&Transform::Of(*a), &ta);  // added once

    ta.SetPosition({10, 0, 0});
    ta.SetEulerAngles({0, 0, 90});
    ta.SetLocalScale({2, 2, 1});
    tb.SetLocalPosition({1, 0, 0});
    // Scale, then rotation, then translation: (1,0,0) doubles to (2,0,0), turns to (0,2,0) and
    // lands at (10,2,0).
    ExpectNear(tb.position(), {10, 2, 0});
    ExpectNear(tb.eulerAngles(), {0, 0, 90});
    ExpectNear(tb.lossyScale(), {2, 2, 1});

    tb.SetPosition({10, 4, 0});
    // The same steps backwards: (10,4,0) less the parent's position is (0,4,0), turned back
    // (4,0,0), halved (2,0,0).
    ExpectNear(tb.localPosition(), {2, 0, 0});

    // A parent's move reaches children set up before it.
    ta.SetPosition({0, 0, 0});
    ExpectNear(tb.position(), {0, 4, 0});

    GameObject* c = engine.CreateObject("c");
    Transform::Of(*c).SetPosition({5, 5, 0});
    tb.SetParent(c, true);
    ExpectNear(tb.position(), {0, 4, 0});
    // The new parent is neither turned nor scaled, so the local position is the plain difference
    // (0,4,0) - (5,5,0).
    ExpectNear(tb.localPosition(), {-5, -1, 0});
    ExpectNear(tb.eulerAngles(), {0, 0, 90});

    // With false the local values stay and the world pose is worked out anew under the new parent.
    tb.SetParent(&ta, false);
    ExpectNear(tb.localPosition(), {-5, -1, 0});
    ExpectNear(tb.position(), {2, -10, 0});  // turned by 90 and doubled
    EXPECT_EQ(tb.parent(), &ta);

    // Moving the object through the core hierarchy call also refreshes the pose.
    b->SetParent(nullptr);
    // This call keeps the local pose, so with no parent left the local position becomes the world
    // position.
    ExpectNear(tb.position(), {-5, -1, 0});
}

TEST(TransformTest, AnAncestorWithoutTransformIsSkipped) {
    Engine engine;
    GameObject* a = engine.CreateObject("a");
    GameObject* mid = a->CreateChild("mid");
    GameObject* leaf = mid->CreateChild("leaf");
    Transform& tl = Transform::Of(*leaf);
    tl.SetLocalPosition({1, 1, 0});
    ExpectNear(tl.position(), {1, 1, 0});
    // The top object gets its Transform only after the leaf's position has been read, so the leaf
    // must notice an ancestor that joins later.
    Transform::Of(*a).SetPosition({3, 0, 0});
    ExpectNear(tl.position(), {4, 1, 0});
    EXPECT_EQ(tl.parent(), &Transform::Of(*a));
}

TEST(SceneUtilsTest, AddChildAtOriginAndClearChildrenLastFirst) {
    Engine engine;
    GameObject* root = engine.CreateObject("root");
    Transform& tr = Transform::Of(*root);
    tr.SetPosition({3, 3, 0});
    GameObject* child = SceneUtils::AddChild(tr, "child");
    ExpectNear(Transform::Of(*child).position(), {3, 3, 0});
    SceneUtils::AddChild(tr);
    EXPECT_EQ(root->childCount(), 2u);
    SceneUtils::ClearChildren(tr);
    // The count is read after a step, which leaves room for the children to be removed during it.
    engine.Step(0.02);
    EXPECT_EQ(root->childCount(), 0u);
    Transform& again = SceneUtils::GetOrAddComponent<Transform>(*root);
    EXPECT_EQ(&again, &tr);
    // Only y changes; x keeps the 3 set at the start.
    SceneUtils::SetLocalY(tr, 7);
    ExpectNear(tr.localPosition(), {3, 7, 0});
}
