/*
 * Fills the welcome screen from the withdraw settings and hands the picture strip to the installed
 * starter. The start button clears the stored welcome flag, then closes the view. Without a binder
 * neither the texts nor the button are set up.
 */
#include "game/views/WelcomeView.h"

#include <nlohmann/json.hpp>

#include "framework/data/LocalData.h"
#include "framework/text/AnalyticsEvents.h"
#include "framework/text/SoundNames.h"
#include "game/core/GameHost.h"
#include "game/economy/WithdrawManager.h"
#include "game/views/ViewBinding.h"
#include "platform/media/AudioPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace game {

void WelcomeView::Start() { BindViews(); }

void WelcomeView::BindViews() {
    framework::PrefabBinder* binder = BindViewsOf(*this);
    if (!binder) return;
    binder->SetButton<platform::ui::Button>("Button_Start", platform::Delegate<>::Bind(this, &WelcomeView::OnStartClick));
    // The hook is empty until the app installs one, and calling an empty std::function throws.
    if (platform::GameObject* broadcast = BoundObject(*binder, "Broadcast"); broadcast && initBroadcast)
        initBroadcast(*broadcast);

    const framework::WithdrawText& t = WithdrawManager::Instance()->Config().localWithdrawTxt;
    nlohmann::json shown;
    framework::to_json(shown, t);
    platform::Log::Warning(shown.dump());
    using platform::ui::Label;
    // The rate gets the icon tag in front; the target below is shown as it stands.
    binder->SetText<Label>("TMP_Text_ExchangeRate1", kCashIcon + t.exchangeRate);
    binder->SetText<Label>("Text_ExchangeRate3", t.exchangeTarget);
    binder->SetText<Label>("Text_Text_Tips1", t.welComeTips);
    binder->SetText<Label>("Text_Text_Tips2", t.welComeTips1);
}

void WelcomeView::OnStartClick() {
    platform::media::AudioPlayer::Shared().PlaySound(framework::SoundNames::click);
    GameHost::Current().Track(framework::AnalyticsEvents::guide_start_click);
    // Stored before Close, so the flag is already down when the view goes.
    framework::LocalData::SetGuideWelcome(false);
    Close();
}

}  // namespace game
