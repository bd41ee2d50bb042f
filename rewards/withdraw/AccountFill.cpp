#include "rewards/withdraw/AccountFill.h"

#include "framework/events/EventBus.h"
#include "framework/text/AnalyticsEvents.h"
#include "framework/text/SoundNames.h"
#include "framework/ui/RewardUIRoot.h"
#include "game/economy/WithdrawManager.h"
#include "platform/core/Log.h"
#include "rewards/withdraw/FillAccountView.h"
#include "rewards/withdraw/WithdrawUi.h"

namespace rewards {

using framework::AccountType;
using framework::GameEventId;

void AccountFill::BindViews() {
    binder_ = GetComponent<framework::PrefabBinder>();
    if (!binder_) {
        platform::Log::Error("AccountFill has no binder");
        return;
    }
    binder_->Init();
    typeIcon = binder_->GetObj<platform::ui::Image>("Image_TypeIcon");
    accountText = binder_->GetObj<platform::ui::Label>("TMP_Account");
    enterButton = binder_->SetButton<platform::ui::Button>("Button_Enter",
                                                           platform::Delegate<>::Bind(this, &AccountFill::OnEnterClick));
}

void AccountFill::Start() {
    BindViews();
    RefreshView();
    framework::EventBus::AddListener<>(GameEventId::AccountSaved, platform::Delegate<>::Bind(this, &AccountFill::RefreshView));
    listening_ = true;
}

void AccountFill::OnDestroy() {
    if (!listening_) return;
    framework::EventBus::RemoveListener<>(GameEventId::AccountSaved,
                                          platform::Delegate<>::Bind(this, &AccountFill::RefreshView));
}

void AccountFill::RefreshView() {
    game::WithdrawManager& manager = *game::WithdrawManager::Instance();
    const AccountType type = manager.GetCurSelectType();
    if (type == AccountType::None) {
        if (typeIcon) typeIcon->gameObject().SetActive(false);
        return;
    }
    if (typeIcon) {
        const platform::Sprite* picture = manager.GetCardSprite(type);
        if (picture) typeIcon->SetSprite(picture->name());
        typeIcon->gameObject().SetActive(picture != nullptr);
    }
    if (auto account = manager.GetAccountInfo(type); account && accountText) accountText->SetText(account->account);
}

void AccountFill::OnEnterClick() {
    withdraw_ui::Track(framework::AnalyticsEvents::redeem_user_click);
    withdraw_ui::PlaySound(framework::SoundNames::click);
    if (framework::RewardUIRoot* root = framework::RewardUIRoot::Instance()) root->AddView<FillAccountView>();
}

}  // namespace rewards
