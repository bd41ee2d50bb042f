// The packaged board tutorial against the packaged first level, as the game shows them:
// each step's tile is a tile of level 1 that takes taps, and its three taps end it.

#include <gtest/gtest.h>

#include <cmath>

#include "framework/guide/GuideMask.h"
#include "game/board/Piece.h"
#include "platform/scene/Transform.h"
#include "tests/app/GameFixture.h"

namespace app_test {
namespace {

class BoardTutorial : public GameFixture {};

TEST_F(BoardTutorial, EachStepPointsAtATileOfThePackagedFirstLevelThatTakesTaps) {
    Launch();
    ASSERT_TRUE(StartPlaying());
    ASSERT_EQ(Level(), 1);
    framework::GuideMask* mask = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (mask = Find<framework::GuideMask>()) != nullptr; }));
    ASSERT_TRUE(RunUntilPlayable());
    const auto tiles = mask->tilePos;
    const auto fingers = mask->fingerPos;
    ASSERT_EQ(tiles.size(), 3u);
    ASSERT_EQ(fingers.size(), 3u);
    platform::Handle<platform::GameObject> tutorial(&mask->gameObject());

    for (std::size_t step = 0; step < tiles.size(); ++step) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(tutorial);
        const auto finger = mask->finger->position();
        EXPECT_NEAR(finger.x, fingers[step].x, 1e-3);
        EXPECT_NEAR(finger.y, fingers[step].y, 1e-3);
        game::Piece* target = nullptr;
        for (game::Piece* tile : app->TappableTiles()) {
            const auto at = platform::Transform::Of(tile->gameObject()).position();
            if (std::fabs(at.x - tiles[step].x) < 0.05f && std::fabs(at.y - tiles[step].y) < 0.05f) target = tile;
        }
        ASSERT_NE(target, nullptr) << "no tile that takes taps at (" << tiles[step].x << ", " << tiles[step].y << ")";
        TapTile(*target);
        ASSERT_TRUE(RunUntilPlayable());
    }
    EXPECT_FALSE(tutorial);
}

}  // namespace
}  // namespace app_test
