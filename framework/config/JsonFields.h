#pragma once
// Reading remote records the way the module configuration hands them out: a member
// that is left out or set to null keeps its zero value, while a member of the wrong
// kind is an error of the whole document.

#include <optional>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "platform/core/JsonText.h"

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
    if constexpr (std::is_enum_v<T> || (std::is_integral_v<T> && !std::is_same_v<T, bool> && sizeof(T) <= sizeof(int))) {
        // get_to would cut a fraction and overflow on a number past the type's range.
        if (it->is_number()) {
            const auto whole = platform::JsonToInt(*it);
            if (!whole)
                throw nlohmann::json::type_error::create(302, std::string(name) + " is not a whole number in range", &*it);
            out = static_cast<T>(*whole);
            return;
        }
    }
    it->get_to(out);
}

// An optional member: set when the member is there and not null, read as above.
template <class T>
void Read(const nlohmann::json& j, const char* name, std::optional<T>& out) {
    auto it = j.find(name);
    if (it == j.end() || it->is_null()) return;
    T value{};
    Read(j, name, value);
    out = std::move(value);
}

}  // namespace framework::json_fields
