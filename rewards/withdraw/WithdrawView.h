#pragma once
// The cash-out screen: one card per configured withdraw item, in configuration order,
// the cash balance, the player's payment account, and the second cash-out guide on the
// first card. Closing it after a confirmed item that asks for the wheel opens the
// prize wheel.

#include "framework/ui/PrefabBinder.h"
#include "framework/ui/QvView.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace rewards {

class AccountFill;
class WithdrawItem;

class WithdrawView : public framework::QvView<WithdrawView> {
public:
    static constexpr const char* kWheelViewAddress = "WheelView";
    // Room between two cards.
    static constexpr float kCardSpacing = 24;

    // Set when a confirmed item asks for the wheel; read and cleared when the screen closes.
    static inline bool ShowWheelView = false;

    WithdrawItem* itemTemplate = nullptr;
    platform::ui::Button* closeButton = nullptr;
    AccountFill* accountFill = nullptr;
    platform::ui::RectTransform* itemContainer = nullptr;
    platform::GameObject* fireworks = nullptr;
    platform::ui::Label* cashText = nullptr;
    WithdrawItem* firstItem = nullptr;

    void Start() override;
    void OnDestroy() override;
    void Close() override;

    void BindViews();
    void CreateItems();
    void RefreshCash();
    void OnCloseClick();
    platform::Routine ShowRedeemGuide(platform::Handle<platform::ui::RectTransform> rect);

    const std::vector<platform::Handle<WithdrawItem>>& items() const { return items_; }

private:
    void ShowFireworks();

    framework::PrefabBinder* binder_ = nullptr;
    std::vector<platform::Handle<WithdrawItem>> items_;
    bool listening_ = false;
};

}  // namespace rewards
