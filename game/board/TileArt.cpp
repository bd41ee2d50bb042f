#include "game/board/TileArt.h"

#include <array>
#include <charconv>
#include <optional>

#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpritePainter.h"

namespace game {
namespace {

using platform::render::Color;
using platform::render::Darker;
using platform::render::Painted;
using platform::render::Fonts;
using platform::render::Image;
using platform::render::Rect;
using platform::render::SpritePainter;
using platform::render::Vec2;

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

// The props' buttons: a round badge in the prop's colour with its symbol.
struct PropBadge {
    const char* sprite;
    Color color;
    const char* symbol;
};
constexpr std::array<PropBadge, 3> kPropBadges{{
    {"ui/prop_back", {50, 130, 220, 255}, "\u21B6"},
    {"ui/prop_remove", {235, 120, 40, 255}, "\u2B06"},
    {"ui/prop_shuffle", {140, 80, 200, 255}, "\u21C4"},
}};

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
    // A medallion, not a currency sign: the game's cash stands for the player's own currency.
    const Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
    p.Circle(centre, r.h * 0.26f, {200, 240, 200, 255});
    p.Circle(centre, r.h * 0.17f, kCashGreen);
    p.Ring(centre, r.h * 0.09f, r.h * 0.04f, {200, 240, 200, 255});
}

void ChestIcon(SpritePainter& p, Rect r) {
    float lid = r.h * 0.4f;
    p.RoundedRect({r.x, r.y, r.w, lid}, r.h * 0.15f, Darker(kWood, 1.15f), kWood);
    p.RoundedRect({r.x, r.y + lid - 1, r.w, r.h - lid + 1}, r.h * 0.08f, kWood, kWoodDark);
    p.RoundedRect({r.x, r.y + lid - r.h * 0.06f, r.w, r.h * 0.12f}, 2, kGold, kGoldDark);
    p.RoundedRect({r.x + r.w * 0.42f, r.y + lid * 0.6f, r.w * 0.16f, r.h * 0.32f}, 3, kGold, kGoldDark);
    p.Circle({r.x + r.w / 2, r.y + lid + r.h * 0.04f}, r.h * 0.035f, kWoodDark);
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

}  // namespace

TileFace TileFaceOf(int kind) {
    if (kind < 1 || kind > kTileKindCount) return {Color::White(), ""};
    return kFaces[kind - 1];
}

void RegisterTileArt(platform::render::SpriteLibrary& lib) {
    lib.RegisterPrefix("tile/", MakeTile);
    lib.Register("ui/cash", Painted(80, 48, [](SpritePainter& p) { CashIcon(p, {0, 0, 80, 48}); }));
    lib.Register("ui/chest", Painted(80, 72, [](SpritePainter& p) { ChestIcon(p, {0, 0, 80, 72}); }));
    for (const PropBadge& badge : kPropBadges)
        lib.Register(badge.sprite, Painted(96, 96, [badge](SpritePainter& p) { p.Badge(badge.color, badge.symbol); }));
}

}  // namespace game
