#pragma once
// Reading JSON that comes from outside (answers, stored values, documents, templates).
// The JSON library parses without recursion, but copying, comparing, converting and
// writing a value recurse once per level, so a hostile text a few hundred kilobytes long
// could overflow the stack long after it parsed. Every outside text is therefore parsed
// through ParseJson, which refuses anything nested deeper than kMaxJsonDepth.

#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

// Deep enough for every document the system writes (templates nest deepest, a few dozen
// levels), shallow enough that recursion over it stays far from the stack's end.
constexpr int kMaxJsonDepth = 256;

// The deepest nesting of arrays and objects in the text, counting brackets outside
// strings; it stops counting once past `limit` (returns limit + 1). Exact for valid JSON.
int JsonNestingDepth(std::string_view text, int limit = kMaxJsonDepth);

// The parsed value, or a discarded value (is_discarded()) when the text is not JSON or is
// nested deeper than kMaxJsonDepth. Never throws.
template <class Json = nlohmann::json>
Json ParseJson(std::string_view text) {
    if (JsonNestingDepth(text) > kMaxJsonDepth) return Json(Json::value_t::discarded);
    return Json::parse(text.begin(), text.end(), nullptr, false);
}

// As ParseJson, but a failure throws Json's parse error, for readers that report through
// exceptions already.
template <class Json = nlohmann::json>
Json ParseJsonOrThrow(std::string_view text) {
    if (JsonNestingDepth(text) > kMaxJsonDepth) {
        throw std::invalid_argument("JSON nested deeper than " + std::to_string(kMaxJsonDepth) +
                                    " levels");
    }
    return Json::parse(text.begin(), text.end());
}

// The value as an int when it is a JSON number with no fraction inside int's range
// (3.0 reads as 3); none for any other value. get<int>() would cut 3.7 to 3 and wrap 2^32
// to 0.
template <class Json>
std::optional<int> JsonToInt(const Json& value) {
    if (value.is_number_unsigned()) {
        const auto n = value.template get<std::uint64_t>();
        if (n > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(n);
    }
    if (value.is_number_integer()) {
        const auto n = value.template get<std::int64_t>();
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(n);
    }
    if (value.is_number_float()) {
        const double d = value.template get<double>();
        if (!(d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max())) return std::nullopt;
        if (d != static_cast<double>(static_cast<int>(d))) return std::nullopt;
        return static_cast<int>(d);
    }
    return std::nullopt;
}

}  // namespace platform
