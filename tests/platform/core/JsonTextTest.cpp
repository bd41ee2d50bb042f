/*
 * Checks the JSON helpers that measure nesting, parse with a depth limit and convert numbers to
 * int. The depth count is tested on raw text, and the parser at its limit and far past it. The
 * integer conversion runs on values parsed by nlohmann directly, so that test does not depend on
 * the limited parser.
 */
#include "platform/core/JsonText.h"

#include <gtest/gtest.h>

#include <string>

using platform::JsonNestingDepth;
using platform::kMaxJsonDepth;

namespace {
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }
}  // namespace

TEST(JsonText, NestingDepthCountsBracketsOutsideStrings) {
    struct Case {
        const char* text;
        int depth;
    };
    const Case cases[] = {
        {"", 0},
        {"1", 0},
        {"{}", 1},
        {R"({"a": [1, {"b": []}]})", 4},
        {R"(["[[[[", "\"[[", "\\"])", 1},  // brackets inside strings, escaped quotes
        {"[][][]", 1},
        {"]]]][", 1},  // stray closers never count below zero
    };
    for (const Case& c : cases) EXPECT_EQ(JsonNestingDepth(c.text), c.depth) << c.text;
}

TEST(JsonText, ParseRefusesTextNestedPastTheLimit) {
    // Exactly the limit passes and one level more is refused, so the limit itself is an allowed
    // depth.
    EXPECT_FALSE(platform::ParseJson(Nested(kMaxJsonDepth)).is_discarded());
    EXPECT_TRUE(platform::ParseJson(Nested(kMaxJsonDepth + 1)).is_discarded());
    // Far past it: refused without walking the value (which would overflow the stack).
    EXPECT_TRUE(platform::ParseJson(Nested(100000)).is_discarded());
    EXPECT_THROW(platform::ParseJsonOrThrow(Nested(100000)), std::invalid_argument);
    EXPECT_TRUE(platform::ParseJson("{").is_discarded());
    EXPECT_EQ(platform::ParseJson<nlohmann::ordered_json>(R"({"b":1,"a":2})").dump(), R"({"b":1,"a":2})");
}

TEST(JsonText, ToIntTakesWholeNumbersInsideIntsRange) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // Whole-valued floats such as 3.0 pass, while 2147483648.0 is one above the int maximum.
    // 4294967296 is 2^32, which a plain 32-bit cast would turn into 0, so the range must be
    // checked before narrowing.
    const Case cases[] = {
        {"0", 0},           {"-7", -7},          {"2147483647", 2147483647}, {"-2147483648", -2147483648},
        {"3.0", 3},         {"3.7", std::nullopt}, {"1e12", std::nullopt},   {"4294967296", std::nullopt},
        {"-4294967296", std::nullopt}, {"18446744073709551615", std::nullopt}, {"\"3\"", std::nullopt},
        {"true", std::nullopt}, {"null", std::nullopt}, {"2147483648.0", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::JsonToInt(nlohmann::json::parse(c.text)), c.value) << c.text;
}
