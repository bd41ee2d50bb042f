#include "rewards/withdraw/AccountBroadcast.h"

#include "framework/text/LocalizedTexts.h"
#include "game/economy/CurrencyManager.h"
#include "game/economy/WithdrawManager.h"
#include "platform/assets/AssetStore.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/media/Localization.h"
#include "platform/tween/Tweens.h"
#include "rewards/withdraw/WithdrawUi.h"

namespace rewards {

void AccountBroadcast::Start() {
    handle_ = platform::AssetStore::Of(engine()).LoadAsync<platform::TextAsset>(kListAddress);
    platform::Handle<AccountBroadcast> self(this);
    handle_.Completed([self](const platform::AssetHandle<platform::TextAsset>& h) {
        if (AccountBroadcast* live = self.get()) live->OnAccountsLoaded(h);
    });
    items = game::WithdrawManager::Instance()->Config().withdrawList;
    symbol = game::CurrencyManager::GetCurrencySymbol();
}

void AccountBroadcast::OnAccountsLoaded(const platform::AssetHandle<platform::TextAsset>& handle) {
    const platform::TextAsset* asset = handle.Result();
    if (!asset) {
        platform::Log::Error(std::string("AccountBroadcast: the list ") + kListAddress + " did not load: " + handle.error());
        return;
    }
    lines.clear();
    const std::string& all = asset->text();
    std::size_t start = 0;
    while (true) {
        const std::size_t end = all.find('\n', start);
        lines.push_back(all.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    StartLoop();
}

void AccountBroadcast::StartLoop() {
    if (lines.empty() || !cg) return;
    platform::Handle<AccountBroadcast> self(this);
    platform::ui::CanvasGroup* group = cg;
    auto get = [group] { return group->alpha(); };
    auto set = [group](float a) { group->SetAlpha(a); };
    sequence = platform::Tweens::NewSequence();
    sequence.Append(platform::Tweens::Fade(get, set, 0, kFadeSeconds, group))
        .AppendCallback([self] {
            if (AccountBroadcast* live = self.get()) live->ShowNextLine();
        })
        .Append(platform::Tweens::Fade(get, set, 1, kFadeSeconds, group))
        .AppendInterval(kHoldSeconds)
        .SetLoops(-1)
        .SetLink(this);
}

void AccountBroadcast::ShowNextLine() {
    if (!text || lines.empty()) return;
    platform::Random& random = engine().random();
    const std::string& line = lines[static_cast<std::size_t>(random.Range(0, static_cast<int>(lines.size())))];
    std::string amount;
    if (!items.empty())
        amount = withdraw_ui::NumberText(items[static_cast<std::size_t>(random.Range(0, static_cast<int>(items.size())))].amount);
    text->SetText(platform::media::Localization::FormatText(framework::LocalizedTexts::Script::AccountBroadcast(),
                                                            {line, symbol, amount}));
}

void AccountBroadcast::OnDestroy() {
    if (handle_.IsValid()) handle_.Release();
    sequence.Kill();
}

}  // namespace rewards
