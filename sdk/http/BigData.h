#pragma once
// The statistics upload body: one table's lines.

#include <string>

#include <nlohmann/json.hpp>

#include "sdk/http/BaseRequestBean.h"

namespace sdk {

struct BigData : BaseRequestBean {
    static constexpr const char* kCst = "quelt";
    std::string cst = kCst;
    std::string tableName;
    int versioncode = 0;
    std::string logContent;
};

void to_json(nlohmann::ordered_json& j, const BigData& r);

}  // namespace sdk
