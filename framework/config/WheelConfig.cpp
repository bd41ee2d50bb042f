#include "framework/config/WheelConfig.h"

#include <algorithm>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/config/JsonFields.h"
#include "framework/data/EncryptedPrefs.h"
#include "platform/core/Log.h"

namespace framework {

using json_fields::BeginRecord;
using json_fields::Read;

namespace {
// A negative weight would let the walk run past every item; it counts as no chance.
long long WeightOf(const WheelItemConfig& item) { return std::max(item.weight, 0); }
}  // namespace

int WheelConfig::PickWheelIndex(platform::Random& random) const {
    const int itemCount = static_cast<int>(wheelItemConfig.size());
    if (itemCount == 0) {
        platform::Log::Error("The wheel has no items; nothing can be picked");
        return -1;
    }
    int k = GetPresetRewardsIdx();
    if (k < 0) {
        platform::Log::Error("Stored wheel preset counter " + std::to_string(k) + " is negative; presets skipped");
    } else if (k < static_cast<int>(presetRewards.size())) {
        SetPresetRewardsIdx(k + 1);
        int preset = presetRewards[static_cast<std::size_t>(k)];
        if (preset >= 0 && preset < itemCount) return preset;
        platform::Log::Error("Wheel preset " + std::to_string(preset) + " is no index of the " +
                             std::to_string(itemCount) + " wheel items; drawing instead");
    }
    long long sum = 0;
    for (const WheelItemConfig& item : wheelItemConfig) sum += WeightOf(item);
    std::uniform_int_distribution<long long> draw(0, sum);
    return IndexForDraw(draw(random.Engine()));
}

int WheelConfig::IndexForDraw(long long r) const {
    for (std::size_t i = 0; i < wheelItemConfig.size(); ++i) {
        r -= WeightOf(wheelItemConfig[i]);
        if (r <= 0) return static_cast<int>(i);
    }
    return 0;
}

int WheelConfig::GetPresetRewardsIdx() const { return EncryptedPrefs::GetInt(kPresetRewardsIdxKey, 0); }
void WheelConfig::SetPresetRewardsIdx(int n) const { EncryptedPrefs::SetInt(kPresetRewardsIdxKey, n); }

std::optional<int> WheelConfig::GetDrawnPrize() const {
    const int value = EncryptedPrefs::GetInt(kDrawnPrizeKey, -1);
    if (value < 0) return std::nullopt;
    return value;
}
void WheelConfig::SetDrawnPrize(int value) const { EncryptedPrefs::SetInt(kDrawnPrizeKey, value); }
void WheelConfig::ClearDrawnPrize() const { EncryptedPrefs::SetInt(kDrawnPrizeKey, -1); }

void from_json(const nlohmann::json& j, WheelItemConfig& c) {
    if (!BeginRecord(j, "WheelItemConfig")) return;
    Read(j, "id", c.id);
    Read(j, "weight", c.weight);
    Read(j, "value", c.value);
}

void from_json(const nlohmann::json& j, WheelConfig& c) {
    if (!BeginRecord(j, "WheelConfig")) return;
    Read(j, "wheelItemConfig", c.wheelItemConfig);
    Read(j, "presetRewards", c.presetRewards);
}

}  // namespace framework
