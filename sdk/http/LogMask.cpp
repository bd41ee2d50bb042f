#include "sdk/http/LogMask.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/JsonText.h"

#include "sdk/config/QueltConfig.h"
#include "sdk/crypto/StringCategory.h"
#include "sdk/http/BackendValues.h"

namespace sdk {
namespace {

// Access and messaging tokens, and the payee's account, name and personal id.
constexpr std::array<std::string_view, 5> kSensitiveMembers = {
    "assToken", "fbToken", "shoukuanzhanghao", "shoukuanren", "gerenshibiehao"};

bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// "name=value" pairs inside a text (a `method` such as "/fbrefresh?fbToken=...&x=1"):
// the value of every sensitive name, up to the next "&", is masked.
void MaskQueryPairs(std::string& text) {
    for (std::size_t eq = text.find('='); eq != std::string::npos; eq = text.find('=', eq + 1)) {
        std::size_t start = eq;
        while (start > 0 && IsNameChar(text[start - 1])) --start;
        if (start == eq || !LogMask::IsSensitiveMember(std::string_view(text).substr(start, eq - start))) {
            continue;
        }
        const std::size_t end = std::min(text.find('&', eq + 1), text.size());
        if (end == eq + 1) continue;  // empty value: nothing to hide
        text.replace(eq + 1, end - eq - 1, QueltConfig::kSecretMask);
        eq += std::string_view(QueltConfig::kSecretMask).size();
    }
}

// Walks the value with a stack of its own, so no depth of nesting can exhaust the
// call stack.
void MaskIn(nlohmann::ordered_json& root) {
    std::vector<nlohmann::ordered_json*> pending{&root};
    while (!pending.empty()) {
        nlohmann::ordered_json& value = *pending.back();
        pending.pop_back();
        if (value.is_object()) {
            for (auto it = value.begin(); it != value.end(); ++it) {
                if (LogMask::IsSensitiveMember(it.key()) && !it.value().is_null()) {
                    it.value() = QueltConfig::kSecretMask;
                } else {
                    pending.push_back(&it.value());
                }
            }
        } else if (value.is_array()) {
            for (auto& element : value) pending.push_back(&element);
        } else if (value.is_string()) {
            MaskQueryPairs(value.get_ref<std::string&>());
        }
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
    if (platform::JsonNestingDepth(text) > platform::kMaxJsonDepth) {
        return std::to_string(text.size()) + " characters of JSON nested deeper than " +
               std::to_string(platform::kMaxJsonDepth) + " levels, not shown";
    }
    auto parsed = platform::ParseJson<nlohmann::ordered_json>(text);
    if (parsed.is_discarded() || !(parsed.is_object() || parsed.is_array())) {
        std::string plain(text);
        MaskQueryPairs(plain);
        return plain;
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
