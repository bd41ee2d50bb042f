#pragma once
// A local human check before the first withdrawal: four random digits drawn jittered
// and coloured over a random background picture; typing them exactly reports
// BusinessCompleted and closes. A wrong code gives a toast and BusinessFailed and
// keeps the same code; there is no limit on attempts.

#include <string>

#include "framework/ui/PrefabBinder.h"
#include "framework/ui/QvView.h"
#include "platform/assets/AssetHandle.h"
#include "platform/assets/Asset.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"

namespace rewards {

class VerificationCodeView : public framework::QvView<VerificationCodeView> {
public:
    static constexpr const char* kAtlasAddress = "VerificationCodeBg";
    // The atlas's pictures as the sprite library names them: this prefix and the picture's name.
    static constexpr const char* kBackgroundSpritePrefix = "VerificationCodeBg/";
    static constexpr int kCodeLength = 4;
    static constexpr float kToastSeconds = 1;

    platform::ui::Button* confirmButton = nullptr;
    platform::ui::Button* renewButton = nullptr;
    platform::ui::Button* closeButton = nullptr;
    platform::ui::InputField* codeInput = nullptr;
    platform::ui::Image* codeImage = nullptr;
    std::string expectedCode;

    void Start() override;
    void Close() override;

    void BindViews();
    void GenerateCode();
    void OnCodeChanged(std::string text);
    void OnConfirmClick();
    void OnRenewClick();
    void OnCloseClick();

private:
    framework::PrefabBinder* binder_ = nullptr;
    platform::AssetHandle<platform::SpriteAtlas> atlas_;
};

}  // namespace rewards
