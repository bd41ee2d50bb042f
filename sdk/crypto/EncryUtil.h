#pragma once
// The envelope cipher of the back-ends, the statistics offline file and the stored MAX
// key: AES-128-CBC whose key and vector come from the MD5 of the address's top domain.

#include <optional>
#include <string>
#include <string_view>

namespace sdk {

class EncryUtil {
public:
    enum class EntryType { AES = 0, Base64 = 1 };

    // The ending of the services' own domain, tried after the common suffixes. It has to
    // match the configured server addresses and the back-end's own derivation.
    static constexpr const char* kServicesDomainSuffix = ".games";

    // An empty url means QueltConfig::ServerUrl(). Throws std::runtime_error
    // ("加密失败：" + reason) when the cipher fails; empty content gives an empty text.
    static std::string EncryData(std::string_view content, std::string_view url, EntryType type);
    // On any failure logs "解密失败：" + reason and returns the content unchanged.
    static std::string DecrypData(std::string_view content, std::string_view url, EntryType type);

    // Empty input gives none. Encrypt: Base64 of AES-CBC-PKCS7 of the text. Decrypt: the
    // inverse; throws std::runtime_error on text that is not Base64 or does not decrypt.
    static std::optional<std::string> AesEncrypt(std::string_view str, std::string_view key, std::string_view offset);
    static std::optional<std::string> AesDecrypt(std::string_view str, std::string_view key, std::string_view offset);

    static std::string GetPPPP(std::string_view url);  // key text of the address
    static std::string GetVVVV(std::string_view url);  // vector text of the address
    static void InitPV(std::string_view url);
    static std::string GetTopDomainName(std::string_view domain);
};

}  // namespace sdk
