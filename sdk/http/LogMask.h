#pragma once
// Log lines never carry a token, the application's credentials or a payee's personal
// data: these helpers put the mask in their place.

#include <string>
#include <string_view>
#include <vector>

#include "platform/services/HttpClient.h"

namespace sdk {

class LogMask {
public:
    // JSON text with the values of the sensitive members masked, at any depth, also inside
    // "name=value&..." texts; other text comes back with such pairs masked. Text nested
    // too deeply to walk safely is replaced by a note of its size.
    static std::string Json(std::string_view text);
    // "name: value" lines joined by ", ", secrets masked.
    static std::string Headers(const std::vector<platform::HttpHeader>& headers);
    static bool IsSensitiveMember(std::string_view name);
    static bool IsSensitiveHeader(std::string_view name);
};

}  // namespace sdk
