#pragma once
// What every back-end answer carries: `code` 0 on success, and a message.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/JsonText.h"

namespace sdk {

struct BaseResponseBean {
    int code = 0;
    std::string msg;
};

struct BaseJsonResponseBean : BaseResponseBean {
    nlohmann::json data;  // any JSON value; null when absent
};

// Readers of answer records: members that are missing, null or of another type keep
// their defaults. `code` and `msg` are filled by the envelope, not here.
inline void ReadAnswer(const nlohmann::json&, BaseResponseBean&) {}
inline void ReadAnswer(const nlohmann::json& j, BaseJsonResponseBean& bean) {
    if (auto it = j.find("data"); it != j.end()) bean.data = *it;
}

// Small typed reads shared by the answer readers.
inline std::string TextOf(const nlohmann::json& j, const char* name) {
    auto it = j.find(name);
    if (it == j.end() || it->is_null()) return {};
    return it->is_string() ? it->get<std::string>() : it->dump();
}
// The member as an int when it is a whole JSON number inside int's range; none when it is
// missing, of another type, a fraction, or too large.
inline std::optional<int> IntIn(const nlohmann::json& j, const char* name) {
    auto it = j.find(name);
    if (it == j.end()) return std::nullopt;
    return platform::JsonToInt(*it);
}
inline int IntOf(const nlohmann::json& j, const char* name) { return IntIn(j, name).value_or(0); }

}  // namespace sdk
