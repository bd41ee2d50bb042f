#include "framework/data/ValueCipher.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "platform/services/Crypto.h"
#include "sdk/crypto/StringCategory.h"

#ifndef TT_VALUE_CIPHER_KEY
#error "TT_VALUE_CIPHER_KEY comes from the build configuration"
#endif

namespace framework {
namespace {

static_assert(sizeof(TT_VALUE_CIPHER_KEY) - 1 == 32, "the value cipher key is 32 characters");

std::string LittleEndian(std::uint32_t bits, std::size_t bytes) {
    std::string out(bytes, '\0');
    for (std::size_t i = 0; i < bytes; ++i) out[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
    return out;
}

// The first `bytes` decoded bytes of an enciphered number, or none.
std::optional<std::uint32_t> DecryptBytes(std::string_view text, std::size_t bytes) {
    auto base64 = ValueCipher::Decrypt(text);
    if (!base64) return std::nullopt;
    auto raw = platform::Crypto::Base64Decode(*base64);
    if (!raw || raw->size() < bytes) return std::nullopt;
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < bytes; ++i) bits |= static_cast<std::uint32_t>(static_cast<unsigned char>((*raw)[i])) << (8 * i);
    return bits;
}

}  // namespace

void ValueCipher::Init() {}

std::string_view ValueCipher::KeyText() { return TT_VALUE_CIPHER_KEY; }

std::string ValueCipher::Encrypt(std::string_view text) {
    auto result = platform::Crypto::AesEcbEncrypt(text, KeyText());
    if (!result.ok()) throw std::runtime_error("ValueCipher: " + result.error);
    return platform::Crypto::Base64Encode(result.data);
}

std::optional<std::string> ValueCipher::Decrypt(std::string_view text) {
    auto bytes = platform::Crypto::Base64Decode(text);
    if (!bytes) return std::nullopt;
    auto result = platform::Crypto::AesEcbDecrypt(*bytes, KeyText());
    if (!result.ok()) return std::nullopt;
    // Everything enciphered here is UTF-8 text, so other bytes mean damage. Handing them on
    // with the bad bytes replaced would let a damaged entry read as a different, valid value
    // that the next write then replaces, with nothing set aside.
    if (sdk::StringCategory::ToValidUtf8(result.data) != result.data) return std::nullopt;
    return std::move(result.data);
}

std::string ValueCipher::EncryptFloat(float value) {
    return Encrypt(platform::Crypto::Base64Encode(LittleEndian(std::bit_cast<std::uint32_t>(value), 4)));
}

std::string ValueCipher::EncryptInt(int value) {
    return Encrypt(platform::Crypto::Base64Encode(LittleEndian(static_cast<std::uint32_t>(value), 4)));
}

std::string ValueCipher::EncryptBool(bool value) {
    return Encrypt(platform::Crypto::Base64Encode(LittleEndian(value ? 1u : 0u, 1)));
}

std::optional<float> ValueCipher::DecryptFloat(std::string_view text) {
    auto bits = DecryptBytes(text, 4);
    if (!bits) return std::nullopt;
    return std::bit_cast<float>(*bits);
}

std::optional<int> ValueCipher::DecryptInt(std::string_view text) {
    auto bits = DecryptBytes(text, 4);
    if (!bits) return std::nullopt;
    return static_cast<int>(*bits);
}

std::optional<bool> ValueCipher::DecryptBool(std::string_view text) {
    auto bits = DecryptBytes(text, 1);
    if (!bits) return std::nullopt;
    return *bits != 0;
}

}  // namespace framework
