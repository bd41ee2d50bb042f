/*
 * Checks the ciphers, Base64, MD5 and gzip against answers that do not come from the code under
 * test. AES results are compared with the openssl program and compressed data is read back by the
 * gzip program, so both must be installed where the tests run. Round trips alone would not notice
 * an encoder and decoder that share the same mistake. The remaining checks feed in malformed input
 * and expect a failed result.
 */
#include "platform/services/Crypto.h"

#include <gtest/gtest.h>

#include "tests/support/TempDir.h"

using platform::Crypto;
using testing_support::Hex;
using testing_support::RunCommand;

namespace {
// The openssl command line's answer for the same cipher, as Base64 on one line.
std::string OpensslBase64(const std::string& args, const std::string& plain) {
    // The plain text goes through a file, so quotes and other special bytes in it never reach the
    // shell. The folder has to last until the command has run.
    testing_support::TempDir dir;
    auto input = dir / "in";
    FILE* f = std::fopen(input.c_str(), "wb");
    std::fwrite(plain.data(), 1, plain.size(), f);
    std::fclose(f);
    return RunCommand("openssl enc " + args + " -base64 -A -in " + input.string());
}
}  // namespace

TEST(Crypto, AesCbcAgreesWithOpensslCommandLine) {
    // Key and iv are used as the 16 characters they are, not decoded from hex. Hex() spells those
    // bytes out in the form the command line expects.
    const std::string key = "d41d8cd98f00b204", iv = "e9800998ecf8427e";
    // Sixteen bytes fill a block exactly, so padding adds a second whole block and the cipher text
    // is 32 bytes.
    for (std::string plain : {std::string("{\"code\":0,\"msg\":\"\"}"), std::string("a"), std::string(16, 'x'),
                              std::string("\xe4\xbd\xa0\xe5\xa5\xbd, 123")}) {
        auto cipher = Crypto::AesCbcEncrypt(plain, key, iv);
        ASSERT_TRUE(cipher.ok()) << cipher.error;
        EXPECT_EQ(Crypto::Base64Encode(cipher.data),
                  OpensslBase64("-aes-128-cbc -K " + Hex(key) + " -iv " + Hex(iv), plain));
        auto back = Crypto::AesCbcDecrypt(cipher.data, key, iv);
        ASSERT_TRUE(back.ok());
        EXPECT_EQ(back.data, plain);
    }
}

TEST(Crypto, AesEcbAgreesWithOpensslCommandLine) {
    // The 32 characters count as 32 bytes, which makes this AES-256; read as hex they would give
    // only a 128-bit key.
    const std::string key = "0123456789abcdef0123456789abcdef";
    for (std::string plain : {std::string("Level"), std::string(""), std::string(33, 'q')}) {
        auto cipher = Crypto::AesEcbEncrypt(plain, key);
        ASSERT_TRUE(cipher.ok());
        EXPECT_EQ(Crypto::Base64Encode(cipher.data), OpensslBase64("-aes-256-ecb -K " + Hex(key), plain));
        EXPECT_EQ(Crypto::AesEcbDecrypt(cipher.data, key).data, plain);
    }
}

TEST(Crypto, AesRejectsBadKeysPartialBlocksAndWrongKeys) {
    EXPECT_FALSE(Crypto::AesEcbEncrypt("x", "short").ok());
    // The key length is valid here, so only the 8-byte iv can cause the refusal.
    EXPECT_FALSE(Crypto::AesCbcEncrypt("x", std::string(16, 'k'), "short-iv").ok());
    // Cipher text comes in whole blocks of 16 bytes, so 15 cannot be decrypted.
    EXPECT_FALSE(Crypto::AesEcbDecrypt(std::string(15, 'a'), std::string(32, 'k')).ok());
    EXPECT_FALSE(Crypto::AesEcbDecrypt("", std::string(32, 'k')).ok());
    auto cipher = Crypto::AesEcbEncrypt("secret value", std::string(32, 'k'));
    // Almost always a padding failure; when the padding happens to fit, the text differs.
    auto wrong = Crypto::AesEcbDecrypt(cipher.data, std::string(32, 'j'));
    EXPECT_TRUE(!wrong.ok() || wrong.data != "secret value");
}

TEST(Crypto, Base64KnownAnswersAndStrictDecoding) {
    struct Case {
        // The texts cover no, one and two padding signs. The last pair holds bytes above 0x7f and
        // needs the '/' of the standard alphabet.
        std::string bytes, text;
    } cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"\xff\xfe", "//4="}};
    for (auto& c : cases) {
        EXPECT_EQ(Crypto::Base64Encode(c.bytes), c.text);
        auto decoded = Crypto::Base64Decode(c.text);
        ASSERT_TRUE(decoded) << c.text;
        EXPECT_EQ(*decoded, c.bytes);
    }
    // A line break between groups is skipped, as wrapped Base64 contains them.
    EXPECT_EQ(Crypto::Base64Decode("Zm9v\nYg==").value_or("?"), "foob");
    // In turn: padding cut short, padding left out, too much padding, padding inside a group, a
    // foreign character, the URL-safe alphabet, and data after the padding.
    for (const char* bad : {"Zg=", "Zg", "Z===", "Zm=v", "Zm9v!A==", "-_8=", "Zg==Zg=="})
        EXPECT_FALSE(Crypto::Base64Decode(bad)) << bad;
}

TEST(Crypto, Md5KnownAnswers) {
    EXPECT_EQ(Crypto::Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Crypto::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Crypto, GzipRoundTripAndDamagedInput) {
    std::string text(10000, 'a');
    text += "{\"moduleConfigs\":[]}";
    auto packed = Crypto::GzipCompress(text);
    auto unpacked = Crypto::GzipDecompress(packed);
    ASSERT_TRUE(unpacked.ok()) << unpacked.error;
    EXPECT_EQ(unpacked.data, text);
    // The command line's gzip reads what we write.
    testing_support::TempDir dir;
    FILE* f = std::fopen((dir / "x.gz").c_str(), "wb");
    std::fwrite(packed.data(), 1, packed.size(), f);
    // Closing flushes the buffered bytes; without it the command could read an incomplete file.
    std::fclose(f);
    EXPECT_EQ(RunCommand("gzip -dc " + (dir / "x.gz").string()), text);

    EXPECT_FALSE(Crypto::GzipDecompress("not gzip at all").ok());
    // Half a stream has neither its end marker nor the checksum that follows it, so it must fail
    // rather than return the part that unpacked.
    EXPECT_FALSE(Crypto::GzipDecompress(packed.substr(0, packed.size() / 2)).ok());
    // The text is 10020 bytes long, far above the limit of 100 given here.
    EXPECT_FALSE(Crypto::GzipDecompress(packed, 100).ok());  // over the cap
}
