#pragma once
// The account line of the withdraw screen: the selected channel's picture and its
// saved account, following every saved account while the screen is open, and the
// button that opens the account form.

#include "framework/ui/PrefabBinder.h"
#include "platform/core/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace rewards {

class AccountFill : public platform::Component {
public:
    platform::ui::Image* typeIcon = nullptr;
    platform::ui::Label* accountText = nullptr;
    platform::ui::Button* enterButton = nullptr;

    void Start() override;
    void OnDestroy() override;

    void RefreshView();
    void OnEnterClick();

private:
    void BindViews();

    framework::PrefabBinder* binder_ = nullptr;
    bool listening_ = false;
};

}  // namespace rewards
