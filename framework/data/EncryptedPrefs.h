#pragma once
// Typed access to the key-value store. The main form keeps an entry whose key and value
// are enciphered ("ENC-" + cipher of the name; a type tag + the enciphered value); a few
// plain forms keep flags, enum names and time spans as they are.
//
// A stored value that cannot be read back as the asked type (damaged, foreign, of
// another type) is logged and answered with the caller's default; the entry is left as
// it is.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include <nlohmann/json.hpp>

#include "framework/data/EnumNames.h"
#include "framework/data/VectorJsonConverter.h"
#include "sdk/time/DateTime.h"

namespace platform {
class KeyValueStore;
}

namespace framework {

class EncryptedPrefs {
public:
    static constexpr std::string_view kKeyPrefix = "ENC-";
    static constexpr char kTagFloat = '0';
    static constexpr char kTagInt = '1';
    static constexpr char kTagString = '2';
    static constexpr char kTagBool = '3';
    // 100-nanosecond ticks, the unit of stored time spans.
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    using AnyValue = std::variant<float, int, std::string, bool>;

    // The store all entries go to (the app's own unless a test gives another).
    static platform::KeyValueStore& Store();
    static void UseStore(platform::KeyValueStore* store);
    // Runs the writes as one transaction of the store: all of them stand or none does
    // (an exception inside rolls back and goes on to the caller). False when the store
    // refused the commit, logged there.
    static bool Transaction(const std::function<void()>& writes);

    // The stored key of a name.
    static std::string StoredKey(std::string_view key);

    static void SetFloat(std::string_view key, float value);
    static void SetInt(std::string_view key, int value);
    static void SetString(std::string_view key, std::string_view value);
    static void SetBool(std::string_view key, bool value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static bool GetBool(std::string_view key, bool defaultValue = false);

    // JSON through SetString; vector types take the VectorJsonConverter form. A null
    // optional or pointer stores "null", which reads back as null, not as the default.
    template <class T>
    static void SetObject(std::string_view key, const T& value) {
        SetString(key, ToJson(value).dump());
    }
    template <class T>
    static T GetObject(std::string_view key, T defaultValue = T{}) {
        std::string text = GetString(key, "");
        if (text.empty()) return defaultValue;
        try {
            return FromJson<T>(nlohmann::json::parse(text));
        } catch (const std::exception& e) {
            LogUnreadable(key, e.what());
            return defaultValue;
        }
    }

    static void SetDateTime(std::string_view key, const sdk::DateTime& value);
    static sdk::DateTime GetDateTime(std::string_view key, const sdk::DateTime& defaultValue);

    static void SetPlainBool(std::string_view key, bool value);
    static bool GetPlainBool(std::string_view key, bool defaultValue);

    template <NamedEnum E>
    static void SetEnum(std::string_view key, E value) {
        SetPlainString(key, EnumName(value));
    }
    template <NamedEnum E>
    static E GetEnum(std::string_view key, E defaultValue) {
        std::string name = GetPlainString(key);
        if (name.empty()) return defaultValue;
        if (auto member = EnumFromName<E>(name)) return *member;
        LogUnreadable(key, "\"" + name + "\" names no member");
        return defaultValue;
    }

    // The invariant text of the span: [-][d.]hh:mm:ss[.fffffff].
    static void SetTimeSpan(std::string_view key, Ticks span);
    static std::string TimeSpanText(Ticks span);

    // One raw encrypted entry read back by its tag; none (logged) for an entry that is
    // not one this class wrote.
    static std::optional<AnyValue> DecryptAnyItem(std::string_view storedKey, std::string_view storedValue);

private:
    static void SetPlainString(std::string_view key, std::string_view value);
    static std::string GetPlainString(std::string_view key);
    static void LogUnreadable(std::string_view key, std::string_view why);

    template <class T> struct IsOptional : std::false_type {};
    template <class U> struct IsOptional<std::optional<U>> : std::true_type {};
    template <class T> struct IsPointer : std::false_type {};
    template <class U> struct IsPointer<std::shared_ptr<U>> : std::true_type {};
    template <class U> struct IsPointer<std::unique_ptr<U>> : std::true_type {};

    template <class T>
    static nlohmann::json ToJson(const T& value) {
        if constexpr (IsOptional<T>::value) {
            return value ? ToJson(*value) : nlohmann::json(nullptr);
        } else if constexpr (IsPointer<T>::value) {
            return value ? ToJson(*value) : nlohmann::json(nullptr);
        } else {
            return nlohmann::json(value);
        }
    }
    template <class T>
    static T FromJson(const nlohmann::json& json) {
        if constexpr (IsOptional<T>::value) {
            if (json.is_null()) return T{};
            return T{FromJson<typename T::value_type>(json)};
        } else if constexpr (IsPointer<T>::value) {
            if (json.is_null()) return T{};
            using U = typename T::element_type;
            return T{new U(FromJson<U>(json))};
        } else {
            return json.get<T>();
        }
    }
};

}  // namespace framework
