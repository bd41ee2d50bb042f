/*
 * Loads a term table and turns keys into text. A language code is checked and made into a path,
 * the file is read whole, and its JSON is parsed into a fresh map that replaces the current one
 * only on success. Lookups fall back to the key itself, and formatting is a separate single pass
 * over the text found.
 */
#include "platform/media/Localization.h"

#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/AssetDirectory.h"
#include "platform/core/Log.h"

namespace platform::media {

std::string Localization::TableDirectory() { return (AssetDirectory::Get() / "localization").string(); }

bool Localization::LoadJson(std::string_view json, std::string language, std::string_view source) {
    // With exceptions turned off, a syntax error comes back as a discarded value, which is tested
    // next.
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Error("Localisation table " + std::string(source) + " is not a JSON object; keeping the current table");
        return false;
    }
    // Filled apart from the live table. A term that is not text is skipped without failing the
    // load, so the new table may lack keys that the old one had.
    std::map<std::string, std::string, std::less<>> terms;
    for (auto& [key, value] : doc.items()) {
        if (!value.is_string()) {
            Log::Error("Localisation term \"" + key + "\" in " + std::string(source) + " is not text; skipped");
            continue;
        }
        terms[key] = value.get<std::string>();
    }
    terms_ = std::move(terms);
    language_ = std::move(language);
    // Missing keys are reported afresh for each table. The mutex covers only the reported set, not
    // the terms or the language.
    std::lock_guard lock(reportedMutex_);
    reported_.clear();
    return true;
}

bool Localization::LoadFile(const std::string& path, std::string language) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Error("Cannot read the localisation table " + path + "; keeping the current table");
        return false;
    }
    std::stringstream text;
    text << file.rdbuf();
    return LoadJson(text.str(), std::move(language), path);
}

bool Localization::SetLanguage(const std::string& language) {
    // A language code names a file: only letters, digits, '-' and '_' may reach the path.
    bool plain = !language.empty() && language.size() <= 16;
    // Dots and slashes fail this test, so a code such as "../en" cannot lead out of the table
    // folder.
    for (char c : language)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_')) plain = false;
    if (!plain) {
        Log::Error("Unknown language \"" + language + "\"; keeping the current table");
        return false;
    }
    return LoadFile(TableDirectory() + "/" + language + ".json", language);
}

bool Localization::Has(std::string_view key) const { return terms_.contains(key); }

// Returns a copy, so the text stays valid after another table is loaded. Before any table is
// loaded every key counts as missing.
std::string Localization::Get(std::string_view key) const {
    if (auto it = terms_.find(key); it != terms_.end()) return it->second;
    std::lock_guard lock(reportedMutex_);
    if (reported_.emplace(key).second)
        Log::Warning("Localisation term missing: \"" + std::string(key) + "\" (" +
                     (language_.empty() ? std::string("no table") : language_) + ")");
    return std::string(key);
}

// Copies the pattern from left to right, replacing valid placeholders: "{0} of {1}" with "3" and
// "10" gives "3 of 10", and "{{0}}" gives "{0}". Inserted text is not scanned again, so braces
// inside an argument stay as they are. A placeholder that is malformed or has no argument is
// copied literally.
std::string Localization::FormatText(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        if (c == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
            out += '}';
            ++i;
            continue;
        }
        if (c == '{') {
            // {index} or {index:format} / {index,width}: the format part is not applied.
            std::size_t close = pattern.find('}', i);
            std::size_t digitsEnd = i + 1;
            while (digitsEnd < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[digitsEnd]))) ++digitsEnd;
            std::size_t index = 0;
            // The missing-brace test must come first. Once a closing brace exists, the digit scan
            // stops at or before it, so reading the character at digitsEnd stays within the
            // pattern.
            bool ok = close != std::string_view::npos && digitsEnd > i + 1 &&
                      (digitsEnd == close || pattern[digitsEnd] == ':' || pattern[digitsEnd] == ',');
            if (ok) {
                auto [p, error] = std::from_chars(pattern.data() + i + 1, pattern.data() + digitsEnd, index);
                // An index too large for the type fails the conversion and, like one past the last
                // argument, leaves the placeholder in the output.
                ok = error == std::errc() && index < args.size();
            }
            if (ok) {
                out += args[index];
                // Lands on the closing brace, which the loop's own increment then steps over; any
                // format part is skipped with it.
                i = close;
                continue;
            }
        }
        out += c;
    }
    return out;
}

Localization& Localization::Shared() {
    // Never deleted, so it remains usable while other static objects are being destroyed. If the
    // default table cannot be loaded, the object still exists and lookups return their keys.
    static Localization* shared = [] {
        auto* table = new Localization();
        table->SetLanguage(kDefaultLanguage);
        return table;
    }();
    return *shared;
}

}  // namespace platform::media
