#include <gtest/gtest.h>

#include <regex>

#include "platform/core/Log.h"
#include "platform/services/Crypto.h"
#include "sdk/crypto/StringCategory.h"
#include "sdk/crypto/Utils.h"

using sdk::StringCategory;
using sdk::Utils;

TEST(StringCategory, DecompressUnpacksBase64GzipAndReportsBadInput) {
    std::string json = "{\"moduleConfigs\":[{\"name\":\"gameCommon\",\"extraJson\":{\"a\":\"é\"}}]}";
    std::string packed = platform::Crypto::Base64Encode(platform::Crypto::GzipCompress(json));
    EXPECT_EQ(StringCategory::Decompress(packed, true), json);
    EXPECT_THROW(StringCategory::Decompress("not base64!", true), std::runtime_error);
    EXPECT_THROW(StringCategory::Decompress(platform::Crypto::Base64Encode("plain bytes"), true), std::runtime_error);
    platform::LogCapture capture;
    EXPECT_FALSE(StringCategory::TryDecompress("%%%"));
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "not Base64"));
}

TEST(StringCategory, HashesAndUrlSafeBase64) {
    EXPECT_EQ(StringCategory::MD5(""), "");
    EXPECT_EQ(Utils::MD5String(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(StringCategory::MD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(StringCategory::URLSafe("+/8="), "-_8");
    EXPECT_EQ(StringCategory::URLSafe("Zg=="), "Zg");
    EXPECT_THROW(StringCategory::URLSafe("not base64"), std::invalid_argument);
}

TEST(StringCategory, Checks) {
    EXPECT_TRUE(StringCategory::IsBase64String(" Zm9v "));
    EXPECT_FALSE(StringCategory::IsBase64String("Zm9"));
    EXPECT_FALSE(StringCategory::IsBase64String(""));
    EXPECT_FALSE(StringCategory::IsBase64String("Zm9v!!!!"));
    EXPECT_TRUE(StringCategory::IsBase64String("Zm8="));
    EXPECT_TRUE(StringCategory::IsBase64String("Zg=="));
    EXPECT_FALSE(StringCategory::IsBase64String("Z==="));
    EXPECT_FALSE(StringCategory::IsBase64String("Zm=v"));
    // Answers that carry the module document run to tens of kilobytes.
    EXPECT_TRUE(StringCategory::IsBase64String(std::string(400000, 'A')));
    EXPECT_FALSE(StringCategory::IsBase64String(std::string(399999, 'A') + "!"));
    for (const char* good : {"player.one+x@mail.example.com", "a_b%c-d@x-y.io", "A@B.CO"})
        EXPECT_TRUE(StringCategory::IsEmail(good)) << good;
    for (const char* bad : {"player@", "no at sign.com", "@mail.com", "a@b", "a@b.c", "a@b.c0m", "a@.com", "a@b..com",
                            "a b@c.com", "a@b@c.com", "a@b_c.com", ""})
        EXPECT_FALSE(StringCategory::IsEmail(bad)) << bad;
    // Linear in the text and bounded: a long input neither overflows the stack nor passes.
    EXPECT_FALSE(StringCategory::IsEmail(std::string(100000, 'a') + "@mail.com"));
    EXPECT_FALSE(StringCategory::IsEmail("a@" + std::string(100000, 'b') + ".com"));
    EXPECT_TRUE(StringCategory::IsEmail(std::string(StringCategory::kMaxEmailLength - 9, 'a') + "@mail.com"));
    EXPECT_FALSE(StringCategory::IsEmail(std::string(StringCategory::kMaxEmailLength - 8, 'a') + "@mail.com"));
    EXPECT_EQ(StringCategory::SplitToIntArray("1,-2,30", ','), (std::vector<int>{1, -2, 30}));
    EXPECT_THROW(StringCategory::SplitToIntArray("1,x", ','), std::invalid_argument);
    EXPECT_TRUE(StringCategory::ContainsIgnoreCase("Hello World", "WORLD"));
    EXPECT_FALSE(StringCategory::ContainsIgnoreCase("Hello", "bye"));
    EXPECT_EQ(StringCategory::ToValidUtf8("ok\xff"), "ok\xEF\xBF\xBD");
}

TEST(Utils, NumberTexts) {
    struct Case {
        const char* in;
        const char* out;
    } units[] = {{"999", "999"}, {"12.345", "12.34"}, {"12.00", "12"}, {"1234", "1.23K"}, {"1000", "1K"},
                 {"1234567", "1.23M"}, {"1234567890", "1.23B"}, {"1234,5", "1,23K"}, {"1.5E+3", "1.5K"}};
    for (auto& c : units) EXPECT_EQ(Utils::NumberToUnit(std::string_view(c.in)), c.out) << c.in;
    EXPECT_EQ(Utils::GetRealNum("1.5E+3"), "1500");
    EXPECT_EQ(Utils::GetRealNum("1.2345E+2"), "12345");
    EXPECT_EQ(Utils::GetRealNum("12.5"), "12.5");
    EXPECT_EQ(Utils::NumberTrimTemp("10.000"), "10");
    EXPECT_EQ(Utils::NumberTrimTemp("1000"), "1000");
    EXPECT_EQ(Utils::NumberTrim("5.00"), "5");
    EXPECT_EQ(Utils::NumberTrim("5.10"), "5.10");
    EXPECT_EQ(Utils::CombineFloatTemp("3,14159", 2), "3,14");
    EXPECT_EQ(Utils::ConvertToKMG(999.456, 2), "999.46");
    EXPECT_EQ(Utils::ConvertToKMG(1999, 2), "1.99K");
    EXPECT_EQ(Utils::ConvertToKMG(-2500000, 2), "-2.5M");
    EXPECT_EQ(Utils::Decimal2(1.239), 1.23);
    EXPECT_EQ(Utils::largest(1.01f), 2);
}

TEST(Utils, IdsAndEncodings) {
    std::regex guid("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$");
    std::string a = Utils::getuuId(), b = Utils::getuuId();
    EXPECT_TRUE(std::regex_match(a, guid)) << a;
    EXPECT_NE(a, b);
    EXPECT_EQ(Utils::getRandomString(0).size(), 1u);
    EXPECT_EQ(Utils::getRandomString(12).size(), 12u);
    EXPECT_EQ(Utils::UrlEncode(std::string_view("a b&c=d/é!")), "a+b%26c%3Dd%2F%C3%A9!");
    EXPECT_FALSE(Utils::UrlEncode(std::optional<std::string>{}));
    EXPECT_EQ(Utils::ToMilliseconds(sdk::DateTime::FromParts(1970, 1, 1, 0, 0, 1)), 1000);
    EXPECT_EQ(Utils::ToSqlType<std::string>(), "TEXT");
    EXPECT_EQ(Utils::ToSqlType<long>(), "INTEGER");
    EXPECT_EQ(Utils::ToSqlType<double>(), "REAL");
}
