#pragma once
// Requests and answers of the strategy service.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/http/BaseRequestBean.h"
#include "sdk/http/BaseResponseBean.h"
#include "sdk/http/FYRBeans.h"

namespace sdk {

struct TolmRequestBean : BaseRequestBean {
    NullableText bizCode, goID, anID, o, i, idfa, idfv, packageName, sdkVersion, pdVersionName,
        pdVersionCode, country, pinpai, model, yuyan;
    nlohmann::ordered_json extra = nlohmann::ordered_json::object();  // insertion order
    int TempInt = 0;
};

struct TolmKeyValue {
    std::string fkey;
    std::string fvalue;
    int TempInt = 0;
};

struct TolmData {
    std::string vid;
    std::vector<TolmKeyValue> fields;
    int TempInt = 0;
};

struct TolmResponseBean : BaseResponseBean {
    std::optional<std::vector<TolmData>> data;  // none when the answer had no list
};

void to_json(nlohmann::ordered_json& j, const TolmRequestBean& r);
void ReadAnswer(const nlohmann::json& j, TolmResponseBean& answer);
// Writers for the local back-end and tests.
nlohmann::json ToJson(const TolmData& data);

}  // namespace sdk
