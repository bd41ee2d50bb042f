#pragma once
// Ciphers, digests and encodings on OpenSSL and zlib. Byte strings travel in
// std::string; nothing here throws: failures come back with a message.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The outcome of an operation that can fail on its input.
struct CryptoResult {
    std::string data;
    std::string error;  // empty on success
    bool ok() const { return error.empty(); }
    static CryptoResult Success(std::string bytes) { return {std::move(bytes), {}}; }
    static CryptoResult Failure(std::string message) { return {{}, std::move(message)}; }
};

class Crypto {
public:
    // AES in CBC mode with PKCS7 padding; a 16, 24 or 32 byte key picks AES-128/192/256,
    // the vector must be 16 bytes.
    static CryptoResult AesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
    static CryptoResult AesCbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);
    // AES in ECB mode with PKCS7 padding, key length as above.
    static CryptoResult AesEcbEncrypt(std::string_view plain, std::string_view key);
    static CryptoResult AesEcbDecrypt(std::string_view cipher, std::string_view key);

    // MD5 of the bytes as 32 lower-case hexadecimal digits.
    static std::string Md5Hex(std::string_view bytes);

    // Standard Base64 with "=" padding.
    static std::string Base64Encode(std::string_view bytes);
    // Strict standard Base64: whitespace is skipped, the length must be a multiple of
    // four, padding only at the end; anything else is none.
    static std::optional<std::string> Base64Decode(std::string_view text);

    // gzip streams (a zlib stream is accepted too). The output is capped so a small
    // hostile input cannot exhaust memory.
    static CryptoResult GzipDecompress(std::string_view compressed,
                                       std::size_t maxOutputBytes = 64u << 20);
    static std::string GzipCompress(std::string_view bytes);
};

}  // namespace platform
