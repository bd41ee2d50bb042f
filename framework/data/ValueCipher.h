#pragma once
// The cipher of the local store's encrypted entries: AES-256-ECB with PKCS7 under the
// build's fixed 32-character key, as Base64 text. Same input, same output, so a key name
// always maps to the same stored key.

#include <optional>
#include <string>
#include <string_view>

namespace framework {

class ValueCipher {
public:
    static void Init();
    static std::string_view KeyText();

    static std::string Encrypt(std::string_view text);
    // None when the text is not Base64, not whole blocks, does not decrypt, or deciphers
    // to bytes that are not UTF-8 text.
    static std::optional<std::string> Decrypt(std::string_view text);

    // Numbers and flags travel as the Base64 of their little-endian bytes, enciphered.
    static std::string EncryptFloat(float value);
    static std::string EncryptInt(int value);
    static std::string EncryptBool(bool value);
    // None when the text does not decrypt or holds too few bytes for the type.
    static std::optional<float> DecryptFloat(std::string_view text);
    static std::optional<int> DecryptInt(std::string_view text);
    static std::optional<bool> DecryptBool(std::string_view text);
};

}  // namespace framework
