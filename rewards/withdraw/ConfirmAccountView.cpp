#include "rewards/withdraw/ConfirmAccountView.h"

#include "framework/text/SoundNames.h"
#include "game/economy/WithdrawManager.h"
#include "platform/core/Log.h"
#include "rewards/withdraw/WithdrawUi.h"

namespace rewards {

using framework::AccountType;
using framework::SoundNames;
using framework::ViewState;

void ConfirmAccountView::Start() {
    withdraw_ui::PlaySound(SoundNames::popup);
    BindViews();
    RefreshView();
}

void ConfirmAccountView::BindViews() {
    binder_ = GetComponent<framework::PrefabBinder>();
    if (!binder_) {
        platform::Log::Error("ConfirmAccountView has no binder");
        return;
    }
    binder_->Init();
    background = binder_->GetObj<platform::ui::RectTransform>("RecTrans_Image_Bg");
    cancelButton = binder_->SetButton<platform::ui::Button>(
        "Button_Cancel", platform::Delegate<>::Bind(this, &ConfirmAccountView::OnCancelClick));
    submitButton = binder_->SetButton<platform::ui::Button>(
        "Button_Submit", platform::Delegate<>::Bind(this, &ConfirmAccountView::OnSubmitClick));
    typeImage = binder_->GetObj<platform::ui::Image>("Image_Type");
    nameRow = binder_->GetObj<platform::GameObject>("GameObj_Name");
    nameText = binder_->GetObj<platform::ui::Label>("Text_Name");
    accountText = binder_->GetObj<platform::ui::Label>("Text_Account");
}

void ConfirmAccountView::RefreshView() {
    game::WithdrawManager& manager = *game::WithdrawManager::Instance();
    const AccountType type = manager.GetCurSelectType();
    const bool pix = type == AccountType::Pix;
    if (typeImage)
        if (const platform::Sprite* picture = manager.GetCardSprite(type)) typeImage->SetSprite(picture->name());
    if (background)
        background->SetSizeWithCurrentAnchors(platform::ui::RectTransform::Axis::Vertical, pix ? kPixHeight : kHeight);
    if (nameRow) nameRow->SetActive(pix);
    auto account = manager.GetAccountInfo(type);
    if (!account) platform::Log::Error("ConfirmAccountView: no account is saved for the selected channel");
    if (nameText) nameText->SetText(account ? account->name : std::string());
    if (accountText) accountText->SetText(account ? account->account : std::string());
}

void ConfirmAccountView::OnSubmitClick() {
    if (closed()) return;
    withdraw_ui::PlaySound(SoundNames::click);
    Report(ViewState::BusinessCompleted);
    Close();
}

void ConfirmAccountView::OnCancelClick() {
    if (closed()) return;
    withdraw_ui::PlaySound(SoundNames::clickClose);
    Report(ViewState::BusinessFailed);
    Close();
}

}  // namespace rewards
