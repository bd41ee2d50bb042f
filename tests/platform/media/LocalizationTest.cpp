/*
 * Loads small JSON tables and checks lookup, refusal of bad tables, placeholder formatting and the
 * shared instance. A failed load leaves both the table and its language as they were, and a failed
 * lookup yields the key itself. Log captures are opened after the good load, so they count just
 * the lines of the failures.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/media/Localization.h"

namespace platform::media {
namespace {

TEST(LocalizationTest, MissingTermYieldsItsKeyAndWarnsOncePerKey) {
    Localization table;
    ASSERT_TRUE(table.LoadJson(R"({"a": "Apple", "n": 5, "b": "Banana"})", "xx"));
    LogCapture log;
    EXPECT_EQ(table.Get("a"), "Apple");
    EXPECT_EQ(table.Get("Script/None"), "Script/None");
    EXPECT_EQ(table.Get("Script/None"), "Script/None");
    EXPECT_EQ(table.Get("n"), "n");  // a number is not text: skipped at load
    // Three failed lookups give two lines: one for Script/None, asked for twice, and one for n.
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"Script/None\""));
}

TEST(LocalizationTest, BadTableKeepsTheOneLoaded) {
    Localization table;
    ASSERT_TRUE(table.LoadJson(R"({"a": "Apple"})", "en"));
    LogCapture log;
    EXPECT_FALSE(table.LoadJson("{not json", "de"));
    EXPECT_FALSE(table.LoadJson(R"(["a"])", "de"));
    EXPECT_FALSE(table.LoadFile("/nonexistent/xx.json", "de"));
    EXPECT_FALSE(table.SetLanguage("../../etc/passwd"));
    EXPECT_FALSE(table.SetLanguage(""));
    EXPECT_EQ(table.Language(), "en");
    EXPECT_EQ(table.Get("a"), "Apple");
    // Five refused calls, three loads and two language switches, log one line each.
    EXPECT_EQ(log.Lines().size(), 5u);
}

TEST(LocalizationTest, FormatPutsArgumentsIn) {
    struct Case {
        const char* pattern;
        std::vector<std::string> args;
        const char* expected;
    };
    // Arguments are numbered from 0, so {1}{0} with a and b gives ba.
    const Case cases[] = {
        {"Combo x{0}", {"3"}, "Combo x3"},
        {"{1}{0}", {"a", "b"}, "ba"},
        {"{0} and {0}", {"x"}, "x and x"},
        {"{2}", {"a"}, "{2}"},            // no such argument: left as written
        {"{{0}} {0}", {"x"}, "{0} x"},    // doubled braces are literal
        {"{0:F2}|{0,5}", {"7"}, "7|7"},   // format and width parts are not applied
        {"{x} {} {", {"a"}, "{x} {} {"},
        {"", {}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Localization::FormatText(c.pattern, c.args), c.expected) << c.pattern;

    Localization table;
    table.LoadJson(R"({"t": "{0} won {1}{2} in {3} s"})", "en");
    EXPECT_EQ(table.Format("t", "ann", std::string("R$"), 1.5, 90), "ann won R$1.5 in 90 s");
    // Widened to double and printed in full, 0.1f would read 0.10000000149011612, so a float must
    // be written with a float's precision.
    EXPECT_EQ(Localization::ToText(0.1f), "0.1");
    EXPECT_EQ(Localization::ToText(1234.5), "1234.5");
}

TEST(LocalizationTest, SharedTableIsTheEnglishAsset) {
    EXPECT_EQ(Localization::Shared().Language(), "en");
    EXPECT_TRUE(Localization::Shared().Has("Script/Combo"));
}

}  // namespace
}  // namespace platform::media
