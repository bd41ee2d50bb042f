#pragma once
// The record of one paid impression that goes to the statistics service as JSON: MAX's ad
// information, or what another network's adapter knows of its impression.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/vendors/MaxSdk.h"

namespace ads {

struct AdInfoExtra {
    std::string requestCode;
    std::string AdUnitIdentifier;
    std::string AdFormat;
    std::string NetworkName;
    std::string NetworkPlacement;
    std::string Placement;
    std::string CreativeIdentifier;
    double Revenue = 0;
    std::string RevenuePrecision;
    std::string DspName;
    std::optional<platform::MaxWaterfallInfo> WaterfallInfo;

    AdInfoExtra() = default;
    explicit AdInfoExtra(const platform::MaxAdInfo& info);

    std::string ToJson() const;
};

void to_json(nlohmann::json& j, const AdInfoExtra& record);
void from_json(const nlohmann::json& j, AdInfoExtra& record);

}  // namespace ads
