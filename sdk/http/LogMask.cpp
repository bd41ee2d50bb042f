#include "sdk/http/LogMask.h"

#include <algorithm>
#include <array>
#include <cctype>

#include <nlohmann/json.hpp>

#include "sdk/config/QueltConfig.h"
#include "sdk/crypto/StringCategory.h"
#include "sdk/http/BackendValues.h"

namespace sdk {
namespace {

// Access and messaging tokens, and the payee's account, name and personal id.
constexpr std::array<std::string_view, 5> kSensitiveMembers = {
    "assToken", "fbToken", "shoukuanzhanghao", "shoukuanren", "gerenshibiehao"};

// Query text inside a member ("/fbrefresh?fbToken=...&fbappID=..."): the values of the
// sensitive names masked.
void MaskQuery(std::string& text) {
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('&', start), text.size());
        const std::size_t equals = text.find('=', start);
        if (equals >= end) {
            start = end + 1;
            continue;
        }
        std::string_view name = std::string_view(text).substr(start, equals - start);
        if (const auto mark = name.rfind('?'); mark != std::string_view::npos) name.remove_prefix(mark + 1);
        if (!LogMask::IsSensitiveMember(name) || equals + 1 == end) {
            start = end + 1;
            continue;
        }
        text.replace(equals + 1, end - equals - 1, QueltConfig::kSecretMask);
        start = equals + 1 + std::string_view(QueltConfig::kSecretMask).size() + 1;
    }
}

void MaskIn(nlohmann::ordered_json& value) {
    if (value.is_string()) {
        auto& text = value.get_ref<std::string&>();
        if (text.find('=') != std::string::npos) MaskQuery(text);
    } else if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (LogMask::IsSensitiveMember(it.key()) && !it.value().is_null()) {
                it.value() = QueltConfig::kSecretMask;
            } else {
                MaskIn(it.value());
            }
        }
    } else if (value.is_array()) {
        for (auto& element : value) MaskIn(element);
    }
}

}  // namespace

bool LogMask::IsSensitiveMember(std::string_view name) {
    for (auto member : kSensitiveMembers) {
        if (StringCategory::EqualsIgnoreCase(member, name)) return true;
    }
    return false;
}

bool LogMask::IsSensitiveHeader(std::string_view name) {
    return StringCategory::EqualsIgnoreCase(name, backend::kHeaderAccessToken) ||
           StringCategory::EqualsIgnoreCase(name, backend::kHeaderB);
}

std::string LogMask::Json(std::string_view text) {
    auto parsed = nlohmann::ordered_json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !(parsed.is_object() || parsed.is_array())) {
        return std::string(text);
    }
    MaskIn(parsed);
    return parsed.dump();
}

std::string LogMask::Headers(const std::vector<platform::HttpHeader>& headers) {
    std::string out;
    for (const auto& header : headers) {
        if (!out.empty()) out += ", ";
        out += header.name + ": ";
        out += IsSensitiveHeader(header.name) && !header.value.empty()
                   ? std::string(QueltConfig::kSecretMask)
                   : header.value;
    }
    return out;
}

}  // namespace sdk
