/*
 * Converts strategy requests to JSON and strategy answers from it, and writes a single TolmData
 * back in the shape the reader accepts.
 */
#include "sdk/http/TolmBeans.h"

namespace sdk {

void to_json(nlohmann::ordered_json& j, const TolmRequestBean& r) {
    j = nlohmann::ordered_json::object();
    WriteBase(j, r);
    j["bizCode"] = Nullable(r.bizCode);
    j["goID"] = Nullable(r.goID);
    j["anID"] = Nullable(r.anID);
    j["o"] = Nullable(r.o);
    j["i"] = Nullable(r.i);
    j["idfa"] = Nullable(r.idfa);
    j["idfv"] = Nullable(r.idfv);
    j["packageName"] = Nullable(r.packageName);
    j["sdkVersion"] = Nullable(r.sdkVersion);
    j["pdVersionName"] = Nullable(r.pdVersionName);
    j["pdVersionCode"] = Nullable(r.pdVersionCode);
    j["country"] = Nullable(r.country);
    j["pinpai"] = Nullable(r.pinpai);
    j["model"] = Nullable(r.model);
    j["yuyan"] = Nullable(r.yuyan);
    j["extra"] = r.extra;
    j["TempInt"] = r.TempInt;
}

void ReadAnswer(const nlohmann::json& j, TolmResponseBean& answer) {
    auto it = j.find("data");
    if (it == j.end() || !it->is_array()) return;
    std::vector<TolmData> list;
    for (const auto& element : *it) {
        // Entries of the wrong type are dropped one by one, so data of [5, {"vid": "a"}] yields
        // one entry, with empty fields.
        if (!element.is_object()) continue;
        TolmData data;
        data.vid = TextOf(element, "vid");
        if (auto fields = element.find("fields"); fields != element.end() && fields->is_array()) {
            for (const auto& pair : *fields) {
                if (!pair.is_object()) continue;
                data.fields.push_back({TextOf(pair, "fkey"), TextOf(pair, "fvalue"), 0});
            }
        }
        list.push_back(std::move(data));
    }
    // Set for an empty array as well; it stays unset when "data" is missing or not an array, which
    // HttpStrategy::Fetch treats as a failure.
    answer.data = std::move(list);
}

nlohmann::json ToJson(const TolmData& data) {
    // Starts as an array, because a default json value is null and empty fields would then be
    // written as null instead of [].
    nlohmann::json fields = nlohmann::json::array();
    for (const auto& pair : data.fields) {
        fields.push_back({{"fkey", pair.fkey}, {"fvalue", pair.fvalue}, {"TempInt", 0}});
    }
    return {{"vid", data.vid}, {"fields", fields}, {"TempInt", 0}};
}

}  // namespace sdk
