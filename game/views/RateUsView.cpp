#include "game/views/RateUsView.h"

#include "game/views/ViewBinding.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "sdk/device/QueltDeviceMgr.h"

namespace game {

using platform::Delegate;
using platform::ui::Button;

void RateUsView::Start() { BindViews(); }

void RateUsView::BindViews() {
    framework::PrefabBinder* binder = BindViewsOf(*this);
    if (!binder) return;
    fiveStar_ = binder->SetButton<Button>("Button_FiveStar", Delegate<>::Bind(this, &RateUsView::OnFiveStarClick));
    oneToFour_ =
        binder->SetButton<Button>("Button_OneToFourStar", Delegate<>::Bind(this, &RateUsView::OnOneToFourStarClick));
    close_ = binder->SetButton<Button>("Button_Close", Delegate<>::Bind(this, &RateUsView::OnCloseClick));
    animator_ = binder->GetObj<platform::ui::Animator>("Animator_RateUsView");
}

void RateUsView::Leave(Button* pressed) {
    if (pressed) pressed->SetInteractable(false);
    PlayClose(animator_.get());
}

void RateUsView::OnFiveStarClick() {
    Leave(fiveStar_.get());
    sdk::QueltDeviceMgr::ShowAppReview();
}

void RateUsView::OnOneToFourStarClick() { Leave(oneToFour_.get()); }

void RateUsView::OnCloseClick() { Leave(close_.get()); }

}  // namespace game
