#pragma once
// One tray entry: the tile and where it stood on the board when it entered.

#include "game/board/Piece.h"
#include "platform/core/Object.h"
#include "platform/scene/Vector3.h"

namespace game {

struct PieceInfo {
    platform::Handle<Piece> piece;
    platform::Vector3 position;     // world position on the board
    platform::Vector3 eulerAngles;  // world rotation on the board, degrees
    int sortingOrder = 0;           // drawing order on the board
    // On its way back to the board (Back): no longer counted, left out of slides.
    bool returning = false;

    PieceInfo(Piece* p, platform::Vector3 pos, platform::Vector3 euler, int order)
        : piece(p), position(pos), eulerAngles(euler), sortingOrder(order) {}
};

}  // namespace game
