/*
 * Writes the configuration request as JSON and reads the answer leniently, skipping parts of the
 * wrong shape instead of failing the whole answer.
 */
#include "sdk/http/GameConfigBeans.h"

namespace sdk {

void to_json(nlohmann::ordered_json& j, const GameConfigRequestBean& r) {
    j = nlohmann::ordered_json::object();
    WriteBase(j, r);
    j["pVersionName"] = Nullable(r.pVersionName);
    j["channel"] = Nullable(r.channel);
    j["bizCode"] = Nullable(r.bizCode);
    j["site_id"] = Nullable(r.site_id);
    j["TempInt"] = r.TempInt;
}

void ReadAnswer(const nlohmann::json& j, GameConfigResponse& answer) {
    auto data = j.find("data");
    if (data == j.end() || !data->is_object()) return;
    GameConfigList list;
    if (auto it = data->find("list"); it != data->end() && it->is_array()) {
        for (const auto& element : *it) {
            if (!element.is_object()) continue;
            GameConfig config;
            config.bCode = TextOf(element, "bCode");
            if (auto content = element.find("configContent"); content != element.end()) {
                config.configContent = *content;
            }
            list.list.push_back(std::move(config));
        }
    }
    // Set even when the list is empty, so an object without a "list" gives an empty
    // GameConfigList, while missing or non-object data leaves answer.data unset.
    answer.data = std::move(list);
}

}  // namespace sdk
