#pragma once
// Reading records from outside (the module configuration, stored records, the statistics
// offline file): a member that is left out or set to null keeps its zero value, while a
// member of the wrong kind, or a number that is not whole or in range where a whole
// number belongs, at any depth of the member, is an error of the whole record.

#include <array>
#include <cstddef>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/JsonText.h"

namespace platform::json_fields {

// Every record is a JSON object; null reads as the empty record.
inline bool BeginRecord(const nlohmann::json& j, const char* recordName) {
    if (j.is_null()) return false;
    if (!j.is_object())
        throw nlohmann::json::type_error::create(
            302, std::string(recordName) + " must be a JSON object, not " + j.type_name(), &j);
    return true;
}

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsArray : std::false_type {};
template <class T, std::size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};
template <class T>
struct IsPair : std::false_type {};
template <class A, class B>
struct IsPair<std::pair<A, B>> : std::true_type {};
template <class T>
struct IsStringMap : std::false_type {};
template <class T, class C, class A>
struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};

template <class T>
constexpr bool kWholeNumber = std::is_enum_v<T> ||
                              (std::is_integral_v<T> && !std::is_same_v<T, bool> &&
                               sizeof(T) <= sizeof(int));

[[noreturn]] inline void Refuse(const char* name, const char* what, const nlohmann::json& at) {
    throw nlohmann::json::type_error::create(302, std::string(name) + what, &at);
}

// One value of member `name`, at any depth of it: get_to would cut a fraction and
// overflow on a number past the type's range wherever the number sits, in a list, a
// pair or a map as much as in the member itself.
template <class T>
void ReadValue(const nlohmann::json& v, const char* name, bool nested, T& out) {
    if constexpr (kWholeNumber<T>) {
        if (v.is_number()) {
            const auto whole = platform::JsonToInt(v);
            if (!whole)
                Refuse(name,
                       nested ? " holds a number that is not a whole number in range"
                              : " is not a whole number in range",
                       v);
            out = static_cast<T>(*whole);
            return;
        }
        v.get_to(out);  // anything else is refused, or read by the type's own names
    } else if constexpr (IsVector<T>::value) {
        if (!v.is_array()) Refuse(name, " must be a JSON array", v);
        T list;
        list.reserve(v.size());
        for (const auto& element : v) {
            typename T::value_type value{};
            ReadValue(element, name, true, value);
            list.push_back(std::move(value));
        }
        out = std::move(list);
    } else if constexpr (IsArray<T>::value) {
        if (!v.is_array() || v.size() < out.size())
            Refuse(name, " must be a JSON array of enough values", v);
        for (std::size_t i = 0; i < out.size(); ++i) ReadValue(v[i], name, true, out[i]);
    } else if constexpr (IsPair<T>::value) {
        if (!v.is_array() || v.size() < 2) Refuse(name, " must be a JSON array of two values", v);
        ReadValue(v[0], name, true, out.first);
        ReadValue(v[1], name, true, out.second);
    } else if constexpr (IsStringMap<T>::value) {
        if (!v.is_object()) Refuse(name, " must be a JSON object", v);
        T map;
        for (const auto& [key, element] : v.items()) {
            typename T::mapped_type value{};
            ReadValue(element, name, true, value);
            map.emplace(key, std::move(value));
        }
        out = std::move(map);
    } else {
        v.get_to(out);  // strings, flags, real numbers, and records with their own reader
    }
}

}  // namespace detail

template <class T>
void Read(const nlohmann::json& j, const char* name, T& out) {
    auto it = j.find(name);
    if (it == j.end() || it->is_null()) return;
    detail::ReadValue(*it, name, false, out);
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

}  // namespace platform::json_fields

// A record's to_json and from_json, as NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE makes them but
// reading each member named through Read, for records that need no check beyond their
// members' kinds.
#define JSON_FIELDS_READ_MEMBER(member) \
    ::platform::json_fields::Read(nlohmann_json_j, #member, nlohmann_json_t.member);
#define JSON_FIELDS_DEFINE_RECORD(Type, ...)                                              \
    inline void to_json(nlohmann::json& nlohmann_json_j, const Type& nlohmann_json_t) {   \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))          \
    }                                                                                     \
    inline void from_json(const nlohmann::json& nlohmann_json_j, Type& nlohmann_json_t) { \
        if (!::platform::json_fields::BeginRecord(nlohmann_json_j, #Type)) return;        \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(JSON_FIELDS_READ_MEMBER, __VA_ARGS__))   \
    }
