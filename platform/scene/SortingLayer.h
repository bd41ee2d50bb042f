#pragma once
// The named drawing layers, back to front. A renderer on a later layer is drawn
// above every renderer on an earlier one; within a layer the order decides.
//
// The layers are the app's: it defines them once, before any renderer exists. Until
// then there are "Background", "Default", "Effects" and "UI". "Default" is always a
// layer (anything that names no layer, or one that does not exist, draws on it).

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct SortingLayer {
    // Position of the named layer back to front; -1 for a name that is not a layer.
    static int IndexOf(std::string_view name);
    static bool Exists(std::string_view name) { return IndexOf(name) >= 0; }
    static std::span<const std::string> Names();
    // The layers back to front; "Default" goes first when the list leaves it out.
    static void Define(std::vector<std::string> backToFront);
    static constexpr std::string_view kDefault = "Default";
};

// Compares drawing positions: negative when (layerA, orderA) is drawn below (layerB, orderB).
int CompareSorting(int layerIndexA, int orderA, int layerIndexB, int orderB);

}  // namespace platform
