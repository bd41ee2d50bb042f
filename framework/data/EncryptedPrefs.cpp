#include "framework/data/EncryptedPrefs.h"

#include <cstdio>

#include "framework/data/ValueCipher.h"
#include "platform/core/Log.h"
#include "platform/services/KeyValueStore.h"

namespace framework {
namespace {

platform::KeyValueStore* gStore = nullptr;

const char* TypeName(char tag) {
    switch (tag) {
        case EncryptedPrefs::kTagFloat: return "float";
        case EncryptedPrefs::kTagInt: return "int";
        case EncryptedPrefs::kTagString: return "string";
        case EncryptedPrefs::kTagBool: return "bool";
        default: return "unknown";
    }
}

void Put(std::string_view key, char tag, const std::string& enciphered) {
    EncryptedPrefs::Store().SetString(EncryptedPrefs::StoredKey(key), std::string(1, tag) + enciphered);
}

// The enciphered part of the entry when it is there and carries the expected tag.
std::optional<std::string> Fetch(std::string_view key, char tag, bool& damaged) {
    damaged = false;
    std::string text = EncryptedPrefs::Store().GetString(EncryptedPrefs::StoredKey(key), "");
    if (text.empty()) return std::nullopt;
    if (text[0] != tag) {
        platform::Log::Error("EncryptedPrefs: \"" + std::string(key) + "\" holds a " + TypeName(text[0]) +
                             " entry, not a " + TypeName(tag) + "; using the default");
        damaged = true;
        return std::nullopt;
    }
    return text.substr(1);
}

template <class T, class Decode>
T Read(std::string_view key, char tag, T defaultValue, Decode decode) {
    bool damaged = false;
    auto enciphered = Fetch(key, tag, damaged);
    if (!enciphered) return defaultValue;
    auto value = decode(*enciphered);
    if (!value) {
        platform::Log::Error("EncryptedPrefs: the stored value of \"" + std::string(key) +
                             "\" does not decode; using the default");
        return defaultValue;
    }
    return *value;
}

}  // namespace

platform::KeyValueStore& EncryptedPrefs::Store() { return gStore ? *gStore : platform::KeyValueStore::Default(); }
void EncryptedPrefs::UseStore(platform::KeyValueStore* store) { gStore = store; }
bool EncryptedPrefs::Transaction(const std::function<void()>& writes) { return Store().Transaction(writes); }

std::string EncryptedPrefs::StoredKey(std::string_view key) {
    return std::string(kKeyPrefix) + ValueCipher::Encrypt(key);
}

void EncryptedPrefs::SetFloat(std::string_view key, float value) { Put(key, kTagFloat, ValueCipher::EncryptFloat(value)); }
void EncryptedPrefs::SetInt(std::string_view key, int value) { Put(key, kTagInt, ValueCipher::EncryptInt(value)); }
void EncryptedPrefs::SetString(std::string_view key, std::string_view value) { Put(key, kTagString, ValueCipher::Encrypt(value)); }
void EncryptedPrefs::SetBool(std::string_view key, bool value) { Put(key, kTagBool, ValueCipher::EncryptBool(value)); }

float EncryptedPrefs::GetFloat(std::string_view key, float defaultValue) {
    return Read(key, kTagFloat, defaultValue, [](const std::string& t) { return ValueCipher::DecryptFloat(t); });
}
int EncryptedPrefs::GetInt(std::string_view key, int defaultValue) {
    return Read(key, kTagInt, defaultValue, [](const std::string& t) { return ValueCipher::DecryptInt(t); });
}
std::string EncryptedPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Read(key, kTagString, std::string(defaultValue), [](const std::string& t) { return ValueCipher::Decrypt(t); });
}
bool EncryptedPrefs::GetBool(std::string_view key, bool defaultValue) {
    return Read(key, kTagBool, defaultValue, [](const std::string& t) { return ValueCipher::DecryptBool(t); });
}

void EncryptedPrefs::SetDateTime(std::string_view key, const sdk::DateTime& value) {
    SetString(key, value.ToRoundTripString());
}

sdk::DateTime EncryptedPrefs::GetDateTime(std::string_view key, const sdk::DateTime& defaultValue) {
    std::string text = GetString(key, "");
    if (text.empty()) return defaultValue;
    if (auto date = sdk::DateTime::ParseRoundTrip(text)) return *date;
    LogUnreadable(key, "\"" + text + "\" is no date");
    return defaultValue;
}

void EncryptedPrefs::SetPlainBool(std::string_view key, bool value) { Store().SetInt(key, value ? 1 : 0); }

bool EncryptedPrefs::GetPlainBool(std::string_view key, bool defaultValue) {
    if (!Store().HasKey(key)) return defaultValue;
    return Store().GetInt(key, defaultValue ? 1 : 0) != 0;
}

void EncryptedPrefs::SetPlainString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
std::string EncryptedPrefs::GetPlainString(std::string_view key) { return Store().GetString(key, ""); }

std::string EncryptedPrefs::TimeSpanText(Ticks span) {
    std::int64_t ticks = span.count();
    bool negative = ticks < 0;
    // Magnitude without overflow at the most negative value.
    std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(ticks) : static_cast<std::uint64_t>(ticks);
    std::uint64_t fraction = magnitude % 10'000'000;
    std::uint64_t seconds = magnitude / 10'000'000;
    std::uint64_t days = seconds / 86'400;
    char text[64];
    int n = std::snprintf(text, sizeof text, "%s", negative ? "-" : "");
    if (days > 0) n += std::snprintf(text + n, sizeof text - static_cast<std::size_t>(n), "%llu.", static_cast<unsigned long long>(days));
    n += std::snprintf(text + n, sizeof text - static_cast<std::size_t>(n), "%02llu:%02llu:%02llu",
                       static_cast<unsigned long long>(seconds / 3600 % 24), static_cast<unsigned long long>(seconds / 60 % 60),
                       static_cast<unsigned long long>(seconds % 60));
    if (fraction > 0)
        std::snprintf(text + n, sizeof text - static_cast<std::size_t>(n), ".%07llu", static_cast<unsigned long long>(fraction));
    return text;
}

void EncryptedPrefs::SetTimeSpan(std::string_view key, Ticks span) { SetPlainString(key, TimeSpanText(span)); }

std::optional<EncryptedPrefs::AnyValue> EncryptedPrefs::DecryptAnyItem(std::string_view storedKey,
                                                                       std::string_view storedValue) {
    auto name = storedKey.size() > kKeyPrefix.size() && storedKey.substr(0, kKeyPrefix.size()) == kKeyPrefix
                    ? ValueCipher::Decrypt(storedKey.substr(kKeyPrefix.size()))
                    : std::nullopt;
    char tag = storedValue.empty() ? '\0' : storedValue[0];
    bool known = tag == kTagFloat || tag == kTagInt || tag == kTagString || tag == kTagBool;
    if (!name || !known) {
        platform::Log::Error("EncryptedPrefs: Could not decrypt item, no match found in known encrypted key prefixes");
        return std::nullopt;
    }
    switch (tag) {
        case kTagFloat: return AnyValue{GetFloat(*name, 0.0f)};
        case kTagInt: return AnyValue{GetInt(*name, 0)};
        case kTagString: return AnyValue{GetString(*name, "")};
        default: return AnyValue{GetBool(*name, false)};
    }
}

void EncryptedPrefs::LogUnreadable(std::string_view key, std::string_view why) {
    platform::Log::Error("EncryptedPrefs: the stored value of \"" + std::string(key) + "\" cannot be read (" +
                         std::string(why) + "); using the default");
}

}  // namespace framework
