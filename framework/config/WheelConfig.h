#pragma once
// The "wheel" module: the prize wheel's sectors and the results every installation gets
// first, in order, before the weighted draw takes over.

#include <optional>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Random.h"

namespace framework {

struct WheelItemConfig {
    int id = 0;
    int weight = 0;
    int value = 0;
};

struct WheelConfig {
    // Preset results already given on this installation (an encrypted int).
    static constexpr const char* kPresetRewardsIdxKey = "WheelPresetRewardsIdx";
    // The prize of the last spin until it is claimed (an encrypted int; negative for none),
    // written with the preset counter's move so a restart offers it again.
    static constexpr const char* kDrawnPrizeKey = "WheelDrawnPrize";

    std::vector<WheelItemConfig> wheelItemConfig;
    std::vector<int> presetRewards;  // indexes into wheelItemConfig

    // The next preset while some are left, else a draw weighted by the items' weights
    // (index 0 also wins a draw of 0). A preset that is no index of the wheel is logged and
    // skipped. -1, logged, when the wheel has no items: there is no sector to land on.
    int PickWheelIndex(platform::Random& random = platform::Random::Shared()) const;
    // The item a draw r from 0 to the sum of the weights lands on.
    int IndexForDraw(long long r) const;

    int GetPresetRewardsIdx() const;
    void SetPresetRewardsIdx(int n) const;

    // The drawn prize still to be claimed; none once it was.
    std::optional<int> GetDrawnPrize() const;
    void SetDrawnPrize(int value) const;
    void ClearDrawnPrize() const;
};

void from_json(const nlohmann::json& j, WheelItemConfig& c);
void from_json(const nlohmann::json& j, WheelConfig& c);

}  // namespace framework
