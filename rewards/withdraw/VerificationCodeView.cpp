#include "rewards/withdraw/VerificationCodeView.h"

#include <vector>

#include "framework/text/AnalyticsEvents.h"
#include "framework/text/LocalizedTexts.h"
#include "framework/text/SoundNames.h"
#include "game/core/GameHost.h"
#include "platform/assets/AssetStore.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "rewards/withdraw/WithdrawUi.h"

namespace rewards {

using framework::AnalyticsEvents;
using framework::SoundNames;
using framework::ViewState;

namespace {

std::size_t Utf8Length(const std::string& text) {
    std::size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

void VerificationCodeView::Start() {
    withdraw_ui::PlaySound(SoundNames::popup);
    atlas_ = platform::AssetStore::Of(engine()).LoadAsync<platform::SpriteAtlas>(kAtlasAddress);
    if (!atlas_.WaitForCompletion())
        platform::Log::Error(std::string("VerificationCodeView: the atlas ") + kAtlasAddress +
                             " did not load: " + atlas_.error());
    BindViews();
    GenerateCode();
    if (codeInput)
        codeInput->onValueChanged.AddListener(
            platform::Delegate<std::string>::Bind(this, &VerificationCodeView::OnCodeChanged));
    withdraw_ui::Track(AnalyticsEvents::redeem_code_open);
}

void VerificationCodeView::BindViews() {
    binder_ = GetComponent<framework::PrefabBinder>();
    if (!binder_) {
        platform::Log::Error("VerificationCodeView has no binder");
        return;
    }
    binder_->Init();
    confirmButton = binder_->SetButton<platform::ui::Button>(
        "Button_Confirm", platform::Delegate<>::Bind(this, &VerificationCodeView::OnConfirmClick));
    renewButton = binder_->SetButton<platform::ui::Button>(
        "Button_Renew", platform::Delegate<>::Bind(this, &VerificationCodeView::OnRenewClick));
    closeButton = binder_->SetButton<platform::ui::Button>(
        "Button_Close", platform::Delegate<>::Bind(this, &VerificationCodeView::OnCloseClick));
    codeInput = binder_->GetObj<platform::ui::InputField>("InputField_VerificationCode");
    codeImage = binder_->GetObj<platform::ui::Image>("Image_VerificationCode");
}

void VerificationCodeView::GenerateCode() {
    platform::Random& random = engine().random();
    expectedCode = std::to_string(random.Range(1000, 9999));
    const std::string background = std::to_string(random.Range(0, 10));
    if (!codeImage) return;
    if (const platform::SpriteAtlas* atlas = atlas_.Result(); atlas && atlas->GetSprite(background))
        codeImage->SetSprite(kBackgroundSpritePrefix + background);
    else
        platform::Log::Error("VerificationCodeView: no background picture " + background);

    std::vector<platform::ui::Label*> digits;
    for (platform::GameObject* child : codeImage->gameObject().children())
        if (auto* label = child->GetComponent<platform::ui::Label>()) digits.push_back(label);
    if (digits.size() < static_cast<std::size_t>(kCodeLength))
        platform::Log::Error("VerificationCodeView: the code picture has fewer than four digit texts");
    float x = 20;
    for (std::size_t i = 0; i < static_cast<std::size_t>(kCodeLength) && i < digits.size(); ++i) {
        platform::ui::Label& digit = *digits[i];
        const float r = random.Value(), g = random.Value(), b = random.Value();
        digit.SetColor({r, g, b, 1});
        digit.SetText(expectedCode.substr(i, 1));
        digit.SetFontSize(static_cast<float>(random.Range(40, 70)));
        x += static_cast<float>(random.Range(20, 50));
        const float y = static_cast<float>(random.Range(-20, 20));
        platform::ui::RectTransform::Of(digit).SetAnchoredPosition({x, y});
    }
}

void VerificationCodeView::OnCodeChanged(std::string text) {
    if (confirmButton) confirmButton->SetInteractable(Utf8Length(text) == static_cast<std::size_t>(kCodeLength));
}

void VerificationCodeView::OnConfirmClick() {
    if (closed()) return;
    withdraw_ui::PlaySound(SoundNames::click);
    const std::string typed = codeInput ? codeInput->text() : std::string();
    if (typed == expectedCode) {
        withdraw_ui::Track(AnalyticsEvents::redeem_code_pass);
        Report(ViewState::BusinessCompleted);
        Close();
        return;
    }
    platform::Log::Info("VerificationCodeView: the code typed does not match");
    game::GameHost::Current().ShowToast(framework::LocalizedTexts::Toast::VerificationCodeError(), kToastSeconds);
    Report(ViewState::BusinessFailed);
}

void VerificationCodeView::OnRenewClick() {
    if (closed()) return;
    withdraw_ui::PlaySound(SoundNames::click);
    GenerateCode();
}

void VerificationCodeView::OnCloseClick() {
    if (closed()) return;
    withdraw_ui::PlaySound(SoundNames::clickClose);
    withdraw_ui::Track(AnalyticsEvents::redeem_code_close);
    Close();
}

void VerificationCodeView::Close() {
    if (closed()) return;
    QvViewBase::Close();
    atlas_.Release();
}

}  // namespace rewards
