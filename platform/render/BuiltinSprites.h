#pragma once
// The generated art every library starts with: generic shapes and icons. What a
// game draws of its own it registers from above.
//
// UI shapes, white where a tint should colour them (the panel, button, bars, slot
// and tray have borders for sliced drawing):
//   "ui/white" "ui/panel" "ui/button" "ui/circle" "ui/ring" "ui/bar" "ui/bar_frame"
//   "ui/slot" "ui/tray" "ui/toggle_on" "ui/toggle_off" "ui/wheel"
// Coloured icons:
//   "ui/coin" "ui/close" "ui/check" "ui/star" "ui/gear" "ui/finger" "ui/arrow"
// Families by prefix:
//   "bg/<n>"      a full-screen backdrop gradient, a different one for each whole number n
//   "glyph/<text>" the text (usually one character) in white, fitted to 64 x 64

namespace platform::render {

class SpriteLibrary;

void RegisterBuiltinSprites(SpriteLibrary& library);

}  // namespace platform::render
