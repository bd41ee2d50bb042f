#include "rewards/withdraw/ChannelPictures.h"

#include "platform/assets/AssetStore.h"
#include "platform/core/Engine.h"

namespace rewards {
namespace {

std::optional<std::string> Picture(const char* prefix, framework::AccountType type) {
    if (type == framework::AccountType::None) return std::nullopt;
    const std::string name = prefix + framework::AccountTypeName(type);
    platform::Engine* engine = platform::Engine::TryCurrent();
    if (!engine || !platform::AssetStore::Of(*engine).Exists(name)) return std::nullopt;
    return name;
}

}  // namespace

std::optional<std::string> ChannelPictures::GetCardSprite(framework::AccountType type) {
    return Picture(kCardPrefix, type);
}

std::optional<std::string> ChannelPictures::GetBigCardSprite(framework::AccountType type) {
    return Picture(kBigCardPrefix, type);
}

}  // namespace rewards
