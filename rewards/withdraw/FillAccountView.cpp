#include "rewards/withdraw/FillAccountView.h"

#include <algorithm>

#include "framework/data/LocalData.h"
#include "framework/events/EventBus.h"
#include "framework/text/AnalyticsEvents.h"
#include "framework/text/LocalizedTexts.h"
#include "framework/text/SoundNames.h"
#include "game/core/GameHost.h"
#include "game/economy/WithdrawManager.h"
#include "platform/assets/Templates.h"
#include "platform/core/Log.h"
#include "platform/ui/ToggleGroup.h"
#include "rewards/withdraw/FillAccountViewTypeToggle.h"
#include "rewards/withdraw/PictureBroadcast.h"
#include "rewards/withdraw/WithdrawUi.h"
#include "sdk/crypto/StringCategory.h"

namespace rewards {

using framework::AccountType;
using framework::AnalyticsEvents;
using framework::SoundNames;
using game::WithdrawManager;

void FillAccountView::Start() {
    withdraw_ui::PlaySound(SoundNames::popup);
    BindViews();
    if (tipsText)
        tipsText->SetText(framework::LocalData::GetGuideFillAccount()
                              ? WithdrawManager::Instance()->Config().localWithdrawTxt.accTips
                              : std::string());
    framework::LocalData::SetGuideFillAccount(false);
    if (broadcast) broadcast->Init();
    types = WithdrawManager::Instance()->GetSupportedAccountTypes();
    CreateTypeToggles();
    withdraw_ui::Track(AnalyticsEvents::redeem_user_show);
}

void FillAccountView::BindViews() {
    binder_ = GetComponent<framework::PrefabBinder>();
    if (!binder_) {
        platform::Log::Error("FillAccountView has no binder");
        return;
    }
    binder_->Init();
    nameInput = binder_->GetObj<platform::ui::InputField>("InputField_NameFill");
    accountInput = binder_->GetObj<platform::ui::InputField>("InputField_AccountFill");
    submitButton = binder_->SetButton<platform::ui::Button>(
        "Button_Submit", platform::Delegate<>::Bind(this, &FillAccountView::OnSubmitClick));
    typeContainer = binder_->GetObj<platform::ui::RectTransform>("RecTrans_WithdrawTypes");
    toggleTemplate = binder_->GetObj<FillAccountViewTypeToggle>("FillAccountViewTypeToggle_Toogle_Type");
    laterButton = binder_->SetButton<platform::ui::Button>("Button_Later",
                                                           platform::Delegate<>::Bind(this, &FillAccountView::OnLaterClick));
    broadcast = binder_->GetObj<PictureBroadcast>("WelComeViewBroadcast_Broadcast");
    tipsText = binder_->GetObj<platform::ui::Label>("Text_Tips");
    background = binder_->GetObj<platform::ui::RectTransform>("RecTrans_Image_Bg");
}

void FillAccountView::CreateTypeToggles() {
    if (!toggleTemplate || !typeContainer) {
        platform::Log::Error("FillAccountView: the channel toggle or its container is missing");
        return;
    }
    auto* group = typeContainer->GetComponent<platform::ui::ToggleGroup>();
    platform::ui::RectTransform& templateBox = platform::ui::RectTransform::Of(*toggleTemplate);
    const platform::Vector2 origin = templateBox.anchoredPosition();
    FillAccountViewTypeToggle* first = nullptr;
    for (std::size_t i = 0; i < types.size(); ++i) {
        platform::GameObject* copy = platform::Templates::Copy(toggleTemplate->gameObject(), &typeContainer->gameObject());
        auto* toggle = copy ? copy->GetComponent<FillAccountViewTypeToggle>() : nullptr;
        if (!toggle) continue;
        // Two to a row, rows kRowHeight apart, down from the template's place.
        const float column = i % 2 == 0 ? -0.5f : 0.5f;
        platform::ui::RectTransform::Of(*copy).SetAnchoredPosition(
            {origin.x + column * kColumnSpacing, origin.y - kRowHeight * static_cast<float>(i / 2)});
        toggle->Init(types[i], group, this);
        toggles_.push_back(toggle);
        if (!first) first = toggle;
    }
    if (first) first->Select();
    toggleTemplate->gameObject().SetActive(false);
    if (types.empty()) {
        platform::Log::Error("FillAccountView: no payment channel is offered in this country");
        return;
    }
    ChangeWithdrawType(types[0]);
}

void FillAccountView::ChangeWithdrawType(AccountType type) {
    currentType = type;
    const bool pix = type == AccountType::Pix;
    if (nameInput) nameInput->gameObject().SetActive(pix);
    ResizeBackground(pix);
}

void FillAccountView::ResizeBackground(bool pix) {
    if (!background) return;
    const int rows = static_cast<int>((types.size() + 1) / 2);
    const float height = static_cast<float>(rows) * kRowHeight + (pix ? kPixBaseHeight : kBaseHeight);
    background->SetSizeWithCurrentAnchors(platform::ui::RectTransform::Axis::Vertical, height);
}

bool FillAccountView::ValidateInput() const {
    const std::string account = accountInput ? accountInput->text() : std::string();
    // An account of blanks only would be stored empty, as if none had been entered.
    if (account.find_first_not_of(' ') == std::string::npos) {
        platform::Log::Warning("Account form: no account was entered");
        return false;
    }
    switch (currentType) {
        case AccountType::Pix:
            // A name of blanks is no name.
            if (!nameInput || nameInput->text().find_first_not_of(" \t\r\n\v\f") == std::string::npos) {
                platform::Log::Warning("Account form: a Pix account needs the holder's name");
                return false;
            }
            return true;
        case AccountType::PayPal:
            if (account.size() > kMaxEmailLength || !sdk::StringCategory::IsEmail(account)) {
                platform::Log::Warning("Account form: the PayPal account is not an e-mail address");
                return false;
            }
            return true;
        default:
            return true;
    }
}

void FillAccountView::OnSubmitClick() {
    if (closed()) return;
    withdraw_ui::PlaySound(SoundNames::click);
    if (!ValidateInput()) {
        game::GameHost::Current().ShowToast(framework::LocalizedTexts::Toast::IncorrectAccountFormat(), kToastSeconds);
        return;
    }
    WithdrawManager& manager = *WithdrawManager::Instance();
    manager.SetCurSelectType(currentType);
    const std::string typed = accountInput ? accountInput->text() : std::string();
    game::AccountInfo info;
    info.type = currentType;
    info.account = typed;
    std::erase(info.account, ' ');
    info.name = nameInput ? nameInput->text() : std::string();
    manager.SetAccountInfo(currentType, info);
    framework::EventBus::TriggerEvent<>(framework::GameEventId::AccountSaved);
    withdraw_ui::Track(AnalyticsEvents::redeem_user_submit,
                       {"reason", withdraw_ui::MaskedAccount(typed), "type", framework::AccountTypeName(currentType)});
    Close();
}

void FillAccountView::OnLaterClick() {
    if (closed()) return;
    withdraw_ui::PlaySound(SoundNames::clickClose);
    withdraw_ui::Track(AnalyticsEvents::redeem_user_close);
    Close();
}

}  // namespace rewards
