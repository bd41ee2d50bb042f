/*
 * Checks how a server address turns into an AES key and IV, and how texts pass through the cipher
 * and back. An address is first reduced to its top domain name; the MD5 hex text of that name is
 * then cut in two, the first 16 characters serving as key and the last 16 as IV. Addresses under
 * one domain can therefore read each other's texts. Expected results come from fixed strings, from
 * the openssl command line and from the platform's own MD5.
 */
#include "sdk/crypto/EncryUtil.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/services/Crypto.h"
#include "sdk/config/QueltConfig.h"
#include "tests/support/TempDir.h"

using sdk::EncryUtil;

TEST(EncryUtil, EmptyDomainKnownAnswerAgreesWithOpenssl) {
    const std::string url = "http://127.0.0.1:18080";
    EXPECT_EQ(EncryUtil::GetTopDomainName(url), "");
    EXPECT_EQ(EncryUtil::GetPPPP(url), "d41d8cd98f00b204");
    EXPECT_EQ(EncryUtil::GetVVVV(url), "e9b72f887ec8714e");
    const std::string body = "{\"code\":0,\"msg\":\"\"}";
    std::string cipher = EncryUtil::EncryData(body, url, EncryUtil::EntryType::AES);
    // The body is 19 bytes, which padding brings to two 16-byte blocks; 32 bytes give 44 Base64
    // characters.
    EXPECT_EQ(cipher, "7efmwmyf00+47q5UPeugDnQXYbXcr12TAMz61u5gj+k=");
    // openssl wants key and IV as hex digits, so the 16 characters of each are hex-encoded again:
    // they serve as raw bytes, not as hex to be decoded. -A keeps the output on one line for the
    // comparison.
    std::string cli = testing_support::RunCommand(
        "printf '%s' '" + body + "' | openssl enc -aes-128-cbc -base64 -A -K " +
        testing_support::Hex(EncryUtil::GetPPPP(url)) + " -iv " + testing_support::Hex(EncryUtil::GetVVVV(url)));
    EXPECT_EQ(cipher, cli);
    EXPECT_EQ(EncryUtil::DecrypData(cipher, url, EncryUtil::EntryType::AES), body);
}

TEST(EncryUtil, TopDomainNames) {
    struct Case {
        const char* address;
        const char* top;
    } cases[] = {
        {"https://api.example.com/v1/login", "example.com"},
        {"http://www.example.com", "example.com"},
        {"  HTTPS://WWW.Example.COM  ", "example.com"},
        {"example.com", "example.com"},
        {"a.b.example.com.cn", "example.com.cn"},  // .com.cn wins over .cn
        {"shop.example.cn", "example.cn"},
        {"cdn.service.games", "service.games"},     // the services' own ending
        {"127.0.0.1:18080", ""},                    // a port ends the host
        {"example.com:8443", ""},
        {"localhost", ""},
        {"example.unknown", ""},
        {"", ""},
    };
    for (auto& c : cases) EXPECT_EQ(EncryUtil::GetTopDomainName(c.address), c.top) << c.address;
}

TEST(EncryUtil, AddressesOfOneDomainShareAKey) {
    EXPECT_EQ(EncryUtil::GetPPPP("https://a.example.com/x"), EncryUtil::GetPPPP("http://www.example.com"));
    EXPECT_EQ(EncryUtil::GetPPPP("https://a.example.com/x"), platform::Crypto::Md5Hex("example.com").substr(0, 16));
    EXPECT_EQ(EncryUtil::GetVVVV("example.com"), platform::Crypto::Md5Hex("example.com").substr(16));
}

TEST(EncryUtil, EdgesOfTheCipher) {
    EXPECT_FALSE(EncryUtil::AesEncrypt("", "d41d8cd98f00b204", "e9b72f887ec8714e"));
    // The Base64 type is not symmetric: encrypting answers an empty text, decrypting hands the
    // input back.
    EXPECT_EQ(EncryUtil::EncryData("x", "a.com", EncryUtil::EntryType::Base64), "");
    EXPECT_EQ(EncryUtil::DecrypData("x", "a.com", EncryUtil::EntryType::Base64), "x");
    EXPECT_THROW(EncryUtil::AesEncrypt("x", "short", "short"), std::runtime_error);
}

TEST(EncryUtil, UndecryptableTextIsLoggedAndReturnedUnchanged) {
    // Three ways to fail: characters outside the Base64 alphabet, three decoded bytes where a
    // 16-byte block is needed, and a well-formed cipher text made under another domain's key.
    for (const char* bad : {"not base64!", "QUJD", "7efmwmyf00+47q5UPeugDnQXYbXcr12TAMz61u5gj+k="}) {
        platform::LogCapture capture;
        EXPECT_EQ(EncryUtil::DecrypData(bad, "https://other.example.com", EncryUtil::EntryType::AES), bad);
        EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "解密失败：")) << bad;
    }
}

TEST(EncryUtil, EmptyAddressMeansTheConfiguredServer) {
    auto config = std::make_shared<sdk::QueltConfig>();
    config->serverUrl = "https://api.example.com";
    config->debug = false;
    sdk::QueltConfig::SetInstance(config);
    // The empty address falls back to the configured server, whose top domain is example.com, so
    // the explicit address below yields the same key.
    std::string cipher = EncryUtil::EncryData("hello", "", EncryUtil::EntryType::AES);
    EXPECT_EQ(EncryUtil::DecrypData(cipher, "https://example.com", EncryUtil::EntryType::AES), "hello");
    sdk::QueltConfig::SetInstance(nullptr);
}
