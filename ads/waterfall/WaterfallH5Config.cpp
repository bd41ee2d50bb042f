#include "ads/waterfall/WaterfallH5Config.h"

#include "sdk/crypto/StringCategory.h"

namespace ads::detail {

template <class T>
void Read(const nlohmann::json& j, const char* name, T& field) {
    auto it = j.find(name);
    if (it == j.end() || it->is_null()) return;
    field = it->get<T>();
}

void RequireObject(const nlohmann::json& j, const char* what) {
    if (!j.is_object()) throw std::invalid_argument(std::string(what) + " is not a JSON object");
}

}  // namespace ads::detail

namespace ads {

using detail::Read;
using detail::RequireObject;

void UrlsOrderConfig::SetSort(const std::string& text) {
    if (text.empty()) return;
    sortOrder = sdk::StringCategory::SplitToIntArray(text, ',');
}

void from_json(const nlohmann::json& j, UrlsOrderConfig& v) {
    RequireObject(j, "a web-ad order");
    Read(j, "sortType", v.sortType);
    Read(j, "sortOrder", v.sortOrder);
    if (auto it = j.find("sort"); it != j.end() && !it->is_null()) v.SetSort(it->get<std::string>());
}

void to_json(nlohmann::json& j, const UrlsOrderConfig& v) {
    j = nlohmann::json{{"sortType", v.sortType}, {"sortOrder", v.sortOrder}};
}

void from_json(const nlohmann::json& j, AdScene& v) {
    RequireObject(j, "a web-ad placement");
    Read(j, "adScene", v.adScene);
    Read(j, "urlsOrder", v.urlsOrder);
}

void to_json(nlohmann::json& j, const AdScene& v) {
    j = nlohmann::json{{"adScene", v.adScene}, {"urlsOrder", v.urlsOrder}};
}

void from_json(const nlohmann::json& j, WaterfallH5Config& v) {
    RequireObject(j, "the web-ad configuration");
    Read(j, "urls", v.urls);
    Read(j, "txt", v.txt);
    Read(j, "adScenes", v.adScenes);
}

void to_json(nlohmann::json& j, const WaterfallH5Config& v) {
    j = nlohmann::json{{"urls", v.urls}, {"txt", v.txt}, {"adScenes", v.adScenes}};
}

}  // namespace ads

namespace sdk {

using ads::detail::Read;
using ads::detail::RequireObject;

void from_json(const nlohmann::json& j, H5UrlConfig& v) {
    RequireObject(j, "a web-ad address");
    Read(j, "id", v.id);
    Read(j, "friendlyName", v.friendlyName);
    Read(j, "url", v.url);
    Read(j, "activityTimes", v.activityTimes);
    Read(j, "closeWithoutGAID", v.closeWithoutGAID);
    Read(j, "placementId", v.placementId);
    Read(j, "rewardDelay", v.rewardDelay);
}

void to_json(nlohmann::json& j, const H5UrlConfig& v) {
    j = nlohmann::json{{"id", v.id},
                       {"friendlyName", v.friendlyName},
                       {"url", v.url},
                       {"activityTimes", v.activityTimes},
                       {"closeWithoutGAID", v.closeWithoutGAID},
                       {"placementId", v.placementId},
                       {"rewardDelay", v.rewardDelay}};
}

void from_json(const nlohmann::json& j, H5TxtConfig& v) {
    RequireObject(j, "a web-ad text set");
    Read(j, "code", v.code);
    Read(j, "rewardTitle", v.rewardTitle);
    Read(j, "dialogTitle", v.dialogTitle);
    Read(j, "dialogContent", v.dialogContent);
    Read(j, "dialogButton", v.dialogButton);
}

void to_json(nlohmann::json& j, const H5TxtConfig& v) {
    j = nlohmann::json{{"code", v.code},
                       {"rewardTitle", v.rewardTitle},
                       {"dialogTitle", v.dialogTitle},
                       {"dialogContent", v.dialogContent},
                       {"dialogButton", v.dialogButton}};
}

}  // namespace sdk
