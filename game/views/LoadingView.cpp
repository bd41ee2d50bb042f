#include "game/views/LoadingView.h"

#include <algorithm>

#include "framework/text/LocalizedTexts.h"
#include "game/views/ViewBinding.h"
#include "platform/core/Engine.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiTweens.h"

namespace game {

using platform::Handle;

void LoadingView::Start() {
    LoadingCompeleted = false;
    BindViews();
    LoadTips();
    PlayLoading();
}

void LoadingView::OnDestroy() {
    if (sequence_.IsActive()) sequence_.Kill();
}

void LoadingView::BindViews() {
    framework::PrefabBinder* binder = BindViewsOf(*this);
    if (!binder) return;
    fill_ = binder->GetObj<platform::ui::Image>("Image_Fill");
    tips_ = binder->GetObj<platform::ui::Label>("TMP_LoadingTips");
}

void LoadingView::LoadTips() {
    using T = framework::LocalizedTexts::LoadingUI;
    loadingTips = {T::LoadingTip1(), T::LoadingTip2(), T::LoadingTip3(), T::LoadingTip4(), T::LoadingTip5(),
                   T::LoadingTip6(), T::LoadingTip7(), T::LoadingTip8(), T::LoadingTip9(), T::LoadingTip10()};
}

void LoadingView::PlayLoading() {
    index_ = 0;
    // A whole number above 1: the bar is full well before the second ends.
    fillTarget_ = static_cast<float>(engine().random().Range(3, 5));
    PlayCycle();
}

void LoadingView::PlayCycle() {
    Handle<LoadingView> self(this);
    sequence_ = platform::Tweens::NewSequence();
    sequence_.AppendCallback([self] {
        LoadingView* v = self.get();
        if (!v || v->loadingTips.empty()) return;
        const auto at = static_cast<std::size_t>(std::min<int>(v->index_, static_cast<int>(v->loadingTips.size()) - 1));
        v->shownTip_ = v->loadingTips[at];
        if (auto* t = v->tips_.get()) t->SetText(v->shownTip_);
        v->index_ = std::min(v->index_ + 1, kTipCount - 1);
    });
    sequence_.AppendCallback([self] {
        if (LoadingView* v = self.get())
            if (auto* f = v->fill_.get()) f->SetFillAmount(0);
    });
    if (platform::ui::Image* fill = fill_.get())
        sequence_.Append(platform::ui::UiTweens::FillAmount(*fill, fillTarget_, kCycleSeconds));
    else
        sequence_.AppendInterval(kCycleSeconds);
    sequence_.OnComplete([self] {
        if (LoadingView* v = self.get()) v->OnCycleCompleted();
    });
    sequence_.SetLink(&gameObject());
}

void LoadingView::OnCycleCompleted() {
    ++cycles_;
    platform::Log::Info(std::string("LoadingCompeleted") + (LoadingCompeleted ? "True" : "False"));
    if (LoadingCompeleted) {
        Close();
        return;
    }
    PlayCycle();
}

}  // namespace game
