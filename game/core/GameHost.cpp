#include "game/core/GameHost.h"

#include "platform/core/Log.h"

namespace game {
namespace {

const char* RootName(ViewRoot root) {
    switch (root) {
        case ViewRoot::Game: return "GameUIRoot";
        case ViewRoot::Reward: return "RewardUIRoot";
        case ViewRoot::Toast: return "ToastUIRoot";
    }
    return "?";
}

GameHost& DefaultHost() {
    static GameHost host;
    return host;
}

GameHost* installed = nullptr;

}  // namespace

bool GameHost::IsRewardMode() { return false; }

void GameHost::Track(const std::string& event, std::optional<int> level) {
    platform::Log::Info("track " + event + (level ? " level=" + std::to_string(*level) : std::string()));
}

void GameHost::OpenView(ViewRoot root, const std::string& viewName, bool queued, ViewStateHandler) {
    platform::Log::Warning(std::string("No view system to open ") + viewName + " on " + RootName(root) +
                           (queued ? " (queued)" : ""));
}

void GameHost::ShowToast(const std::string& text, float) { platform::Log::Info("toast: " + text); }

void GameHost::PlaySound(const std::string&) {}

void GameHost::PlayHaptic(platform::media::HapticType) {}

platform::Camera* GameHost::UiCamera() { return nullptr; }

GameHost& GameHost::Current() { return installed ? *installed : DefaultHost(); }

void GameHost::Install(GameHost* host) { installed = host; }

}  // namespace game
