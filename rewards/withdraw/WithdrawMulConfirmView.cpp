#include "rewards/withdraw/WithdrawMulConfirmView.h"

#include "framework/text/AnalyticsEvents.h"
#include "framework/text/LocalizedTexts.h"
#include "framework/text/SoundNames.h"
#include "game/economy/CurrencyManager.h"
#include "game/economy/WithdrawManager.h"
#include "platform/core/Log.h"
#include "platform/media/Localization.h"
#include "rewards/withdraw/WithdrawUi.h"

namespace rewards {

using framework::AnalyticsEvents;
using framework::SoundNames;
using framework::ViewState;

void WithdrawMulConfirmView::BindViews() {
    binder_ = GetComponent<framework::PrefabBinder>();
    if (!binder_) {
        platform::Log::Error("WithdrawMulConfirmView has no binder");
        return;
    }
    binder_->Init();
    originalAmount = binder_->GetObj<platform::ui::Label>("Text_OriginalAmount");
    multipleAmount = binder_->GetObj<platform::ui::Label>("Text_MultipleAmount");
    tips = binder_->GetObj<platform::ui::Label>("Text_Tips");
    withdrawButton = binder_->SetButton<platform::ui::Button>(
        "Button_Withdraw", platform::Delegate<>::Bind(this, &WithdrawMulConfirmView::OnWithdrawClick));
    laterButton = binder_->SetButton<platform::ui::Button>(
        "Button_Later", platform::Delegate<>::Bind(this, &WithdrawMulConfirmView::OnLaterClick));
}

void WithdrawMulConfirmView::InitView(int id, double amount, int count) {
    withdraw_ui::PlaySound(SoundNames::popup);
    BindViews();
    const auto* config = game::WithdrawManager::Instance()->GetWithdrawItemConfig(id);
    const int multiple = config ? config->multiple : 1;
    const std::string symbol = game::CurrencyManager::GetCurrencySymbol();
    if (originalAmount) originalAmount->SetText(withdraw_ui::AmountText(amount));
    if (multipleAmount) multipleAmount->SetText(withdraw_ui::AmountText(multiple * amount));
    if (tips)
        tips->SetText(platform::media::Localization::FormatText(
            framework::LocalizedTexts::WithdrawMulConfirmView::Tips(),
            {symbol, withdraw_ui::NumberText(amount), std::to_string(count), symbol,
             withdraw_ui::NumberText(multiple * amount)}));
}

void WithdrawMulConfirmView::OnWithdrawClick() {
    if (closed()) return;
    withdraw_ui::PlaySound(SoundNames::click);
    withdraw_ui::Track(AnalyticsEvents::redeem_multiply_now);
    Close();
    Report(ViewState::BusinessCompleted);
}

void WithdrawMulConfirmView::OnLaterClick() {
    if (closed()) return;
    withdraw_ui::PlaySound(SoundNames::clickClose);
    withdraw_ui::Track(AnalyticsEvents::redeem_multiply_later);
    Close();
}

}  // namespace rewards
