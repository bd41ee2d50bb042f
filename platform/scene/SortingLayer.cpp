/*
 * Holds one process-wide list of layer names, where a name's position is its drawing depth. Define
 * swaps the whole list, so indices looked up earlier, and spans from Names(), no longer match it.
 */
#include "platform/scene/SortingLayer.h"

#include <algorithm>

namespace platform {
namespace {
std::vector<std::string>& Layers() {
    // Built on first use, so a lookup during static initialisation already finds the defaults.
    static std::vector<std::string> layers = {"Background", "Default", "Effects", "UI"};
    return layers;
}
}  // namespace

int SortingLayer::IndexOf(std::string_view name) {
    const auto& layers = Layers();
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (layers[i] == name) return static_cast<int>(i);
    return -1;
}

std::span<const std::string> SortingLayer::Names() { return Layers(); }

void SortingLayer::Define(std::vector<std::string> backToFront) {
    if (std::find(backToFront.begin(), backToFront.end(), kDefault) == backToFront.end())
        backToFront.insert(backToFront.begin(), std::string(kDefault));
    Layers() = std::move(backToFront);
}

int CompareSorting(int layerA, int orderA, int layerB, int orderB) {
    // The layer decides first: (1, 99) is below (2, 0).
    if (layerA != layerB) return layerA < layerB ? -1 : 1;
    if (orderA != orderB) return orderA < orderB ? -1 : 1;
    return 0;
}

}  // namespace platform
