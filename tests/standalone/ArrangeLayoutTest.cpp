/*
 * Runs the arranging functions of ArrangeUtils on objects of known size and compares the resulting
 * poses with positions worked out by hand. It covers grids, radial arrays, position and rotation
 * progressions, seeded randomising and dropping objects onto surfaces, then the settings and value
 * types behind them. A test usually fills a Selection through the ArrangeTest fixture, adjusts a
 * settings record, makes the call and reads the transforms back. Some calls also write into the
 * settings they are given, so the tests build fresh settings where that matters. SurfaceTest adds
 * a floor with a collider, which the surface and ray tests need.
 */
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

#include "platform/core/Log.h"
#include "platform/scene/Physics.h"
#include "platform/ui/RectTransform.h"
#include "standalone/arrange/ArrangeUtils.h"
#include "standalone/arrange/SignedAxis.h"
#include "tests/standalone/ArrangeFixture.h"

using namespace platform;
using namespace standalone;
using namespace arrange_test;
using AU = ArrangeUtils;

namespace {

using Cells = std::vector<AU::CellKey>;

// Turns the map from cell to object round: the result lists cells in the order of the objects, so
// it can be compared with a literal. An object without a cell adds nothing and one in two cells
// adds both, so either mistake also shows as a wrong length.
Cells CellsOf(const std::map<AU::CellKey, Transform*>& assigned, const Selection& objects) {
    Cells out;
    for (Transform* t : objects)
        for (const auto& [key, object] : assigned)
            if (object == t) out.push_back(key);
    return out;
}

// Sets only the counts and the sort mode. Spacing, alignment, directions and priorities keep their
// defaults, which the expected numbers in the grid tests depend on.
ArrangeSettings Grid(int x, int y, int z, SortBy sortBy = SortBy::SELECTION) {
    ArrangeSettings s;
    s.x.cellCount = x;
    s.y.cellCount = y;
    s.z.cellCount = z;
    s.sortBy = sortBy;
    return s;
}

}  // namespace

TEST_F(ArrangeTest, GridCellsFillInPriorityOrder) {
    Selection six;
    for (int i = 0; i < 6; ++i) six.push_back(Point(std::string("p").append(std::to_string(i)), {float(i), 0, 0}));
    struct Case {
        const char* name;
        ArrangeSettings settings;
        Cells cells;
    };
    // A reversed axis starts at its highest index and counts down, while y still counts up, so the
    // first object lands in cell 2 of row 0.
    ArrangeSettings reversed = Grid(3, 2, 1);
    reversed.x.direction = -1;
    // Priority 0 is the axis that runs fastest. With y first, objects one and two fill column 0
    // upwards before x moves on.
    ArrangeSettings yFirst = Grid(3, 2, 1);
    yFirst.x.priority = 1;
    yFirst.y.priority = 0;
    const std::vector<Case> cases = {
        {"x fastest",
         Grid(3, 2, 1),
         {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}}},
        {"x reversed",
         reversed,
         {{2, 0, 0}, {1, 0, 0}, {0, 0, 0}, {2, 1, 0}, {1, 1, 0}, {0, 1, 0}}},
        {"y first", yFirst, {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}, {2, 0, 0}, {2, 1, 0}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CellsOf(AU::AssignCellsByOrder(six, c.settings), six), c.cells) << c.name;

    // The last index depends on the direction: with three cells it is 2 going up and 0 going down,
    // and the step after it wraps to the other end. On an axis of one cell, index 0 is the last
    // and its own successor.
    struct IndexCase {
        int index, direction, count, next;
        bool last;
    };
    for (IndexCase c :
         {IndexCase{0, 1, 3, 1, false}, IndexCase{2, 1, 3, 0, true}, IndexCase{0, -1, 3, 2, true},
          IndexCase{2, -1, 3, 1, false}, IndexCase{0, 1, 1, 0, true}}) {
        EXPECT_EQ(AU::NextIndex(c.index, c.direction, c.count), c.next);
        EXPECT_EQ(AU::IsLastIndex(c.index, c.direction, c.count), c.last);
    }
}

TEST_F(ArrangeTest, GridPlacesObjectsInCellsOfTheBiggestSizes) {
    // Widths 1, 2, 3 in a row of three cells with spacing 1: cells 1, 2 and 3 wide.
    Selection row = Row();
    ArrangeSettings settings = Grid(3, 1, 1);
    settings.x.spacing = 1;
    settings.x.alignment = Bound::MIN;
    ASSERT_TRUE(AU::Arrange(row, settings));
    // The arrangement (1 + 2 + 3 + 2 spacing = 8) is centred where the row was (5.5).
    EXPECT_NEAR(AU::GetObjectBounds(*row[0], BoundsMode::BOUNDING_BOX).min().x, 1.5f, 1e-4f);
    // Each cell is as wide as the object in it: from 1.5, a cell of 1 and a gap of 1 lead to 3.5,
    // then a cell of 2 and a gap of 1 lead to 6.5.
    EXPECT_NEAR(AU::GetObjectBounds(*row[1], BoundsMode::BOUNDING_BOX).min().x, 3.5f, 1e-4f);
    EXPECT_NEAR(AU::GetObjectBounds(*row[2], BoundsMode::BOUNDING_BOX).min().x, 6.5f, 1e-4f);

    // Six in 3 x 2: each row of cells is as tall as its tallest object.
    engine.LoadScene();
    Selection grid;
    for (int i = 0; i < 6; ++i)
        grid.push_back(Sprite("s", {float(i) * 0.1f, 0, 0}, {1, i < 3 ? 1.0f : 3.0f}));
    ArrangeSettings two = Grid(3, 2, 1);
    ASSERT_TRUE(AU::Arrange(grid, two));
    // The rows are 1 and 3 tall and touch, so their centres lie 0.5 + 1.5 = 2 apart. The columns
    // are 1 wide, which gives the 1 on the next line. The starting x positions, only 0.1 apart,
    // have no part in these distances.
    EXPECT_NEAR(grid[3]->position().y - grid[0]->position().y, 2, 1e-4f);
    EXPECT_NEAR(grid[1]->position().x - grid[0]->position().x, 1, 1e-4f);
    EXPECT_NEAR(grid[0]->position().y, grid[2]->position().y, 1e-5f);
}

TEST_F(ArrangeTest, GridCountsShrinkToWhatIsUsedAndRefusalsLeaveEverythingAlone) {
    Selection four;
    for (int i = 0; i < 4; ++i) four.push_back(Sprite("s", {float(i), 0, 0}, {1, 1}));
    ArrangeSettings settings = Grid(3, 3, 1);
    // Arrange writes the counts it really used back into the settings: four objects in rows of
    // three need 2 of the 3 rows. A caller that reuses the record starts from the smaller grid.
    ASSERT_TRUE(AU::Arrange(four, settings));
    EXPECT_EQ(settings.x.cellCount, 3);
    EXPECT_EQ(settings.y.cellCount, 2);
    EXPECT_EQ(settings.z.cellCount, 1);

    ArrangeSettings small = Grid(1, 3, 1);
    const auto before = Xs(four);
    // A refused call returns false and must not have moved anything by then, which is why the
    // positions are compared exactly, without a tolerance.
    EXPECT_FALSE(AU::Arrange(four, small)) << "three cells for four objects";
    EXPECT_FALSE(AU::Arrange({four[0]}, settings)) << "one object";
    EXPECT_EQ(Xs(four), before);
}

TEST_F(ArrangeTest, GridCountsBelowOneAndDirectionsOtherThanOneCellAreRefusedWithALog) {
    Selection four;
    for (int i = 0; i < 4; ++i) four.push_back(Sprite("s", {float(i), float(i % 2), 0}, {1, 1}));
    const auto before = Xs(four);
    struct Case {
        const char* what;
        std::function<void(ArrangeSettings&)> change;
        const char* logged;
    };
    // Two negative counts make a positive product that passes the count check.
    const std::vector<Case> cases = {
        {"x -2, y -2", [](ArrangeSettings& s) { s.x.cellCount = -2, s.y.cellCount = -2; }, "cells"},
        {"z 0", [](ArrangeSettings& s) { s.z.cellCount = 0; }, "cells"},
        {"y -4 x -1", [](ArrangeSettings& s) { s.y.cellCount = -4, s.x.cellCount = -1; }, "cells"},
        {"x direction 0", [](ArrangeSettings& s) { s.x.direction = 0; }, "direction"},
        {"y direction 2", [](ArrangeSettings& s) { s.y.direction = 2; }, "direction"},
        // Huge grids are refused before a cell is made, and counts whose product passes
        // any integer's range are refused the same way.
        {"1000 x 1000 x 1000",
         [](ArrangeSettings& s) { s.x.cellCount = s.y.cellCount = s.z.cellCount = 1000; }, "past the limit"},
        {"INT_MAX cubed",
         [](ArrangeSettings& s) {
             // Three times this count is close to 2 to the power of 93, beyond 64 bits too, so a
             // plain multiplication followed by a comparison couldn't be relied on.
             s.x.cellCount = s.y.cellCount = s.z.cellCount = std::numeric_limits<int>::max();
         },
         "past the limit"},
        {"one cell past the limit",
         [](ArrangeSettings& s) { s.x.cellCount = static_cast<int>(AU::kMaxCells) + 1, s.y.cellCount = 1; },
         "past the limit"},
    };
    // The two sort modes assign cells through different functions, AssignCellsByOrder and
    // AssignCellsByPosition, so the refusal has to hold on both paths.
    for (SortBy sortBy : {SortBy::SELECTION, SortBy::POSITION}) {
        for (const Case& c : cases) {
            ArrangeSettings settings = Grid(2, 2, 1, sortBy);
            c.change(settings);
            // A new capture for each case keeps a message logged by an earlier case from
            // satisfying this one.
            LogCapture log;
            EXPECT_FALSE(AU::Arrange(four, settings)) << c.what;
            EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged)) << c.what;
            EXPECT_EQ(Xs(four), before) << c.what;
        }
    }
    ArrangeSettings backwards = Grid(2, 2, 1);
    backwards.x.direction = -1;
    EXPECT_TRUE(AU::Arrange(four, backwards)) << "-1 is a direction";

    // A grid at the limit still arranges, by position as by order.
    for (SortBy sortBy : {SortBy::SELECTION, SortBy::POSITION}) {
        // A million cells for four objects, with x running backwards, so the occupied cells sit at
        // the far end of the x axis.
        ArrangeSettings widest = Grid(1000, 1000, 1, sortBy);
        widest.x.direction = -1;
        EXPECT_TRUE(AU::Arrange(four, widest));
    }
}

TEST_F(ArrangeTest, GridInPivotModeUsesCustomCellsAroundTheAveragePosition) {
    Selection points = {Point("a", {0, 0, 0}), Point("b", {3, 9, 0}), Point("c", {6, 0, 0}),
                        Point("d", {7, 3, 0})};
    ArrangeSettings settings = Grid(2, 2, 1);
    settings.boundsMode = BoundsMode::PIVOT;
    // Points have no size of their own, so the cell size has to come from the settings on both
    // axes in use.
    settings.x.cellSizeType = settings.y.cellSizeType = CellSizeType::CUSTOM;
    settings.x.cellSize = settings.y.cellSize = 2;
    ASSERT_TRUE(AU::Arrange(points, settings));
    // Centred on the average (4, 3): cell centres at 3 and 5 on both axes.
    ExpectNear(points[0]->position(), {3, 2, 0});
    // Two cells of 2 make a grid 4 wide. On x it runs from 2 to 6 around 4, with cell centres at 3
    // and 5; on y it runs from 1 to 5 around 3, with centres at 2 and 4. The middle of the points'
    // bounding box would be (3.5, 4.5), so these numbers also tell the average apart from it.
    ExpectNear(points[1]->position(), {5, 2, 0});
    ExpectNear(points[2]->position(), {3, 4, 0});
    ExpectNear(points[3]->position(), {5, 4, 0});
}

TEST_F(ArrangeTest, GridByPositionKeepsObjectsNearTheCellsTheyStandIn) {
    // Four unit sprites roughly on a 2 x 2 lattice, listed in a scrambled order.
    Transform* topRight = Sprite("tr", {1.2f, 1.1f, 0}, {1, 1});
    Transform* bottomLeft = Sprite("bl", {0, 0, 0}, {1, 1});
    Transform* topLeft = Sprite("tl", {0.1f, 1.2f, 0}, {1, 1});
    Transform* bottomRight = Sprite("br", {1.1f, -0.1f, 0}, {1, 1});
    Selection objects = {topRight, bottomLeft, topLeft, bottomRight};
    ArrangeSettings settings = Grid(2, 2, 1, SortBy::POSITION);
    const Bounds reference = AU::GetSelectionBounds(objects, true, BoundsMode::BOUNDING_BOX);
    // The first object listed gets cell (1, 1) because it stands at the top right. Filling by
    // selection order would have put it in (0, 0).
    EXPECT_EQ(CellsOf(AU::AssignCellsByPosition(objects, settings, reference), objects),
              (Cells{{1, 1, 0}, {0, 0, 0}, {0, 1, 0}, {1, 0, 0}}));
    ASSERT_TRUE(AU::Arrange(objects, settings));
    // Arranging removes the small offsets of 0.1 to 0.2: unit cells without spacing put the
    // centres exactly 1 apart.
    EXPECT_NEAR(topRight->position().x - topLeft->position().x, 1, 1e-4f);
    EXPECT_NEAR(topLeft->position().y - bottomLeft->position().y, 1, 1e-4f);
    EXPECT_NEAR(bottomRight->position().y, bottomLeft->position().y, 1e-5f);
}

TEST_F(ArrangeTest, GridFittedToItsParentsRectangleSpreadsOverIt) {
    GameObject* panelObject = engine.CreateObject("Panel");
    auto& panel = ui::RectTransform::Of(*panelObject);
    panel.SetSizeDelta({300, 100});
    Selection cells;
    for (float x : {-20.0f, 0.0f, 30.0f}) {
        auto& child = ui::RectTransform::Of(*panelObject->CreateChild("cell"));
        child.SetSizeDelta({50, 50});
        child.SetAnchoredPosition({x, 10});
        cells.push_back(&child);
    }
    struct Case {
        Bound alignment;
        std::vector<float> xs;
    };
    // Cells of 50 with 50 between them: centred, or flush to one side.
    for (Case c : {Case{Bound::CENTER, {-100, 0, 100}}, Case{Bound::MIN, {-125, -25, 75}},
                   Case{Bound::MAX, {-75, 25, 125}}}) {
        // The panel runs from -150 to 150, so each of the three cells has a share of 100. Centred
        // in the first share, -150 to -50, a cell sits at -100; flush left its centre is -150 + 25
        // = -125, flush right -75. The cells still stand where the previous case left them, which
        // doesn't matter because the spread follows the panel.
        ArrangeSettings settings = Grid(3, 1, 1);
        settings.x.fitToParent = true;
        settings.x.alignment = c.alignment;
        ASSERT_TRUE(AU::Arrange(cells, settings));
        for (std::size_t i = 0; i < cells.size(); ++i)
            EXPECT_NEAR(AU::GetObjectBounds(*cells[i], BoundsMode::BOUNDING_BOX).center.x, c.xs[i],
                        1e-3f)
                << int(c.alignment) << " #" << i;
    }
}

// The caller writes the new priority into the axis first and then calls SetPriority, which clamps
// it and rebuilds axisPriority. A disabled axis goes to the end of the order. When z comes back
// with priority 0 it moves to the front, and y and x keep their order behind it.
TEST(ArrangeSettingsRecord, SetPriorityClampsAndReordersTheFillOrder) {
    ArrangeSettings s;
    s.z.axisEnabled = false;
    s.x.priority = 2;
    s.SetPriority(Axis::X);
    EXPECT_EQ(s.x.priority, 1) << "two enabled axes: priorities 0 and 1";
    EXPECT_EQ(s.axisPriority, (std::vector<Axis>{Axis::Y, Axis::X, Axis::Z}));
    s.z.axisEnabled = true;
    s.z.priority = 0;
    s.SetPriority(Axis::Z);
    EXPECT_EQ(s.axisPriority, (std::vector<Axis>{Axis::Z, Axis::Y, Axis::X}));
}

TEST_F(ArrangeTest, RadialArraysOnCirclesEllipsesAndSpirals) {
    // Negating x makes angles grow to the left: the point (-1, 0) gives atan2(1, 0), which is 90
    // degrees. Negative results are moved up by 360, so the range is 0 to 360.
    auto angleOf = [](Vector3 p) {
        // Measured from up (the start direction about the forward axis), counter-clockwise.
        float a = std::atan2(-p.x, p.y) * 180.0f / std::numbers::pi_v<float>;
        return a < 0 ? a + 360 : a;
    };
    struct Case {
        bool lastSpotEmpty;
        std::vector<float> angles;
    };
    // With the last spot empty, 360 degrees are divided by four objects, giving steps of 90.
    // Otherwise they are divided by the three gaps, giving 120, and the fourth object lands on the
    // first one at 360.
    for (Case c : {Case{true, {0, 90, 180, 270}}, Case{false, {0, 120, 240, 0}}}) {
        engine.LoadScene();
        Selection four;
        // The points start far from the circle and at z 9, so a distance of exactly 1 from the
        // origin shows that all three coordinates were overwritten.
        for (int i = 0; i < 4; ++i) four.push_back(Point("p", {9, 9, 9}));
        RadialArraySettings settings;
        settings.rotateAround = RotateAround::CUSTOM_POSITION;
        settings.lastSpotEmpty = c.lastSpotEmpty;
        AU::RadialArray(four, settings);
        for (std::size_t i = 0; i < four.size(); ++i) {
            EXPECT_NEAR(four[i]->position().magnitude(), 1, 1e-4f);
            // Rounding can leave an angle just under 360 where 0 is expected. Adding 0.001 before
            // the remainder folds it over: 359.9995 becomes 0.0005, within the tolerance.
            EXPECT_NEAR(std::fmod(angleOf(four[i]->position()) + 0.001f, 360.0f), c.angles[i],
                        0.01f)
                << "lastSpotEmpty " << c.lastSpotEmpty << " #" << i;
        }
    }

    EXPECT_FLOAT_EQ(AU::EllipseRadius({2, 1}, 0), 2);
    EXPECT_NEAR(AU::EllipseRadius({2, 1}, 90), 1, 1e-5f);
    // For radii a = 2 and b = 1 the radius is ab / sqrt((b cos)² + (a sin)²). At 45 degrees that
    // is 2 / sqrt(0.5 + 2), about 1.26.
    EXPECT_NEAR(AU::EllipseRadius({2, 1}, 45), 2 / std::sqrt(2.5f), 1e-5f);
    EXPECT_FLOAT_EQ(AU::EllipseRadius({1, 1}, 37), 1);
    // The direction of angle 0 for each signed axis. It is part of the contract: changing one of
    // these turns any array laid out about that axis. For the axis (0, 0, 1) the start is up, so
    // radius 2 around (1, 1, 1) gives (1, 3, 1).
    struct StartCase {
        Vector3 axis, start;
    };
    for (StartCase c : {StartCase{{1, 0, 0}, {0, 0, 1}}, StartCase{{0, -1, 0}, {0, 0, 1}},
                        StartCase{{-1, 0, 0}, {0, 1, 0}}, StartCase{{0, 0, 1}, {0, 1, 0}},
                        StartCase{{0, 1, 0}, {1, 0, 0}}, StartCase{{0, 0, -1}, {1, 0, 0}}})
        ExpectNear(AU::RadialPosition({1, 1, 1}, c.axis, 2, 0), Vector3{1, 1, 1} + c.start * 2);

    // A spiral from radius 1 to 3 over half a turn, around a centre transform, z kept.
    engine.LoadScene();
    Selection three = {Point("a", {0, 0, 5}), Point("b", {0, 0, 5}), Point("c", {0, 0, 5})};
    RadialArraySettings spiral;
    spiral.rotateAround = RotateAround::TRANSFORM_POSITION;
    spiral.centerTransform = Point("centre", {10, 0, 0});
    spiral.startRadius = {1, 1};
    spiral.endRadius = {3, 3};
    spiral.maxAngle = 180;
    spiral.overwriteZ = false;
    AU::RadialArray(three, spiral);
    // The test never sets center itself. RadialArray has taken it from the centre transform and
    // left it in the settings.
    ExpectNear(spiral.center, {10, 0, 0});
    ExpectNear(three[0]->position(), {10, 1, 5});
    // Halfway along, the angle is 90 and the radius 2, so the point lies 2 to the left of the
    // centre at x 8. At the end, 180 degrees and radius 3 put it 3 below. The z of 5 stays because
    // overwriteZ is off.
    ExpectNear(three[1]->position(), {8, 0, 5});
    ExpectNear(three[2]->position(), {10, -3, 5});
}

TEST_F(ArrangeTest, RadialArrayTurnsObjectsToFaceTheCentre) {
    Selection objects = {Point("a", {}), Point("b", {}), Point("c", {})};
    RadialArraySettings settings;
    settings.rotateAround = RotateAround::CUSTOM_POSITION;
    settings.center = {2, 2, 0};
    settings.startRadius = settings.endRadius = {3, 3};
    settings.orientToRadius = true;
    AU::RadialArray(objects, settings);
    for (Transform* t : objects) {
        // orientDirection is given in the object's own space, so it's turned into world space
        // before it is compared with the direction from the object to the centre.
        const Vector3 facing = t->TransformDirection(settings.orientDirection);
        ExpectNear(facing, (settings.center - t->position()).normalized(), t->gameObject().name(),
                   1e-3f);
    }

    RadialArraySettings byObjects;
    byObjects.UpdateCenter(objects);
    ExpectNear(byObjects.center, AU::GetSelectionBounds(objects, true, BoundsMode::CENTER).center);
    // Without any objects to measure, the bounds centre falls back to the origin and the earlier
    // (5, 5, 5) is replaced, not kept.
    RadialArraySettings noTransform;
    noTransform.rotateAround = RotateAround::OBJECT_BOUNDS_CENTER;
    noTransform.center = {5, 5, 5};
    noTransform.UpdateCenter();
    EXPECT_EQ(noTransform.center, Vector3::zero());
}

TEST_F(ArrangeTest, PositionProgressions) {
    struct Case {
        const char* name;
        IncrementMode mode;
        std::vector<Vector3> positions;
    };
    // The z axis is off, so the objects keep their own z of 7. Both curves run from time 0 to 1,
    // which puts three objects at 0, 0.5 and 1.
    IncrementSettings base;
    base.sortOrder = SortOrder::SELECTION_ORDER;
    base.x.constantDelta = 2;
    base.y.constantDelta = 1;
    base.z.axisEnabled = false;
    base.x.curve = AnimationCurve::Linear(0, 0, 1, 10);
    base.y.curve = AnimationCurve::Linear(0, 0, 1, -4);
    const std::vector<Case> cases = {
        {"constant delta", IncrementMode::CONSTANT_DELTA, {{1, 1, 7}, {3, 2, 7}, {5, 3, 7}}},
        {"curve", IncrementMode::CURVE, {{1, 1, 7}, {6, -1, 7}, {11, -3, 7}}},
        // Boxes 1, 2 and 3 wide (and high) placed edge to edge from the first.
        {"object size", IncrementMode::OBJECT_SIZE, {{1, 1, 7}, {2.5f, 2.5f, 7}, {5, 5, 7}}},
    };
    // The first object is the origin of the progression. On the curve, x is 1 plus 0, 5 and 10,
    // and y is 1 plus 0, -2 and -4. By object size, the first box ends at 1.5, so the second, 2
    // wide, is centred at 2.5 and ends at 3.5, and the third, 3 wide, is centred at 5.
    for (const Case& c : cases) {
        engine.LoadScene();
        Selection cubes = {Cube("a", {1, 1, 0}, {1, 1, 1}), Cube("b", {0, 0, 7}, {2, 2, 2}),
                           Cube("c", {0, 0, 7}, {3, 3, 3})};
        cubes[0]->SetPosition({1, 1, 7});
        IncrementSettings settings = base;
        settings.mode = c.mode;
        AU::IncrementPosition(cubes, settings, false, Vector3::right());
        for (std::size_t i = 0; i < cubes.size(); ++i)
            ExpectNear(cubes[i]->position(), c.positions[i], c.name);
    }

    // Oriented: each object's axis points along the progression.
    engine.LoadScene();
    Selection points = {Point("a", {}), Point("b", {}), Point("c", {})};
    // With no x step and 2 on y, the progression runs straight up. The axis passed to the call is
    // the object's right, so that axis must end up pointing up, on the last object too, which has
    // no successor to aim at.
    IncrementSettings up = base;
    up.x.constantDelta = 0;
    up.y.constantDelta = 2;
    AU::IncrementPosition(points, up, true, Vector3::right());
    for (Transform* t : points)
        ExpectNear(t->right(), Vector3::up(), t->gameObject().name(), 1e-4f);
    // A single object gives no direction to point along; the call only has to get through this.
    AU::IncrementPosition({points[0]}, up, true, Vector3::right());
}

TEST_F(ArrangeTest, RotationProgressions) {
    struct Case {
        IncrementMode mode;
        std::vector<float> zs;
    };
    IncrementSettings base;
    base.sortOrder = SortOrder::SELECTION_ORDER;
    base.z.constantDelta = 30;
    base.z.curve = AnimationCurve::Linear(0, 0, 1, 90);
    base.x.constantDelta = 45;
    base.x.axisEnabled = false;
    // Angles count from the first object's 10 degrees: steps of 30 give 40 and 70, and the curve
    // adds 45 at its middle and 90 at its end. An angle has no object size to add, so in that mode
    // the others simply take the first object's z.
    for (Case c : {Case{IncrementMode::CONSTANT_DELTA, {10, 40, 70}},
                   Case{IncrementMode::CURVE, {10, 55, 100}},
                   Case{IncrementMode::OBJECT_SIZE, {10, 10, 10}}}) {
        engine.LoadScene();
        Selection objects = {Point("a", {}), Point("b", {}), Point("c", {})};
        objects[0]->SetEulerAngles({0, 0, 10});
        objects[1]->SetEulerAngles({20, 0, 0});
        IncrementSettings settings = base;
        settings.mode = c.mode;
        AU::IncrementRotation(objects, settings);
        for (std::size_t i = 0; i < objects.size(); ++i)
            EXPECT_NEAR(objects[i]->eulerAngles().z, c.zs[i], 1e-3f) << int(c.mode) << " #" << i;
        EXPECT_NEAR(objects[1]->eulerAngles().x, 20, 1e-3f)
            << "a disabled axis keeps the object's own angle";
    }
}

TEST(ArrangeSettingsRecord, CurveRangesFollowTheMinimaAndHeights) {
    IncrementSettings s;
    s.x.curveHeight = 4;
    s.y.curveMin = 1;
    s.y.curveHeight = 2;
    // Called without minima, this moves only the top of each range to curveMin + curveHeight: 0 +
    // 4 for x and 1 + 2 for y.
    s.UpdateCurveRanges();
    EXPECT_FLOAT_EQ(s.x.curveRange.yMax(), 4);
    EXPECT_FLOAT_EQ(s.y.curveRange.yMax(), 3);
    EXPECT_FLOAT_EQ(s.y.curveRange.yMin(), 0) << "the bottom only moves with new minima";

    // With minima given, they are stored and the bottom follows as well. For x the range becomes
    // -2 to -2 + 4 = 2; z has no height, so its range collapses to 5.
    s.UpdateCurveRanges(Vector3{-2, 1, 5});
    EXPECT_FLOAT_EQ(s.x.curveMin, -2);
    EXPECT_FLOAT_EQ(s.x.curveRange.yMin(), -2);
    EXPECT_FLOAT_EQ(s.x.curveRange.yMax(), 2);
    EXPECT_FLOAT_EQ(s.z.curveRange.yMin(), 5);
    EXPECT_FLOAT_EQ(s.z.curveRange.yMax(), 5);
}

TEST_F(ArrangeTest, RandomisingIsSeededAndKeepsToItsRanges) {
    Selection objects = {Point("a", {1, 1, 1}), Point("b", {1, 1, 1})};
    RandomizeSettings settings;
    settings.x.range = Range(2, 3);
    settings.y.randomize = false;
    settings.z.range = Range(-1, -1);
    settings.multiplier = 2;
    Random random(42);
    AU::RandomizePosition(objects, settings, random);
    // Offsets are drawn from the range, multiplied by 2 and added to the start of 1. For x that is
    // 1 + 4 to 1 + 6, so 5 to 7; for z the range is a single value, giving 1 - 2 = -1.
    for (Transform* t : objects) {
        EXPECT_GE(t->position().x, 5);
        EXPECT_LE(t->position().x, 7);
        EXPECT_EQ(t->position().y, 1);
        EXPECT_FLOAT_EQ(t->position().z, -1);
    }
    Selection again = {Point("c", {1, 1, 1}), Point("d", {1, 1, 1})};
    // The same seed, settings and starting positions must repeat the result exactly, so a change
    // in the number or order of draws can shift later values for a given seed.
    Random same(42);
    AU::RandomizePosition(again, settings, same);
    EXPECT_EQ(again[0]->position(), objects[0]->position());
    EXPECT_NE(objects[0]->position().x, objects[1]->position().x);

    AU::RandomizeScale(objects, settings, true, random);
    EXPECT_EQ(objects[0]->localScale().y, 1) << "an axis that is not randomised keeps its scale";
    EXPECT_GE(objects[0]->localScale().x, 5);
    // With separate axes turned off, one drawn value goes to the whole scale, y included, although
    // y isn't randomised.
    AU::RandomizeScale({again[0]}, settings, false, random);
    const Vector3 s = again[0]->localScale();
    EXPECT_TRUE(s.x == s.y && s.y == s.z) << "one value for all three";
    EXPECT_GE(s.x, 5);
}

TEST(ArrangeValueTypes, SignedAxesAndRanges) {
    struct Case {
        int index;
        Axis axis;
        int sign;
    };
    // Index divided by 2 gives the axis, and an odd index means the negative direction. An index
    // past the end is still accepted: 17 gives the same axis and sign as 5.
    for (Case c :
         {Case{0, Axis::X, 1}, Case{1, Axis::X, -1}, Case{2, Axis::Y, 1}, Case{3, Axis::Y, -1},
          Case{4, Axis::Z, 1}, Case{5, Axis::Z, -1}, Case{17, Axis::Z, -1}}) {
        SignedAxis a(c.index);
        EXPECT_EQ(a.axis(), c.axis) << c.index;
        EXPECT_EQ(a.sign(), c.sign) << c.index;
    }
    EXPECT_EQ(SignedAxis::FromVector({-1, 0, 0})->index(), SignedAxis::LEFT);
    EXPECT_EQ(SignedAxis::FromVector({0, 0, -1}), SignedAxis(SignedAxis::BACK));
    // A vector along two axes matches no signed axis, so the result is empty and must be checked
    // before use.
    EXPECT_FALSE(SignedAxis::FromVector({1, 1, 0}));
    EXPECT_EQ(SignedAxis(Axis::Y), SignedAxis(SignedAxis::UP));
    EXPECT_EQ(SignedAxis(SignedAxis::DOWN).vector(), (Vector3{0, -1, 0}));
    // The hash is the index itself, so equal axes hash alike.
    EXPECT_EQ(SignedAxis(SignedAxis::DOWN).hash(), 3u);
    EXPECT_EQ(SignedAxis(SignedAxis::FORWARD).hash(), 4u);

    Range r;
    EXPECT_EQ(r, Range(-1, 1));
    // The setters keep min at or below max by pulling the other end along: a maximum of -3 under a
    // minimum of -1 moves both to -3, and a minimum of 2 then moves both to 2.
    r.SetMax(-3);
    EXPECT_EQ(r, Range(-3, -3));
    r.SetMin(2);
    EXPECT_EQ(r, Range(2, 2));
    Range wrong(5, 1);
    EXPECT_EQ(wrong.min(), 5) << "the two-value constructor keeps both as given";
    Random random(7);
    for (int i = 0; i < 50; ++i) {
        const float v = Range(-2, 4).randomValue(random);
        EXPECT_GE(v, -2);
        EXPECT_LE(v, 4);
    }
    Range3 box({0, 0, 0}, {1, 2, 3});
    // The same rule applies per component: x passes its maximum of 1 and pulls it to 5, while y
    // and z keep 2 and 3.
    box.SetMin({5, 0, 0});
    EXPECT_EQ(box.max(), (Vector3{5, 2, 3}));
    EXPECT_EQ(Range3(box), box);
    EXPECT_NE(Range3(), box);
}

// Adds the floor that surface and ray tests hit. The base fixture defines no SetUp of its own, so
// this one has nothing to call first.
class SurfaceTest : public ArrangeTest {
  protected:
    // A floor whose top is at y = 0.
    void SetUp() override {
        // The box is 1 high and centred at -0.5, which puts its top at 0. It reaches from -10 to
        // 10 on x and z, so an object at x 50 has nothing under it.
        floor = Point("floor", {0, -0.5f, 0});
        floor->gameObject().AddComponent<BoxCollider>()->SetSize({20, 1, 20});
    }
    Transform* floor = nullptr;
};

TEST_F(SurfaceTest, ABoxDropsOntoTheFloorAndAnotherOverEmptySpaceStopsTheBatch) {
    Transform* crate = Cube("crate", {0, 5, 0}, {2, 2, 2});
    crate->gameObject().AddComponent<BoxCollider>()->SetSize(
        {2, 2, 2});  // its own collider is no surface
    Point("mark", {}, crate);
    // The crate is on layer 8 and its child stays on 0. Different layers let the checks below
    // catch a call that gives the whole hierarchy one layer back.
    crate->gameObject().SetLayer(8);
    Transform* beyond = Cube("beyond", {50, 5, 0}, {1, 1, 1});
    Transform* last = Cube("last", {3, 9, 0}, {1, 1, 1});

    PlaceOnSurfaceSettings settings;
    settings.surfaceDistance = 0.25f;
    // The batch runs in order and stops at the first object without a surface. The crate placed
    // before it stays placed: half its height of 2 plus the distance of 0.25 puts its centre at
    // 1.25.
    EXPECT_FALSE(AU::PlaceOnSurface({crate, beyond, last}, settings));
    ExpectNear(crate->position(), {0, 1.25f, 0});
    ExpectNear(beyond->position(), {50, 5, 0}, "no surface: the pose is kept");
    ExpectNear(last->position(), {3, 9, 0}, "skipped after the failure");
    EXPECT_EQ(crate->gameObject().layer(), 8) << "layers come back";
    EXPECT_EQ(crate->gameObject().child(0)->layer(), 0);

    // The object skipped before can be placed by itself, so only the failure ahead of it held it
    // back: 0.5 + 0.25 = 0.75.
    EXPECT_TRUE(AU::PlaceOnSurface(Selection{last}, settings));
    ExpectNear(last->position(), {3, 0.75f, 0});
}

TEST_F(SurfaceTest, AnObjectTurnsToMeetASlope) {
    Transform* slope = Point("slope", {0, 10, 0});
    slope->gameObject().AddComponent<BoxCollider>()->SetSize({20, 1, 20});
    // The slope hangs above the floor and below the crate, so the crate meets the slope first on
    // its way down.
    slope->SetEulerAngles({0, 0, 30});
    Transform* crate = Cube("crate", {0, 20, 0}, {1, 1, 1});
    PlaceOnSurfaceSettings settings;
    settings.projectionSpace = ProjectionSpace::World;
    ASSERT_TRUE(AU::PlaceOnSurface(*crate, settings));
    ExpectNear(crate->up(), slope->up(), "the crate's bottom faces the slope", 1e-3f);
    // Its lowest corner rests on the slope's top face (0.5 above the slope's centre plane).
    const auto lowest = AU::GetProjectionVertices(*crate, -slope->up());
    ASSERT_FALSE(lowest.empty());
    // The dot product with the slope's up gives the height over its centre plane wherever along
    // the slope the corner lies. The box is 1 thick, so its top face is at 0.5.
    EXPECT_NEAR(Vector3::Dot(lowest.front() - slope->position(), slope->up()), 0.5f, 1e-3f);
}

TEST_F(SurfaceTest, AnObjectWithoutMeshesMovesToTheHitPoint) {
    // Without meshes there are no vertices to rest on the surface, so the object's position itself
    // goes to the hit point and only y changes.
    Transform* marker = Point("marker", {2, 3, 1});
    PlaceOnSurfaceSettings settings;
    settings.rotateToSurface = false;
    EXPECT_TRUE(AU::PlaceOnSurface(*marker, settings));
    ExpectNear(marker->position(), {2, 0, 1});

    // The mask has one bit per layer, so bit 9 admits layer 9 alone. The ray then finds nothing,
    // the call returns false and the pose must stay.
    settings.layerMask = 1u << 9;  // the floor is on layer 0
    marker->SetPosition({2, 3, 1});
    EXPECT_FALSE(AU::PlaceOnSurface(*marker, settings));
    ExpectNear(marker->position(), {2, 3, 1});
}

TEST_F(SurfaceTest, RaysHitBoxesFromOutsideOnly) {
    auto hit = Physics::Raycast({0, 5, 0}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_FLOAT_EQ(hit->distance, 5);
    ExpectNear(hit->normal, {0, 1, 0});
    EXPECT_EQ(hit->collider->gameObject().name(), "floor");
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, 1, 0}));
    // The floor is 5 away, so a ray limited to 4 ends before reaching it.
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, 4));
    EXPECT_FALSE(Physics::Raycast({0, -0.5f, 0}, {0, -1, 0})) << "from inside";
    // An inactive object is left out of ray tests, so the ray that hit the floor at the start now
    // misses.
    floor->gameObject().SetActive(false);
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, -1, 0}));
}
