#include "sdk/crypto/Utils.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <random>
#include <stdexcept>

#include "platform/core/Random.h"
#include "platform/scene/Screen.h"
#include "platform/services/Crypto.h"

namespace sdk {
namespace {

char SeparatorOf(std::string_view text) { return text.find(',') != std::string_view::npos ? ',' : '.'; }

// The code points of UTF-8 text; false for bytes that are not UTF-8 (overlong forms,
// surrogates, values past U+10FFFF, cut sequences).
bool DecodeUtf8(std::string_view text, std::vector<char32_t>& out) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) return false;
        char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (next & 0x3F);
        }
        static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kSmallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp < 0xE000)) return false;
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

std::string EncodedBytes(const std::vector<char32_t>& text, Utils::Encoding encoding) {
    std::string bytes;
    auto unit = [&bytes](char32_t u) {
        bytes.push_back(static_cast<char>(u & 0xFF));
        bytes.push_back(static_cast<char>((u >> 8) & 0xFF));
    };
    for (char32_t cp : text) {
        if (encoding == Utils::Encoding::ASCII) {
            bytes.push_back(cp < 0x80 ? static_cast<char>(cp) : '?');
        } else if (cp < 0x10000) {
            unit(cp);
        } else {
            unit(0xD800 + ((cp - 0x10000) >> 10));
            unit(0xDC00 + ((cp - 0x10000) & 0x3FF));
        }
    }
    return bytes;
}

}  // namespace

std::string Utils::MD5String(std::string_view content) { return platform::Crypto::Md5Hex(content); }

std::int64_t Utils::ToMilliseconds(const DateTime& time) {
    std::int64_t ticks = time.ticks - DateTime::kUnixEpochTicks;
    return static_cast<std::int64_t>(std::llround(static_cast<double>(ticks) / 10'000.0));
}

std::int64_t Utils::ToSeconds(const DateTime& time) {
    std::int64_t ticks = time.ticks - DateTime::kUnixEpochTicks;
    return static_cast<std::int64_t>(std::llround(static_cast<double>(ticks) / DateTime::kTicksPerSecond));
}

std::string Utils::getuuId() {
    static thread_local std::mt19937_64 engine{[] {
        std::random_device device;
        return (static_cast<std::uint64_t>(device()) << 32) ^ device();
    }()};
    std::uint64_t high = engine(), low = engine();
    high = (high & 0xFFFFFFFFFFFF0FFFULL) | 0x0000000000004000ULL;  // version 4
    low = (low & 0x3FFFFFFFFFFFFFFFULL) | 0x8000000000000000ULL;    // RFC 4122 variant
    // Hex digits by hand: the statistics queue takes one id per tracked event.
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text(36, '-');
    int at = 0;
    auto put = [&](std::uint64_t bits, int digits) {
        for (int i = digits - 1; i >= 0; --i, bits >>= 4) text[static_cast<std::size_t>(at + i)] = kHex[bits & 15];
        at += digits + 1;
    };
    put(high >> 32, 8);
    put((high >> 16) & 0xFFFF, 4);
    put(high & 0xFFFF, 4);
    put(low >> 48, 4);
    put(low & 0xFFFFFFFFFFFFULL, 12);
    return text;
}

DateTime Utils::ConvertTimeToUtc(const DateTime& time, double hours) {
    DateTime local = time;
    if (local.kind == DateTimeKind::Unspecified) local.kind = DateTimeKind::Local;
    return local.ToUniversalTime().AddSeconds(hours * 3600.0);
}

std::string Utils::Base64Encode(std::string_view source, Encoding encoding) {
    std::vector<char32_t> text;
    if (!DecodeUtf8(source, text)) return std::string(source);
    if (encoding == Encoding::UTF8) return platform::Crypto::Base64Encode(source);
    return platform::Crypto::Base64Encode(EncodedBytes(text, encoding));
}

bool Utils::IsUrlSafeChar(char ch) {
    if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9')) return true;
    switch (ch) {
        case '!': case '(': case ')': case '*': case '-': case '.': case '_': return true;
        default: return false;
    }
}

char Utils::IntToHex(int n) { return static_cast<char>(n <= 9 ? '0' + n : 'A' + (n - 10)); }

std::string Utils::UrlEncode(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        if (IsUrlSafeChar(c)) {
            out.push_back(c);
        } else if (c == ' ') {
            out.push_back('+');
        } else {
            auto b = static_cast<unsigned char>(c);
            out.push_back('%');
            out.push_back(IntToHex(b >> 4));
            out.push_back(IntToHex(b & 0xF));
        }
    }
    return out;
}

std::optional<std::string> Utils::UrlEncode(const std::optional<std::string>& value) {
    if (!value) return std::nullopt;
    return UrlEncode(std::string_view(*value));
}

bool Utils::ValidateUrlEncodingParameters(const Bytes& bytes, int offset, int count) {
    if (!bytes && count == 0) return false;
    if (!bytes) throw std::invalid_argument("UrlEncode: no bytes to read " + std::to_string(count) + " from");
    const auto size = static_cast<long long>(bytes->size());
    if (offset < 0 || offset > size) throw std::invalid_argument("UrlEncode: offset outside the bytes");
    if (count < 0 || offset + static_cast<long long>(count) > size)
        throw std::invalid_argument("UrlEncode: count runs past the bytes");
    return true;
}

Utils::Bytes Utils::UrlEncode(const Bytes& bytes, int offset, int count, bool alwaysCreateNewReturnValue) {
    if (!ValidateUrlEncodingParameters(bytes, offset, count)) return nullptr;
    const std::string_view range(reinterpret_cast<const char*>(bytes->data()) + offset, static_cast<std::size_t>(count));
    const bool plain = std::all_of(range.begin(), range.end(), [](char c) { return IsUrlSafeChar(c); });
    const bool whole = offset == 0 && static_cast<std::size_t>(count) == bytes->size();
    if (plain && whole && !alwaysCreateNewReturnValue) return bytes;
    const std::string encoded = plain ? std::string(range) : UrlEncode(range);
    return std::make_shared<std::vector<std::uint8_t>>(encoded.begin(), encoded.end());
}

std::string Utils::DefaultText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char text[64];
    double magnitude = std::fabs(value);
    std::to_chars_result r;
    // Plain digits up to 15 integer digits, exponent form beyond (as the usual default text).
    if (magnitude != 0 && (magnitude >= 1e15 || magnitude < 1e-5))
        r = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
    else
        r = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    std::string out(text, r.ptr);
    if (auto e = out.find('e'); e != std::string::npos) out[e] = 'E';
    return out;
}

std::string Utils::GetRealNum(std::string_view num) {
    std::size_t dot = num.find('.'), e = num.find('E'), plus = num.find('+');
    if (dot == std::string_view::npos || e == std::string_view::npos || plus == std::string_view::npos)
        return std::string(num);
    std::string digits = std::string(num.substr(0, dot));
    std::string fraction = e > dot ? std::string(num.substr(dot + 1, e - dot - 1)) : "";
    int exponent = 0;
    std::from_chars(num.data() + plus + 1, num.data() + num.size(), exponent);
    std::string out = digits + fraction;
    int zeros = exponent - static_cast<int>(fraction.size());
    if (zeros > 0) out.append(static_cast<std::size_t>(zeros), '0');
    return out;
}

std::string Utils::CombineFloatTemp(std::string_view value, int lenth) {
    char separator = SeparatorOf(value);
    std::size_t at = value.find(separator);
    if (at == std::string_view::npos || at + 1 >= value.size()) return std::string(value);
    std::size_t keep = std::min<std::size_t>(static_cast<std::size_t>(std::max(lenth, 0)), value.size() - at - 1);
    return std::string(value.substr(0, at + 1 + keep));
}

std::string Utils::NumberTrimTemp(std::string_view s) {
    std::string text(s);
    char separator = SeparatorOf(text);
    while (text.find(separator) != std::string::npos && !text.empty() &&
           (text.back() == '0' || text.back() == separator))
        text.pop_back();
    std::erase(text, ' ');
    return text;
}

std::string Utils::NumberTrim(std::string_view s) {
    std::size_t dot = s.find('.');
    if (dot == std::string_view::npos) return std::string(s);
    std::string_view fraction = s.substr(dot + 1);
    std::size_t end = fraction.find('.');
    if (end != std::string_view::npos) fraction = fraction.substr(0, end);
    bool zero = !fraction.empty() && fraction.find_first_not_of('0') == std::string_view::npos;
    return zero ? std::string(s.substr(0, dot)) : std::string(s);
}

std::string Utils::NumberToUnit(std::string_view value) {
    std::string text = GetRealNum(value);
    bool swapped = text.find(',') != std::string::npos;
    if (swapped) std::replace(text.begin(), text.end(), ',', '.');
    std::string integer = text.substr(0, text.find('.'));
    std::size_t n = integer.size();
    std::string result;
    auto shortened = [&](std::size_t digits, const char* unit) {
        std::string cut = integer;
        cut.insert(n - digits, ".");
        return NumberTrimTemp(CombineFloatTemp(cut, 2)) + unit;
    };
    if (n < 4) {
        result = NumberTrimTemp(CombineFloatTemp(text, 2));
    } else if (n <= 6) {
        result = shortened(3, "K");
    } else if (n <= 9) {
        result = shortened(6, "M");
    } else {
        std::string cut = integer;
        cut.insert(n - 9, ".");
        result = NumberToUnit(cut) + "B";
    }
    if (swapped) std::replace(result.begin(), result.end(), '.', ',');
    return result;
}

std::string Utils::NumberToUnit(double value) { return NumberToUnit(DefaultText(value)); }

std::string Utils::NumberToUnit(float value) {
    char text[32];
    auto r = std::to_chars(text, text + sizeof text, value);
    return NumberToUnit(std::string_view(text, static_cast<std::size_t>(r.ptr - text)));
}

std::string Utils::ConvertToKMG(double data, int decimalPlaces) {
    double magnitude = std::fabs(data);
    if (magnitude < 1000) {
        double scale = std::pow(10.0, decimalPlaces);
        return DefaultText(std::nearbyint(data * scale) / scale);
    }
    static const char* units[] = {"K", "M", "G", "T"};
    int power = 0;
    double divisor = 1000;
    while (power < 3 && magnitude >= divisor * 1000) {
        divisor *= 1000;
        ++power;
    }
    return DefaultText(Decimal2(data / divisor)) + units[power];
}

double Utils::Decimal2(double num) { return std::trunc(num * 100.0) / 100.0; }

int Utils::largest(float value) { return static_cast<int>(std::ceil(value)); }

std::string Utils::getRandomString(int length) {
    static constexpr std::string_view chars = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ123456789";
    auto& random = platform::Random::Shared();
    std::string out;
    out.push_back(chars[static_cast<std::size_t>(random.Range(0, 32))]);
    for (int i = 1; i < length; ++i)
        out.push_back(chars[static_cast<std::size_t>(random.Range(0, static_cast<int>(chars.size())))]);
    return out;
}

platform::GameObject* Utils::AddChild(platform::Transform& trans) {
    platform::GameObject* child = platform::SceneUtils::AddChild(trans);
    platform::ui::RectTransform::Of(*child);  // keeps the pose just set
    return child;
}

void Utils::resetRectTransform(platform::ui::RectTransform& rect) {
    using Edge = platform::ui::RectTransform::Edge;
    rect.SetAnchors({0, 0}, {1, 1});
    const auto width = static_cast<float>(platform::Screen::width());
    const auto height = static_cast<float>(platform::Screen::height());
    rect.SetInsetAndSizeFromParentEdge(Edge::Top, 0, height);
    rect.SetInsetAndSizeFromParentEdge(Edge::Bottom, 0, height);
    rect.SetInsetAndSizeFromParentEdge(Edge::Left, 0, width);
    rect.SetInsetAndSizeFromParentEdge(Edge::Right, 0, width);
}

void Utils::ClearChildren(platform::Transform& trans) { platform::SceneUtils::ClearChildren(trans); }

}  // namespace sdk
