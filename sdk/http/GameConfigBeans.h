/*
 * Keeps an answer that had no usable data apart from one with an empty document list, and declares
 * the JSON conversions beside the types.
 */
#pragma once
// Requests and answers of the game-configuration service.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/http/BaseRequestBean.h"
#include "sdk/http/BaseResponseBean.h"
#include "sdk/http/FYRBeans.h"

namespace sdk {

struct GameConfigRequestBean : BaseRequestBean {
    NullableText pVersionName, channel, bizCode, site_id;
    int TempInt = 0;
};

struct GameConfig {
    std::string bCode;
    nlohmann::json configContent;  // the document: any JSON value
    int TempInt = 0;
};

struct GameConfigList {
    std::vector<GameConfig> list;
    int TempInt = 0;
};

struct GameConfigResponse : BaseResponseBean {
    std::optional<GameConfigList> data;
};

// nlohmann finds this by argument-dependent lookup, so it must stay in the bean's own namespace.
void to_json(nlohmann::ordered_json& j, const GameConfigRequestBean& r);
void ReadAnswer(const nlohmann::json& j, GameConfigResponse& answer);

}  // namespace sdk
