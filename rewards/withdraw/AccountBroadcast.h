#pragma once
// A ticker of made-up withdrawals: every 4 s it fades out, shows a new line (an account
// from the packaged list "EmailAccount", the currency symbol and the amount of a random
// withdraw item) and fades in again. It stays blank until the list has loaded.

#include <string>
#include <vector>

#include "framework/config/WithdrawConfig.h"
#include "platform/assets/Asset.h"
#include "platform/assets/AssetHandle.h"
#include "platform/core/Component.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Label.h"

namespace rewards {

class AccountBroadcast : public platform::Component {
public:
    static constexpr const char* kListAddress = "EmailAccount";
    static constexpr double kFadeSeconds = 1;
    static constexpr double kHoldSeconds = 2;

    // Set in the template.
    platform::ui::Label* text = nullptr;
    platform::ui::CanvasGroup* cg = nullptr;

    std::vector<framework::WithdrawItemConfig> items;
    platform::Sequence sequence;
    std::string symbol;
    std::vector<std::string> lines;

    void Start() override;
    void OnDestroy() override;

    void OnAccountsLoaded(const platform::AssetHandle<platform::TextAsset>& handle);
    void StartLoop();
    void ShowNextLine();

private:
    platform::AssetHandle<platform::TextAsset> handle_;
};

}  // namespace rewards
