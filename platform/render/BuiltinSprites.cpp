#include "platform/render/BuiltinSprites.h"

#include <array>
#include <charconv>
#include <cmath>
#include <numbers>

#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpritePainter.h"

namespace platform::render {
namespace {

constexpr int kTileWidth = 96, kTileFace = 96, kTileEdge = 10;

// Colours chosen far apart first, the symbols tell the close ones apart.
constexpr std::array<TileFace, kTileKindCount> kFaces{{
    {{220, 40, 40, 255}, "\u2665"},    // 1 heart, red
    {{245, 130, 20, 255}, "\u2605"},   // 2 star, orange
    {{225, 185, 0, 255}, "\u2600"},    // 3 sun, gold
    {{120, 190, 30, 255}, "\u2663"},   // 4 club, lime
    {{25, 140, 60, 255}, "\u2618"},    // 5 shamrock, green
    {{0, 160, 150, 255}, "\u2693"},    // 6 anchor, teal
    {{20, 175, 230, 255}, "\u2744"},   // 7 snowflake, cyan
    {{30, 90, 220, 255}, "\u2666"},    // 8 diamond, blue
    {{35, 45, 135, 255}, "\u263E"},    // 9 moon, navy
    {{135, 50, 200, 255}, "\u265B"},   // 10 crown, purple
    {{210, 40, 170, 255}, "\u273F"},   // 11 flower, magenta
    {{245, 115, 165, 255}, "\u263A"},  // 12 smile, pink
    {{140, 80, 40, 255}, "\u2615"},    // 13 cup, brown
    {{125, 20, 45, 255}, "\u2660"},    // 14 spade, maroon
    {{125, 125, 20, 255}, "\u2602"},   // 15 umbrella, olive
    {{15, 85, 45, 255}, "\u2708"},     // 16 plane, dark green
    {{100, 160, 235, 255}, "\u2601"},  // 17 cloud, sky
    {{165, 135, 225, 255}, "\u266B"},  // 18 notes, lavender
    {{245, 105, 85, 255}, "\u26A1"},   // 19 lightning, coral
    {{0, 95, 110, 255}, "\u2691"},     // 20 flag, dark teal
    {{185, 0, 60, 255}, "\u2702"},     // 21 scissors, crimson
    {{75, 0, 130, 255}, "\u262F"},     // 22 yin yang, indigo
    {{85, 105, 125, 255}, "\u2699"},   // 23 gear, slate
    {{45, 45, 45, 255}, "\u265E"},     // 24 knight, black
    {{235, 160, 85, 255}, "\u265C"},   // 25 rook, peach
    {{70, 200, 150, 255}, "\u2709"},   // 26 envelope, mint
    {{55, 115, 165, 255}, "\u260E"},   // 27 telephone, steel blue
    {{200, 80, 110, 255}, "\u2638"},   // 28 wheel, rose
    {{175, 210, 55, 255}, "\u2714"},   // 29 check, yellow-green
}};

constexpr Color kCream{250, 244, 226, 255};
constexpr Color kCreamShade{232, 222, 196, 255};
constexpr Color kTileEdgeColor{176, 150, 110, 255};
constexpr Color kGold{250, 200, 40, 255};
constexpr Color kGoldDark{200, 140, 20, 255};
constexpr Color kCashGreen{60, 170, 80, 255};
constexpr Color kCashDark{30, 110, 50, 255};
constexpr Color kWood{150, 90, 40, 255};
constexpr Color kWoodDark{100, 55, 25, 255};

Color Darker(Color c, float f = 0.7f) {
    return {static_cast<std::uint8_t>(c.r * f), static_cast<std::uint8_t>(c.g * f),
            static_cast<std::uint8_t>(c.b * f), c.a};
}

using Paint = void (*)(SpritePainter&, Image&);

SpriteLibrary::Generator Fixed(int w, int h, Paint paint) {
    return [w, h, paint](std::string_view, Fonts& fonts) -> std::optional<Image> {
        Image image(w, h);
        SpritePainter painter(image, fonts);
        paint(painter, image);
        return image;
    };
}

// The blank tile: an edge below a cream face.
void TileBody(SpritePainter& p) {
    p.RoundedRect({0, 0, kTileWidth, kTileFace + kTileEdge}, 16, kTileEdgeColor, Darker(kTileEdgeColor));
    p.RoundedRect({0, 0, kTileWidth, kTileFace}, 16, kCream, kCreamShade);
    p.RoundedFrame({0, 0, kTileWidth, kTileFace}, 16, 2, Darker(kCreamShade, 0.85f));
}

void CashIcon(SpritePainter& p, Rect r) {
    p.RoundedRect(r, r.h * 0.18f, kCashGreen, kCashDark);
    p.RoundedFrame({r.x + r.h * 0.1f, r.y + r.h * 0.1f, r.w - r.h * 0.2f, r.h * 0.8f}, r.h * 0.12f, 2,
                   {200, 240, 200, 255});
    p.Glyph("$", {r.x + r.w / 2, r.y + r.h / 2}, r.h * 0.6f, Color::White());
}

void ChestIcon(SpritePainter& p, Rect r) {
    float lid = r.h * 0.4f;
    p.RoundedRect({r.x, r.y, r.w, lid}, r.h * 0.15f, Darker(kWood, 1.15f), kWood);
    p.RoundedRect({r.x, r.y + lid - 1, r.w, r.h - lid + 1}, r.h * 0.08f, kWood, kWoodDark);
    p.RoundedRect({r.x, r.y + lid - r.h * 0.06f, r.w, r.h * 0.12f}, 2, kGold, kGoldDark);
    p.RoundedRect({r.x + r.w * 0.42f, r.y + lid * 0.6f, r.w * 0.16f, r.h * 0.32f}, 3, kGold, kGoldDark);
    p.Circle({r.x + r.w / 2, r.y + lid + r.h * 0.04f}, r.h * 0.035f, kWoodDark);
}

void CoinIcon(SpritePainter& p, Vec2 c, float radius) {
    p.Circle(c, radius, kGoldDark);
    p.Circle(c, radius * 0.86f, kGold);
    p.Ring(c, radius * 0.72f, radius * 0.06f, kGoldDark);
    p.Glyph("$", c, radius * 0.9f, kGoldDark);
}

std::optional<Image> MakeTile(std::string_view name, Fonts& fonts) {
    std::string_view suffix = name.substr(std::string_view("tile/").size());
    int kind = 0;
    if (suffix == "cash") kind = kTileCash;
    else if (suffix == "chest") kind = kTileChest;
    else {
        auto [end, error] = std::from_chars(suffix.data(), suffix.data() + suffix.size(), kind);
        if (error != std::errc() || end != suffix.data() + suffix.size()) return std::nullopt;
    }
    if (kind < 1 || kind > kTileChest) return std::nullopt;
    Image image(kTileWidth, kTileFace + kTileEdge);
    SpritePainter p(image, fonts);
    TileBody(p);
    Vec2 centre{kTileWidth / 2.0f, kTileFace / 2.0f};
    if (kind == kTileCash) {
        CashIcon(p, {12, 26, 72, 44});
    } else if (kind == kTileChest) {
        ChestIcon(p, {14, 18, 68, 60});
    } else {
        TileFace face = kFaces[kind - 1];
        p.Circle(centre, 38, face.color);
        p.Ring(centre, 38, 3, Darker(face.color));
        p.Glyph(face.symbol, centre, 46, Color::White());
    }
    return image;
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
    std::string_view suffix = name.substr(std::string_view("bg/").size());
    int n = 0;
    auto [end, error] = std::from_chars(suffix.data(), suffix.data() + suffix.size(), n);
    if (error != std::errc() || end != suffix.data() + suffix.size() || n < 0) return std::nullopt;
    Image image(64, 128);
    SpritePainter p(image, fonts);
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
    for (std::size_t i = 3; i < image.rgba.size() && !inked; i += 4) inked = image.rgba[i] != 0;
    if (!inked) return std::nullopt;  // the font has no such glyph
    return image;
}

// A round badge with a white symbol, the look of the prop and settings icons.
void Badge(SpritePainter& p, Color color, std::string_view symbol) {
    p.Circle({48, 48}, 46, Darker(color));
    p.Circle({48, 46}, 42, color);
    p.Glyph(symbol, {48, 46}, 48, Color::White());
}

}  // namespace

TileFace TileFaceOf(int kind) {
    if (kind < 1 || kind > kTileKindCount) return {Color::White(), ""};
    return kFaces[kind - 1];
}

void RegisterBuiltinSprites(SpriteLibrary& lib) {
    lib.RegisterPrefix("tile/", MakeTile);
    lib.RegisterPrefix("bg/", MakeBackdrop);
    lib.RegisterPrefix("glyph/", MakeGlyph);

    lib.Register("ui/white", [](std::string_view, Fonts&) { return std::optional<Image>(Image(4, 4, Color::White())); });
    lib.Register("ui/panel", Fixed(96, 96, [](SpritePainter& p, Image&) { p.RoundedRect({0, 0, 96, 96}, 24, Color::White()); }), SpriteMetrics{28, 28, 28, 28});
    lib.Register("ui/button", Fixed(160, 64, [](SpritePainter& p, Image&) {
        p.RoundedRect({0, 4, 160, 60}, 22, {170, 170, 170, 255});
        p.RoundedRect({0, 0, 160, 58}, 22, Color::White(), {225, 225, 225, 255});
    }), SpriteMetrics{26, 26, 26, 26});
    lib.Register("ui/circle", Fixed(64, 64, [](SpritePainter& p, Image&) { p.Circle({32, 32}, 32, Color::White()); }));
    lib.Register("ui/ring", Fixed(64, 64, [](SpritePainter& p, Image&) { p.Ring({32, 32}, 32, 6, Color::White()); }));
    lib.Register("ui/bar", Fixed(200, 24, [](SpritePainter& p, Image&) { p.RoundedRect({0, 0, 200, 24}, 12, Color::White()); }), SpriteMetrics{12, 0, 12, 0});
    lib.Register("ui/bar_frame", Fixed(200, 24, [](SpritePainter& p, Image&) { p.RoundedFrame({0, 0, 200, 24}, 12, 3, Color::White()); }), SpriteMetrics{12, 11, 12, 11});
    lib.Register("ui/slot", Fixed(100, 110, [](SpritePainter& p, Image&) {
        p.RoundedRect({0, 0, 100, 110}, 16, {60, 40, 20, 110});
        p.RoundedFrame({0, 0, 100, 110}, 16, 3, {255, 255, 255, 90});
    }), SpriteMetrics{18, 18, 18, 18});
    lib.Register("ui/tray", Fixed(256, 64, [](SpritePainter& p, Image&) {
        p.RoundedRect({0, 0, 256, 64}, 20, {170, 110, 60, 255}, {120, 70, 35, 255});
        p.RoundedFrame({0, 0, 256, 64}, 20, 4, {90, 50, 20, 255});
    }), SpriteMetrics{22, 22, 22, 22});
    lib.Register("ui/toggle_on", Fixed(96, 48, [](SpritePainter& p, Image&) {
        p.RoundedRect({0, 0, 96, 48}, 24, {70, 190, 90, 255});
        p.Circle({72, 24}, 20, Color::White());
    }));
    lib.Register("ui/toggle_off", Fixed(96, 48, [](SpritePainter& p, Image&) {
        p.RoundedRect({0, 0, 96, 48}, 24, {160, 160, 160, 255});
        p.Circle({24, 24}, 20, Color::White());
    }));
    lib.Register("ui/wheel", Fixed(256, 256, [](SpritePainter& p, Image&) {
        static constexpr std::array<Color, 8> kSectors{{{235, 80, 70, 255}, {250, 190, 50, 255}, {80, 180, 90, 255},
            {60, 140, 220, 255}, {160, 90, 210, 255}, {250, 130, 40, 255}, {40, 180, 170, 255}, {230, 90, 160, 255}}};
        p.Circle({128, 128}, 128, kGoldDark);
        for (int i = 0; i < 8; ++i) {
            // Each sector as a fan of thin triangles (the painter fills convex shapes).
            for (int step = 0; step < 8; ++step) {
                float a0 = (i * 8 + step) * std::numbers::pi_v<float> * 2 / 64 - std::numbers::pi_v<float> / 2;
                float a1 = a0 + std::numbers::pi_v<float> * 2 / 64 + 0.01f;
                Vec2 tri[3] = {{128, 128}, {128 + 118 * std::cos(a0), 128 + 118 * std::sin(a0)},
                               {128 + 118 * std::cos(a1), 128 + 118 * std::sin(a1)}};
                p.Polygon(tri, 3, kSectors[i]);
            }
        }
        p.Circle({128, 128}, 18, kGold);
    }));

    lib.Register("ui/coin", Fixed(64, 64, [](SpritePainter& p, Image&) { CoinIcon(p, {32, 32}, 31); }));
    lib.Register("ui/cash", Fixed(80, 48, [](SpritePainter& p, Image&) { CashIcon(p, {0, 0, 80, 48}); }));
    lib.Register("ui/chest", Fixed(80, 72, [](SpritePainter& p, Image&) { ChestIcon(p, {0, 0, 80, 72}); }));
    lib.Register("ui/close", Fixed(64, 64, [](SpritePainter& p, Image&) {
        p.Circle({32, 32}, 31, {170, 40, 40, 255});
        p.Circle({32, 31}, 28, {230, 70, 60, 255});
        p.Glyph("\u2716", {32, 31}, 28, Color::White());
    }));
    lib.Register("ui/check", Fixed(64, 64, [](SpritePainter& p, Image&) {
        p.Circle({32, 32}, 31, {40, 140, 60, 255});
        p.Circle({32, 31}, 28, {70, 190, 90, 255});
        p.Glyph("\u2714", {32, 31}, 32, Color::White());
    }));
    lib.Register("ui/star", Fixed(64, 64, [](SpritePainter& p, Image&) { p.Glyph("\u2605", {32, 32}, 60, kGold); }));
    lib.Register("ui/gear", Fixed(96, 96, [](SpritePainter& p, Image&) { Badge(p, {90, 110, 140, 255}, "\u2699"); }));
    lib.Register("ui/finger", Fixed(64, 64, [](SpritePainter& p, Image&) { p.Glyph("\u261B", {32, 32}, 60, Color::White()); }));
    lib.Register("ui/arrow", Fixed(64, 64, [](SpritePainter& p, Image&) { p.Glyph("\u25B6", {32, 32}, 52, Color::White()); }));
    lib.Register("ui/prop_back", Fixed(96, 96, [](SpritePainter& p, Image&) { Badge(p, {50, 130, 220, 255}, "\u21B6"); }));
    lib.Register("ui/prop_remove", Fixed(96, 96, [](SpritePainter& p, Image&) { Badge(p, {235, 120, 40, 255}, "\u2B06"); }));
    lib.Register("ui/prop_shuffle", Fixed(96, 96, [](SpritePainter& p, Image&) { Badge(p, {140, 80, 200, 255}, "\u21C4"); }));
}

}  // namespace platform::render
