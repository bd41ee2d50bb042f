#include "framework/config/LocaleChoice.h"

#include "platform/core/Log.h"

namespace framework {

std::string ToLowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

bool CodeListContains(std::string_view codes, std::string_view lowerKey) {
    if (lowerKey.empty()) return false;
    std::size_t start = 0;
    while (true) {
        std::size_t comma = codes.find(',', start);
        std::string_view piece = codes.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        if (piece.size() == lowerKey.size() && ToLowerAscii(piece) == lowerKey) return true;
        if (comma == std::string_view::npos) return false;
        start = comma + 1;
    }
}

namespace locale_choice_detail {
void LogLanguage(std::string_view lowerLanguage) { platform::Log::Info("当前语言：" + std::string(lowerLanguage)); }
void LogCountry(std::string_view lowerCountry) { platform::Log::Info("当前国家：" + std::string(lowerCountry)); }
}  // namespace locale_choice_detail

}  // namespace framework
