#include "game/views/GameView.h"

#include "framework/data/LocalData.h"
#include "framework/text/AnalyticsEvents.h"
#include "framework/text/SoundNames.h"
#include "framework/ui/RewardUIRoot.h"
#include "game/core/GameHost.h"
#include "game/props/PropButton.h"
#include "game/scene/GameScene.h"
#include "game/views/SettingView.h"
#include "game/views/ViewBinding.h"
#include "platform/media/AudioPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace game {

void GameView::Start() {
    BindViews();
    RefreshView();
    GameScene::LoadLevelEvent.Add(platform::Delegate<>::Bind(this, &GameView::RefreshLevel));
    listening_ = true;
}

void GameView::OnDestroy() {
    if (listening_) GameScene::LoadLevelEvent.Remove(platform::Delegate<>::Bind(this, &GameView::RefreshLevel));
}

void GameView::BindViews() {
    framework::PrefabBinder* binder = BindViewsOf(*this);
    if (!binder) return;
    binder->SetButton<platform::ui::Button>("Button_Setting", platform::Delegate<>::Bind(this, &GameView::OnSettingClick));
    props_ = BoundObject(*binder, "RecTrans_Image_Props");
    currencyBar_ = BoundObject(*binder, "CurrencyToast_Currency");
    levelText_ = binder->GetObj<platform::ui::Label>("TMP_Level");
}

void GameView::RefreshView() {
    propButtons.clear();
    if (platform::GameObject* props = props_.get()) propButtons = props->GetComponentsInChildren<PropButton>(true);
    for (PropButton* button : propButtons) button->Init();
    if (platform::GameObject* bar = currencyBar_.get(); bar && initCurrencyBar) initCurrencyBar(*bar);
    RefreshLevel();
}

void GameView::RefreshLevel() {
    const int level = framework::LocalData::GetLevel();
    if (platform::ui::Label* label = levelText_.get()) label->SetText(kLevelPrefix + std::to_string(level));
    for (PropButton* button : propButtons) button->gameObject().SetActive(level > 1);
}

void GameView::OnSettingClick() {
    GameHost::Current().Track(framework::AnalyticsEvents::setting_icon_click);
    platform::media::AudioPlayer::Shared().PlaySound(framework::SoundNames::click);
    if (auto* root = framework::RewardUIRoot::Instance())
        root->AddView<SettingView>();
    else
        platform::Log::Error("No reward root to open the settings on");
}

}  // namespace game
