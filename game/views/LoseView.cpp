#include "game/views/LoseView.h"

#include "framework/data/LocalData.h"
#include "framework/text/AnalyticsEvents.h"
#include "framework/text/LocalizedTexts.h"
#include "framework/text/SoundNames.h"
#include "game/core/GameHost.h"
#include "game/economy/AdHelper.h"
#include "game/scene/GameScene.h"
#include "game/views/ViewBinding.h"
#include "platform/media/AudioPlayer.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace game {

using framework::SoundNames;
using platform::Handle;
using platform::media::AudioPlayer;

void LoseView::Start() {
    BindViews();
    AudioPlayer::Shared().PlaySound(SoundNames::levelFail);
}

void LoseView::BindViews() {
    framework::PrefabBinder* binder = BindViewsOf(*this);
    if (!binder) return;
    using platform::ui::Button;
    binder->SetButton<Button>("Button_Retry", platform::Delegate<>::Bind(this, &LoseView::OnRetryClick));
    binder->SetButton<Button>("Button_NextLevel", platform::Delegate<>::Bind(this, &LoseView::OnNextLevelClick));
    animator_ = binder->GetObj<platform::ui::Animator>("Animator_LoseView");
    if (!GameHost::Current().IsRewardMode()) {
        if (platform::GameObject* icon = BoundObject(*binder, "GameObj_Image_Icon")) icon->SetActive(false);
        if (platform::GameObject* ornament = BoundObject(*binder, "GameObj_Image")) ornament->SetActive(false);
        if (auto* title = binder->GetObj<platform::ui::Image>("Img_Image_TitleBg")) title->SetEnabled(false);
    }
}

void LoseView::CloseLoading(bool next) {
    loadNext = next;
    PlayClose(animator_.get());
}

void LoseView::OnRetryClick() {
    // Retry always ends the view, after an interstitial or at once: no other press counts.
    BeginClosing();
    AudioPlayer::Shared().PlaySound(SoundNames::click);
    GameHost& host = GameHost::Current();
    host.Track(framework::AnalyticsEvents::game_fail_replay, framework::LocalData::GetLevel());
    // Asked in plain mode too, where the question still counts as a free pass.
    const bool allowed = AdHelper::CanShowInterstitial();
    if (allowed && host.IsRewardMode()) {
        Handle<LoseView> self(this);
        auto retry = [self] {
            if (LoseView* v = self.get()) v->CloseLoading(false);
        };
        AdHelper::ShowInterstitial(kReplayInterstitialScene, retry, retry);
        return;
    }
    CloseLoading(false);
}

void LoseView::OnNextLevelClick() {
    AudioPlayer::Shared().PlaySound(SoundNames::click);
    GameHost& host = GameHost::Current();
    host.Track(framework::AnalyticsEvents::game_fail_skip, framework::LocalData::GetLevel());
    if (!host.IsRewardMode()) {
        CloseLoading(true);
        return;
    }
    // No other press while the video runs; a failed one gives the choice back.
    HoldPresses(true);
    Handle<LoseView> self(this);
    AdHelper::ShowVideo(
        kSkipVideoScene,
        [self] {
            if (LoseView* v = self.get()) v->CloseLoading(true);
        },
        [self] {
            if (LoseView* v = self.get()) v->HoldPresses(false);
            GameHost::Current().ShowToast(framework::LocalizedTexts::Toast::LoadAdFail(), kAdFailToastSeconds);
        });
}

void LoseView::Close() {
    if (closed()) return;
    QvViewBase::Close();
    if (GameScene* scene = GameScene::Instance())
        scene->LoadLevel(loadNext);
    else
        platform::Log::Error("LoseView: no game scene to load the level in");
}

}  // namespace game
