#pragma once
// The named drawing layers, back to front. A renderer on a later layer is drawn
// above every renderer on an earlier one; within a layer the order decides.
//
//   "Background"  the board's background picture
//   "Default"     board tiles (and anything that names no layer)
//   "Guide"       board tiles deep in the pile, drawn above the board tutorial's mask
//   "Crates"      the tray and the tiles in it
//   "Effects"     effects that play over the board and the tray
//   "UI"          world-space parts of the user interface

#include <span>
#include <string>
#include <string_view>

namespace platform {

struct SortingLayer {
    // Position of the named layer back to front; -1 for a name that is not a layer.
    static int IndexOf(std::string_view name);
    static bool Exists(std::string_view name) { return IndexOf(name) >= 0; }
    static std::span<const std::string_view> Names();
    static constexpr std::string_view kDefault = "Default";
};

// Compares drawing positions: negative when (layerA, orderA) is drawn below (layerB, orderB).
int CompareSorting(int layerIndexA, int orderA, int layerIndexB, int orderB);

}  // namespace platform
