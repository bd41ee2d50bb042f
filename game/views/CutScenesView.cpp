#include "game/views/CutScenesView.h"

#include "game/board/BackgroundChange.h"
#include "game/core/GameHost.h"
#include "game/scene/GameScene.h"
#include "platform/ui/Image.h"

namespace game {

void CutScenesView::Start() {
    if (GameHost::Current().IsRewardMode()) return;
    for (auto* group : {images1.get(), images2.get()}) {
        if (!group) continue;
        for (platform::ui::Image* image : group->GetComponentsInChildren<platform::ui::Image>(true))
            image->SetSprite(tex);
    }
}

void CutScenesView::BackGroundChange() {
    GameScene* scene = GameScene::Instance();
    if (scene && scene->backgroundChange) scene->backgroundChange->Change();
}

void CutScenesView::ShowEnd() {
    Report(framework::ViewState::BusinessCompleted);
    Close();
}

bool CutScenesView::OnAnimationEvent(const std::string& function, const std::string& parameter) {
    if (function == "BackGroundChange") {
        BackGroundChange();
        return true;
    }
    if (function == "ShowEnd") {
        ShowEnd();
        return true;
    }
    return QvViewBase::OnAnimationEvent(function, parameter);
}

}  // namespace game
