#pragma once
// Reading remote records the way the module configuration hands them out: a member
// that is left out or set to null keeps its zero value, while a member of the wrong
// kind is an error of the whole document.

#include <string>

#include <nlohmann/json.hpp>

namespace framework::json_fields {

// Every record is a JSON object; null reads as the empty record.
inline bool BeginRecord(const nlohmann::json& j, const char* recordName) {
    if (j.is_null()) return false;
    if (!j.is_object())
        throw nlohmann::json::type_error::create(302, std::string(recordName) + " must be a JSON object, not " +
                                                          j.type_name(), &j);
    return true;
}

template <class T>
void Read(const nlohmann::json& j, const char* name, T& out) {
    auto it = j.find(name);
    if (it == j.end() || it->is_null()) return;
    it->get_to(out);
}

}  // namespace framework::json_fields
