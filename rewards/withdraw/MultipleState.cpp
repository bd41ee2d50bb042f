#include "rewards/withdraw/MultipleState.h"

#include <cstdio>

#include "framework/money/CurrencyFormat.h"
#include "framework/text/AnalyticsEvents.h"
#include "framework/text/LocalizedTexts.h"
#include "framework/text/SoundNames.h"
#include "framework/ui/RewardUIRoot.h"
#include "game/economy/WithdrawManager.h"
#include "platform/core/Log.h"
#include "platform/media/Localization.h"
#include "rewards/withdraw/WithdrawCompletion.h"
#include "rewards/withdraw/WithdrawMulConfirmView.h"
#include "rewards/withdraw/WithdrawStateMachine.h"
#include "rewards/withdraw/WithdrawUi.h"
#include "sdk/time/ServerTimeMgr.h"

namespace rewards {

using framework::AnalyticsEvents;
using framework::CurrencyFormat;
using framework::SoundNames;
using framework::ViewState;
using game::WithdrawManager;
using game::WithdrawState;

void MultipleState::BindViews() {
    binder_ = GetComponent<framework::PrefabBinder>();
    if (!binder_) {
        platform::Log::Error("MultipleState " + gameObject().name() + " has no binder");
        return;
    }
    binder_->Init();
    originalAmount_ = binder_->GetObj<platform::ui::Label>("Text_OriginalAmount");
    multipleAmount_ = binder_->GetObj<platform::ui::Label>("Text_MultipleAmount");
    tips_ = binder_->GetObj<platform::ui::Label>("Text_Tips");
    fill_ = binder_->GetObj<platform::ui::Image>("Image_Fill");
    progress_ = binder_->GetObj<platform::ui::Label>("TMP_Progress");
    time_ = binder_->GetObj<platform::ui::Label>("TMP_Time");
    binder_->SetButton<platform::ui::Button>("Button_WithdrawNow",
                                             platform::Delegate<>::Bind(this, &MultipleState::OnWithdrawNowClick));
}

void MultipleState::Init(WithdrawStateMachine& owner, WithdrawState value) {
    StateObject::Init(owner, value);
    BindViews();
}

void MultipleState::RefreshView() {
    const auto& data = machine->data();
    const auto* config = machine->config();
    const int multiple = config ? config->multiple : 1;
    const double multiplied = data.amount * multiple;
    if (originalAmount_) originalAmount_->SetText(withdraw_ui::AmountText(data.amount));
    if (multipleAmount_) multipleAmount_->SetText(withdraw_ui::AmountText(multiplied));
    if (progress_)
        progress_->SetText(std::to_string(data.multipleAdCount) + "/" + std::to_string(data.multipleAdTarget));
    if (fill_)
        fill_->SetFillAmount(data.multipleAdTarget > 0 ? static_cast<float>(data.multipleAdCount) /
                                                             static_cast<float>(data.multipleAdTarget)
                                                       : 1.0f);
    if (tips_)
        tips_->SetText(platform::media::Localization::FormatText(
            framework::LocalizedTexts::WithdrawView::MultipleTips(),
            {CurrencyFormat::FormatWithSymbol(data.amount, CurrencyFormat::kCashType),
             CurrencyFormat::FormatWithSymbol(multiplied, CurrencyFormat::kCashType),
             std::to_string(config ? config->multipleAdCount : 0),
             std::to_string(config ? config->multipleDuration : 0)}));
}

void MultipleState::EnterState() {
    RefreshView();
    ShowPanel(true);
    const auto& data = machine->data();
    if (data.multipleAdCount >= data.multipleAdTarget) MoveOn();
}

void MultipleState::MoveOn() {
    const auto* config = machine->config();
    machine->ChangeState(config && config->autoPay ? WithdrawState::Compelete : WithdrawState::Reviewing);
}

std::string MultipleState::TimeText(long long seconds) {
    if (seconds < 0) seconds = 0;
    char text[16];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", (seconds / 3600) % 24, (seconds / 60) % 60,
                  seconds % 60);
    return text;
}

void MultipleState::UpdateState() {
    const auto& data = machine->data();
    const auto* config = machine->config();
    const int minutes = config ? config->multipleDuration : 0;
    const sdk::DateTime end = data.withdrawalTime.AddSeconds(minutes * 60.0);
    const long long remainingTicks = end.ticks - sdk::ServerTimeMgr::GetRealDateTime().ticks;
    if (remainingTicks > 0) {
        if (time_) time_->SetText(TimeText(remainingTicks / sdk::DateTime::kTicksPerSecond));
        return;
    }
    withdraw_ui::Track(AnalyticsEvents::redeem_multiply_timeup,
                       {"result", config ? config->amount : data.amount, "type", data.multipleAdCount});
    MoveOn();
}

void MultipleState::OnWithdrawNowClick() {
    if (!IsCurrent()) return;
    withdraw_ui::PlaySound(SoundNames::click);
    const auto& data = machine->data();
    const auto* config = machine->config();
    withdraw_ui::Track(AnalyticsEvents::redeem_multiply_click,
                       {"result", config ? config->amount : data.amount, "type", data.multipleAdCount});
    if (data.multipleAdCount < data.multipleAdTarget) {
        framework::RewardUIRoot* root = framework::RewardUIRoot::Instance();
        if (!root) return;
        const int id = machine->id();
        const double amount = data.amount;
        const int missing = data.multipleAdTarget - data.multipleAdCount;
        platform::Handle<MultipleState> self(this);
        root->AddView<WithdrawMulConfirmView>(
            [id, amount, missing](WithdrawMulConfirmView* view) {
                if (view) view->InitView(id, amount, missing);
            },
            [self](ViewState result) {
                if (MultipleState* live = self.get()) live->OnConfirmResult(result);
            });
        return;
    }
    MoveOn();
}

void MultipleState::OnConfirmResult(ViewState result) {
    if (result != ViewState::BusinessCompleted) return;
    // The time may have run out while the dialog was open: the card has moved on already.
    if (!IsCurrent()) return;
    MoveOn();
}

void MultipleState::ExitState() {
    const int id = machine->id();
    const auto* config = machine->config();
    if (config && config->autoPay) {
        WithdrawManager::Instance()->CompleteWithdraw(id);
        WithdrawCompletion::ScheduleTopToast();
    } else {
        WithdrawManager::Instance()->StartReview(id);
    }
    ShowPanel(false);
}

}  // namespace rewards
