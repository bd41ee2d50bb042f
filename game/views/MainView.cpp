#include "game/views/MainView.h"

#include "framework/text/SoundNames.h"
#include "game/views/ViewBinding.h"
#include "platform/media/AudioPlayer.h"
#include "platform/ui/Button.h"

namespace game {

void MainView::Start() { BindViews(); }

void MainView::BindViews() {
    if (framework::PrefabBinder* binder = BindViewsOf(*this))
        binder->SetButton<platform::ui::Button>("Button_Play", platform::Delegate<>::Bind(this, &MainView::OnPlayClick));
}

void MainView::OnPlayClick() {
    platform::media::AudioPlayer::Shared().PlaySound(framework::SoundNames::click);
    Close();
}

}  // namespace game
