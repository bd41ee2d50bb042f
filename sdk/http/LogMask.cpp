#include "sdk/http/LogMask.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <functional>
#include <mutex>
#include <set>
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
// the value of every sensitive name, up to the next "&", is masked. True when one was.
bool MaskQueryPairs(std::string& text) {
    bool changed = false;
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
        changed = true;
    }
    return changed;
}

std::mutex& PersonalMutex() {
    static std::mutex mutex;
    return mutex;
}
std::set<std::string, std::less<>>& PersonalValues() {
    static std::set<std::string, std::less<>> values;
    return values;
}

bool MaskPersonalValues(std::string& text) {
    bool changed = false;
    std::lock_guard lock(PersonalMutex());
    for (const std::string& value : PersonalValues()) {
        for (std::size_t at = text.find(value); at != std::string::npos; at = text.find(value, at)) {
            text.replace(at, value.size(), QueltConfig::kSecretMask);
            at += std::string_view(QueltConfig::kSecretMask).size();
            changed = true;
        }
    }
    return changed;
}

bool MaskIn(nlohmann::ordered_json& root);

// A string value that is itself a JSON object or array (an event's parameters inside the
// event record) is masked inside and, when something was masked, written back as text
// (else it stays as it was written). False when the text is no such value.
bool MaskNestedText(std::string& text, bool& changed) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos || (text[first] != '{' && text[first] != '[')) return false;
    if (platform::JsonNestingDepth(text) > platform::kMaxJsonDepth) return false;
    auto nested = platform::ParseJson<nlohmann::ordered_json>(text);
    if (nested.is_discarded() || !(nested.is_object() || nested.is_array())) return false;
    changed = MaskIn(nested);
    if (changed) text = nested.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    return true;
}

// Walks the value with a stack of its own, so no depth of nesting can exhaust the
// call stack (a text nested inside a string is at least twice as long as its content,
// so that recursion stays shallow).
bool MaskIn(nlohmann::ordered_json& root) {
    bool changed = false;
    std::vector<nlohmann::ordered_json*> pending{&root};
    while (!pending.empty()) {
        nlohmann::ordered_json& value = *pending.back();
        pending.pop_back();
        if (value.is_object()) {
            for (auto it = value.begin(); it != value.end(); ++it) {
                if (LogMask::IsSensitiveMember(it.key()) && !it.value().is_null()) {
                    it.value() = QueltConfig::kSecretMask;
                    changed = true;
                } else {
                    pending.push_back(&it.value());
                }
            }
        } else if (value.is_array()) {
            for (auto& element : value) pending.push_back(&element);
        } else if (value.is_string()) {
            std::string& text = value.get_ref<std::string&>();
            bool nestedChanged = false;
            if (MaskNestedText(text, nestedChanged)) {
                changed = changed || nestedChanged;
            } else {
                changed = MaskQueryPairs(text) || changed;
            }
            changed = MaskPersonalValues(text) || changed;
        }
    }
    return changed;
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
        MaskPersonalValues(plain);
        return plain;
    }
    MaskIn(parsed);
    return parsed.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void LogMask::AddPersonalValue(std::string_view value) {
    if (value.size() < kMinPersonalValueLength) return;
    std::lock_guard lock(PersonalMutex());
    PersonalValues().emplace(value);
}

std::string LogMask::Text(std::string_view text) {
    std::string out(text);
    MaskPersonalValues(out);
    return out;
}

void LogMask::ResetPersonalValues() {
    std::lock_guard lock(PersonalMutex());
    PersonalValues().clear();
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
