#pragma once
// The game's generated art, for the renderers' sprite library:
// Tiles (96 x 106: a 96 x 96 face over a 10-pixel edge):
//   "tile/1" … "tile/29"   the tile kinds, each its own colour and DejaVu symbol
//   "tile/30", "tile/cash"  the cash tile;  "tile/31", "tile/chest"  the chest tile
//   A covered tile is drawn with the tint Color::CoveredGrey().
// Icons: "ui/cash" "ui/chest" (the cash and chest of the tiles, alone),
//   "ui/prop_back" "ui/prop_remove" "ui/prop_shuffle" (the props' buttons).
// The app registers them with its renderer's library.

#include <string_view>

#include "platform/render/RenderTypes.h"

namespace platform::render {
class SpriteLibrary;
}

namespace game {

inline constexpr int kTileKindCount = 29;
inline constexpr int kTileCash = 30;
inline constexpr int kTileChest = 31;

// The colour and symbol (UTF-8) that mark a tile kind 1..29.
struct TileFace {
    platform::render::Color color;
    std::string_view symbol;
};
TileFace TileFaceOf(int kind);

void RegisterTileArt(platform::render::SpriteLibrary& library);

}  // namespace game
