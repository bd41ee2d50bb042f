#pragma once
// Object layers by name, and masks of them. A mask has bit n set for layer n.

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

struct LayerMask {
    static constexpr int kDefault = 0;
    static constexpr int kIgnoreRaycast = 2;
    static constexpr int kUI = 5;
    static constexpr std::uint32_t kEverything = ~0u;

    // -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    // Empty for a layer without a name.
    static std::string LayerToName(int layer);
    static constexpr bool Contains(std::uint32_t mask, int layer) {
        return layer >= 0 && layer < 32 && ((mask >> layer) & 1u) != 0;
    }
};

}  // namespace platform
