#pragma once
// Log lines never carry a token, the application's credentials or a payee's personal
// data: these helpers put the mask in their place.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/HttpClient.h"

namespace sdk {

class LogMask {
public:
    // JSON text with the values of the sensitive members masked, at any depth, also inside
    // "name=value&..." texts and inside string values that are JSON texts themselves;
    // other text comes back with such pairs masked. Personal values are masked in both.
    // Text nested too deeply to walk safely is replaced by a note of its size.
    static std::string Json(std::string_view text);
    // "name: value" lines joined by ", ", secrets masked.
    static std::string Headers(const std::vector<platform::HttpHeader>& headers);
    static bool IsSensitiveMember(std::string_view name);
    static bool IsSensitiveHeader(std::string_view name);

    // A value that travels under a member name no mask can tell apart (a payee's account
    // reported as an event's "result"): from now on it is masked wherever a line of the
    // SDK carries it, in JSON texts at any depth and in plain text. Values shorter than
    // kMinPersonalValueLength are not taken (they would mask common words).
    static void AddPersonalValue(std::string_view value);
    // The text with every personal value masked.
    static std::string Text(std::string_view text);
    // Forgets the personal values (tests).
    static void ResetPersonalValues();

    static constexpr std::size_t kMinPersonalValueLength = 4;
};

}  // namespace sdk
