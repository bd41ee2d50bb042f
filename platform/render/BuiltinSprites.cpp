/*
 * Fills a sprite library with recipes that paint its pictures in code. RegisterBuiltinSprites
 * binds fixed names to small painting routines, each with its canvas size and, for shapes that are
 * drawn sliced, the borders to keep unstretched. Two name prefixes go to MakeBackdrop and
 * MakeGlyph instead, which read the rest of the requested name and return no image when it makes
 * no picture. Within a recipe, later shapes cover earlier ones, so the order of the calls is part
 * of the drawing.
 */
#include "platform/render/BuiltinSprites.h"

#include <array>
#include <charconv>
#include <cmath>
#include <numbers>

#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpritePainter.h"

namespace platform::render {
namespace {

constexpr Color kGold{250, 200, 40, 255};
constexpr Color kGoldDark{200, 140, 20, 255};


void CoinIcon(SpritePainter& p, Vec2 c, float radius) {
    p.Circle(c, radius, kGoldDark);
    p.Circle(c, radius * 0.86f, kGold);
    p.Ring(c, radius * 0.72f, radius * 0.06f, kGoldDark);
    // No currency sign: the coins fly for whatever currency the player earns.
    p.Circle(c, radius * 0.4f, kGoldDark);
    p.Circle(c, radius * 0.3f, kGold);
}

// Backdrops cycle through a few calm two-colour gradients.
std::optional<Image> MakeBackdrop(std::string_view name, Fonts& fonts) {
    static constexpr std::array<std::array<Color, 2>, 6> kBackdrops{{
        {{{120, 190, 235, 255}, {40, 110, 170, 255}}},
        {{{250, 200, 150, 255}, {200, 100, 90, 255}}},
        {{{170, 225, 160, 255}, {60, 140, 90, 255}}},
        {{{210, 180, 240, 255}, {100, 70, 160, 255}}},
        {{{250, 230, 150, 255}, {210, 140, 50, 255}}},
        {{{160, 220, 220, 255}, {40, 120, 130, 255}}},
    }};
    // The name must arrive with its prefix still on; substr throws for a name shorter than the
    // prefix.
    std::string_view suffix = name.substr(std::string_view("bg/").size());
    int n = 0;
    auto [end, error] = std::from_chars(suffix.data(), suffix.data() + suffix.size(), n);
    // The whole suffix has to be a number. An empty, non-numeric or overflowing one sets the
    // error, "3x" stops before the end, and "-1" parses but is negative.
    if (error != std::errc() || end != suffix.data() + suffix.size() || n < 0) return std::nullopt;
    Image image(64, 128);
    SpritePainter p(image, fonts);
    // "bg/7" takes entry 7 % 6 = 1, the second pair, the same as "bg/1".
    auto& colors = kBackdrops[static_cast<std::size_t>(n) % kBackdrops.size()];
    p.RoundedRect({0, 0, 64, 128}, 0, colors[0], colors[1]);
    return image;
}

std::optional<Image> MakeGlyph(std::string_view name, Fonts& fonts) {
    std::string_view text = name.substr(std::string_view("glyph/").size());
    if (text.empty()) return std::nullopt;
    Image image(64, 64);
    SpritePainter p(image, fonts);
    p.Glyph(text, {32, 32}, 56, Color::White());
    bool inked = false;
    // Looks at the alpha byte of each RGBA pixel (offsets 3, 7, 11 and so on) and stops at the
    // first that is not zero. This relies on a new image starting fully transparent. Text that
    // leaves no mark, such as a lone space, also yields no sprite.
    for (std::size_t i = 3; i < image.rgba.size() && !inked; i += 4) inked = image.rgba[i] != 0;
    if (!inked) return std::nullopt;  // the font has no such glyph
    return image;
}

}  // namespace

void RegisterBuiltinSprites(SpriteLibrary& lib) {
    lib.RegisterPrefix("bg/", MakeBackdrop);
    lib.RegisterPrefix("glyph/", MakeGlyph);

    lib.Register("ui/white", [](std::string_view, Fonts&) { return std::optional<Image>(Image(4, 4, Color::White())); });
    // The 28-pixel borders exceed the corner radius of 24, so the curves stay out of the stretched
    // middle, which is 96 - 2 * 28 = 40 pixels wide. Keep borders at least as large as the radius
    // when changing either.
    lib.Register("ui/panel", Painted(96, 96, [](SpritePainter& p) { p.RoundedRect({0, 0, 96, 96}, 24, Color::White()); }), SpriteMetrics{28, 28, 28, 28});
    // The grey shape goes first and reaches down to 64, while the face on top ends at 58, so 6
    // pixels of grey show as the button's lower edge.
    lib.Register("ui/button", Painted(160, 64, [](SpritePainter& p) {
        p.RoundedRect({0, 4, 160, 60}, 22, {170, 170, 170, 255});
        p.RoundedRect({0, 0, 160, 58}, 22, Color::White(), {225, 225, 225, 255});
    }), SpriteMetrics{26, 26, 26, 26});
    lib.Register("ui/circle", Painted(64, 64, [](SpritePainter& p) { p.Circle({32, 32}, 32, Color::White()); }));
    lib.Register("ui/ring", Painted(64, 64, [](SpritePainter& p) { p.Ring({32, 32}, 32, 6, Color::White()); }));
    // The 12-pixel borders equal the corner radius, so the rounded ends keep their shape while the
    // bar stretches between them.
    lib.Register("ui/bar", Painted(200, 24, [](SpritePainter& p) { p.RoundedRect({0, 0, 200, 24}, 12, Color::White()); }), SpriteMetrics{12, 0, 12, 0});
    // Borders of 11 at the top and bottom leave 2 of the 24 pixels of height to stretch.
    lib.Register("ui/bar_frame", Painted(200, 24, [](SpritePainter& p) { p.RoundedFrame({0, 0, 200, 24}, 12, 3, Color::White()); }), SpriteMetrics{12, 11, 12, 11});
    // Both colours are partly transparent, so what lies behind the slot shows through.
    lib.Register("ui/slot", Painted(100, 110, [](SpritePainter& p) {
        p.RoundedRect({0, 0, 100, 110}, 16, {60, 40, 20, 110});
        p.RoundedFrame({0, 0, 100, 110}, 16, 3, {255, 255, 255, 90});
    }), SpriteMetrics{18, 18, 18, 18});
    // The frame is painted after the fill, or the fill would cover it.
    lib.Register("ui/tray", Painted(256, 64, [](SpritePainter& p) {
        p.RoundedRect({0, 0, 256, 64}, 20, {170, 110, 60, 255}, {120, 70, 35, 255});
        p.RoundedFrame({0, 0, 256, 64}, 20, 4, {90, 50, 20, 255});
    }), SpriteMetrics{22, 22, 22, 22});
    // The two toggle pictures share size and knob radius, and their knobs mirror each other (72 =
    // 96 - 24), so swapping one for the other moves nothing but the knob.
    lib.Register("ui/toggle_on", Painted(96, 48, [](SpritePainter& p) {
        p.RoundedRect({0, 0, 96, 48}, 24, {70, 190, 90, 255});
        p.Circle({72, 24}, 20, Color::White());
    }));
    lib.Register("ui/toggle_off", Painted(96, 48, [](SpritePainter& p) {
        p.RoundedRect({0, 0, 96, 48}, 24, {160, 160, 160, 255});
        p.Circle({24, 24}, 20, Color::White());
    }));
    lib.Register("ui/wheel", Painted(256, 256, [](SpritePainter& p) {
        static constexpr std::array<Color, 8> kSectors{{{235, 80, 70, 255}, {250, 190, 50, 255}, {80, 180, 90, 255},
            {60, 140, 220, 255}, {160, 90, 210, 255}, {250, 130, 40, 255}, {40, 180, 170, 255}, {230, 90, 160, 255}}};
        // The sectors reach a radius of 118, so 10 pixels of this disc remain visible as the rim.
        p.Circle({128, 128}, 128, kGoldDark);
        for (int i = 0; i < 8; ++i) {
            // Each sector as a fan of thin triangles (the painter fills convex shapes).
            for (int step = 0; step < 8; ++step) {
                // The circle is cut into 64 steps, 8 for each sector. Subtracting a quarter turn
                // puts the start of sector 0 at the top, and as y grows downwards the sectors
                // follow clockwise: sector 2 starts at 16 / 64 of a turn, pointing right.
                float a0 = (i * 8 + step) * std::numbers::pi_v<float> * 2 / 64 - std::numbers::pi_v<float> / 2;
                // The extra 0.01 radians, about 1.2 pixels at the outer end, makes neighbouring
                // triangles overlap so that no seam shows between them.
                float a1 = a0 + std::numbers::pi_v<float> * 2 / 64 + 0.01f;
                Vec2 tri[3] = {{128, 128}, {128 + 118 * std::cos(a0), 128 + 118 * std::sin(a0)},
                               {128 + 118 * std::cos(a1), 128 + 118 * std::sin(a1)}};
                p.Polygon(tri, 3, kSectors[i]);
            }
        }
        // The hub comes last, to cover the point where the triangles meet.
        p.Circle({128, 128}, 18, kGold);
    }));

    lib.Register("ui/coin", Painted(64, 64, [](SpritePainter& p) { CoinIcon(p, {32, 32}, 31); }));
    lib.Register("ui/close", Painted(64, 64, [](SpritePainter& p) {
        p.Circle({32, 32}, 31, {170, 40, 40, 255});
        // The lighter disc sits one pixel higher than the dark one, so the rim is 2 pixels at the
        // top and 4 at the bottom, which gives the icon some depth.
        p.Circle({32, 31}, 28, {230, 70, 60, 255});
        p.Glyph("\u2716", {32, 31}, 28, Color::White());
    }));
    lib.Register("ui/check", Painted(64, 64, [](SpritePainter& p) {
        p.Circle({32, 32}, 31, {40, 140, 60, 255});
        p.Circle({32, 31}, 28, {70, 190, 90, 255});
        p.Glyph("\u2714", {32, 31}, 32, Color::White());
    }));
    lib.Register("ui/star", Painted(64, 64, [](SpritePainter& p) { p.Glyph("\u2605", {32, 32}, 60, kGold); }));
    lib.Register("ui/gear", Painted(96, 96, [](SpritePainter& p) { p.Badge({90, 110, 140, 255}, "\u2699"); }));
    lib.Register("ui/finger", Painted(64, 64, [](SpritePainter& p) { p.Glyph("\u261B", {32, 32}, 60, Color::White()); }));
    lib.Register("ui/arrow", Painted(64, 64, [](SpritePainter& p) { p.Glyph("\u25B6", {32, 32}, 52, Color::White()); }));
}

}  // namespace platform::render
