#pragma once
// The term table: term key -> text in the current language, loaded from
// assets/localization/<language>.json (one JSON object of key: text). A missing
// term yields its key, logged once per key. Texts may hold format arguments {0},
// {1}, … ("{{" and "}}" for literal braces). Used from the main thread.

#include <charconv>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform::media {

class Localization {
public:
    static constexpr const char* kDefaultLanguage = "en";

    // The folder of the packaged tables.
    static std::string TableDirectory();

    // Replaces the table with the file's; on a bad file logs an error and keeps the
    // old table.
    bool LoadFile(const std::string& path, std::string language);
    bool LoadJson(std::string_view json, std::string language, std::string_view source = "text");
    // Loads the packaged table of a language ("en").
    bool SetLanguage(const std::string& language);
    const std::string& Language() const { return language_; }

    bool Has(std::string_view key) const;
    std::string Get(std::string_view key) const;

    // Get(key) with its arguments put in.
    template <class... Args>
    std::string Format(std::string_view key, const Args&... args) const {
        return FormatText(Get(key), {ToText(args)...});
    }
    static std::string FormatText(std::string_view pattern, const std::vector<std::string>& args);

    // Numbers as the shortest text that reads back the same ("1.5", "3", "0.1").
    template <class T>
    static std::string ToText(const T& value) {
        if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>) {
            char buffer[64];
            auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
            return error == std::errc() ? std::string(buffer, end) : std::string();
        } else if constexpr (std::is_same_v<T, bool>) {
            return value ? "True" : "False";
        } else {
            return std::string(value);
        }
    }

    // The process-wide table, in the default language on first use.
    static Localization& Shared();

private:
    std::map<std::string, std::string, std::less<>> terms_;
    std::string language_;
    mutable std::mutex reportedMutex_;
    mutable std::set<std::string, std::less<>> reported_;
};

}  // namespace platform::media
