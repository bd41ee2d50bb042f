/*
 * Checks how SpriteLibrary turns names into images, through its built-in families and through
 * generators registered for a name or a prefix, and what it gives when neither fits. The fixture
 * builds a new library for each test, so registrations, cached images and names already reported
 * do not carry over. Tests that count log lines rely on that.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/core/Log.h"
#include "platform/render/Fonts.h"
#include "platform/render/SpriteLibrary.h"

namespace platform::render {
namespace {

class SpriteLibraryTest : public ::testing::Test {
protected:
    // Must stay above library, which is built from it: members are initialised in the order of
    // their declaration and destroyed in reverse.
    Fonts fonts;
    SpriteLibrary library{fonts};
};

TEST_F(SpriteLibraryTest, NamesOutsideTheFamiliesAreUnknown) {
    // A known prefix is not enough: after bg/ a word or a negative number is refused, while 0 and
    // 17 pass below.
    for (const char* name : {"tile/1", "bg/x", "bg/-2", "ui/nothing", ""})
        EXPECT_FALSE(library.Has(name)) << name;
    EXPECT_TRUE(library.Has("bg/0"));
    EXPECT_TRUE(library.Has("bg/17"));
    EXPECT_TRUE(library.Has("glyph/\u2605"));
    EXPECT_TRUE(library.Has("glyph/A"));
}

TEST_F(SpriteLibraryTest, UiShapesResolve) {
    LogCapture log;
    for (const char* name : {"ui/white", "ui/panel", "ui/button", "ui/circle", "ui/ring", "ui/bar", "ui/bar_frame",
                             "ui/slot", "ui/tray", "ui/toggle_on", "ui/toggle_off", "ui/wheel", "ui/coin", "ui/close",
                             "ui/check", "ui/star", "ui/gear", "ui/finger", "ui/arrow"}) {
        const Image& image = library.Resolve(name);
        EXPECT_FALSE(image.Empty()) << name;
        int inked = 0;
        // Starts at byte 3 and steps by 4, so it reads the alpha values alone. More than a tenth
        // of the pixels must be over half opaque.
        for (std::size_t i = 3; i < image.rgba.size(); i += 4) inked += image.rgba[i] > 128;
        EXPECT_GT(inked, image.width * image.height / 10) << name << " is nearly blank";
    }
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SpriteLibraryTest, UnknownNameGivesMagentaPlaceholderAndOneErrorPerName) {
    LogCapture log;
    const Image& a = library.Resolve("ui/missing");
    library.Resolve("ui/missing");
    // Asking for the size counts as the same name, so it adds no second error.
    library.SizeOf("ui/missing");
    EXPECT_EQ(a.Pixel(3, 10), SpriteLibrary::kPlaceholderColor);
    library.Resolve("ui/also_missing");
    auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].level, LogLevel::Error);
    EXPECT_NE(lines[0].text.find("\"ui/missing\""), std::string::npos);
    EXPECT_NE(lines[1].text.find("\"ui/also_missing\""), std::string::npos);
}

TEST_F(SpriteLibraryTest, HasDoesNotLogAndALaterResolveStillReportsOnce) {
    LogCapture log;
    EXPECT_FALSE(library.Has("ui/ghost"));
    EXPECT_TRUE(log.Lines().empty());
    // The silent Has must not use up the single report that this name is due.
    library.Resolve("ui/ghost");
    library.Resolve("ui/ghost");
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(SpriteLibraryTest, RegisteredGeneratorsResolveByNameThenLongestPrefix) {
    // Makes generators whose red value serves as a mark, so the tests can tell which one answered.
    auto solid = [](Color c) {
        return [c](std::string_view, Fonts&) { return std::optional<Image>(Image(2, 2, c)); };
    };
    library.RegisterPrefix("fx/", solid({1, 0, 0, 255}));
    library.RegisterPrefix("fx/big/", solid({2, 0, 0, 255}));
    library.Register("fx/big/one", solid({3, 0, 0, 255}));
    EXPECT_EQ(library.Resolve("fx/x").Pixel(0, 0).r, 1);
    // Both prefixes match this name, and the longer one wins although it was registered later.
    EXPECT_EQ(library.Resolve("fx/big/x").Pixel(0, 0).r, 2);
    EXPECT_EQ(library.Resolve("fx/big/one").Pixel(0, 0).r, 3);

    // A name reported missing is made once a generator for it arrives.
    LogCapture log;
    EXPECT_EQ(library.Resolve("late/one").Pixel(3, 10), SpriteLibrary::kPlaceholderColor);
    std::uint64_t before = library.Revision();
    library.RegisterPrefix("late/", solid({9, 0, 0, 255}));
    EXPECT_GT(library.Revision(), before);
    // The placeholder given out earlier must not stick once a prefix covers the name.
    EXPECT_EQ(library.Resolve("late/one").Pixel(0, 0).r, 9);
    // Registering again replaces what was cached.
    library.Register("fx/big/one", solid({4, 0, 0, 255}));
    EXPECT_EQ(library.Resolve("fx/big/one").Pixel(0, 0).r, 4);
}

TEST_F(SpriteLibraryTest, MetricsComeWithTheNameOrItsPrefixAndBadOnesAreRefused) {
    auto solid = [](std::string_view, Fonts&) { return std::optional<Image>(Image(30, 30, Color::White())); };
    library.RegisterPrefix("frame/", solid, {10, 10, 10, 10, 2});
    library.Register("frame/thin", solid, {1, 2, 3, 4});
    EXPECT_EQ(library.MetricsOf("frame/any"), (SpriteMetrics{10, 10, 10, 10, 2}));
    // Four values were given for this name; the fifth falls back to 1 and is not taken from the
    // prefix, which has 2.
    EXPECT_EQ(library.MetricsOf("frame/thin"), (SpriteMetrics{1, 2, 3, 4, 1}));
    EXPECT_EQ(library.MetricsOf("elsewhere"), SpriteMetrics{});
    EXPECT_TRUE(library.MetricsOf("ui/panel").HasBorder());
    LogCapture log;
    library.Register("frame/bad", solid, {-1, 0, 0, 0});
    library.Register("frame/flat", solid, {0, 0, 0, 0, 0});
    // Refused metrics leave the name with the defaults, not with the 10-pixel borders of the
    // frame/ prefix.
    EXPECT_EQ(library.MetricsOf("frame/bad"), SpriteMetrics{});
    EXPECT_EQ(library.MetricsOf("frame/flat"), SpriteMetrics{});
    EXPECT_EQ(log.Lines().size(), 2u);
}

}  // namespace
}  // namespace platform::render
