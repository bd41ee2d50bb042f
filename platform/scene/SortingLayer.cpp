#include "platform/scene/SortingLayer.h"

#include <array>

namespace platform {
namespace {
constexpr std::array<std::string_view, 6> kLayers = {"Background", "Default", "Guide",
                                                     "Crates",     "Effects", "UI"};
}

int SortingLayer::IndexOf(std::string_view name) {
    for (std::size_t i = 0; i < kLayers.size(); ++i)
        if (kLayers[i] == name) return static_cast<int>(i);
    return -1;
}

std::span<const std::string_view> SortingLayer::Names() { return kLayers; }

int CompareSorting(int layerA, int orderA, int layerB, int orderB) {
    if (layerA != layerB) return layerA < layerB ? -1 : 1;
    if (orderA != orderB) return orderA < orderB ? -1 : 1;
    return 0;
}

}  // namespace platform
