/*
 * Shows a titled notice through one sequence that slides it in, holds it, slides it out and closes
 * the view. Display records the resting height and builds the sequence; a tap kills the sequence
 * and runs a shorter exit from wherever the box is. Both exits end in Close.
 */
#include "game/views/TopToastView.h"

#include "framework/text/SoundNames.h"
#include "framework/ui/ToastUIRoot.h"
#include "platform/core/Log.h"
#include "platform/media/AudioPlayer.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiTweens.h"

namespace game {

using platform::Tweens;
using platform::ui::UiTweens;

void TopToastView::Show(const std::string& title, const std::string& tips, float seconds) {
    auto* root = framework::ToastUIRoot::Instance();
    if (!root) {
        platform::Log::Warning("No toast root for the top toast: " + title);
        return;
    }
    root->AddView<TopToastView>([title, tips, seconds](TopToastView* view) {
        if (view) view->Display(title, tips, seconds);
    });
}

void TopToastView::Display(const std::string& title, const std::string& tips, float seconds) {
    platform::media::AudioPlayer::Shared().PlaySound(framework::SoundNames::popup);
    // Display may run again on the same view; bound_ keeps one tap from calling OnClick twice.
    if (auto* button = Button_Click.get(); button && !bound_) {
        bound_ = true;
        button->onClick.AddListener(platform::Delegate<>::Bind(this, &TopToastView::OnClick));
    }
    if (auto* t = Text_Title.get()) t->SetText(title);
    if (auto* t = Text_Tips.get()) t->SetText(tips);
    platform::Transform* box = toast.get();
    platform::ui::CanvasGroup* group = canvasGroup.get();
    if (!box || !group) {
        platform::Log::Error("TopToastView: the template lacks its box or its group");
        InvokeDelay(seconds, [this] { Close(); });
        return;
    }
    baseY = box->localPosition().y;

    platform::Handle<TopToastView> self(this);
    showSequence = Tweens::NewSequence();
    // The start pose is set when the sequence runs, not here, so the view and its parts are
    // checked again through the handle.
    showSequence.InsertCallback(0, [self] {
        TopToastView* v = self.get();
        if (!v || !v->toast || !v->canvasGroup) return;
        v->canvasGroup->SetAlpha(0);
        platform::Vector3 p = v->toast->localPosition();
        p.y = v->baseY - kSlide;
        v->toast->SetLocalPosition(p);
    });
    showSequence.Insert(0, UiTweens::Fade(*group, 1, kFadeSeconds));
    showSequence.Insert(0, Tweens::LocalMoveY(*box, baseY, kFadeSeconds));
    // Times count from the start of the sequence: with seconds 2 the notice is fully in at 0.3,
    // starts out at 2 and closes at 2.3.
    showSequence.Insert(seconds, UiTweens::Fade(*group, 0, kFadeSeconds));
    showSequence.Insert(seconds, Tweens::LocalMoveY(*box, baseY + kSlide, kFadeSeconds));
    showSequence.OnComplete([self] {
        if (TopToastView* v = self.get()) v->Close();
    });
    showSequence.SetLink(&gameObject());
}

void TopToastView::OnClick() {
    // Blocks a second tap, which would start another exit beside this one.
    if (auto* button = Button_Click.get()) button->SetInteractable(false);
    // The sequence must stop first, or its own fade and move would work against the exit below.
    if (showSequence.IsActive()) showSequence.Kill();
    platform::Transform* box = toast.get();
    platform::ui::CanvasGroup* group = canvasGroup.get();
    if (!box || !group) {
        Close();
        return;
    }
    UiTweens::Fade(*group, 0, kFadeSeconds);
    platform::Handle<TopToastView> self(this);
    // The target is absolute: with baseY 100 it is 130, even when the tap comes mid-slide at 85.
    Tweens::LocalMoveY(*box, baseY + kSlide, kFadeSeconds).OnComplete([self] {
        if (TopToastView* v = self.get()) v->Close();
    });
}

void TopToastView::OnDestroy() {
    // A sequence still running here would go on driving the parts of a destroyed view.
    if (showSequence.IsActive()) showSequence.Kill();
}

}  // namespace game
