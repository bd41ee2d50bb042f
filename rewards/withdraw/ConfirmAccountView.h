#pragma once
// Shows the saved account of the selected channel before a withdrawal goes ahead:
// submit reports BusinessCompleted, cancel BusinessFailed; both then close.

#include "framework/ui/PrefabBinder.h"
#include "framework/ui/QvView.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace rewards {

class ConfirmAccountView : public framework::QvView<ConfirmAccountView> {
public:
    static constexpr float kPixHeight = 750;
    static constexpr float kHeight = 630;

    platform::ui::RectTransform* background = nullptr;
    platform::ui::Button* cancelButton = nullptr;
    platform::ui::Button* submitButton = nullptr;
    platform::ui::Image* typeImage = nullptr;
    platform::GameObject* nameRow = nullptr;
    platform::ui::Label* nameText = nullptr;
    platform::ui::Label* accountText = nullptr;

    void Start() override;
    void BindViews();
    void RefreshView();
    void OnSubmitClick();
    void OnCancelClick();

private:
    framework::PrefabBinder* binder_ = nullptr;
};

}  // namespace rewards
