#pragma once
// Choosing the entry of a configuration list that suits the player: each entry carries a
// comma-separated list of language and country codes. The device language is tried
// first, then the user's country, then the first entry wins.

#include <string>
#include <string_view>
#include <vector>

namespace framework {

std::string ToLowerAscii(std::string_view text);

// True when one piece of the code list, lower-cased, equals the key. Pieces are split at
// "," and compared whole, without trimming ("en, us" holds " us", not "us"). An empty key
// matches nothing: an unknown language or country must not pick an entry by accident.
bool CodeListContains(std::string_view codes, std::string_view lowerKey);

namespace locale_choice_detail {
void LogLanguage(std::string_view lowerLanguage);
void LogCountry(std::string_view lowerCountry);
}  // namespace locale_choice_detail

// The index of the chosen entry, or -1 for an empty list. codeOf(entry) gives the code list.
// Logs the language and, when it is tried, the country.
template <class Entry, class CodeOf>
int SelectByLocale(const std::vector<Entry>& entries, CodeOf codeOf, std::string_view language,
                   std::string_view country) {
    std::string lowerLanguage = ToLowerAscii(language);
    locale_choice_detail::LogLanguage(lowerLanguage);
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (CodeListContains(codeOf(entries[i]), lowerLanguage)) return static_cast<int>(i);
    std::string lowerCountry = ToLowerAscii(country);
    locale_choice_detail::LogCountry(lowerCountry);
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (CodeListContains(codeOf(entries[i]), lowerCountry)) return static_cast<int>(i);
    return entries.empty() ? -1 : 0;
}

}  // namespace framework
