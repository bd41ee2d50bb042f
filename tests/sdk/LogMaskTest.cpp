/*
 * Checks that log lines lose their secrets before they are written. Json walks a JSON text and
 * masks the values of sensitive members, also in query texts and in JSON texts held inside
 * strings; what does not parse is still searched as a query text. Text replaces personal values
 * registered earlier with AddPersonalValue, and Json applies these too. The registered values are
 * shared state, so a test that adds some resets them.
 */
#include "sdk/http/LogMask.h"

#include <gtest/gtest.h>

#include <string>

#include "sdk/config/QueltConfig.h"

using sdk::LogMask;

TEST(LogMask, SensitiveValuesAreMaskedAtAnyDepthAndInsideQueryTexts) {
    const std::string mask = sdk::QueltConfig::kSecretMask;
    struct Case {
        const char* in;
        std::string out;
    };
    // Names match whole and in any letter case: FBTOKEN is masked with its spelling kept, while
    // notfbToken is left alone. An empty value, as in a closing fbToken=, gets no mask.
    const Case cases[] = {
        {R"({"assToken":"abc","uk":"u1"})", R"({"assToken":")" + mask + R"(","uk":"u1"})"},
        {R"({"data":[{"fbToken":"t"}]})", R"({"data":[{"fbToken":")" + mask + R"("}]})"},
        // `Get` copies every member into `method` as a query text.
        {R"({"method":"/fbrefresh?fbToken=secret&fbappID=7","random":"1"})",
         R"({"method":"/fbrefresh?fbToken=)" + mask + R"(&fbappID=7","random":"1"})"},
        {R"({"method":"/x?a=1&FBTOKEN=s"})", R"({"method":"/x?a=1&FBTOKEN=)" + mask + R"("})"},
        {R"({"method":"/x?notfbToken=s&fbToken="})", R"({"method":"/x?notfbToken=s&fbToken="})"},
        {"not json, fbToken=secret&x=1", "not json, fbToken=" + mask + "&x=1"},
    };
    for (const Case& c : cases) EXPECT_EQ(LogMask::Json(c.in), c.out) << c.in;
}

TEST(LogMask, TextNestedPastTheLimitIsSummedUpNotWalked) {
    // 100000 open brackets would exhaust the stack of a recursive walk. The input is over 200000
    // characters long, yet the resulting line must stay under 200 and must not quote the secret.
    const std::string deep = R"({"fbToken":"secret","x":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    const std::string line = LogMask::Json(deep);
    EXPECT_EQ(line.find("secret"), std::string::npos);
    EXPECT_NE(line.find("nested deeper than"), std::string::npos);
    EXPECT_LT(line.size(), 200u);
}

TEST(LogMask, AJsonTextInsideAStringIsMaskedInsideToo) {
    const std::string mask = sdk::QueltConfig::kSecretMask;
    EXPECT_EQ(LogMask::Json(R"({"event_info":"{\"fbToken\":\"t\",\"n\":1}"})"),
              R"({"event_info":"{\"fbToken\":\")" + mask + R"(\",\"n\":1}"})");
    // Starts like JSON but does not parse, so the inner text is handled as a query text instead.
    EXPECT_EQ(LogMask::Json(R"({"s":"{not json, fbToken=x"})"), R"({"s":"{not json, fbToken=)" + mask + R"("})");
    // Nothing to mask: the nested text stays as it was written.
    EXPECT_EQ(LogMask::Json(R"({"event_info":"{\n  \"level\": \"2\"\n}"})"), R"({"event_info":"{\n  \"level\": \"2\"\n}"})");
}

TEST(LogMask, APersonalValueIsMaskedWhereverALineCarriesIt) {
    LogMask::ResetPersonalValues();
    const std::string mask = sdk::QueltConfig::kSecretMask;
    LogMask::AddPersonalValue("zq7payee@example.com");
    LogMask::AddPersonalValue("a\"b\\c");  // masked in its JSON-escaped form too
    LogMask::AddPersonalValue("abc");      // too short to be taken
    EXPECT_EQ(LogMask::Text("paid zq7payee@example.com, abc"), "paid " + mask + ", abc");
    // The second value is escaped twice here, once for the inner JSON text and once for the string
    // around it, so the quote in it arrives behind three backslashes.
    const std::string nested = R"({"event_info":"{\"result\":\"zq7payee@example.com\",\"r2\":\"a\\\"b\\\\c\"}"})";
    const std::string line = LogMask::Json(nested);
    EXPECT_EQ(line.find("zq7payee"), std::string::npos) << line;
    // Looks for that doubly escaped form; a search for the value as registered would miss it and
    // pass wrongly.
    EXPECT_EQ(line.find("a\\\\\\\"b"), std::string::npos) << line;
    EXPECT_NE(line.find(mask), std::string::npos) << line;
    LogMask::ResetPersonalValues();
    EXPECT_EQ(LogMask::Text("zq7payee@example.com"), "zq7payee@example.com");
}
