// The tray: where a tile goes in, triples, the end of a level, and Back.

#include <gtest/gtest.h>

#include "framework/data/LocalData.h"
#include "framework/text/LocalizedTexts.h"
#include "game/board/PieceSpawner.h"
#include "game/input/Raycast.h"
#include "game/scene/GameScene.h"
#include "game/tray/Procession.h"
#include "platform/scene/Transform.h"
#include "tests/game/PuzzleWorld.h"

using namespace game;
using puzzle_test::FixtureLevel;
using puzzle_test::PuzzleWorld;
using Kinds = std::vector<int>;

namespace {

// Starts each test on the first level, a board of 21 tiles, with a three-tile board as the second
// level.
class Tray : public ::testing::Test {
protected:
    void SetUp() override {
        // The old world has to go before the new one is built. A plain assignment would construct
        // the new world first, and the old destructor would then uninstall the new world's host.
        world.reset();
        world = std::make_unique<PuzzleWorld>(std::vector{FixtureLevel("flat7"), FixtureLevel("three_orders")});
        world->Start();
    }
    // Taps a free tile of each kind in turn, a frame apart.
    void Tap(const Kinds& kinds) {
        // No settling between the taps, so earlier tiles are still sliding when the next one comes
        // in. A failed ASSERT ends this helper but not the test.
        for (int k : kinds) {
            Piece* p = world->FreeTileOfKind(k);
            ASSERT_NE(p, nullptr) << "no free tile of kind " << k;
            world->TapTile(*p);
        }
    }
    Kinds TrayKinds() const { return world->TrayKinds(); }
    std::unique_ptr<PuzzleWorld> world;
};

}  // namespace

TEST_F(Tray, ATileGoesRightBehindTheTilesOfItsKind) {
    struct Case {
        Kinds taps;
        Kinds tray;
    };
    // The third case step by step: 3, then 3 1, then 3 1 2, then 3 1 1 2, then 3 3 1 1 2. A kind
    // not yet in the tray goes to the end.
    const Case cases[] = {
        {{1, 2, 1}, {1, 1, 2}},
        {{1, 2, 3, 2}, {1, 2, 2, 3}},
        {{3, 1, 2, 1, 3}, {3, 3, 1, 1, 2}},
        {{5, 4, 4, 6}, {5, 4, 4, 6}},
    };
    for (const Case& c : cases) {
        // A fresh world for each case, since the tray still holds the tiles of the one before.
        SetUp();
        Tap(c.taps);
        EXPECT_EQ(TrayKinds(), c.tray);
        world->Settle();
        EXPECT_EQ(TrayKinds(), c.tray) << "the slide keeps the order";
        // Every tile stands at its place, half size, turned.
        for (std::size_t i = 0; i < world->tray->piecesInfoList.size(); ++i) {
            auto& t = platform::Transform::Of(*world->tray->piecesInfoList[i].piece);
            EXPECT_TRUE(puzzle_test::Near(t.position(), world->tray->CrateList[i]->position()));
            EXPECT_FLOAT_EQ(t.localScale().x, 0.5f);
            EXPECT_EQ(world->tray->piecesInfoList[i].piece->spriteRenderer->sortingLayerName(), "Crates");
        }
    }
}

TEST_F(Tray, ThreeOfAKindClearAfterTheSlideAndTheRestCloseUp) {
    Tap({1, 2, 1, 1});
    // The full triple stays in the tray, and in records, until its slide has ended; only the
    // settle below lets it clear.
    EXPECT_EQ(TrayKinds(), (Kinds{1, 1, 1, 2}));
    EXPECT_EQ(world->tray->records[1], 3);
    world->Settle();
    EXPECT_EQ(TrayKinds(), (Kinds{2}));
    EXPECT_EQ(world->tray->records[1], 0);
    EXPECT_TRUE(puzzle_test::Near(platform::Transform::Of(*world->tray->piecesInfoList[0].piece).position(),
                                  world->tray->CrateList[0]->position()));
    // The count falls when a tile is tapped, not when a triple clears: 21 tiles less 4 taps.
    EXPECT_EQ(PieceSpawner::allCt, 21 - 4);
    EXPECT_EQ(world->host.Count("game_level_fail"), 0);
}

TEST_F(Tray, ASeventhTileThatMakesATripleDoesNotLose) {
    Tap({1, 1, 2, 2, 3, 3});
    world->Settle();
    Tap({1});
    // All seven places are taken, but three hold the same kind, so the tray is about to drop to
    // four and the level goes on.
    EXPECT_EQ(TrayKinds().size(), 7u);
    EXPECT_EQ(world->host.Count("game_level_fail"), 0);
    EXPECT_FALSE(world->tray->levelEnded());
    world->Settle();
    EXPECT_EQ(TrayKinds(), (Kinds{2, 2, 3, 3}));
    EXPECT_TRUE(Raycast::canClick);
}

TEST_F(Tray, ASeventhTileOfNoCommonKindLosesAtOnceAndOnce) {
    // Three pairs and a single tile fill the tray with no triple to clear, and the loss is
    // reported without waiting for the slide.
    Tap({1, 1, 2, 2, 3, 3, 4});
    EXPECT_EQ(world->host.Count("game_level_fail"), 1);
    EXPECT_EQ(world->host.CountViews("LoseView"), 1);
    EXPECT_FALSE(Raycast::canClick);
    EXPECT_TRUE(world->tray->levelEnded());
    // Neither a tap nor a prop acts on a lost level.
    Raycast::canClick = true;
    world->TapTile(*world->FreeTileOfKind(5));
    EXPECT_EQ(TrayKinds().size(), 7u);
    EXPECT_FALSE(world->scene->Back());
    EXPECT_FALSE(world->scene->Remove());
    EXPECT_FALSE(world->scene->Shuffle());
    world->Settle();
    EXPECT_EQ(world->host.Count("game_level_fail"), 1);
    EXPECT_EQ(world->host.CountViews("LoseView"), 1);
}

TEST_F(Tray, ATripleWaitingForItsClearIsSettledBeforeTheNextTileCounts) {
    // [1,1,3,3,4,4] + 1: the triple clears from 0.3 s to 0.9 s. During the clear three 2s
    // come in, the last at 0.85 s; its slide owes the triple until 1.15 s, but from 0.9 s
    // the clear's own closing slide is the tray's current one.
    Tap({1, 1, 3, 3, 4, 4});
    world->Settle();
    Tap({1});
    world->Seconds(0.4);
    Tap({2});
    world->Seconds(0.08);
    Tap({2});
    world->Seconds(0.3);
    Tap({2});
    EXPECT_EQ(TrayKinds(), (Kinds{3, 3, 4, 4, 2, 2, 2}));
    world->Seconds(0.08);
    Tap({5});
    EXPECT_EQ(world->host.Count("game_level_fail"), 0) << "the waiting triple is not a full tray";
    // The waiting 2s leave the tray as the 5 arrives, so it holds five tiles instead of eight.
    EXPECT_EQ(TrayKinds(), (Kinds{3, 3, 4, 4, 5}));
    world->Settle();
    // The counts per kind must add up to the five tiles shown, or the early removal would have
    // missed a record or counted it twice.
    int inTray = 0;
    for (int r : world->tray->records) inTray += r;
    EXPECT_EQ(inTray, 5);
    // Eleven taps in all: six to fill, the 1, three 2s and the 5.
    EXPECT_EQ(PieceSpawner::allCt, 21 - 11);
}

TEST_F(Tray, ClearingLeavesTheTapBlockAsItFoundIt) {
    Tap({1, 1});
    world->Settle();
    Tap({1});  // its triple clears after the slide, 0.3 s from now
    ASSERT_TRUE(world->scene->Shuffle());
    // Past the 0.3 s slide but inside the clear, whose tiles have already left the list while the
    // shuffle is still running.
    world->Seconds(0.4);
    ASSERT_EQ(TrayKinds(), Kinds{}) << "the triple is clearing";
    EXPECT_FALSE(Raycast::canClick) << "the shuffle still holds taps";
    std::size_t before = world->BoardTiles().size();
    world->TapTile(*world->FreeTiles().front());
    // A refused tap leaves the number of board tiles as it was; the end of the clear must not lift
    // a block that the shuffle set.
    EXPECT_EQ(world->BoardTiles().size(), before);
    world->Settle();
    EXPECT_TRUE(Raycast::canClick);
}

TEST_F(Tray, TheLastTileWinsOnceAndTheWinViewOpensASecondLater) {
    // The second level: three tiles of one kind.
    framework::LocalData::SetLevel(2);
    world->scene->LoadLevel(false);
    world->Settle();
    auto tiles = world->BoardTiles();
    ASSERT_EQ(tiles.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // Settles before the second and third taps but not after the third, so that the time read
        // below is the moment of the win.
        if (i) world->Settle();
        ASSERT_FALSE(world->FreeTiles().empty());
        world->TapTile(*world->FreeTiles().back());
    }
    const double wonAt = platform::Engine::Current().time().time;
    // The win is reported with the last tap, before the final triple has had time to clear.
    EXPECT_EQ(world->host.Count("game_level_suc"), 1);
    EXPECT_EQ(world->host.events.back().level, 2);
    EXPECT_FALSE(Raycast::canClick);
    // Back in the second before the view cannot bring a tile back to win again.
    EXPECT_FALSE(world->scene->Back());
    // 0.9 s is still short of the one-second delay; the 0.2 s that follow carry the clock past it.
    world->Seconds(0.9);
    EXPECT_EQ(world->host.CountViews("NormalWinView"), 0);
    world->Seconds(0.2);
    ASSERT_EQ(world->host.CountViews("NormalWinView"), 1);
    EXPECT_NEAR(world->host.LastView("NormalWinView")->time - wonAt, 1.0, 0.03);
    EXPECT_EQ(world->host.LastView("NormalWinView")->root, ViewRoot::Reward);
    world->Settle();
    // Settling on lets the last slide and clear run out, which must not report a second win.
    EXPECT_EQ(world->host.Count("game_level_suc"), 1);
    EXPECT_EQ(world->host.CountViews("NormalWinView"), 1);
}

TEST_F(Tray, BackReturnsTheLastPlaceToTheBoard) {
    Piece* b = world->FreeTileOfKind(2);
    const auto home = platform::Transform::Of(*b).position();
    // Place, scale, sorting order and layer all change in the tray, so the home values are noted
    // before the tap.
    const int order = b->sortingOrder();
    Tap({1, 2, 1});
    // The 2 was tapped second but stands last, because the second 1 went in ahead of it. Back goes
    // by place, so it returns the 2 and not the tile tapped last.
    ASSERT_EQ(TrayKinds(), (Kinds{1, 1, 2}));
    world->Settle();
    ASSERT_TRUE(world->scene->Back());
    EXPECT_FALSE(Raycast::canClick);
    // The books are put right as soon as Back starts, while the tile is still flying: three tiles
    // taken and one returned leave 21 - 2.
    EXPECT_EQ(world->tray->records[2], 0);
    EXPECT_EQ(PieceSpawner::allCt, 21 - 2);
    world->Settle();
    EXPECT_EQ(TrayKinds(), (Kinds{1, 1}));
    EXPECT_TRUE(Raycast::canClick);
    EXPECT_TRUE(puzzle_test::Near(platform::Transform::Of(*b).position(), home));
    EXPECT_FLOAT_EQ(platform::Transform::Of(*b).localScale().x, 1.0f);
    EXPECT_EQ(b->sortingOrder(), order);
    EXPECT_EQ(b->spriteRenderer->sortingLayerName(), "Default");
    EXPECT_TRUE(b->OnBoard());
    // It can be tapped again.
    world->TapTile(*b);
    EXPECT_EQ(TrayKinds(), (Kinds{1, 1, 2}));
}

TEST_F(Tray, BackOnAnEmptyTrayShowsItsToastAndDoesNothing) {
    // Nothing to return: Back reports false, and taps stay allowed because no flight has begun.
    EXPECT_FALSE(world->scene->Back());
    ASSERT_EQ(world->host.toasts.size(), 1u);
    EXPECT_EQ(world->host.toasts[0], framework::LocalizedTexts::ToastProp::Back());
    EXPECT_TRUE(Raycast::canClick);
}

TEST_F(Tray, ATileOnItsWayBackIsLeftOutOfTheSlides) {
    Piece* b = world->FreeTileOfKind(2);
    const auto home = platform::Transform::Of(*b).position();
    Tap({2});
    world->Settle();
    Tap({1, 1, 1});
    // The slide takes 0.3 s and the clear 0.6 s, so at 0.75 s the 2 is the only entry left and the
    // closing slide is still to come.
    world->Seconds(0.3 + 0.45);  // the triple's clear ends 0.15 s from now
    ASSERT_EQ(TrayKinds(), (Kinds{2}));
    ASSERT_TRUE(Raycast::canClick);
    ASSERT_TRUE(world->scene->Back());
    // Lets the closing slide and the flight home overlap; a slide that still counted the returning
    // tile would pull it to the first place of the tray.
    world->Settle();
    EXPECT_TRUE(puzzle_test::Near(platform::Transform::Of(*b).position(), home)) << "the clear's closing slide did not take it";
    EXPECT_TRUE(world->tray->piecesInfoList.empty());
    EXPECT_TRUE(b->OnBoard());
    // Only the three cleared 1s are gone; the 2 counts as a board tile again.
    EXPECT_EQ(PieceSpawner::allCt, 21 - 3);
}

TEST_F(Tray, AnEighthEntryLosesAndLeavesWithItsCount) {
    // Seven places hold no triple only after a loss, which takes no more tiles; the
    // guard still stands for an entry put there some other way.
    Tap({1, 1, 2, 2, 3, 3});
    world->Settle();
    for (int kind : {4, 5}) {
        Piece* p = world->FreeTileOfKind(kind);
        auto& t = platform::Transform::Of(*p);
        // Does by hand the bookkeeping for a tile in the tray: entry, count per kind, total and
        // tag. They have to agree, since the checks below compare all of them.
        world->tray->piecesInfoList.emplace_back(p, t.position(), t.eulerAngles(), p->sortingOrder());
        ++world->tray->records[static_cast<std::size_t>(kind)];
        --PieceSpawner::allCt;
        p->gameObject().SetTag(Piece::kTagTray);
    }
    EXPECT_TRUE(world->tray->CheckFail());
    EXPECT_EQ(world->host.Count("game_level_fail"), 1);
    // The entry past the seventh place is dropped together with its record, and the 4 in seventh
    // place stays.
    EXPECT_EQ(TrayKinds(), (Kinds{1, 1, 2, 2, 3, 3, 4}));
    EXPECT_EQ(world->tray->records[5], 0);
    // The dropped tile does not return to the board: eight of the 21 have left it, and the total
    // must match the 13 that remain.
    EXPECT_EQ(PieceSpawner::allCt, static_cast<int>(world->BoardTiles().size()));
}
