/*
 * Pins the results of the text helpers in StringCategory and Utils, from compression, hashing and
 * Base64 to number shortening, ids and URL encoding. Bad input is answered in different ways, by
 * an exception, an empty result or the input unchanged, and the tests fix which helper uses which.
 * The tests share no fixture. Only the last one builds an engine; it also changes the global
 * screen size and puts it back at its end.
 */
#include <gtest/gtest.h>

#include <regex>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/scene/Screen.h"
#include "platform/ui/RectTransform.h"
#include "platform/services/Crypto.h"
#include "sdk/crypto/StringCategory.h"
#include "sdk/crypto/Utils.h"
#include "tests/support/PrintLogOn.h"

using sdk::StringCategory;
using sdk::Utils;

// The input is built in the order Decompress undoes: gzip inside, Base64 outside. The é checks
// that bytes beyond ASCII survive.
TEST(StringCategory, DecompressUnpacksBase64GzipAndReportsBadInput) {
    std::string json = "{\"moduleConfigs\":[{\"name\":\"gameCommon\",\"extraJson\":{\"a\":\"é\"}}]}";
    std::string packed = platform::Crypto::Base64Encode(platform::Crypto::GzipCompress(json));
    EXPECT_EQ(StringCategory::Decompress(packed, true), json);
    EXPECT_THROW(StringCategory::Decompress("not base64!", true), std::runtime_error);
    // Valid Base64 whose bytes are no gzip stream: it passes the first stage and must fail in the
    // second, with the same exception type.
    EXPECT_THROW(StringCategory::Decompress(platform::Crypto::Base64Encode("plain bytes"), true), std::runtime_error);
    testing_support::PrintLogOn printLog;
    platform::LogCapture capture;
    // The Try form takes bad input without throwing: its result tests false and an error is
    // logged. The capture must exist before the call to see that line.
    EXPECT_FALSE(StringCategory::TryDecompress("%%%"));
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "not Base64"));
}

TEST(StringCategory, HashesAndUrlSafeBase64) {
    // The two MD5 helpers differ on empty text: one returns an empty string, the other the digest
    // of zero bytes. They can't be swapped where the text may be empty.
    EXPECT_EQ(StringCategory::MD5(""), "");
    EXPECT_EQ(Utils::MD5String(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(StringCategory::MD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(StringCategory::URLSafe("+/8="), "-_8");
    EXPECT_EQ(StringCategory::URLSafe("Zg=="), "Zg");
    EXPECT_THROW(StringCategory::URLSafe("not base64"), std::invalid_argument);
}

TEST(StringCategory, Checks) {
    // Spaces around the text are ignored, but the rest must be a multiple of four characters long,
    // so Zm9 fails.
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
    // 399999 + 1 characters keep the length a multiple of four, so only the very last character
    // can give this text away.
    EXPECT_FALSE(StringCategory::IsBase64String(std::string(399999, 'A') + "!"));
    for (const char* good : {"player.one+x@mail.example.com", "a_b%c-d@x-y.io", "A@B.CO"})
        EXPECT_TRUE(StringCategory::IsEmail(good)) << good;
    for (const char* bad : {"player@", "no at sign.com", "@mail.com", "a@b", "a@b.c", "a@b.c0m", "a@.com", "a@b..com",
                            "a b@c.com", "a@b@c.com", "a@b_c.com", ""})
        EXPECT_FALSE(StringCategory::IsEmail(bad)) << bad;
    // Linear in the text and bounded: a long input neither overflows the stack nor passes.
    EXPECT_FALSE(StringCategory::IsEmail(std::string(100000, 'a') + "@mail.com"));
    EXPECT_FALSE(StringCategory::IsEmail("a@" + std::string(100000, 'b') + ".com"));
    // The suffix @mail.com has 9 characters, so this address is exactly kMaxEmailLength long and
    // passes. The next is one longer and fails.
    EXPECT_TRUE(StringCategory::IsEmail(std::string(StringCategory::kMaxEmailLength - 9, 'a') + "@mail.com"));
    EXPECT_FALSE(StringCategory::IsEmail(std::string(StringCategory::kMaxEmailLength - 8, 'a') + "@mail.com"));
    EXPECT_EQ(StringCategory::SplitToIntArray("1,-2,30", ','), (std::vector<int>{1, -2, 30}));
    EXPECT_THROW(StringCategory::SplitToIntArray("1,x", ','), std::invalid_argument);
    EXPECT_TRUE(StringCategory::ContainsIgnoreCase("Hello World", "WORLD"));
    EXPECT_FALSE(StringCategory::ContainsIgnoreCase("Hello", "bye"));
    // The byte FF can't occur in UTF-8. It is replaced by U+FFFD, which is EF BF BD in UTF-8, not
    // dropped.
    EXPECT_EQ(StringCategory::ToValidUtf8("ok\xff"), "ok\xEF\xBF\xBD");
}

TEST(Utils, NumberTexts) {
    struct Case {
        const char* in;
        const char* out;
    } units[] = {{"999", "999"}, {"12.345", "12.34"}, {"12.00", "12"}, {"1234", "1.23K"}, {"1000", "1K"},
                 {"1234567", "1.23M"}, {"1234567890", "1.23B"}, {"1234,5", "1,23K"}, {"1.5E+3", "1.5K"}};
    // Digits past the second decimal are cut, not rounded: 12.345 gives 12.34. A comma stays the
    // decimal sign, so 1234,5 gives 1,23K.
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
    // With a unit the value is cut, 1.999K to 1.99K, while 999.456, too small for a unit, is
    // rounded to 999.46.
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
    // A length of zero still yields one character.
    EXPECT_EQ(Utils::getRandomString(0).size(), 1u);
    EXPECT_EQ(Utils::getRandomString(12).size(), 12u);
    EXPECT_EQ(Utils::UrlEncode(std::string_view("a b&c=d/é!")), "a+b%26c%3Dd%2F%C3%A9!");
    EXPECT_FALSE(Utils::UrlEncode(std::optional<std::string>{}));
    EXPECT_EQ(Utils::ToMilliseconds(sdk::DateTime::FromParts(1970, 1, 1, 0, 0, 1)), 1000);
    EXPECT_EQ(Utils::ToSqlType<std::string>(), "TEXT");
    EXPECT_EQ(Utils::ToSqlType<long>(), "INTEGER");
    EXPECT_EQ(Utils::ToSqlType<double>(), "REAL");
}

// Unicode here means UTF-16 with the low byte first: á (U+00E1) is E1 00, and the pair D83D DE00
// is stored as 3D D8 00 DE. ASCII puts one question mark per character it can't hold, not one per
// UTF-8 byte. The explicit lengths 6 and 4 are needed because those expected strings contain zero
// bytes.
TEST(Utils, Base64OfTheTextInAnEncodingOrTheTextWhenItIsNotText) {
    struct Case {
        std::string source;
        Utils::Encoding encoding;
        std::string bytes;  // what the Base64 must decode to
    } cases[] = {
        {"Olá", Utils::Encoding::UTF8, "Ol\xC3\xA1"},
        {"Olá", Utils::Encoding::Unicode, std::string("O\0l\0\xE1\0", 6)},
        {"\xF0\x9F\x98\x80", Utils::Encoding::Unicode, std::string("\x3D\xD8\x00\xDE", 4)},  // a surrogate pair
        {"Olá", Utils::Encoding::ASCII, "Ol?"},
        {"", Utils::Encoding::Unicode, ""},
    };
    for (auto& c : cases) {
        auto decoded = platform::Crypto::Base64Decode(Utils::Base64Encode(c.source, c.encoding));
        ASSERT_TRUE(decoded) << c.source;
        EXPECT_EQ(*decoded, c.bytes) << c.source;
    }
    EXPECT_EQ(Utils::Base64Encode("abc"), Utils::Base64Encode("abc", Utils::Encoding::UTF8));
    // Broken UTF-8 of four kinds: a cut-off sequence, an overlong form, an encoded surrogate and a
    // byte that never occurs. The text comes back as it went in, not as Base64.
    for (const char* broken : {"\xC3", "\xC0\xAF", "\xED\xA0\x80", "a\xFF"})
        EXPECT_EQ(Utils::Base64Encode(broken, Utils::Encoding::Unicode), broken);
}

TEST(Utils, UrlEncodingOfAByteRange) {
    auto bytes = [](std::string_view text) { return std::make_shared<std::vector<std::uint8_t>>(text.begin(), text.end()); };
    auto text = [](const Utils::Bytes& b) { return std::string(b->begin(), b->end()); };

    // Nothing to encode: the array itself, a copy when asked, the part when only a part.
    auto plain = bytes("safe-text_1.(ok)*!");
    // Comparing the shared pointers checks identity, not content: the caller gets its own array
    // back, so later changes to it show in the result.
    EXPECT_EQ(Utils::UrlEncode(plain, 0, static_cast<int>(plain->size())), plain);
    auto copy = Utils::UrlEncode(plain, 0, static_cast<int>(plain->size()), true);
    EXPECT_NE(copy, plain);
    EXPECT_EQ(*copy, *plain);
    EXPECT_EQ(text(Utils::UrlEncode(plain, 5, 4)), "text");

    auto mixed = bytes("a b&c=d/\xC3\xA9");
    EXPECT_EQ(text(Utils::UrlEncode(mixed, 0, static_cast<int>(mixed->size()))), "a+b%26c%3Dd%2F%C3%A9");
    // Offset and count are in source bytes: 3 bytes from offset 2 are b&c, which grow to five.
    EXPECT_EQ(text(Utils::UrlEncode(mixed, 2, 3)), "b%26c");

    // The parameter check: a missing array with nothing to read is no answer; anything
    // else that would read outside the array is refused.
    EXPECT_FALSE(Utils::ValidateUrlEncodingParameters(nullptr, 0, 0));
    EXPECT_EQ(Utils::UrlEncode(nullptr, 0, 0), nullptr);
    EXPECT_TRUE(Utils::ValidateUrlEncodingParameters(mixed, 0, 0));
    struct Bad {
        Utils::Bytes bytes;
        int offset, count;
    } bad[] = {{nullptr, 0, 3}, {mixed, -1, 2}, {mixed, 0, -1}, {mixed, 4, 100}, {mixed, 12, 0}};
    // The mixed array has 10 bytes, so offset 12 is refused even with a count of 0. UrlEncode must
    // refuse the same inputs as the check.
    for (auto& b : bad) {
        EXPECT_THROW(Utils::ValidateUrlEncodingParameters(b.bytes, b.offset, b.count), std::invalid_argument)
            << b.offset << " " << b.count;
        EXPECT_THROW(Utils::UrlEncode(b.bytes, b.offset, b.count), std::invalid_argument);
    }
}

TEST(Utils, NewChildrenHaveALayoutBoxAndABoxCanBePinnedToTheScreen) {
    platform::Engine engine;
    platform::Screen::SetSize(720, 1280);
    platform::GameObject* canvas = engine.CreateObject("Canvas");
    auto& parent = platform::ui::RectTransform::Of(*canvas);
    parent.SetSizeDelta({720, 1280});

    platform::GameObject* child = Utils::AddChild(parent);
    ASSERT_NE(platform::ui::RectTransform::Find(*child), nullptr);
    EXPECT_EQ(child->parent(), canvas);
    auto& box = platform::ui::RectTransform::Of(*child);
    EXPECT_EQ(box.localPosition(), platform::Vector3::zero());
    EXPECT_EQ(box.localScale(), platform::Vector3::one());

    // A parent the screen's size: the box covers it exactly.
    box.SetSizeDelta({10, 10});
    box.SetAnchoredPosition({33, -7});
    Utils::resetRectTransform(box);
    const auto covered = box.GetWorldCorners(), screen = parent.GetWorldCorners();
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(covered[i].x, screen[i].x, 1e-3) << i;
        EXPECT_NEAR(covered[i].y, screen[i].y, 1e-3) << i;
    }

    // A larger parent: a box of the screen's size in its lower right corner.
    parent.SetSizeDelta({1000, 2000});
    Utils::resetRectTransform(box);
    // Corners run bottom-left, top-left, top-right, bottom-right, so differences between
    // neighbours give the width and height.
    const auto corners = box.GetWorldCorners(), outer = parent.GetWorldCorners();
    EXPECT_NEAR(corners[3].x, outer[3].x, 1e-3);  // bottom-right on bottom-right
    EXPECT_NEAR(corners[3].y, outer[3].y, 1e-3);
    EXPECT_NEAR(corners[2].x - corners[1].x, 720, 1e-3);
    EXPECT_NEAR(corners[1].y - corners[0].y, 1280, 1e-3);
    platform::Screen::SetSize(platform::Screen::kDefaultWidth, platform::Screen::kDefaultHeight);
}
