#include "sdk/crypto/EncryUtil.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "platform/core/Log.h"
#include "platform/services/Crypto.h"
#include "sdk/config/QueltConfig.h"
#include "sdk/crypto/StringCategory.h"
#include "sdk/crypto/Utils.h"

namespace sdk {
namespace {

struct Keys {
    std::string key;
    std::string vector;
};
struct Cache {
    std::mutex mutex;
    std::map<std::string, Keys, std::less<>> byAddress;
};
Cache& TheCache() {
    static Cache c;
    return c;
}

Keys KeysFor(std::string_view url) {
    auto& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    auto it = cache.byAddress.find(url);
    if (it == cache.byAddress.end()) {
        std::string digest = Utils::MD5String(EncryUtil::GetTopDomainName(url));
        it = cache.byAddress.emplace(std::string(url), Keys{digest.substr(0, 16), digest.substr(16)}).first;
    }
    return it->second;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to = {}) {
    if (from.empty()) return text;
    std::size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        at += to.size();
    }
    return text;
}

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }
bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

std::string AddressOrConfigured(std::string_view url) {
    return url.empty() ? QueltConfig::ServerUrl() : std::string(url);
}

}  // namespace

std::string EncryUtil::EncryData(std::string_view content, std::string_view url, EntryType type) {
    if (type != EntryType::AES) return {};
    std::string address = AddressOrConfigured(url);
    try {
        return AesEncrypt(content, GetPPPP(address), GetVVVV(address)).value_or("");
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("加密失败：") + e.what());
    }
}

std::string EncryUtil::DecrypData(std::string_view content, std::string_view url, EntryType type) {
    if (type != EntryType::AES) return std::string(content);
    std::string address = AddressOrConfigured(url);
    try {
        return AesDecrypt(content, GetPPPP(address), GetVVVV(address)).value_or("");
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("解密失败：") + e.what());
        return std::string(content);
    }
}

std::optional<std::string> EncryUtil::AesEncrypt(std::string_view str, std::string_view key, std::string_view offset) {
    if (str.empty()) return std::nullopt;
    auto result = platform::Crypto::AesCbcEncrypt(str, key, offset);
    if (!result.ok()) throw std::runtime_error(result.error);
    return platform::Crypto::Base64Encode(result.data);
}

std::optional<std::string> EncryUtil::AesDecrypt(std::string_view str, std::string_view key, std::string_view offset) {
    if (str.empty()) return std::nullopt;
    auto bytes = platform::Crypto::Base64Decode(str);
    if (!bytes) throw std::runtime_error("the text is not Base64");
    auto result = platform::Crypto::AesCbcDecrypt(*bytes, key, offset);
    if (!result.ok()) throw std::runtime_error(result.error);
    return StringCategory::ToValidUtf8(result.data);
}

std::string EncryUtil::GetPPPP(std::string_view url) { return KeysFor(url).key; }
std::string EncryUtil::GetVVVV(std::string_view url) { return KeysFor(url).vector; }
void EncryUtil::InitPV(std::string_view url) { KeysFor(url); }

std::string EncryUtil::GetTopDomainName(std::string_view domain) {
    // Trim and lower-case.
    std::size_t first = domain.find_first_not_of(" \t\r\n");
    std::size_t last = domain.find_last_not_of(" \t\r\n");
    std::string text = first == std::string_view::npos ? "" : std::string(domain.substr(first, last - first + 1));
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });

    if (StartsWith(text, "http://")) text = ReplaceAll(text, "http://");
    if (StartsWith(text, "https://")) text = ReplaceAll(text, "https://");
    if (StartsWith(text, "www.")) text = ReplaceAll(text, "www.");
    if (auto slash = text.find('/'); slash != std::string::npos && slash > 0) text = text.substr(0, slash);

    static const std::vector<std::string> suffixes = [] {
        std::vector<std::string> list;
        std::string all = ".com.cn|.gov.cn|.cn|.com|.net|.org|.so|.co|.mobi|.tel|.biz|.info|.name|.me|.cc|.tv|"
                          ".asiz|.hk|.xyz|.top|.vip|.club|.online|.live|.nl|.la|";
        all += kServicesDomainSuffix;
        std::size_t start = 0;
        for (std::size_t bar; (bar = all.find('|', start)) != std::string::npos; start = bar + 1)
            list.push_back(all.substr(start, bar - start));
        list.push_back(all.substr(start));
        return list;
    }();
    for (const std::string& suffix : suffixes) {
        if (!EndsWith(text, suffix)) continue;
        text = ReplaceAll(text, suffix);
        if (auto dot = text.rfind('.'); dot != std::string::npos && dot > 0)
            text = ReplaceAll(text, text.substr(0, dot + 1));
        return text + suffix;
    }
    return {};
}

}  // namespace sdk
