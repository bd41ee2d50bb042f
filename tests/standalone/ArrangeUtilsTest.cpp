/*
 * Checks the ArrangeUtils functions by placing objects with known sizes and comparing bounds,
 * reference objects, final positions and hierarchy order with values worked out by hand. The axis
 * and vector tests call pure functions, while the others build objects in a scene through the
 * ArrangeTest fixture and its engine. The arranging calls move those objects in place, so later
 * checks in a test start from the positions left by earlier ones. Where a table of cases needs the
 * same starting layout, the loop reloads the scene and builds the objects again.
 */
#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "standalone/arrange/ArrangeUtils.h"
#include "tests/standalone/ArrangeFixture.h"

using namespace platform;
using namespace standalone;
using namespace arrange_test;
using AU = ArrangeUtils;

TEST(ArrangeGeometry, AxesAndComponents) {
    // The arrays are compared element by element, so the order of the two remaining axes matters
    // as well: X before Y before Z.
    EXPECT_EQ(AU::OtherAxes(Axis::X), (std::array<Axis, 2>{Axis::Y, Axis::Z}));
    EXPECT_EQ(AU::OtherAxes(Axis::Y), (std::array<Axis, 2>{Axis::X, Axis::Z}));
    EXPECT_EQ(AU::OtherAxes(Axis::Z), (std::array<Axis, 2>{Axis::X, Axis::Y}));
    struct ThirdCase {
        Axis a, b, third;
    };
    // The pairs are tried in both orders for two of the three results. The last case passes the
    // same axis twice, which leaves two candidates, and expects Z for X with X.
    for (ThirdCase c : {ThirdCase{Axis::X, Axis::Z, Axis::Y}, ThirdCase{Axis::Z, Axis::X, Axis::Y},
                        ThirdCase{Axis::Y, Axis::Z, Axis::X}, ThirdCase{Axis::Z, Axis::Y, Axis::X},
                        ThirdCase{Axis::X, Axis::Y, Axis::Z}, ThirdCase{Axis::X, Axis::X, Axis::Z}})
        EXPECT_EQ(AU::ThirdAxis(c.a, c.b), c.third);

    struct AlignedCase {
        Vector3 v;
        bool aligned;
        Axis axis;
    };
    // A vector counts as aligned when at most one component is non-zero, whatever its sign. The
    // zero vector is the edge case: it is reported as aligned, with Y as its axis.
    for (AlignedCase c :
         {AlignedCase{{0, 5, 0}, true, Axis::Y}, AlignedCase{{0, 0, 0}, true, Axis::Y},
          AlignedCase{{-2, 0, 0}, true, Axis::X}, AlignedCase{{0, 0, 3}, true, Axis::Z},
          AlignedCase{{1, 1, 0}, false, Axis::X}}) {
        Axis axis = Axis::X;
        EXPECT_EQ(AU::IsAxisAligned(c.v, axis), c.aligned);
        // The output axis is compared only on success; for {1, 1, 0} the test makes no promise
        // about what the argument holds afterwards.
        if (c.aligned) {
            EXPECT_EQ(axis, c.axis);
        }
    }
    // The scalar overload builds a vector from one length, while the vector overload keeps one
    // component of its input and zeroes the other two.
    EXPECT_EQ(AU::AxisVector(2.0f, Axis::Z), (Vector3{0, 0, 2}));
    EXPECT_EQ(AU::AxisVector(Vector3{1, 2, 3}, Axis::Y), (Vector3{0, 2, 0}));
    Vector3 v{1, 2, 3};
    AU::SetAxisValue(v, Axis::Z, 9);
    EXPECT_EQ(AU::GetAxisValue(v, Axis::Z), 9);
    // With no vectors the running maximum never leaves its starting value, so callers get kMinSeed
    // and not zero.
    EXPECT_EQ(AU::MaxComponents({}), AU::kMinSeed);
    // The maximum is taken per component, so the result can mix inputs: 3 and -1 come from the
    // second vector, 5 from the first.
    EXPECT_EQ(AU::MaxComponents({{1, 5, -2}, {3, 0, -1}}), (Vector3{3, 5, -1}));
}

TEST_F(ArrangeTest, ObjectBoxesFollowTheModeAndTheKindOfObject) {
    Transform* sprite = Sprite("sprite", {1, 2, 3}, {4, 2});
    Transform* cube = Cube("cube", {0, 0, 0}, {2, 4, 6});
    Transform* point = Point("point", {7, 8, 9});
    struct Case {
        Transform* object;
        BoundsMode mode;
        Vector3 center, size;
    };
    // CENTER and PIVOT shrink the sprite to a zero-size box at a point. An object with nothing to
    // measure, such as the plain point, gives the same kind of box at its position even in
    // BOUNDING_BOX mode.
    for (Case c : {Case{sprite, BoundsMode::BOUNDING_BOX, {1, 2, 3}, {4, 2, 0}},
                   Case{sprite, BoundsMode::CENTER, {1, 2, 3}, {0, 0, 0}},
                   Case{sprite, BoundsMode::PIVOT, {1, 2, 3}, {0, 0, 0}},
                   Case{cube, BoundsMode::BOUNDING_BOX, {0, 0, 0}, {2, 4, 6}},
                   Case{point, BoundsMode::BOUNDING_BOX, {7, 8, 9}, {0, 0, 0}}}) {
        Bounds b = AU::GetObjectBounds(*c.object, c.mode);
        ExpectNear(b.center, c.center, c.object->gameObject().name());
        ExpectNear(b.size(), c.size, c.object->gameObject().name());
    }

    // Turned by 90 degrees, the cube's box swaps its sides.
    cube->SetEulerAngles({0, 0, 90});
    ExpectNear(AU::GetObjectBounds(*cube, BoundsMode::BOUNDING_BOX).size(), {4, 2, 6});

    // With children: every descendant with a box counts, inactive ones too; the
    // parent's own box counts when it has one.
    Transform* parent = Point("parent", {0, 0, 0});
    Sprite("left", {-3, 0, 0}, {2, 2}, parent);
    Transform* hidden = Sprite("hidden", {4, 1, 0}, {2, 2}, parent);
    hidden->gameObject().SetActive(false);
    Point("empty child", {100, 100, 100}, parent);
    // The sprites cover x -4 to -2 and 3 to 5, and y -1 to 1 and 0 to 2, which join to (-4, -1)
    // and (5, 2). The empty child at 100 adds nothing, or the maximum would jump there.
    Bounds all = AU::GetBounds(*parent, true, BoundsMode::BOUNDING_BOX);
    ExpectNear(all.min(), {-4, -1, 0});
    ExpectNear(all.max(), {5, 2, 0});
    ExpectNear(AU::GetBounds(*parent, false, BoundsMode::BOUNDING_BOX).size(), {0, 0, 0});
    // In CENTER mode the sprites contribute their centre points, so the minimum is -3 and not the
    // left sprite's edge at -4.
    ExpectNear(AU::GetBounds(*parent, true, BoundsMode::CENTER).min(), {-3, 0, 0});

    Transform* bare = Point("bare", {2, 2, 2});
    Point("bare child", {5, 5, 5}, bare);
    // When nothing in the tree has a box, the result falls back to the parent's own position; the
    // child at 5 does not pull the centre.
    ExpectNear(AU::GetBounds(*bare, true, BoundsMode::BOUNDING_BOX).center, {2, 2, 2});

    // An empty selection gives an inverted box, with the minimum at kMaxSeed and the maximum at
    // kMinSeed. A caller has to handle that case before using its size or centre.
    Bounds none = AU::GetSelectionBounds({}, true, BoundsMode::BOUNDING_BOX);
    EXPECT_EQ(none.min(), AU::kMaxSeed);
    EXPECT_EQ(none.max(), AU::kMinSeed);
    // Null entries are skipped. The cube is still turned from the earlier check, so it counts as
    // {4, 2, 6}; unturned, its height would make the result {4, 4, 6}.
    ExpectNear(AU::MaxSize({sprite, nullptr, cube}), {4, 2, 6});
}

TEST_F(ArrangeTest, TheReferenceObjectAndBox) {
    Selection row = Row();
    struct Case {
        RelativeTo relativeTo;
        Transform* expected;
    };
    // Row has widths 1, 2 and 3, so on X the last object is also the biggest and the first is also
    // the smallest. SELECTION and CANVAS name no single object and yield null.
    for (Case c :
         {Case{RelativeTo::LAST_SELECTED, row[2]}, Case{RelativeTo::FIRST_SELECTED, row[0]},
          Case{RelativeTo::BIGGEST_OBJECT, row[2]}, Case{RelativeTo::SMALLEST_OBJECT, row[0]},
          Case{RelativeTo::SELECTION, nullptr}, Case{RelativeTo::CANVAS, nullptr}})
        EXPECT_EQ(AU::GetReferenceObject(row, c.relativeTo, Axis::X, true), c.expected)
            << int(c.relativeTo);
    EXPECT_EQ(AU::GetReferenceObject({}, RelativeTo::LAST_SELECTED, Axis::X, true), nullptr);
    // Equal sizes: the earlier object stays the choice.
    EXPECT_EQ(AU::GetReferenceObject(row, RelativeTo::BIGGEST_OBJECT, Axis::Y, true), row[0]);
    EXPECT_EQ(AU::GetReferenceObject(row, RelativeTo::SMALLEST_OBJECT, Axis::Y, true), row[0]);

    // The reference box is measured from full boxes even though PIVOT is passed: the pivots alone
    // would span 0 to 10, not -0.5 to 11.5.
    auto [object, box] =
        AU::GetReference(row, RelativeTo::SELECTION, Axis::X, true, BoundsMode::PIVOT);
    EXPECT_EQ(object, nullptr);
    ExpectNear(box.min(), {-0.5f, -0.5f, 0});
    ExpectNear(box.max(), {11.5f, 0.5f, 0});
    // Without a canvas the canvas reference falls back to the selection.
    ExpectNear(AU::GetReference(row, RelativeTo::CANVAS, Axis::X, true, BoundsMode::BOUNDING_BOX)
                   .second.max(),
               {11.5f, 0.5f, 0});
    // GetReference turns an empty selection into a default Bounds, unlike GetSelectionBounds,
    // which returns the inverted seeds.
    auto empty =
        AU::GetReference({}, RelativeTo::SELECTION, Axis::X, true, BoundsMode::BOUNDING_BOX);
    EXPECT_EQ(empty.first, nullptr);
    EXPECT_EQ(empty.second, Bounds());
}

TEST_F(ArrangeTest, AlignAgainstEachReference) {
    struct Case {
        const char* name;
        RelativeTo relativeTo;
        Bound bound;
        bool outside;
        BoundsMode mode;
        // Expected x positions in selection order. For "selection min", the target edge is -0.5,
        // and adding the half widths 0.5, 1 and 1.5 gives 0, 0.5 and 1. For "max outside", the
        // right edges go to -0.5, so the half widths are subtracted, giving -1.5 and -2 while the
        // reference stays at 0.
        std::vector<float> xs;
    };
    // Widths 1, 2, 3 at 0, 5, 10: minima -0.5, 4, 8.5; maxima 0.5, 6, 11.5.
    const std::vector<Case> cases = {
        {"selection min moves all",
         RelativeTo::SELECTION,
         Bound::MIN,
         false,
         BoundsMode::BOUNDING_BOX,
         {0, 0.5f, 1}},
        {"selection max",
         RelativeTo::SELECTION,
         Bound::MAX,
         false,
         BoundsMode::BOUNDING_BOX,
         {11, 10.5f, 10}},
        {"selection centre",
         RelativeTo::SELECTION,
         Bound::CENTER,
         false,
         BoundsMode::BOUNDING_BOX,
         {5.5f, 5.5f, 5.5f}},
        {"last stays put",
         RelativeTo::LAST_SELECTED,
         Bound::MAX,
         false,
         BoundsMode::BOUNDING_BOX,
         {11, 10.5f, 10}},
        {"first stays put",
         RelativeTo::FIRST_SELECTED,
         Bound::MIN,
         false,
         BoundsMode::BOUNDING_BOX,
         {0, 0.5f, 1}},
        {"biggest centre",
         RelativeTo::BIGGEST_OBJECT,
         Bound::CENTER,
         false,
         BoundsMode::BOUNDING_BOX,
         {10, 10, 10}},
        {"min outside lands on the max",
         RelativeTo::BIGGEST_OBJECT,
         Bound::MIN,
         true,
         BoundsMode::BOUNDING_BOX,
         {12, 12.5f, 10}},
        {"max outside lands on the min",
         RelativeTo::SMALLEST_OBJECT,
         Bound::MAX,
         true,
         BoundsMode::BOUNDING_BOX,
         {0, -1.5f, -2}},
        {"pivots onto the box",
         RelativeTo::FIRST_SELECTED,
         Bound::MAX,
         false,
         BoundsMode::PIVOT,
         {0, 0.5f, 0.5f}},
        {"centre outside does nothing",
         RelativeTo::SELECTION,
         Bound::CENTER,
         true,
         BoundsMode::BOUNDING_BOX,
         {0, 5, 10}},
    };
    for (const Case& c : cases) {
        // Align moves the objects, so each case needs a newly built row at 0, 5 and 10 for its
        // numbers to hold.
        engine.LoadScene();
        Selection row = Row();
        AU::Align(row, c.relativeTo, Axis::X, c.bound, c.outside, true, c.mode);
        const auto xs = Xs(row);
        for (std::size_t i = 0; i < xs.size(); ++i)
            EXPECT_NEAR(xs[i], c.xs[i], 1e-4f) << c.name << " #" << i;
        for (auto* t : row) EXPECT_EQ(t->position().y, 0) << c.name;
    }
    // An empty selection must simply return; there is nothing to compare afterwards.
    AU::Align({}, RelativeTo::SELECTION, Axis::X, Bound::MIN, false, true,
              BoundsMode::BOUNDING_BOX);
}

TEST_F(ArrangeTest, AligningTheReferencesParentLeavesTheReferenceInPlace) {
    Transform* parent = Sprite("parent", {0, 0, 0}, {2, 2});
    Transform* child = Sprite("child", {6, 0, 0}, {4, 4}, parent);
    // The child's left edge is 6 - 2 = 4, so the parent, with half width 1, goes to 5. That move
    // would carry the child along to 11, so its world position has to be kept at 6.
    AU::Align({parent, child}, RelativeTo::LAST_SELECTED, Axis::X, Bound::MIN, false, false,
              BoundsMode::BOUNDING_BOX);
    ExpectNear(child->position(), {6, 0, 0});
    ExpectNear(parent->position(), {5, 0, 0});
}

TEST_F(ArrangeTest, CanvasReferenceAndUserInterfaceRectangles) {
    Screen::SetSize(800, 600);
    GameObject* canvasObject = engine.CreateObject("Canvas");
    canvasObject->AddComponent<ui::Canvas>();
    engine.Step(1.0 / 45);
    auto& canvasRect = ui::RectTransform::Of(*canvasObject);
    GameObject* panelObject = canvasObject->CreateChild("Panel");
    auto& panel = ui::RectTransform::Of(*panelObject);
    panel.SetSizeDelta({100, 40});
    panel.SetAnchoredPosition({0, 0});
    GameObject* iconObject = panelObject->CreateChild("Icon");
    auto& icon = ui::RectTransform::Of(*iconObject);
    icon.SetSizeDelta({10, 10});

    // The icon sits two levels below the canvas, so the lookup has to climb past the panel.
    EXPECT_EQ(AU::GetRootCanvas(*iconObject), canvasObject->GetComponent<ui::Canvas>());
    EXPECT_EQ(AU::GetRootCanvas(*engine.CreateObject("loose")), nullptr);
    const Bounds canvasBox = AU::GetCanvasBounds(*canvasObject->GetComponent<ui::Canvas>());
    ExpectNear(canvasBox.size(), {canvasRect.sizeDelta().x, canvasRect.sizeDelta().y, 0});
    // The selection overload finds the canvas through the icon; a selection with no canvas above
    // it gives a default Bounds instead.
    ExpectNear(AU::GetCanvasBounds(Selection{&icon}).center, canvasRect.position());
    EXPECT_EQ(AU::GetCanvasBounds(Selection{Point("p", {1, 1, 1})}), Bounds());

    // A rectangle keeps its whole size in CENTER mode.
    ExpectNear(AU::GetObjectBounds(panel, BoundsMode::CENTER).size(), {100, 40, 0});
    ExpectNear(AU::GetObjectBounds(panel, BoundsMode::PIVOT).size(), {0, 0, 0});

    // Aligned to the canvas's left edge by its rectangle, not its centre point.
    AU::Align({&panel}, RelativeTo::CANVAS, Axis::X, Bound::MIN, false, false, BoundsMode::CENTER);
    EXPECT_NEAR(AU::GetObjectBounds(panel, BoundsMode::CENTER).min().x, canvasBox.min().x, 1e-3f);
}

TEST_F(ArrangeTest, DistributeSpreadsBoundPointsEvenly) {
    // MIN points at 0, 1 and 10 (given out of order) end at 0, 5 and 10.
    Transform* a = Sprite("a", {10.5f, 0, 0}, {1, 1});
    Transform* b = Sprite("b", {0.5f, 0, 0}, {1, 1});
    Transform* c = Sprite("c", {1.5f, 0, 0}, {1, 1});
    // Objects are ordered by their bound, not by selection: b at 0, c at 1, a at 10. Two intervals
    // over 10 make a step of 5, so c's left edge goes to 5 and its centre to 5.5.
    AU::Distribute({a, b, c}, Axis::X, Bound::MIN);
    EXPECT_NEAR(b->position().x, 0.5f, 1e-5f);
    EXPECT_NEAR(c->position().x, 5.5f, 1e-5f);
    EXPECT_NEAR(a->position().x, 10.5f, 1e-5f);

    Selection row = Row();
    row[1]->SetPosition({1, 3, 0});
    // Row[0] and row[2] tie at 0.5 and keep their selection order, so row[0] is the fixed end. The
    // middle bound becomes 2, which puts row[2], with half height 0.5, at 1.5.
    AU::Distribute(row, Axis::Y, Bound::MAX);
    // Sorted by the bound (0.5, 0.5, 3.5): the ends stay, the middle one lands half way.
    EXPECT_NEAR(row[0]->position().y, 0, 1e-5f);
    EXPECT_NEAR(row[1]->position().y, 3, 1e-5f);
    EXPECT_NEAR(row[2]->position().y, 1.5f, 1e-5f);
    // A single object leaves zero intervals to divide the span by, so this case must return
    // without computing a step.
    AU::Distribute({row[0]}, Axis::X, Bound::MIN);
}

TEST_F(ArrangeTest, DistributeGapsMovesTheMiddleObjectsTowardsEqualGaps) {
    // Boxes [0,1], [2,4], [9,10]: 6 of free space, gaps of 3 once equal.
    struct Case {
        // Fraction of the way from the present place to the equal-gap place, held to the range 0
        // to 1. The middle box starts at 2 and its goal is 1 + 3 = 4, so 0.1 gives 2.2, 5 acts
        // like 1, and -1 leaves it at 2.
        float amount;
        float middleMin;
    };
    for (Case c : {Case{1, 4}, Case{0.1f, 2.2f}, Case{5, 4}, Case{-1, 2}}) {
        engine.LoadScene();
        Transform* a = Sprite("a", {0.5f, 0, 0}, {1, 1});
        Transform* b = Sprite("b", {3, 0, 0}, {2, 1});
        Transform* z = Sprite("z", {9.5f, 0, 0}, {1, 1});
        // The selection is passed from right to left to show that the boxes are sorted along the
        // axis first; the outermost two then stay fixed.
        AU::DistributeGaps({z, b, a}, Axis::X, c.amount);
        EXPECT_NEAR(AU::GetObjectBounds(*b, BoundsMode::BOUNDING_BOX).min().x, c.middleMin, 1e-4f)
            << c.amount;
        EXPECT_NEAR(a->position().x, 0.5f, 1e-5f);
        EXPECT_NEAR(z->position().x, 9.5f, 1e-5f);
    }

    engine.LoadScene();
    Transform* p = Sprite("p", {0, 0, 0}, {1, 1});
    Transform* q = Sprite("q", {4, 8, 0}, {1, 1});
    // Two objects are both ends, so there is no middle one to move.
    AU::DistributeGaps({p, q}, Axis::X, 1);
    ExpectNear(q->position(), {4, 8, 0});

    Transform* r = Sprite("r", {1, 2, 0}, {1, 1});
    GapSettings settings;
    // Each axis has its own switch and amount. With X on, r would move to 2; switched off, it
    // stays at 1. On Y the span is 9 and the sizes take 3, leaving gaps of 3, so r's lower edge
    // goes to 3.5 and its centre to 4.
    settings.x = {false, 1};
    settings.y = {true, 1};
    AU::DistributeGaps({p, r, q}, settings);
    EXPECT_NEAR(r->position().x, 1, 1e-5f);
    EXPECT_NEAR(r->position().y, 4, 1e-5f);
}

TEST_F(ArrangeTest, HierarchyOrderAndCyclingPositions) {
    Transform* root1 = Point("root1", {0, 0, 0});
    Transform* root2 = Point("root2", {1, 0, 0});
    Transform* child = Point("child", {2, 0, 0}, root1);
    Transform* grandchild = Point("grandchild", {3, 0, 0}, child);
    Transform* child2 = Point("child2", {4, 0, 0}, root1);
    // The path lists sibling indices from the root down. The root's index is read from the object,
    // so the check doesn't depend on what else is in the scene.
    EXPECT_EQ(AU::GetHierarchyPath(*grandchild),
              (std::vector<int>{root1->GetSiblingIndex(), 0, 0}));
    EXPECT_EQ(AU::CompareHierarchy(*root1, *child), -1);
    EXPECT_EQ(AU::CompareHierarchy(*child, *root1), 1);
    // Paths are compared index by index and the first difference decides, so depth doesn't matter:
    // child2 follows grandchild because 1 follows 0 under root1. When one path is the start of the
    // other, the ancestor comes first.
    EXPECT_EQ(AU::CompareHierarchy(*child2, *grandchild), 1);
    EXPECT_EQ(AU::CompareHierarchy(*root1, *root2), -1);
    EXPECT_EQ(AU::CompareHierarchy(*root2, *child), 1);
    EXPECT_EQ(AU::SortByHierarchy({child2, root2, grandchild, root1, child}),
              (Selection{root1, child, grandchild, child2, root2}));

    Selection points = {Point("p0", {0, 0, 0}), Point("p1", {1, 0, 0}), Point("p2", {2, 0, 0})};
    // Each object takes the position of the next in order, and the last takes the first one's, so
    // 0, 1, 2 becomes 1, 2, 0. The old positions must be kept until the end, or the first would be
    // overwritten before the last needs it.
    AU::CyclePositions(points, SortOrder::SELECTION_ORDER);
    EXPECT_EQ(Xs(points), (std::vector<float>{1, 2, 0}));
    // This continues from 1, 2, 0: in the order p0, p1, p2, another step gives 2, 0, 1.
    AU::CyclePositions({points[2], points[0], points[1]}, SortOrder::HIERARCHY_ORDER);
    EXPECT_EQ(Xs(points), (std::vector<float>{2, 0, 1}));
    // A cycle of one object hands it back its own position, which is 2 after the two calls above.
    AU::CyclePositions({points[0]}, SortOrder::SELECTION_ORDER);
    EXPECT_EQ(points[0]->position().x, 2);
}
