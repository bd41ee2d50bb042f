#include "ads/tracking/AdInfoExtra.h"

namespace ads {

AdInfoExtra::AdInfoExtra(const platform::MaxAdInfo& info)
    : AdUnitIdentifier(info.AdUnitIdentifier),
      AdFormat(info.AdFormat),
      NetworkName(info.NetworkName),
      NetworkPlacement(info.NetworkPlacement),
      Placement(info.Placement),
      CreativeIdentifier(info.CreativeIdentifier),
      Revenue(info.Revenue),
      RevenuePrecision(info.RevenuePrecision),
      DspName(info.DspName),
      WaterfallInfo(info.WaterfallInfo) {}

std::string AdInfoExtra::ToJson() const { return nlohmann::json(*this).dump(); }

void to_json(nlohmann::json& j, const AdInfoExtra& r) {
    j = nlohmann::json{{"requestCode", r.requestCode},
                       {"AdUnitIdentifier", r.AdUnitIdentifier},
                       {"AdFormat", r.AdFormat},
                       {"NetworkName", r.NetworkName},
                       {"NetworkPlacement", r.NetworkPlacement},
                       {"Placement", r.Placement},
                       {"CreativeIdentifier", r.CreativeIdentifier},
                       {"Revenue", r.Revenue},
                       {"RevenuePrecision", r.RevenuePrecision},
                       {"DspName", r.DspName}};
    if (r.WaterfallInfo) {
        j["WaterfallInfo"] = {{"Name", r.WaterfallInfo->Name},
                              {"TestName", r.WaterfallInfo->TestName},
                              {"LatencyMillis", r.WaterfallInfo->LatencyMillis}};
    } else {
        j["WaterfallInfo"] = nullptr;
    }
}

void from_json(const nlohmann::json& j, AdInfoExtra& r) {
    auto text = [&](const char* name, std::string& field) {
        if (auto it = j.find(name); it != j.end() && it->is_string()) field = it->get<std::string>();
    };
    text("requestCode", r.requestCode);
    text("AdUnitIdentifier", r.AdUnitIdentifier);
    text("AdFormat", r.AdFormat);
    text("NetworkName", r.NetworkName);
    text("NetworkPlacement", r.NetworkPlacement);
    text("Placement", r.Placement);
    text("CreativeIdentifier", r.CreativeIdentifier);
    text("RevenuePrecision", r.RevenuePrecision);
    text("DspName", r.DspName);
    if (auto it = j.find("Revenue"); it != j.end() && it->is_number()) r.Revenue = it->get<double>();
    if (auto it = j.find("WaterfallInfo"); it != j.end() && it->is_object()) {
        platform::MaxWaterfallInfo w;
        w.Name = it->value("Name", "");
        w.TestName = it->value("TestName", "");
        w.LatencyMillis = it->value("LatencyMillis", std::int64_t{0});
        r.WaterfallInfo = w;
    }
}

}  // namespace ads
