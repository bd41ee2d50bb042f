#include "rewards/withdraw/WithdrawArt.h"

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpritePainter.h"
#include "framework/config/AccountType.h"
#include "game/economy/WithdrawManager.h"
#include "platform/assets/AssetStore.h"
#include "rewards/withdraw/VerificationCodeView.h"

namespace rewards {

using platform::render::Color;
using platform::render::Fonts;
using platform::render::Image;
using platform::render::SpritePainter;

namespace {

constexpr int kCardWidth = 180, kCardHeight = 110;
constexpr int kBigCardWidth = 400, kBigCardHeight = 240;

// A colour of its own for every name, the same on every run.
Color ColourOf(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return {static_cast<std::uint8_t>(30 + h % 90), static_cast<std::uint8_t>(30 + (h >> 8) % 90),
            static_cast<std::uint8_t>(30 + (h >> 16) % 90), 255};
}

// The channel's name across the card, as large as the card's width lets it be: a long
// name gets a smaller font rather than running off both edges.
void DrawName(Image& image, Fonts& fonts, std::string_view name) {
    const float w = static_cast<float>(image.width), h = static_cast<float>(image.height);
    const float room = w * 0.86f;
    float size = h * 0.42f;
    Image line = fonts.RenderLine(name, size, true);
    if (!line.Empty() && static_cast<float>(line.width) > room) {
        size *= room / static_cast<float>(line.width);
        line = fonts.RenderLine(name, size, true);
    }
    if (line.Empty()) return;
    image.BlendImage(line, static_cast<int>(std::lround((w - static_cast<float>(line.width)) / 2)),
                     static_cast<int>(std::lround((h - static_cast<float>(line.height)) / 2)), Color::White());
}

platform::render::SpriteLibrary::Generator Card(std::size_t prefixLength, int w, int h) {
    return [prefixLength, w, h](std::string_view name, Fonts& fonts) -> std::optional<Image> {
        std::string_view channel = name.substr(prefixLength);
        if (channel.empty()) return std::nullopt;
        Image image(w, h);
        SpritePainter p(image, fonts);
        const float fw = static_cast<float>(w), fh = static_cast<float>(h);
        p.RoundedRect({0, 0, fw, fh}, fh * 0.15f, ColourOf(channel), {30, 30, 40, 255});
        DrawName(image, fonts, channel);
        return image;
    };
}

std::optional<Image> CodeBackground(std::string_view name, Fonts& fonts) {
    std::string_view digit = name.substr(std::string_view(VerificationCodeView::kBackgroundSpritePrefix).size());
    if (digit.size() != 1 || digit[0] < '0' || digit[0] > '9') return std::nullopt;
    const int n = digit[0] - '0';
    Image image(300, 120);
    SpritePainter p(image, fonts);
    p.RoundedRect({0, 0, 300, 120}, 12, {235, 235, 225, 255}, ColourOf(name));
    // Scattered rings that keep the digits from reading too plainly.
    for (int i = 0; i < 9; ++i) {
        const float x = static_cast<float>((37 * (i + 1) * (n + 3)) % 300);
        const float y = static_cast<float>((53 * (i + 2) * (n + 5)) % 120);
        p.Ring({x, y}, 10.0f + static_cast<float>((i * 7 + n) % 14), 2, ColourOf(std::to_string(i + n)));
    }
    return image;
}

}  // namespace

void RegisterWithdrawArt(platform::render::SpriteLibrary& library) {
    const std::string card = game::WithdrawManager::kCardPrefix, big = game::WithdrawManager::kBigCardPrefix;
    library.RegisterPrefix(card, Card(card.size(), kCardWidth, kCardHeight));
    library.RegisterPrefix(big, Card(big.size(), kBigCardWidth, kBigCardHeight));
    library.RegisterPrefix(VerificationCodeView::kBackgroundSpritePrefix, CodeBackground);
}

void RegisterWithdrawPictures(platform::AssetStore& store) {
    for (const auto& [type, name] : framework::EnumNames<framework::AccountType>::entries) {
        if (type == framework::AccountType::None) continue;
        const std::string channel(name);
        store.Register(std::make_shared<platform::Sprite>(game::WithdrawManager::kCardPrefix + channel,
                                                          platform::Vector2{kCardWidth, kCardHeight}),
                       {game::WithdrawManager::kSpriteLabel});
        store.Register(std::make_shared<platform::Sprite>(game::WithdrawManager::kBigCardPrefix + channel,
                                                          platform::Vector2{kBigCardWidth, kBigCardHeight}),
                       {game::WithdrawManager::kSpriteLabel});
    }
}

}  // namespace rewards
