#pragma once
// What every back-end answer carries: `code` 0 on success, and a message.

#include <string>

#include <nlohmann/json.hpp>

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
inline int IntOf(const nlohmann::json& j, const char* name) {
    auto it = j.find(name);
    if (it == j.end() || !it->is_number_integer()) return 0;
    return it->get<int>();
}

}  // namespace sdk
