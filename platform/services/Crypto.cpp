/*
 * Wraps OpenSSL for AES and MD5, zlib for gzip, and does Base64 by hand. The four AES calls share
 * RunAes and differ only in its mode and direction flags. AES and decompression report failure
 * through CryptoResult, while Base64Decode returns nullopt for malformed text. Each call sets up
 * and releases its own library state, so calls do not depend on each other's order.
 */
#include "platform/services/Crypto.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <memory>

namespace platform {
namespace {

// Reports the oldest queued OpenSSL error, then empties the queue so that a later failure does not
// pick up leftovers from this one. With nothing queued, the result is `what` alone.
std::string OpenSslError(const char* what) {
    unsigned long code = ERR_get_error();
    ERR_clear_error();
    if (code == 0) return what;
    std::array<char, 256> buffer{};
    ERR_error_string_n(code, buffer.data(), buffer.size());
    return std::string(what) + ": " + buffer.data();
}

// The key length alone picks the AES variant: 16 bytes is AES-128, 24 is AES-192 and 32 is
// AES-256. Any other length gives nullptr, which RunAes turns into a failure.
const EVP_CIPHER* CipherFor(std::size_t keyBytes, bool cbc) {
    switch (keyBytes) {
        case 16: return cbc ? EVP_aes_128_cbc() : EVP_aes_128_ecb();
        case 24: return cbc ? EVP_aes_192_cbc() : EVP_aes_192_ecb();
        case 32: return cbc ? EVP_aes_256_cbc() : EVP_aes_256_ecb();
        default: return nullptr;
    }
}

// Checks all lengths first, because OpenSSL takes bare pointers and would read past a short key or
// vector. ECB has no vector, so `iv` is ignored when `cbc` is false.
CryptoResult RunAes(std::string_view input, std::string_view key, std::string_view iv, bool cbc,
                    bool encrypt) {
    const EVP_CIPHER* cipher = CipherFor(key.size(), cbc);
    if (!cipher) return CryptoResult::Failure("AES key must be 16, 24 or 32 bytes");
    if (cbc && iv.size() != 16) return CryptoResult::Failure("AES-CBC vector must be 16 bytes");
    if (!encrypt && (input.empty() || input.size() % 16 != 0))
        return CryptoResult::Failure("cipher text is not a whole number of AES blocks");

    // Owned by a unique_ptr so that every early return below frees it.
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                        EVP_CIPHER_CTX_free);
    if (!ctx) return CryptoResult::Failure(OpenSslError("cipher context"));
    auto* k = reinterpret_cast<const unsigned char*>(key.data());
    auto* v = cbc ? reinterpret_cast<const unsigned char*>(iv.data()) : nullptr;
    if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, k, v, encrypt ? 1 : 0) != 1)
        return CryptoResult::Failure(OpenSslError("cipher init"));

    // OpenSSL pads by default and adds 1 to 16 bytes, so one spare block is enough: 20 bytes
    // become 32, and 16 also become 32. This is also why valid cipher text is never empty.
    std::string out(input.size() + 16, '\0');
    int written = 0;
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_CipherUpdate(ctx.get(), o, &written,
                         reinterpret_cast<const unsigned char*>(input.data()),
                         static_cast<int>(input.size())) != 1)
        return CryptoResult::Failure(OpenSslError("cipher update"));
    int tail = 0;
    // Writes after the bytes already produced. When encrypting, this emits the padded last block;
    // when decrypting, it checks and removes the padding, which is where a wrong key usually
    // shows.
    if (EVP_CipherFinal_ex(ctx.get(), o + written, &tail) != 1)
        return CryptoResult::Failure(encrypt ? OpenSslError("cipher final")
                                             : OpenSslError("bad padding or wrong key"));
    // Trims the spare room: for 20 bytes of plain text, 16 from the update and 16 from here leave
    // 32 of 36.
    out.resize(static_cast<std::size_t>(written + tail));
    return CryptoResult::Success(std::move(out));
}

// A character's position is its six-bit value; the encoder and the decoding table both rely on
// this order.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Level texts are decoded on every level load: a table, not a chain of comparisons.
constexpr std::array<signed char, 256> kBase64Values = [] {
    // The inverse of kAlphabet, built at compile time: 'A' gives 0 and '/' gives 63. Everything
    // else stays -1, including '=', which the decoder handles before looking here.
    std::array<signed char, 256> values{};
    values.fill(-1);
    for (int i = 0; i < 64; ++i) values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<signed char>(i);
    return values;
}();

// The cast matters where char is signed: bytes from 128 up would otherwise index below the table.
int Base64Value(char c) { return kBase64Values[static_cast<unsigned char>(c)]; }

bool IsBase64Space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

CryptoResult Crypto::AesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    return RunAes(plain, key, iv, true, true);
}
CryptoResult Crypto::AesCbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
    return RunAes(cipher, key, iv, true, false);
}
CryptoResult Crypto::AesEcbEncrypt(std::string_view plain, std::string_view key) {
    return RunAes(plain, key, {}, false, true);
}
CryptoResult Crypto::AesEcbDecrypt(std::string_view cipher, std::string_view key) {
    return RunAes(cipher, key, {}, false, false);
}

// Gives 32 lowercase digits for the 16-byte digest.
std::string Crypto::Md5Hex(std::string_view bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(), nullptr);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first, so the byte 0x3A becomes "3a".
        out.push_back(kHex[digest[i] >> 4]);
        out.push_back(kHex[digest[i] & 0xF]);
    }
    return out;
}

std::string Crypto::Base64Encode(std::string_view bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap round for inputs shorter than 2 bytes.
    for (; i + 2 < bytes.size(); i += 3) {
        // Packs three bytes into 24 bits and cuts them into four six-bit values: "Man" is
        // 0x4D616E, giving 19, 22, 5 and 46, or "TWFu".
        unsigned n = (static_cast<unsigned char>(bytes[i]) << 16) |
                     (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                     static_cast<unsigned char>(bytes[i + 2]);
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += kAlphabet[n & 63];
    }
    std::size_t rest = bytes.size() - i;
    // One or two bytes are left over. Missing bits count as zero and '=' fills the group: "M"
    // gives "TQ==" and "Ma" gives "TWE=".
    if (rest > 0) {
        unsigned n = static_cast<unsigned char>(bytes[i]) << 16;
        if (rest == 2) n |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += rest == 2 ? kAlphabet[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

// Spaces, tabs and line breaks are allowed anywhere, but padding is required. Empty text decodes
// to an empty string, not to nullopt.
std::optional<std::string> Crypto::Base64Decode(std::string_view text) {
    std::string stripped;
    std::string_view clean = text;
    // Copies only when there is whitespace to drop; otherwise `clean` views the caller's text
    // directly.
    if (std::any_of(text.begin(), text.end(), IsBase64Space)) {
        stripped.reserve(text.size());
        for (char c : text)
            if (!IsBase64Space(c)) stripped.push_back(c);
        clean = stripped;
    }
    if (clean.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    if (!clean.empty() && clean.back() == '=') ++padding;
    if (clean.size() >= 2 && clean[clean.size() - 2] == '=') ++padding;
    // Exact output size: "TQ==" gives 1 * 3 - 2 = 1 byte. The writes below must match this count.
    std::string out(clean.size() / 4 * 3 - padding, '\0');
    std::size_t o = 0;
    for (std::size_t i = 0; i < clean.size(); i += 4) {
        bool last = i + 4 == clean.size();
        unsigned n = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            char c = clean[i + j];
            int v;
            if (c == '=') {
                // Accepts '=' only in the counted places at the very end. In "TQ=A" padding is 1,
                // so the '=' at j = 2 comes before 4 - 1 = 3 and is refused.
                if (!last || j < 4 - padding) return std::nullopt;
                v = 0;
            } else {
                v = Base64Value(c);
                if (v < 0) return std::nullopt;
            }
            n = (n << 6) | static_cast<unsigned>(v);
        }
        out[o++] = static_cast<char>((n >> 16) & 0xFF);
        // A padded last group yields fewer bytes: two '=' leave one byte, and one '=' leaves two.
        if (!last || padding < 2) out[o++] = static_cast<char>((n >> 8) & 0xFF);
        if (!last || padding < 1) out[o++] = static_cast<char>(n & 0xFF);
    }
    return out;
}

// Inflates chunk by chunk, since the output size is not known beforehand, and `maxOutputBytes`
// bounds how far a small input may expand.
CryptoResult Crypto::GzipDecompress(std::string_view compressed, std::size_t maxOutputBytes) {
    // Zeroed fields make zlib use its default allocators; they must be set before the init call.
    z_stream stream{};
    // 15 + 32: the window size, with the gzip or zlib header detected automatically.
    if (inflateInit2(&stream, 15 + 32) != Z_OK) return CryptoResult::Failure("inflate init failed");
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
    stream.avail_in = static_cast<uInt>(compressed.size());
    std::string out;
    std::array<char, 16384> chunk{};
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = static_cast<uInt>(chunk.size());
        rc = inflate(&stream, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) {
            std::string message = stream.msg ? stream.msg : "not a gzip stream";
            // zlib could make no progress: the input ran out before the end of the stream. Empty
            // input ends here too.
            if (rc == Z_BUF_ERROR) message = "gzip stream is truncated";
            inflateEnd(&stream);
            return CryptoResult::Failure("gzip: " + message);
        }
        // avail_out is the unused part of the chunk, so the difference is what this pass produced.
        out.append(chunk.data(), chunk.size() - stream.avail_out);
        // Checked after appending, so `out` can pass the limit by up to one chunk before the call
        // fails. Output of exactly the limit is accepted.
        if (out.size() > maxOutputBytes) {
            inflateEnd(&stream);
            return CryptoResult::Failure("gzip: output larger than allowed");
        }
    }
    inflateEnd(&stream);
    return CryptoResult::Success(std::move(out));
}

std::string Crypto::GzipCompress(std::string_view bytes) {
    z_stream stream{};
    // 15 + 16: the window size, writing a gzip header.
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    // deflateBound gives the worst-case size for these settings, so it has to follow the init
    // call. With that much room, a single Z_FINISH call can complete the stream.
    std::string out(deflateBound(&stream, static_cast<uLong>(bytes.size())), '\0');
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    // Cuts the buffer down to the bytes actually written.
    out.resize(out.size() - stream.avail_out);
    deflateEnd(&stream);
    return out;
}

}  // namespace platform
