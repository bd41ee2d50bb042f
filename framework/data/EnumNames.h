#pragma once
// Names of enum members, for values stored by name. An enum opts in by specialising
// EnumNames with its members in order.

#include <optional>
#include <string_view>
#include <utility>

namespace framework {

template <class E>
struct EnumNames;  // static constexpr std::pair<E, std::string_view> entries[] = {...};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumNames<E>::entries; };

template <NamedEnum E>
std::string_view EnumName(E value) {
    for (const auto& [member, name] : EnumNames<E>::entries)
        if (member == value) return name;
    return {};
}

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& [member, text] : EnumNames<E>::entries)
        if (text == name) return member;
    return std::nullopt;
}

}  // namespace framework
