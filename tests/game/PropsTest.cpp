// The props' work on the board and the tray: Remove and Shuffle (Back is with the tray).

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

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

// Returns void because a failed ASSERT leaves the function with a plain return. It ends only this
// helper, and the calling test runs on.
void Tap(PuzzleWorld& w, const Kinds& kinds) {
    for (int k : kinds) {
        Piece* p = w.FreeTileOfKind(k);
        ASSERT_NE(p, nullptr) << "no free tile of kind " << k;
        w.TapTile(*p);
    }
}

}  // namespace

TEST(Remove, CompletesTheLowestKindWhoseMissingTilesFit) {
    struct Case {
        const char* what;
        Kinds taps;
        Kinds before;  // the tray Remove finds
        Kinds after;   // once every triple has cleared
    };
    // A kind needs three tiles. With 2, 5, 5 the 5 lacks only one, but 2 is lower and its two
    // missing tiles fit, so 2 is completed and 5, 5 stays. In the last case six tiles leave one
    // place, just enough for the third 1.
    const Case cases[] = {
        {"one tile short", {1, 1, 2}, {1, 1, 2}, {2}},
        {"two tiles short, the lower kind", {2, 5, 5}, {2, 5, 5}, {5, 5}},
        {"two kinds of one tile each", {4, 3}, {4, 3}, {4}},
        {"a pair fills the last place", {1, 1, 2, 2, 3, 3}, {1, 1, 2, 2, 3, 3}, {2, 2, 3, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PuzzleWorld w({FixtureLevel("flat7")});
        w.Start();
        Tap(w, c.taps);
        w.Settle();
        ASSERT_EQ(w.TrayKinds(), c.before);
        EXPECT_TRUE(w.scene->Remove());
        // Checked before settling: taps are free again as soon as Remove returns, while its tiles
        // may still be moving.
        EXPECT_TRUE(Raycast::canClick) << "Remove holds taps only while it runs";
        w.Settle();
        EXPECT_EQ(w.TrayKinds(), c.after);
        EXPECT_EQ(PieceSpawner::allCt, static_cast<int>(w.BoardTiles().size()));
        EXPECT_TRUE(w.host.toasts.empty());
    }
}

TEST(Remove, RefusesWithItsToastAndSpendsNothing) {
    struct Case {
        const char* what;
        Kinds taps;
        std::string toast;
    };
    // Six single tiles each lack two, but only one of the seven places is free. An empty tray has
    // no kind to complete and gets a toast of its own.
    const Case cases[] = {
        {"six kinds and one place", {1, 2, 3, 4, 5, 6}, framework::LocalizedTexts::ToastProp::Remove()},
        {"an empty tray", {}, framework::LocalizedTexts::ToastProp::Remove1()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PuzzleWorld w({FixtureLevel("flat7")});
        w.Start();
        Tap(w, c.taps);
        w.Settle();
        const Kinds tray = w.TrayKinds();
        const int onBoard = PieceSpawner::allCt;
        EXPECT_FALSE(w.scene->Remove());
        // An assert, because the next line reads the first toast.
        ASSERT_EQ(w.host.toasts.size(), 1u);
        EXPECT_EQ(w.host.toasts[0], c.toast);
        EXPECT_TRUE(Raycast::canClick);
        w.Settle();
        EXPECT_EQ(w.TrayKinds(), tray);
        // Tray and board are compared after settling, so a tile sent off late by a refused Remove
        // would show.
        EXPECT_EQ(PieceSpawner::allCt, onBoard);
    }
}

TEST(Remove, TakesCoveredTilesFromTheBackOfThePile) {
    PuzzleWorld w({FixtureLevel("small_stack")});
    w.Start();
    // The last tile in the list is the one on top, which can be tapped.
    Piece* top = w.BoardTiles().back();
    ASSERT_EQ(top->Kind(), 1);
    w.TapTile(*top);
    w.Settle();
    // Both other tiles of kind 1 are in the bottom layer, under the middle pair.
    std::vector<Piece*> ones;
    for (Piece* p : w.BoardTiles())
        if (p->Kind() == 1) ones.push_back(p);
    ASSERT_EQ(ones.size(), 2u);
    for (Piece* p : ones) EXPECT_TRUE(p->IsCovered());
    // A tap could not reach these covered tiles, but Remove takes them from under the pile. With
    // the one already in the tray they make a triple, so the tray ends empty and 12 tiles become
    // 9.
    EXPECT_TRUE(w.scene->Remove());
    w.Settle();
    EXPECT_TRUE(w.TrayKinds().empty());
    for (Piece* p : ones) EXPECT_FALSE(p->OnBoard());
    EXPECT_EQ(PieceSpawner::allCt, 9);
    EXPECT_EQ(w.CoverMismatch(), "");
}

TEST(Shuffle, DealsPlacesAndOrdersTogetherAndKeepsTheGreyTrue) {
    PuzzleWorld w({FixtureLevel("small_stack")});
    w.Start();
    using Place = std::tuple<float, float, float, int>;
    // Collects place and sorting order as one value, without saying which tile holds it. A tile
    // that moved but kept its old order would form a pair that was not there before.
    auto places = [&] {
        std::multiset<Place> out;
        for (Piece* p : w.BoardTiles()) {
            auto at = platform::Transform::Of(*p).position();
            out.insert({at.x, at.y, at.z, p->sortingOrder()});
        }
        return out;
    };
    // The layer is kept per tile, unlike the place: a shuffle must not hand it on.
    std::map<Piece*, std::string> layers;
    for (Piece* p : w.BoardTiles()) layers[p] = p->spriteRenderer->sortingLayerName();
    const auto before = places();

    // Each round is compared with the very first places, so small errors that add up from shuffle
    // to shuffle would show.
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(w.scene->Shuffle());
        // Shuffle returns while its tiles are still moving and holds taps until they rest. The tap
        // half a second in must be ignored, as the places are not final yet.
        EXPECT_FALSE(Raycast::canClick);
        w.Seconds(0.5);
        w.TapTile(*w.BoardTiles().back());
        EXPECT_TRUE(w.tray->piecesInfoList.empty()) << "no tap while the tiles move";
        w.Settle();
        EXPECT_TRUE(Raycast::canClick);
        // Snap float noise of the moves before comparing places.
        std::multiset<Place> after;
        for (auto [x, y, z, order] : places())
            after.insert({std::round(x * 1000) / 1000, std::round(y * 1000) / 1000, std::round(z * 1000) / 1000, order});
        EXPECT_EQ(after, before);
        for (auto& [p, layer] : layers) EXPECT_EQ(p->spriteRenderer->sortingLayerName(), layer);
        EXPECT_EQ(w.CoverMismatch(), "");
    }
}

TEST(Shuffle, IsSpentWithOneTileOrNoneOnTheBoard) {
    PuzzleWorld w({FixtureLevel("three_orders")});
    w.Start();
    // Two of the three tiles go to the tray, which leaves one on the board.
    for (int i = 0; i < 2; ++i) {
        w.TapTile(*w.FreeTiles().back());
        w.Settle();
    }
    ASSERT_EQ(w.BoardTiles().size(), 1u);
    // A single tile has nowhere else to go, yet the shuffle reports success, so its button spends
    // one. The hold on taps must still be lifted afterwards.
    EXPECT_TRUE(w.scene->Shuffle());
    w.Settle();
    EXPECT_TRUE(Raycast::canClick);
    EXPECT_EQ(w.CoverMismatch(), "");
}
