#pragma once
// The generated art every library starts with.
//
// Tiles (96 x 106: a 96 x 96 face over a 10-pixel edge):
//   "tile/1" … "tile/29"   the tile kinds, each its own colour and DejaVu symbol
//   "tile/30", "tile/cash"  the cash tile;  "tile/31", "tile/chest"  the chest tile
//   A covered tile is drawn with the tint Color::CoveredGrey().
// UI shapes, white where a tint should colour them (the panel, button, bars, slot
// and tray have borders for sliced drawing):
//   "ui/white" "ui/panel" "ui/button" "ui/circle" "ui/ring" "ui/bar" "ui/bar_frame"
//   "ui/slot" "ui/tray" "ui/toggle_on" "ui/toggle_off" "ui/wheel"
// Coloured icons:
//   "ui/coin" "ui/cash" "ui/chest" "ui/close" "ui/check" "ui/star" "ui/gear" "ui/finger"
//   "ui/arrow" "ui/prop_back" "ui/prop_remove" "ui/prop_shuffle"
// Families by prefix:
//   "bg/<n>"      a full-screen backdrop gradient, a different one for each whole number n
//   "glyph/<text>" the text (usually one character) in white, fitted to 64 x 64

#include <string_view>

#include "platform/render/RenderTypes.h"

namespace platform::render {

class SpriteLibrary;

inline constexpr int kTileKindCount = 29;
inline constexpr int kTileCash = 30;
inline constexpr int kTileChest = 31;

// The colour and symbol (UTF-8) that mark a tile kind 1..29.
struct TileFace {
    Color color;
    std::string_view symbol;
};
TileFace TileFaceOf(int kind);

void RegisterBuiltinSprites(SpriteLibrary& library);

}  // namespace platform::render
