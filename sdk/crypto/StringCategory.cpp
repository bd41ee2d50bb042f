#include "sdk/crypto/StringCategory.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

#include "platform/services/Crypto.h"
#include "sdk/log/QueltLog.h"

namespace sdk {
namespace {

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string Utf16LeToUtf8(std::string_view bytes) {
    std::string out;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        char32_t unit = static_cast<unsigned char>(bytes[i]) | (static_cast<unsigned char>(bytes[i + 1]) << 8);
        if (unit >= 0xD800 && unit < 0xDC00 && i + 3 < bytes.size()) {
            char32_t low = static_cast<unsigned char>(bytes[i + 2]) | (static_cast<unsigned char>(bytes[i + 3]) << 8);
            if (low >= 0xDC00 && low < 0xE000) {
                AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                i += 2;
                continue;
            }
        }
        AppendUtf8(out, unit >= 0xD800 && unit < 0xE000 ? 0xFFFD : unit);
    }
    return out;
}

}  // namespace

std::string StringCategory::ToValidUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {  // runs of ASCII (most level and module texts) go over in one piece
            std::size_t end = i + 1;
            while (end < bytes.size() && static_cast<unsigned char>(bytes[end]) < 0x80) ++end;
            out.append(bytes.substr(i, end - i));
            i = end;
            continue;
        }
        std::size_t length = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        bool valid = length > 0 && i + length <= bytes.size();
        char32_t cp = length == 1 ? b : length == 2 ? (b & 0x1F) : length == 3 ? (b & 0x0F) : (b & 0x07);
        for (std::size_t j = 1; valid && j < length; ++j) {
            auto c = static_cast<unsigned char>(bytes[i + j]);
            if ((c >> 6) != 2) valid = false;
            cp = (cp << 6) | (c & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not text either.
        if (valid && ((length == 2 && cp < 0x80) || (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000) ||
                      (cp >= 0xD800 && cp < 0xE000) || cp > 0x10FFFF))
            valid = false;
        if (valid) {
            out.append(bytes.substr(i, length));
            i += length;
        } else {
            out += "\xEF\xBF\xBD";
            ++i;
        }
    }
    return out;
}

std::string StringCategory::Decompress(std::string_view s, bool useUTF8) {
    auto bytes = platform::Crypto::Base64Decode(s);
    if (!bytes) throw std::runtime_error("Decompress: the text is not Base64");
    auto unpacked = platform::Crypto::GzipDecompress(*bytes);
    if (!unpacked.ok()) throw std::runtime_error("Decompress: " + unpacked.error);
    return useUTF8 ? ToValidUtf8(unpacked.data) : Utf16LeToUtf8(unpacked.data);
}

std::optional<std::string> StringCategory::TryDecompress(std::string_view s) {
    try {
        return Decompress(s, true);
    } catch (const std::exception& e) {
        QueltLog::LogError(e.what());
        return std::nullopt;
    }
}

std::string StringCategory::MD5(std::string_view source) {
    if (source.empty()) return {};
    return platform::Crypto::Md5Hex(source);
}

std::string StringCategory::URLSafe(std::string_view toEncodeAsBytes) {
    auto bytes = platform::Crypto::Base64Decode(toEncodeAsBytes);
    if (!bytes) throw std::invalid_argument("URLSafe: the text is not Base64");
    std::string text = platform::Crypto::Base64Encode(*bytes);
    while (!text.empty() && text.back() == padding[0]) text.pop_back();
    std::replace(text.begin(), text.end(), '+', '-');
    std::replace(text.begin(), text.end(), '/', '_');
    return text;
}

bool StringCategory::IsBase64String(std::string_view s) {
    if (s.empty()) return false;
    std::size_t first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return false;
    s = s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
    if (s.size() % 4 != 0) return false;
    // A plain scan: the standard regex engine recurses per character and overflows the stack
    // on answers of some tens of kilobytes.
    std::size_t end = s.size();
    for (int pad = 0; pad < 2 && end > 0 && s[end - 1] == padding[0]; ++pad) --end;
    return std::all_of(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(end), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
    });
}

bool StringCategory::IsEmail(std::string_view inputData) {
    // A plain scan for the common pattern local@label(.label)*.tld, the top-level label
    // letters only and at least two of them: linear in the input, where a regex engine
    // recurses per character and overflows the stack on long text.
    if (inputData.size() > kMaxEmailLength) return false;
    const std::size_t at = inputData.find('@');
    if (at == 0 || at == std::string_view::npos) return false;
    const auto isAlnum = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    };
    const std::string_view local = inputData.substr(0, at);
    if (!std::all_of(local.begin(), local.end(), [&](char c) {
            return isAlnum(c) || c == '.' || c == '_' || c == '%' || c == '+' || c == '-';
        })) {
        return false;
    }
    const std::string_view domain = inputData.substr(at + 1);
    const std::size_t lastDot = domain.rfind('.');
    if (lastDot == std::string_view::npos) return false;
    const std::string_view tld = domain.substr(lastDot + 1);
    if (tld.size() < 2 || !std::all_of(tld.begin(), tld.end(), [](char c) {
            return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        })) {
        return false;
    }
    // Every label before the top-level one: one or more of letters, digits and "-".
    std::size_t labelLength = 0;
    for (char c : domain.substr(0, lastDot + 1)) {
        if (c == '.') {
            if (labelLength == 0) return false;
            labelLength = 0;
        } else if (isAlnum(c) || c == '-') {
            ++labelLength;
        } else {
            return false;
        }
    }
    return true;
}

std::vector<int> StringCategory::SplitToIntArray(std::string_view inputData, char separator) {
    std::vector<int> values;
    std::size_t start = 0;
    while (true) {
        std::size_t end = inputData.find(separator, start);
        std::string_view piece = inputData.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        std::size_t a = piece.find_first_not_of(' ');
        std::size_t b = piece.find_last_not_of(' ');
        piece = a == std::string_view::npos ? std::string_view{} : piece.substr(a, b - a + 1);
        if (!piece.empty() && piece.front() == '+') piece.remove_prefix(1);
        int value = 0;
        auto [ptr, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        if (piece.empty() || ec != std::errc() || ptr != piece.data() + piece.size())
            throw std::invalid_argument("SplitToIntArray: \"" + std::string(piece) + "\" is not a whole number");
        values.push_back(value);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return values;
}

namespace {
bool SameLetter(char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}
}  // namespace

bool StringCategory::EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), SameLetter);
}

bool StringCategory::ContainsIgnoreCase(std::string_view source, std::string_view value) {
    auto it = std::search(source.begin(), source.end(), value.begin(), value.end(), SameLetter);
    return it != source.end() || value.empty();
}

}  // namespace sdk
