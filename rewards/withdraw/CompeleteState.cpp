#include "rewards/withdraw/CompeleteState.h"

#include <string>

#include "framework/data/EncryptedPrefs.h"
#include "framework/events/EventBus.h"
#include "game/economy/WithdrawManager.h"
#include "rewards/withdraw/WithdrawItem.h"
#include "rewards/withdraw/WithdrawStateMachine.h"
#include "rewards/withdraw/WithdrawUi.h"

namespace rewards {

using framework::GameEventId;

void CompeleteState::Init(WithdrawStateMachine& owner, game::WithdrawState value) {
    StateObject::Init(owner, value);
    if (machine->id() == 0 && Text_Complete)
        Text_Complete->SetText(game::WithdrawManager::Instance()->Config().localWithdrawTxt.verSucTips);
}

void CompeleteState::EnterState() {
    // From the data as it stands on entry (the multiple phase may have just ended).
    const auto& data = machine->data();
    if (Text_Amount)
        Text_Amount->SetText(withdraw_ui::AmountText(withdraw_ui::PayoutFactor(data, machine->config()) * data.amount));
    framework::EventBus::TriggerEvent<>(GameEventId::WithdrawCompleted);
    ShowPanel(true);
    const std::string key = kFirstCompletionKeyPrefix + std::to_string(machine->id());
    if (!framework::EncryptedPrefs::GetPlainBool(key, true)) return;
    framework::EncryptedPrefs::SetPlainBool(key, false);
    machine->item().PlayAnim(WithdrawItem::kCompeleteTrigger);
    framework::EventBus::TriggerEvent<>(GameEventId::ShowFireworks);
}

}  // namespace rewards
