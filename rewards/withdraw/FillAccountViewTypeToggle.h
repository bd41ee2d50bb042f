#pragma once
// One channel toggle of the account form, showing the channel's picture; switched on,
// it makes its channel the form's.

#include "framework/config/AccountType.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/ToggleGroup.h"

namespace rewards {

class FillAccountView;

class FillAccountViewTypeToggle : public platform::Component {
public:
    framework::AccountType type = framework::AccountType::None;
    platform::Handle<FillAccountView> form;

    void Init(framework::AccountType channel, platform::ui::ToggleGroup* group, FillAccountView* owner);
    void OnToggleChanged(bool isOn);
    void Select();
};

}  // namespace rewards
