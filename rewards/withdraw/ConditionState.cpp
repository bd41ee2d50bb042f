#include "rewards/withdraw/ConditionState.h"

#include <cmath>

#include "framework/config/AccountType.h"
#include "framework/data/EncryptedPrefs.h"
#include "framework/money/CurrencyFormat.h"
#include "framework/text/AnalyticsEvents.h"
#include "framework/text/LocalizedTexts.h"
#include "framework/text/SoundNames.h"
#include "framework/ui/RewardUIRoot.h"
#include "game/core/GameHost.h"
#include "game/economy/CurrencyManager.h"
#include "game/economy/WithdrawManager.h"
#include "platform/core/Log.h"
#include "rewards/withdraw/ConfirmAccountView.h"
#include "rewards/withdraw/FillAccountView.h"
#include "rewards/withdraw/GuideMoreView.h"
#include "rewards/withdraw/VerificationCodeView.h"
#include "rewards/withdraw/WithdrawItem.h"
#include "rewards/withdraw/WithdrawStateMachine.h"
#include "rewards/withdraw/WithdrawUi.h"
#include "rewards/withdraw/WithdrawView.h"
#include "sdk/time/ServerTimeMgr.h"

namespace rewards {

using framework::AnalyticsEvents;
using framework::RewardUIRoot;
using framework::SoundNames;
using framework::ViewState;
using game::WithdrawConditionType;
using game::WithdrawManager;
using game::WithdrawState;

template <class F>
framework::ViewStateHandler ConditionState::Guarded(F method) {
    platform::Handle<ConditionState> self(this);
    return [self, method](ViewState result) {
        if (ConditionState* live = self.get()) (live->*method)(result);
    };
}

void ConditionState::Init(WithdrawStateMachine& owner, WithdrawState value) {
    StateObject::Init(owner, value);
    button_ = GetComponent<platform::ui::Button>();
    if (auto* b = button_.get())
        b->onClick.AddListener(platform::Delegate<>::Bind(this, &ConditionState::OnClick));
    else
        platform::Log::Error("ConditionState " + gameObject().name() + " has no button of its own");
    if (Text_Amount) Text_Amount->SetText(withdraw_ui::AmountText(machine->data().amount));
}

void ConditionState::EnterState() {
    ShowPanel(true);
    const auto* config = machine->config();
    conditionCount_ = config ? static_cast<int>(config->task.size()) : 0;
    if (GameObj_Finger) GameObj_Finger->SetActive(false);
    for (std::size_t i = 0; i < conditionsObj.size(); ++i) {
        WithdrawItemCondition* row = conditionsObj[i].get();
        if (!row) continue;
        if (static_cast<int>(i) < conditionCount_)
            row->Init(config->task[i]);
        else
            row->gameObject().SetActive(false);
    }
    if (conditionCount_ > static_cast<int>(conditionsObj.size()))
        platform::Log::Error("Withdraw item " + std::to_string(machine->id()) + " has " +
                             std::to_string(conditionCount_) + " tasks but its card only " +
                             std::to_string(conditionsObj.size()) + " rows; it can never be withdrawn");
    UpdateState();
    TrackTaskFinished();
}

void ConditionState::UpdateState() {
    int done = 0;
    for (auto& handle : conditionsObj)
        if (WithdrawItemCondition* row = handle.get()) done += row->UpdateInfo() ? 1 : 0;
    allDone_ = done == conditionCount_;
    if (GameObj_Finger) GameObj_Finger->SetActive(allDone_);
}

void ConditionState::ExitState() {
    const int id = machine->id();
    const auto* config = machine->config();
    WithdrawManager& manager = *WithdrawManager::Instance();
    manager.SubmitWithdraw(id);
    if (config && config->isMultipleAdOn) {
        manager.StartMultiple(id);
        // The panel is left for the animation to hide.
        machine->item().PlayAnim(WithdrawItem::kCondition2MultipleTrigger);
        return;
    }
    if (config && config->autoPay)
        manager.CompleteWithdraw(id);
    else
        manager.StartReview(id);
    ShowPanel(false);
}

void ConditionState::OnClick() {
    withdraw_ui::PlaySound(SoundNames::click);
    withdraw_ui::Track(AnalyticsEvents::redeem_level_click, {"result", machine->data().amount});
    if (!ServerTimeKnown()) return;
    CheckAccount();
}

bool ConditionState::ServerTimeKnown() const {
    // The withdrawal is stamped with server time and reviewed by its age: before a login
    // anchored the clock the stamp would be 1970 and the review would pass at once.
    if (sdk::ServerTimeMgr::IsAnchored()) return true;
    platform::Log::Warning("Withdraw item " + std::to_string(machine->id()) +
                           ": no server time yet (no login); the withdrawal does not begin");
    game::GameHost::Current().ShowToast(framework::LocalizedTexts::Toast::WithdrawalNeedsConnection(),
                                        kToastSeconds);
    return false;
}

double ConditionState::CollectTargetSum() const {
    const auto* config = machine->config();
    double sum = 0;
    if (!config) return sum;
    for (const auto& task : config->task)
        if (task[0] == static_cast<int>(WithdrawConditionType::Collect)) sum += task[1];
    return sum;
}

int ConditionState::CollectShortfall() const {
    // Each collect row is met by the whole balance, but their sum is taken from it.
    const double missing = CollectTargetSum() - game::CurrencyManager::GetBalance(framework::CurrencyFormat::kCashType);
    return missing > 0 ? static_cast<int>(std::ceil(missing)) : 0;
}

bool ConditionState::HasAccount() const {
    WithdrawManager& manager = *WithdrawManager::Instance();
    auto account = manager.GetAccountInfo(manager.GetCurSelectType());
    return account && !account->account.empty();
}

void ConditionState::CheckAccount() {
    if (HasAccount()) {
        CheckConditions();
        return;
    }
    if (RewardUIRoot* root = RewardUIRoot::Instance())
        root->AddView<FillAccountView>(nullptr, Guarded(&ConditionState::OnFillAccountClosed));
}

void ConditionState::OnFillAccountClosed(ViewState result) {
    if (result != ViewState::Destroy) return;
    if (HasAccount()) CheckConditions();
}

void ConditionState::CheckConditions() {
    const int shortfall = CollectShortfall();
    if (allDone_ && shortfall == 0) {
        CheckVerification();
        return;
    }
    auto gap = GetFirstGap();
    if (gap.second < 1 && shortfall > 0) gap = {static_cast<int>(WithdrawConditionType::Collect), shortfall};
    RewardUIRoot* root = RewardUIRoot::Instance();
    if (!root) return;
    platform::Handle<WithdrawView> view = machine->item().parentView;
    const double amount = machine->data().amount;
    root->AddView<GuideMoreView>([view, amount, gap](GuideMoreView* hint) {
        if (hint) hint->InitView(view.get(), amount, gap.first, gap.second);
    });
}

std::pair<int, int> ConditionState::GetFirstGap() const {
    for (int i = 0; i < conditionCount_ && i < static_cast<int>(conditionsObj.size()); ++i) {
        const WithdrawItemCondition* row = conditionsObj[static_cast<std::size_t>(i)].get();
        if (!row || !row->initialised()) continue;
        auto gap = row->GetGap();
        if (gap.second >= 1) return gap;
    }
    return {0, 0};
}

void ConditionState::CheckVerification() {
    if (WithdrawManager::Instance()->GetIsVerificationCode()) {
        OpenConfirmAccount();
        return;
    }
    if (RewardUIRoot* root = RewardUIRoot::Instance())
        root->AddView<VerificationCodeView>(nullptr, Guarded(&ConditionState::OnVerificationResult));
}

void ConditionState::OnVerificationResult(ViewState result) {
    if (result != ViewState::BusinessCompleted) return;
    WithdrawManager::Instance()->SetIsVerificationCode(true);
    OpenConfirmAccount();
}

void ConditionState::OpenConfirmAccount() {
    if (RewardUIRoot* root = RewardUIRoot::Instance())
        root->AddView<ConfirmAccountView>(nullptr, Guarded(&ConditionState::OnAccountConfirmed));
}

void ConditionState::OnAccountConfirmed(ViewState result) {
    if (result != ViewState::BusinessCompleted) return;
    // A second confirmation (two dialogs opened by a quick double tap) would take the
    // targets from the balance again and push the card past its next state.
    if (!IsCurrent()) {
        platform::Log::Warning("Withdraw item " + std::to_string(machine->id()) +
                               ": a confirmation after the withdrawal began is ignored");
        return;
    }
    const auto* config = machine->config();
    if (!config) return;
    if (!ServerTimeKnown()) return;
    if (const int shortfall = CollectShortfall(); shortfall > 0) {
        // The balance fell below the targets while the dialogs were open.
        platform::Log::Warning("Withdraw item " + std::to_string(machine->id()) + ": the balance is " +
                               std::to_string(shortfall) + " short of the collect targets; not withdrawn");
        game::GameHost::Current().ShowToast(framework::LocalizedTexts::Toast::WithdrawalTaskNotCompleted(),
                                            kToastSeconds);
        return;
    }
    const WithdrawState next = config->isMultipleAdOn ? WithdrawState::Multiple
                               : config->autoPay      ? WithdrawState::Compelete
                                                      : WithdrawState::Reviewing;
    const bool popWheel = config->popWheel;
    // The money taken and the card's new state are stored together: a crash in between
    // must not leave the money gone and the card still in its conditions.
    const bool stored = framework::EncryptedPrefs::Transaction([&] {
        DeductCollectTargets();
        machine->ChangeState(next);
    });
    if (!stored)
        platform::Log::Error("Withdraw item " + std::to_string(machine->id()) +
                             ": the store refused the withdrawal; it stands for this run only");
    if (popWheel) WithdrawView::ShowWheelView = true;
}

void ConditionState::DeductCollectTargets() {
    const auto* config = machine->config();
    if (!config) return;
    for (const auto& task : config->task)
        if (task[0] == static_cast<int>(WithdrawConditionType::Collect))
            game::CurrencyManager::AddCurrency(framework::CurrencyFormat::kCashType, -task[1],
                                               [] { game::CurrencyManager::RaiseCurrencyChanged(); });
}

void ConditionState::TrackTaskFinished() {
    const auto* config = machine->config();
    if (!config) return;
    const std::string key = kTaskFinishKeyPrefix + withdraw_ui::NumberText(config->amount);
    if (!framework::EncryptedPrefs::GetPlainBool(key, true) || !allDone_) return;
    withdraw_ui::Track(AnalyticsEvents::redeem_task_finish,
                       {"result", config->amount, "type",
                        framework::AccountTypeName(WithdrawManager::Instance()->GetCurSelectType())});
    framework::EncryptedPrefs::SetPlainBool(key, false);
}

}  // namespace rewards
