#pragma once
// The pictures of the payment channels: "Card_" and "BigCard_" followed by the
// channel's member name ("Card_PayPal"). A channel without its picture has none.

#include <optional>
#include <string>

#include "framework/config/AccountType.h"

namespace rewards {

struct ChannelPictures {
    static constexpr const char* kCardPrefix = "Card_";
    static constexpr const char* kBigCardPrefix = "BigCard_";

    static std::optional<std::string> GetCardSprite(framework::AccountType type);
    static std::optional<std::string> GetBigCardSprite(framework::AccountType type);
};

}  // namespace rewards
