#include "rewards/withdraw/FillAccountViewTypeToggle.h"

#include "game/economy/WithdrawManager.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "rewards/withdraw/FillAccountView.h"

namespace rewards {

void FillAccountViewTypeToggle::Init(framework::AccountType channel, platform::ui::ToggleGroup* group,
                                     FillAccountView* owner) {
    type = channel;
    form = owner;
    auto* toggle = GetComponent<platform::ui::Toggle>();
    if (!toggle) {
        platform::Log::Error("FillAccountViewTypeToggle " + gameObject().name() + " has no toggle");
        return;
    }
    toggle->SetGroup(group);
    toggle->onValueChanged.AddListener(platform::Delegate<bool>::Bind(this, &FillAccountViewTypeToggle::OnToggleChanged));
    if (auto* image = GetComponent<platform::ui::Image>())
        if (const platform::Sprite* picture = game::WithdrawManager::Instance()->GetCardSprite(channel))
            image->SetSprite(picture->name());
}

void FillAccountViewTypeToggle::OnToggleChanged(bool isOn) {
    if (!isOn) return;
    if (FillAccountView* f = form.get()) f->ChangeWithdrawType(type);
}

void FillAccountViewTypeToggle::Select() {
    if (auto* toggle = GetComponent<platform::ui::Toggle>()) toggle->SetIsOn(true);
}

}  // namespace rewards
