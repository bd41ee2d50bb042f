/*
 * Turns compiler type information into a readable name, then optionally trims the leading
 * qualifiers. If demangling fails, the raw name passes through the same path.
 */
#pragma once
// Readable type names for messages (demangled; "short" drops namespaces).

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

namespace platform {

inline std::string DemangledName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so it must be released with free, not
    // delete.
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

template <class T>
std::string FullTypeName() {
    return DemangledName(typeid(T));
}

// "game::OnlineTimeManager" -> "OnlineTimeManager"; template arguments are kept.
inline std::string ShortName(const std::string& full) {
    std::size_t depth = 0, cut = 0;
    for (std::size_t i = 0; i < full.size(); ++i) {
        char c = full[i];
        if (c == '<') ++depth;
        if (c == '>') --depth;
        // Only separators outside angle brackets move the cut, and the last one wins:
        // "a::Box<b::Item>" cuts at 3 and gives "Box<b::Item>".
        if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') cut = i + 2;
    }
    return full.substr(cut);
}

template <class T>
std::string ShortTypeName() {
    return ShortName(FullTypeName<T>());
}

}  // namespace platform
