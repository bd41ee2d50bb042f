// Building the board: kinds, drawing orders, layers, the pop-in and the covered rule,
// and levels that cannot be played.

#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "game/board/PieceSpawner.h"
#include "game/input/Raycast.h"
#include "game/scene/GameScene.h"
#include "game/tray/Procession.h"
#include <nlohmann/json.hpp>

#include "platform/assets/Templates.h"
#include "platform/core/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiComponents.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Collider2D.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/Transform.h"
#include "tests/game/PuzzleWorld.h"

using namespace game;
using puzzle_test::FixtureLevel;
using puzzle_test::PuzzleWorld;

namespace {

// Indexing a missing kind starts it at zero, so the map holds exactly the kinds present. Comparing
// it with a whole expected map therefore also proves that no other kind is on the board.
std::map<int, int> KindCounts(const PuzzleWorld& w) {
    std::map<int, int> counts;
    for (Piece* p : w.BoardTiles()) ++counts[p->Kind()];
    return counts;
}

}  // namespace

// The nearer a tile, the later it is drawn: z = 0 gets order 1 and the two at z = -1 follow. Those
// two share their depth, so the smaller x goes first: (0, 0, -1) gets 2 and (1, 0, -1) gets 3.
TEST(Board, DrawingOrderFollowsDepthThenXThenY) {
    PuzzleWorld w({FixtureLevel("three_orders")});
    w.Start();
    auto tiles = w.BoardTiles();
    // An assertion, not an expectation: the lines below index the first three tiles and must not
    // run on a shorter list.
    ASSERT_EQ(tiles.size(), 3u);
    auto at = [](Piece* p) { return platform::Transform::Of(*p).position(); };
    EXPECT_EQ(at(tiles[0]), platform::Vector3(0, 0, 0));
    EXPECT_EQ(at(tiles[1]), platform::Vector3(0, 0, -1));
    EXPECT_EQ(at(tiles[2]), platform::Vector3(1, 0, -1));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(tiles[static_cast<std::size_t>(i)]->sortingOrder(), i + 1);
    // Only the tile right above covers the bottom one; the two at z = -1 just touch.
    EXPECT_EQ(tiles[0]->overlapSet.size(), 1u);
    // Overlap is recorded one way only, on the covered tile. The upper tile of a pair does not
    // list the one beneath it.
    EXPECT_TRUE(tiles[1]->overlapSet.empty());
    EXPECT_TRUE(tiles[2]->overlapSet.empty());
}

// The limit is -5 and belongs to the guide layer: -5.0 is on it and -4.9 is not.
TEST(Board, DeepTilesGoOnTheGuideLayer) {
    PuzzleWorld w({FixtureLevel("deep")});
    w.Start();
    // Keyed by the exact float, so the lookups below need the very depths of the fixture. A depth
    // no tile has yields an empty name, which fails the comparison instead of crashing.
    std::map<float, std::string> layerAtZ;
    for (Piece* p : w.BoardTiles())
        layerAtZ[platform::Transform::Of(*p).position().z] = p->spriteRenderer->sortingLayerName();
    EXPECT_EQ(layerAtZ[-6.0f], "Guide");
    EXPECT_EQ(layerAtZ[-5.0f], "Guide");
    EXPECT_EQ(layerAtZ[-4.9f], "Default");
}

// The bag decides the kinds of all six tiles here, and the total count includes tiles filled from
// it.
TEST(Board, RandomTilesComeFromTheBag) {
    PuzzleWorld w({FixtureLevel("random_bag")});
    w.Start();
    EXPECT_EQ(KindCounts(w), (std::map<int, int>{{3, 6}}));
    EXPECT_EQ(PieceSpawner::allCt, 6);
}

TEST(Board, CashAndChestTilesOnlyInRewardMode) {
    {
        // The block ends the plain world before the reward world is built, so the two never exist
        // at once.
        PuzzleWorld plain({FixtureLevel("cash_chest")}, false);
        plain.Start();
        // The level keeps its six tiles in plain mode. They all turn into kind 1, which still
        // makes full triples.
        EXPECT_EQ(KindCounts(plain), (std::map<int, int>{{1, 6}}));
    }
    PuzzleWorld reward({FixtureLevel("cash_chest")}, true);
    reward.Start();
    EXPECT_EQ(KindCounts(reward), (std::map<int, int>{{30, 3}, {31, 3}}));
}

TEST(Board, PopInBlocksTapsThenCoveredTilesAreGrey) {
    PuzzleWorld w({FixtureLevel("small_stack")});
    // Init with a single frame, where the other tests call Start, leaves the pop-in running so
    // that its blocking can be seen.
    w.scene->Init();
    w.Frames(1);
    EXPECT_FALSE(Raycast::canClick);
    Piece* top = w.BoardTiles().back();
    w.TapTile(*top);  // during the pop-in
    EXPECT_TRUE(w.tray->piecesInfoList.empty());
    // The pop-in must still block one second later and be over 0.7 s after that. A change to its
    // length has to stay between these two marks or move them.
    w.Seconds(1.0);
    EXPECT_FALSE(Raycast::canClick);
    w.Seconds(0.7);
    EXPECT_TRUE(Raycast::canClick);
    int grey = 0;
    for (Piece* p : w.BoardTiles()) {
        // Comparing the two truth values checks both directions: a covered tile is grey, and an
        // uncovered one is not.
        EXPECT_EQ(p->spriteRenderer->color() == platform::Color::grey(), p->IsCovered());
        grey += p->IsCovered();
    }
    EXPECT_EQ(grey, 8);  // the bottom six under the middle pair, and the middle pair under the top
    // The pop-in must leave the tile at its full scale, not at some size in between.
    EXPECT_EQ(platform::Transform::Of(*top).localScale(), platform::Vector3::one());
}

TEST(Board, ATapOnTheVisiblePartOfACoveredTileDoesNothing) {
    PuzzleWorld w({FixtureLevel("small_stack")});
    // Start gets past the pop-in, so the tap below can only be refused because the tile is
    // covered.
    w.Start();
    // The middle-left tile (-0.5, 0.5) is half under the top tile; its left half shows.
    platform::Vector3 screen = platform::Camera::main()->WorldToScreenPoint({-0.9f, 0.5f, 0});
    w.TapScreen(screen.x, screen.y);
    EXPECT_TRUE(w.tray->piecesInfoList.empty());
    // Proves that taps work at all in this world, so the empty tray above is due to the cover and
    // not to a tap that went astray.
    w.TapTile(*w.BoardTiles().back());  // the top tile
    EXPECT_EQ(w.tray->piecesInfoList.size(), 1u);
    // Lets the taken tile finish its move before the same point is tapped again.
    w.Settle();
    // Uncovered now: the same point takes it.
    w.TapScreen(screen.x, screen.y);
    EXPECT_EQ(w.tray->piecesInfoList.size(), 2u);
}

TEST(Board, ATapOverTheUserInterfaceNeverReachesTheBoard) {
    PuzzleWorld w({FixtureLevel("flat7")});
    w.Start();
    // A screen-wide panel of the user interface over the board.
    platform::ui::RegisterUiComponents();
    // The canvas is made in the world's own engine, so that it stands in the same scene as the
    // board the taps are aimed at.
    platform::GameObject* canvas = w.engine.CreateObject("Canvas");
    canvas->AddComponent<platform::ui::Canvas>();
    // Anchors from 0 to 1 with a zero size delta stretch the panel over its whole parent, whatever
    // the screen size is.
    platform::Templates::Instantiate(nlohmann::json::parse(R"({"name": "Panel", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"type": "Image", "sprite": "ui/panel"}]})"), "test", canvas);
    Piece* tile = w.FreeTiles().front();
    w.TapTile(*tile);
    EXPECT_TRUE(w.tray->piecesInfoList.empty());
    // The same tile is tapped with the panel gone. It is taken now, which shows that only the
    // panel held the first tap back.
    canvas->SetActive(false);
    w.TapTile(*tile);
    EXPECT_EQ(w.tray->piecesInfoList.size(), 1u);
}

// Each broken level is logged and another level of the list is played in its place.
TEST(Board, ALevelThatCannotBePlayedFallsBackToAnother) {
    // Fixture levels, and the playable one broken in memory.
    auto withBag = [](int kind) {
        // Works on a copy of the playable fixture and swaps in a bag with one entry, so the bag is
        // the only thing that can make the level fail.
        framework::LevelConfig level = FixtureLevel("random_bag");
        level.random = {{kind, 1}};
        return level;
    };
    framework::LevelConfig noTiles = FixtureLevel("three_orders");
    noTiles.pieces.clear();
    struct Case {
        const char* level;
        framework::LevelConfig config;
        const char* reason;
    };
    // The two limits differ: a tile's own kind may be 0, but a kind named by the bag may not. The
    // bags of 0 and 32 sit one step outside each end of 1..31.
    const Case cases[] = {
        {"bad_kind", FixtureLevel("bad_kind"), "outside 0..31"},
        {"bag_short", FixtureLevel("bag_short"), "fewer than the level's random tiles"},
        {"not_triples", FixtureLevel("not_triples"), "not a multiple of three"},
        {"bag of kind 0", withBag(0), "its bag names the kind 0, outside 1..31"},
        {"bag of kind 32", withBag(32), "its bag names the kind 32, outside 1..31"},
        {"no tiles", noTiles, "it has no tiles"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // The capture starts before the world is built, so that messages logged while the level
        // loads are caught too.
        platform::LogCapture log;
        PuzzleWorld w({c.config, FixtureLevel("three_orders")});
        w.Start();
        EXPECT_TRUE(log.Contains(platform::LogLevel::Error, c.reason));
        EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "is played with the board of level entry 101"));
        // Three tiles is the board of the fallback. The total must match it as well, with nothing
        // left over from the refused level.
        EXPECT_EQ(w.BoardTiles().size(), 3u);
        EXPECT_EQ(PieceSpawner::allCt, 3);
    }
}

// With one broken level there is nothing to fall back to. That is reported as an error and leaves
// an empty board with a total of zero, without a crash.
TEST(Board, NoPlayableLevelLeavesAnEmptyBoard) {
    platform::LogCapture log;
    PuzzleWorld w({FixtureLevel("bad_kind")});
    w.Start();
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "No level of the list can be played"));
    EXPECT_TRUE(w.BoardTiles().empty());
    EXPECT_EQ(PieceSpawner::allCt, 0);
}

TEST(Board, TapHitsSortHighestOrderFirstStablyAndAHitWithoutASpriteLast) {
    platform::Engine engine;
    // Without an order the object gets a collider but no sprite renderer, which is the case the
    // sort has to survive.
    auto hit = [&](const char* name, std::optional<int> order) {
        platform::GameObject* object = engine.CreateObject(name);
        auto* collider = object->AddComponent<platform::BoxCollider2D>();
        if (order) object->AddComponent<platform::SpriteRenderer>()->SetSortingOrder(*order);
        return static_cast<platform::Collider2D*>(collider);
    };
    platform::Collider2D* bare = hit("bare", std::nullopt);
    platform::Collider2D* lowA = hit("lowA", 5);
    platform::Collider2D* lowB = hit("lowB", 5);
    platform::Collider2D* top = hit("top", 9);
    platform::Collider2D* negative = hit("negative", -3);
    // The bare hit comes first here and must end up last, even behind order -3. Treating a missing
    // sprite as order 0 would put it ahead of that one. The two hits of order 5 must keep their
    // order.
    std::vector<platform::Collider2D*> hits = {bare, lowA, negative, lowB, top};
    Raycast::Sort(hits);
    EXPECT_EQ(hits, (std::vector<platform::Collider2D*>{top, lowA, lowB, negative, bare}));
}
