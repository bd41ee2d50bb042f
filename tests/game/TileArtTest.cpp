// The game's tile and prop art: every kind told apart at a glance.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/board/TileArt.h"
#include "platform/core/Log.h"
#include "platform/render/Fonts.h"
#include "platform/render/SpriteLibrary.h"

namespace game {
namespace {

using platform::LogCapture;
using platform::render::Color;
using platform::render::Fonts;
using platform::render::Image;
using platform::render::Size;
using platform::render::SpriteLibrary;

// The library is built on the fonts, so fonts must stay declared before it; both exist by the time
// the constructor body registers the art.
class TileArtTest : public ::testing::Test {
protected:
    TileArtTest() { RegisterTileArt(library); }
    Fonts fonts;
    SpriteLibrary library{fonts};
};

// The mean colour of the tile face's centre (the kind's badge).
Color BadgeColour(const Image& tile) {
    // Averages the pixels from 10 to 85 in both directions, leaving out the white symbol and the
    // cream face so that mainly the badge counts.
    long r = 0, g = 0, b = 0, n = 0;
    for (int y = 10; y < 86; ++y)
        for (int x = 10; x < 86; ++x) {
            Color c = tile.Pixel(x, y);
            if (c.r > 240 && c.g > 240 && c.b > 240) continue;  // the white symbol
            // Near (250, 240, 215), with a margin per channel: (245, 230, 200) is skipped, while
            // (200, 60, 60) is counted.
            if (std::abs(c.r - 250) < 20 && std::abs(c.g - 240) < 25 && std::abs(c.b - 215) < 30) continue;  // face
            r += c.r, g += c.g, b += c.b, ++n;
        }
    // With each pixel skipped there is nothing to average, and the division below would be by
    // zero.
    if (n == 0) return Color::Transparent();
    return {static_cast<std::uint8_t>(r / n), static_cast<std::uint8_t>(g / n), static_cast<std::uint8_t>(b / n), 255};
}

TEST_F(TileArtTest, EveryTileKindResolvesWithItsOwnColourAndSymbol) {
    ASSERT_TRUE(fonts.Available()) << "DejaVu Sans is missing";
    LogCapture log;
    std::set<std::string> symbols;
    // The pixels as text: GCC 12 at -O3 misreads comparing byte vectors as an overread.
    std::set<std::string> faces;
    auto pixels = [](const std::vector<std::uint8_t>& rgba) { return std::string(rgba.begin(), rgba.end()); };
    // The size of the first tile is the measure for all the others in the loop.
    Size first = library.SizeOf("tile/1");
    EXPECT_EQ(first, (Size{96, 106}));
    for (int kind = 1; kind <= kTileKindCount; ++kind) {
        std::string name = "tile/" + std::to_string(kind);
        ASSERT_TRUE(library.Has(name)) << name;
        TileFace face = TileFaceOf(kind);
        // The symbol must really be in the font, or the tile would show a box.
        char32_t cp = 0;
        auto s = face.symbol;
        // Puts a three-byte UTF-8 sequence together: E2 99 A5 gives 0x2000 | 0x640 | 0x25 =
        // U+2665. It holds only for symbols of exactly three bytes, U+0800 to U+FFFF, so a symbol
        // outside that range needs another decoding here.
        cp = (static_cast<unsigned char>(s[0]) & 0x0F) << 12 | (static_cast<unsigned char>(s[1]) & 0x3F) << 6 |
             (static_cast<unsigned char>(s[2]) & 0x3F);
        EXPECT_TRUE(fonts.HasGlyph(cp, true)) << name << " symbol U+" << std::hex << static_cast<int>(cp);
        // Sets drop duplicates, so the size checks after the loop fail as soon as two kinds share
        // a symbol or a picture.
        symbols.insert(std::string(face.symbol));
        const Image& tile = library.Resolve(name);
        EXPECT_EQ(tile.GetSize(), first) << name;
        faces.insert(pixels(tile.rgba));
        // The badge shows the kind's colour.
        Color badge = BadgeColour(tile);
        // The margin of 30 per channel allows for blended pixels at the edges, which pass both
        // filters and shift the mean a little.
        EXPECT_NEAR(badge.r, face.color.r, 30) << name;
        EXPECT_NEAR(badge.g, face.color.g, 30) << name;
        EXPECT_NEAR(badge.b, face.color.b, 30) << name;
    }
    EXPECT_EQ(symbols.size(), static_cast<std::size_t>(kTileKindCount));
    // Colours: no two kinds closer than a clear step.
    for (int a = 1; a <= kTileKindCount; ++a)
        for (int b = a + 1; b <= kTileKindCount; ++b) {
            Color ca = TileFaceOf(a).color, cb = TileFaceOf(b).color;
            // The sum of the channel differences: (200, 60, 60) against (220, 70, 70) gives 20 +
            // 10 + 10 = 40, which just passes.
            int d = std::abs(ca.r - cb.r) + std::abs(ca.g - cb.g) + std::abs(ca.b - cb.b);
            EXPECT_GE(d, 40) << "kinds " << a << " and " << b << " look alike";
        }
    EXPECT_TRUE(library.Has("tile/30"));
    EXPECT_TRUE(library.Has("tile/31"));
    // Each of the two special tiles answers to a number and to a name, and both must give the same
    // picture.
    EXPECT_EQ(pixels(library.Resolve("tile/cash").rgba), pixels(library.Resolve("tile/30").rgba));
    EXPECT_EQ(pixels(library.Resolve("tile/chest").rgba), pixels(library.Resolve("tile/31").rgba));
    faces.insert(pixels(library.Resolve("tile/cash").rgba));
    faces.insert(pixels(library.Resolve("tile/chest").rgba));
    // The two extra faces raise the count by two only if they differ from each other and from
    // every kind.
    EXPECT_EQ(faces.size(), static_cast<std::size_t>(kTileKindCount + 2));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(TileArtTest, NamesOutsideTheKindsAreUnknownAndTheIconsResolve) {
    // Near misses: just outside both ends of the numbers, a sign, a trailing letter, and no number
    // at all.
    for (const char* name : {"tile/0", "tile/32", "tile/-1", "tile/1x", "tile/"})
        EXPECT_FALSE(library.Has(name)) << name;
    LogCapture log;
    for (const char* name : {"ui/cash", "ui/chest", "ui/prop_back", "ui/prop_remove", "ui/prop_shuffle"}) {
        const Image& image = library.Resolve(name);
        int inked = 0;
        // Starts at 3 and steps by 4 to read only the alpha bytes of the RGBA data. More than a
        // tenth of the pixels must be over half opaque: for a 64 by 64 icon, more than 409.
        for (std::size_t i = 3; i < image.rgba.size(); i += 4) inked += image.rgba[i] > 128;
        EXPECT_GT(inked, image.width * image.height / 10) << name << " is nearly blank";
    }
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace game
