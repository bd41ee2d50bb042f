#pragma once
// The account form: the payment channels of the player's country as toggles (the first
// preselected), the account input and, for Pix, the holder's name. A valid entry is
// saved for its channel, the channel becomes the selected one, and the form closes.
// An invalid entry gives a toast, is logged without its content, and stores nothing.

#include <vector>

#include "framework/config/AccountType.h"
#include "framework/ui/PrefabBinder.h"
#include "framework/ui/QvView.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace rewards {

class FillAccountViewTypeToggle;
class PictureBroadcast;

class FillAccountView : public framework::QvView<FillAccountView> {
public:
    static constexpr float kRowHeight = 150;
    static constexpr float kBaseHeight = 400;
    static constexpr float kPixBaseHeight = 500;
    static constexpr float kToastSeconds = 1;
    // Toggles two to a row; the horizontal distance between the two columns' centres.
    static constexpr float kColumnSpacing = 300;

    platform::ui::InputField* nameInput = nullptr;
    platform::ui::InputField* accountInput = nullptr;
    platform::ui::Button* submitButton = nullptr;
    platform::ui::RectTransform* typeContainer = nullptr;
    FillAccountViewTypeToggle* toggleTemplate = nullptr;
    platform::ui::Button* laterButton = nullptr;
    PictureBroadcast* broadcast = nullptr;
    platform::ui::Label* tipsText = nullptr;
    platform::ui::RectTransform* background = nullptr;
    framework::AccountType currentType = framework::AccountType::None;
    std::vector<framework::AccountType> types;

    void Start() override;

    void BindViews();
    void CreateTypeToggles();
    void ChangeWithdrawType(framework::AccountType type);
    void ResizeBackground(bool pix);
    bool ValidateInput() const;
    void OnSubmitClick();
    void OnLaterClick();

    const std::vector<platform::Handle<FillAccountViewTypeToggle>>& toggles() const { return toggles_; }

private:
    framework::PrefabBinder* binder_ = nullptr;
    std::vector<platform::Handle<FillAccountViewTypeToggle>> toggles_;
};

}  // namespace rewards
