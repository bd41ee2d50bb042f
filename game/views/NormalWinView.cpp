#include "game/views/NormalWinView.h"

#include "framework/data/LocalData.h"
#include "framework/text/AnalyticsEvents.h"
#include "framework/text/SoundNames.h"
#include "game/core/GameHost.h"
#include "game/scene/GameScene.h"
#include "game/views/ViewBinding.h"
#include "platform/media/AudioPlayer.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"

namespace game {

using platform::media::AudioPlayer;

void NormalWinView::Start() {
    AudioPlayer::Shared().PlaySound(framework::SoundNames::levelSuccess);
    BindViews();
}

void NormalWinView::BindViews() {
    framework::PrefabBinder* binder = BindViewsOf(*this);
    if (!binder) return;
    binder->SetButton<platform::ui::Button>("Button_Claim", platform::Delegate<>::Bind(this, &NormalWinView::OnClaimClick));
    animator_ = binder->GetObj<platform::ui::Animator>("Animator_WinView");
}

void NormalWinView::OnClaimClick() {
    AudioPlayer::Shared().PlaySound(framework::SoundNames::click);
    GameHost::Current().Track(framework::AnalyticsEvents::game_suc_adclick, framework::LocalData::GetLevel());
    PlayClose(animator_.get());
}

void NormalWinView::Close() {
    if (closed()) return;
    QvViewBase::Close();
    if (GameScene* scene = GameScene::Instance())
        scene->LoadLevel(true);
    else
        platform::Log::Error("NormalWinView: no game scene to load the level in");
}

}  // namespace game
